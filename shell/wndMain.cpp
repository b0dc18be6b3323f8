// The main window's design: window settings and every control, with the
// handlers bound to their events; the window accessor; closing.
#include "shell/wndMain.h"

#include <functional>

#include "dialogs/JobDialog.h"
#include "platform/gui/Application.h"
#include "platform/gui/PlayKeyField.h"
#include "play/shared/Frame.h"
#include "shell/DialogLinks.h"
#include "shell/Kinds.h"
#include "shell/Pictures.h"
#include "shell/Preferences.h"
#include "shell/Startup.h"

namespace {
// Holds the one main window: set by Instance, cleared by Release and by the destructor, and read
// by Exists.
wndMain* g_main = nullptr;

// The window background the constructor sets.
constexpr platform::Color kWindowColor = 0xF2F2F2;
// The first fill of the right-hand column's rectangles; the first activation gives them the
// window's background instead.
constexpr platform::Color kRectColor = 0xE6E6E6;
// Fill of the rectangle that stands behind the chosen input-mode button.
constexpr platform::Color kModeHighlight = 0xFF2B1F;
}  // namespace

namespace {
// The window as the play modules see it.
class MainFrame : public play::Frame {
 public:
  // Holds a reference to the window, which owns this frame through frame_, so the frame never
  // outlives it.
  explicit MainFrame(wndMain& w) : w_(w) {}

  platform::Window& MainWindow() override { return w_; }
  // The kind is looked up by KindAt; an unknown kind gives nullptr here and in KeyField.
  platform::Canvas* BoardCanvas(int kind) override {
    const shell::Kind* k = shell::KindAt(kind);
    return k ? w_.Boards[k->index].canvas : nullptr;
  }
  platform::EditField* KeyField(int kind) override {
    const shell::Kind* k = shell::KindAt(kind);
    return k ? w_.Boards[k->index].key : nullptr;
  }
  void StartTimer() override { w_.StartTimer(); }
  void StopTimer() override { w_.StopTimer(); }
  // Returns false while the pause button is not yet made. Otherwise it puts the Solved label in
  // Pause's place and turns the clock field off.
  bool ShowCompleted() override {
    if (!w_.AllbnPause) return false;
    w_.AllbnPause->SetVisible(false);
    if (w_.AllCompleted) w_.AllCompleted->SetVisible(true);
    if (w_.AllEdTimer) w_.AllEdTimer->SetEnabled(false);
    return true;
  }
  void ClearClockText() override {
    if (w_.AllEdTimer) w_.AllEdTimer->SetText("");
  }
  // Nothing is shown before the clock field exists.
  void ShowClockTime(int seconds) override {
    if (w_.AllEdTimer) w_.ShowThisTime(seconds);
  }
  // Index 0 is the mouse mode and index 1 the keyboard mode. The highlight rectangle moves to 2
  // pixels left of the chosen button. Returns false until both buttons are made.
  bool SetModeButtons(bool keyboardMode) override {
    if (!w_.AllbnMode[0] || !w_.AllbnMode[1]) return false;
    w_.AllbnMode[0]->SetValue(!keyboardMode);
    w_.AllbnMode[1]->SetValue(keyboardMode);
    if (w_.AllRect) w_.AllRect->SetLeft(w_.AllbnMode[keyboardMode ? 1 : 0]->Left() - 2);
    return true;
  }
  bool SetPuzzEnabled(int index, bool enabled) override {
    // Only indices 0..5, the six puzzle buttons, are accepted.
    if (index < 0 || index > 5 || !w_.AllbnPuzz[index]) return false;
    // A disabled column (a paused puzzle) keeps every puzzle button off,
    // whatever the kind's button states say, until it is enabled again.
    w_.AllbnPuzz[index]->SetEnabled(enabled && w_.ButtonsEnabled);
    return true;
  }

 private:
  wndMain& w_;
};
}  // namespace

wndMain& wndMain::Instance() {
  if (!g_main) {
    // The accessor makes the window; handlers that run while it opens
    // already reach it through here, and so do the play modules and the
    // dialogs.
    g_main = new wndMain();
    // The frame is handed to the play modules before the menus are set and the window opens, so
    // the events of opening find it.
    play::SetFrame(g_main->frame_.get());
    shell::HandHostToDialogs();
    g_main->SetMenuBar(Startup::TheMenuBar());
    g_main->AddMenuHandlers();
    g_main->Open();
    // The menu states hold from the start (two commands share Ctrl+K).
    if (g_main && g_main->GetMenuBar()) g_main->GetMenuBar()->RunEnabling(g_main);
  }
  return *g_main;
}

bool wndMain::Exists() { return g_main != nullptr; }

// The window is deleted without Event_Close, so this path does not save the settings or quit.
void wndMain::Release() {
  delete g_main;
  g_main = nullptr;
}

// frame_ is made in the initialiser list with a reference to this window before the body runs.
wndMain::wndMain() : frame_(std::make_unique<MainFrame>(*this)) {
  // Window settings.
  SetTitle("Velmor Number Dodoraz");
  // The design size of 715 x 560 sits inside these limits.
  SetMinSize(700, 560);
  SetMaxSize(2000, 2000);
  SetWidth(715);
  SetHeight(560);
  SetBackColor(kWindowColor);
  // The controls must be made before the loop below, which reaches each board page's key field.
  CreateControls();
  // Menu shortcuts reach the menus also while a key field has the focus.
  for (const BoardControls& page : Boards) platform::PlayLetShortcutsThrough(*page.key);
  // The settings keep where the window stands when they are written, also
  // after a move that no resize followed. Before the window has been placed
  // it still has its design geometry, which is not worth keeping.
  Preferences::SetWindowGeometrySource([this] {
    // ThisScreen stays 0 until Event_Open sets a screen, so geometry read before the window is
    // placed is skipped.
    if (ThisScreen == 0) return;
    Preferences::FormHeight = Height();
    Preferences::FormWidth = Width();
    Preferences::FormTop = Top();
    Preferences::FormLeft = Left();
  });
}

// The geometry source is unhooked, so Preferences no longer calls into this window. The play frame
// is cleared only if it is still this window's, and g_main only if it points here.
wndMain::~wndMain() {
  Preferences::SetWindowGeometrySource(nullptr);
  if (play::CurrentFrame() == frame_.get()) play::SetFrame(nullptr);
  if (g_main == this) g_main = nullptr;
}

namespace {
using namespace platform;

void Place(Control* c, int left, int top, int width, int height) { c->SetBounds(left, top, width, height); }

}  // namespace

// Order matters: the page panel is made before anything placed on its pages, and RightRect before
// the controls it contains.
void wndMain::CreateControls() {
  TopCanvas = Create<Canvas>("TopCanvas");
  Place(TopCanvas, 24, 487, 38, 35);

  // A page panel of 6 pages; iPage maps screen codes to them.
  Pages = Create<PagePanel>("Pages", 6);
  Place(Pages, 84, 15, 419, 320);
  Pages->Open = [this] { Pages_Open(); };
  Pages->Change = [this] { Pages_Change(); };

  // The four board pages.
  CreateBoardPages();

  // Instructions page.
  edInstruct = Create<EditField>("edInstruct", true);
  Place(edInstruct, 142, 117, 295, 165);
  edInstruct->SetPage(Pages, PageInstructions);
  edInstruct->SetReadOnly(true);
  edInstruct->SetBorder(false);
  edInstruct->SetBackColor(0xFFFFFF);
  CanvasInstruct = Create<Canvas>("CanvasInstruct");
  Place(CanvasInstruct, 215, 35, 86, 58);
  CanvasInstruct->SetPage(Pages, PageInstructions);
  CanvasInstruct->MouseDown = [this](int x, int y) { return CanvasInstruct_MouseDown(x, y); };
  CanvasInstruct->Paint = [this](Graphics& g) { CanvasInstruct_Paint(g); };
  lblHeader = Create<StaticText>("lblHeader", "Header");
  Place(lblHeader, 223, 97, 100, 20);
  lblHeader->SetPage(Pages, PageInstructions);
  lblHeader->SetBold(true);
  lblHeader->SetUnderline(true);

  // Left column.
  const int selectTops[4] = {60, 122, 189, 260};
  // The four kind selectors start hidden; Event_Open shows them.
  for (int i = 0; i < 4; ++i) {
    SelectBtn[i] = Create<Canvas>("SelectBtn", i);
    Place(SelectBtn[i], 27, selectTops[i], 22, 43);
    SelectBtn[i]->SetVisible(false);
    SelectBtn[i]->Paint = [this, i](Graphics& g) { SelectBtn_Paint(i, g); };
    SelectBtn[i]->MouseDown = [this, i](int x, int y) { return SelectBtn_MouseDown(i, x, y); };
  }

  PuzzleTimer = Create<Timer>("PuzzleTimer");
  // A repeating timer that fires each 1000 ms; StartTimer and StopTimer turn it on and off.
  PuzzleTimer->SetMode(Timer::kModeMultiple);
  PuzzleTimer->SetPeriod(1000);
  PuzzleTimer->Action = [this] { PuzzleTimer_Action(); };

  // Right-hand column.
  RightRect = Create<Rectangle>("RightRect");
  Place(RightRect, 511, 14, 198, 508);
  RightRect->SetFillColor(kRectColor);
  RightRect->SetBorderColor(0x000000);
  RightRect->SetBorderWidth(1);

  RectShow = Create<Rectangle>("RectShow");
  Place(RectShow, 551, 278, 120, 121);
  RectShow->SetContainer(RightRect);
  RectShow->SetFillColor(kRectColor);
  RectShow->SetBorderColor(0x000000);
  RectShow->SetBorderWidth(1);
  RectShow->MouseDown = [this](int x, int y) { return RectShow_MouseDown(x, y); };

  lblShowFilled = Create<StaticText>("lblShowFilled", "Show Filled");
  Place(lblShowFilled, 572, 282, 75, 20);
  lblShowFilled->SetContainer(RectShow);
  lblShowFilled->MouseDown = [this](int x, int y) { return lblShowFilled_MouseDown(x, y); };

  const int showLefts[3] = {555, 591, 624};
  const int showTops[3] = {302, 324, 346};
  // Digits 1..9 fill three columns of three: the column is (d-1)/3 and the row is (d-1)%3. For
  // example, d = 5 goes to left 591, top 324. Index 0 stays unused.
  for (int d = 1; d <= 9; ++d) {
    AllrbShow[d] = Create<RadioButton>("AllrbShow", std::to_string(d), d);
    Place(AllrbShow[d], showLefts[(d - 1) / 3], showTops[(d - 1) % 3], 37, 20);
    AllrbShow[d]->SetContainer(RectShow);
    AllrbShow[d]->Action = [this, d] { AllrbShow_Action(d); };
  }

  AllbnClear = Create<PushButton>("AllbnClear", "Clear");
  Place(AllbnClear, 572, 369, 80, 20);
  AllbnClear->SetContainer(RectShow);
  AllbnClear->Action = [this] { AllbnClear_Action(); };

  AllEdTimer = Create<EditField>("AllEdTimer");
  Place(AllEdTimer, 527, 35, 67, 22);
  AllEdTimer->SetContainer(RightRect);
  AllEdTimer->SetReadOnly(true);
  AllEdTimer->SetBackColor(0xFFFFFF);
  AllEdTimer->SetText("00:00:00");
  AllEdTimer->MouseDown = [this](int x, int y) { return AllEdTimer_MouseDown(x, y); };

  AllbnPause = Create<BevelButton>("AllbnPause", "Pause");
  Place(AllbnPause, 623, 35, 48, 22);
  AllbnPause->SetContainer(RightRect);
  AllbnPause->Action = [this] { AllbnPause_Action(); };

  AllRect = Create<Rectangle>("AllRect");
  Place(AllRect, 535, 79, 44, 44);
  AllRect->SetContainer(RightRect);
  AllRect->SetFillColor(kModeHighlight);
  AllRect->SetBorderColor(0x000000);
  AllRect->SetBorderWidth(1);
  AllRect->KeyDown = [this](const std::string& k) { return AllRect_KeyDown(k); };

  const int modeLefts[2] = {527, 579};
  for (int i = 0; i < 2; ++i) {
    AllbnMode[i] = Create<BevelButton>("AllbnMode", "", i);
    Place(AllbnMode[i], modeLefts[i], 83, 40, 40);
    AllbnMode[i]->SetContainer(RightRect);
    // Button 0 gets the mouse icon and button 1 the key icon, matching the mode indices of
    // SetModeButtons.
    AllbnMode[i]->SetIcon(i == 0 ? &Pictures::imgMouse() : &Pictures::imgKey());
    AllbnMode[i]->Action = [this, i] { AllbnMode_Action(i); };
  }

  const char* puzzCaptions[6] = {"Restart", "Solve puzzle", "Check puzzle", "Undo last move", "Redo move",
                                 "Pencilmarks"};
  const int puzzTops[6] = {122, 150, 177, 201, 221, 250};
  // The buttons are made in this order, but each one keeps its own index, caption and top.
  for (int i : {1, 0, 2, 3, 5, 4}) {
    AllbnPuzz[i] = Create<PushButton>("AllbnPuzz", puzzCaptions[i], i);
    Place(AllbnPuzz[i], 527, puzzTops[i], 150, 20);
    AllbnPuzz[i]->SetContainer(RightRect);
    AllbnPuzz[i]->Action = [this, i] { AllbnPuzz_Action(i); };
  }

  CanvasSizer = Create<Canvas>("CanvasSizer");
  Place(CanvasSizer, 623, 407, 45, 32);
  CanvasSizer->SetContainer(RightRect);
  // Stays hidden; ChangeLayout and ShowHints only measure text in its graphics.
  CanvasSizer->SetVisible(false);

  CanvasPoss = Create<Canvas>("CanvasPoss");
  Place(CanvasPoss, 527, 423, 67, 20);
  CanvasPoss->SetContainer(RightRect);
  CanvasPoss->Paint = [this](Graphics& g) { CanvasPoss_Paint(g); };
  CanvasPoss->MouseDown = [this](int x, int y) { return CanvasPoss_MouseDown(x, y); };

  AllbnSave = Create<PushButton>("AllbnSave", "Save to file");
  Place(AllbnSave, 540, 455, 150, 20);
  AllbnSave->SetContainer(RightRect);
  AllbnSave->Action = [this] { AllbnSave_Action(); };

  AllbnLoad = Create<PushButton>("AllbnLoad", "Load from file");
  Place(AllbnLoad, 540, 483, 150, 20);
  AllbnLoad->SetContainer(RightRect);
  AllbnLoad->Action = [this] { AllbnLoad_Action(); };

  // The Solved label starts where ChangeLayout later moves it, keeping its own size.
  AllCompleted = Create<StaticText>("AllCompleted", " Solved\r");
  Place(AllCompleted, 616, 60, 52, 20);
  AllCompleted->SetContainer(RightRect);
}

void wndMain::Event_Close() {
  // A creation job still running is ended first (it stops after the attempt
  // it is in); then closing the only window always saves the settings and
  // quits.
  dialogs::EndJobsThen([] { Startup::EndRun(); });
}
