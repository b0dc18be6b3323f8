// The main window's frame: its own events and page switching, placement and
// top layout, the left selection column, the right-hand column with its
// dispatch to the current kind, the puzzle clock, the menu commands and the
// instructions view.
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/Launchers.h"
#include "engines/EngineHooks.h"
#include "platform/core/Random.h"
#include "platform/core/Threads.h"
#include "play/shared/BoardGeometry.h"
#include "shell/DialogLinks.h"
#include "shell/FrameLayout.h"
#include "shell/Instructions.h"
#include "shell/Kinds.h"
#include "shell/MainMenu.h"
#include "shell/MenuEnabling.h"
#include "shell/MenuTable.h"
#include "shell/Preferences.h"
#include "shell/PuzzleClock.h"
#include "shell/wndMain.h"

namespace {
// Owns the random source made when the page panel opens. Preferences and the engines get only its
// raw pointer.
std::unique_ptr<platform::Random> g_rnd;
// Set by SetStartupProbe; empty means no probing.
std::function<void(const char*)> g_startupProbe;

void Probe(const char* step) {
  if (g_startupProbe) g_startupProbe(step);
}

void Apply(platform::Control* c, const shell::Rect& r) { c->SetBounds(r.left, r.top, r.width, r.height); }

using shell::Kind;

// The kind of a screen code 2..5; nullptr for any other code.
const Kind* KindOf(std::int32_t screen) { return shell::KindOfScreen(screen); }

// False for any screen that is not a kind's. KeyboardModeOf works the same way.
bool Paused(std::int32_t screen) {
  const Kind* k = KindOf(screen);
  return k && k->playState->Paused;
}

bool KeyboardModeOf(std::int32_t screen) {
  const Kind* k = KindOf(screen);
  return k && k->playState->KeyboardMode;
}
}  // namespace

namespace wndMainSeams {
void SetStartupProbe(std::function<void(const char*)> probe) { g_startupProbe = std::move(probe); }
}  // namespace wndMainSeams

// ---- Page panel and window events ----------------------------------------------

void wndMain::Pages_Open() {
  // Hexagon constants, kept at single precision.
  Preferences::Sin60 = static_cast<float>(0.86602538824);
  Preferences::Tan60 = static_cast<float>(1.7320507765);
  // The preferences are read before the kinds' saves and start-up steps below use them.
  Preferences::ReadPreferences();
  Probe("ReadPreferences");
  // Each screen code maps to the panel page one below it; for example, screen 2 maps to page 1.
  for (std::int32_t code = ScreenSudoku; code <= ScreenInstructions; ++code) iPage[code] = code - 1;
  for (int i = 0; i < shell::kKindCount; ++i) {
    const Kind& k = *shell::AllKinds()[i];
    // SelectedRow -1 marks no selection. A kind whose preference says so starts afresh after its
    // save history is initialised.
    k.playState->SelectedRow = -1;
    k.ops->InitSave();
    if (Preferences::PuzzleFromDefaults(i)) k.ops->StartAfresh();
    Probe((std::string(k.name) + ".InitSave").c_str());
  }
  // The random source is made after the kinds' set-up and before the start-up steps, which may use
  // it.
  g_rnd = std::make_unique<platform::Random>();
  Preferences::RndNum = g_rnd.get();
  engines::SetRnd(Preferences::RndNum);
  engines::SetSettingsWriter(&Preferences::WritePreferences);
  Probe("RndNum");
  ThisBtn = KindSudoku;
  ThisBtnIdx = RowSolve;
  // Start-up steps run kind by kind, each kind's steps in order, and every step is probed after it
  // runs.
  for (int i = 0; i < shell::kKindCount; ++i)
    for (const shell::StartupStep& step : shell::AllKinds()[i]->startup) {
      step.run();
      Probe(step.name);
    }
}

void wndMain::Pages_Change() {
  // Switching to the instructions page does no layout here; UpdateInstruct lays that page out
  // itself.
  if (Pages->Value() == iPage[ScreenInstructions]) return;
  // The panel is hidden while its page is laid out, then shown and the key field focused.
  Pages->SetVisible(false);
  UpdatePages();
  Pages->SetVisible(true);
  SetTheFocus();
}

// Places the window from the preferences before the first layout, then starts on the Sudoku
// screen.
void wndMain::Event_Open() {
  CheckResize();
  for (int i = 0; i < 4; ++i) SelectBtn[i]->SetVisible(true);
  ThisScreen = ScreenSudoku;
  ResizeTop();
  Pages->SetValue(iPage[ThisScreen]);
}

// Only the first activation acts. It matches the column rectangles to the window background and
// selects Sudoku.
void wndMain::Event_Activate() {
  if (!FirstTime) return;
  RightRect->SetFillColor(BackColor());
  RectShow->SetFillColor(BackColor());
  ThisBtn = KindSudoku;
  SelectBtn[KindSudoku]->Refresh();
  TopCanvas->SetVisible(false);
  ThisScreen = ScreenSudoku;
  Pages->SetValue(iPage[ThisScreen]);
  FirstTime = false;
  // A resize while the window was opening left the panel hidden.
  Pages->SetVisible(true);
}

void wndMain::Event_Resized() {
  // Placing the window from here may make the window system answer with a
  // size of its own; that answer is handled by the outer call.
  if (inResize_) return;
  inResize_ = true;
  ResizeTop();
  Preferences::FormHeight = Height();
  Preferences::FormWidth = Width();
  Preferences::FormTop = Top();
  Preferences::FormLeft = Left();
  // A refusal is when the system reports the same size as at the last resize while that size
  // differs from the last one placed. For example, after 800 x 600 is placed and 790 x 600 is
  // reported twice, the second report is refused, so placement is not retried endlessly.
  const bool refused = Width() == reportedWidth_ && Height() == reportedHeight_ &&
                       (Width() != placedWidth_ || Height() != placedHeight_);
  reportedWidth_ = Width();
  reportedHeight_ = Height();
  if (!refused) {
    CheckResize();
    placedWidth_ = Width();
    placedHeight_ = Height();
    ResizeTop();
  }
  Pages->SetVisible(false);
  UpdatePages();
  // Before the first activation the panel stays hidden; Event_Activate shows it.
  if (!FirstTime) Pages->SetVisible(true);
  SetTheFocus();
  inResize_ = false;
}

void wndMain::UpdatePages() {
  // Before Event_Open sets a screen, nothing is laid out.
  if (ThisScreen == 0) return;
  if (ThisBtnIdx == RowInstructions) {
    UpdateInstruct();
    return;
  }
  // Screens that are not a kind's, other than the instructions, get no layout.
  if (const Kind* k = KindOf(ThisScreen)) UpdateBoardPage(k->index);
}

// ---- Placement and layout ------------------------------------------------------

namespace {
class WindowPlacer : public shell::PlacedWindow {
 public:
  explicit WindowPlacer(platform::Window& w) : w_(w) {}
  std::int32_t Left() const override { return w_.Left(); }
  std::int32_t Top() const override { return w_.Top(); }
  std::int32_t Width() const override { return w_.Width(); }
  std::int32_t Height() const override { return w_.Height(); }
  void SetLeft(std::int32_t v) override { w_.SetLeft(v); }
  void SetTop(std::int32_t v) override { w_.SetTop(v); }
  void SetWidth(std::int32_t v) override { w_.SetWidth(v); }
  void SetHeight(std::int32_t v) override { w_.SetHeight(v); }

 private:
  platform::Window& w_;
};
}  // namespace

void wndMain::CheckResize() {
  WindowPlacer placer(*this);
  const shell::Rect wanted{Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth,
                           Preferences::FormHeight};
  // The wanted rectangle from the preferences is checked against the available screen area, and
  // the window is moved or sized through the placer.
  shell::CheckResize(
      wanted,
      [] {
        const platform::ScreenArea a = platform::ScreenAvailable();
        return shell::Rect{a.left, a.top, a.width, a.height};
      },
      placer);
}

void wndMain::ResizeTop() {
  platform::Graphics& tg = TopCanvas->GetGraphics();
  tg.SetTextSize(Preferences::MainFont);
  // The selector layout depends on the measured width of the selector caption at the main text
  // size.
  const shell::TopLayout t = shell::ComputeTopLayout(Width(), Height(), tg.StringWidth(shell::kSelectorCaption));
  for (int i = 0; i < 4; ++i) {
    Apply(SelectBtn[i], t.selector[i]);
    SelectBtn[i]->GetGraphics().SetTextSize(Preferences::MainFont);
  }
  RightRect->SetVisible(true);
  Apply(Pages, t.pages);
  Apply(RightRect, t.rightRect);
  // The top layout ends by laying out the right-hand column inside the new RightRect.
  ChangeLayout();
}

void wndMain::ChangeLayout() {
  platform::Graphics& g = CanvasSizer->GetGraphics();
  g.SetTextSize(Preferences::MainFont);
  shell::RightColumnInput in;
  in.rightRect = shell::Rect{RightRect->Left(), RightRect->Top(), RightRect->Width(), RightRect->Height()};
  in.pagesHeight = Pages->Height();
  in.measuredColumnWidth = g.StringWidth(shell::kColumnCaption);
  in.screen = ThisScreen;
  // The column's layout depends on the current screen and its input mode, so a screen or mode
  // change needs a new ChangeLayout.
  in.keyboardMode = KeyboardModeOf(ThisScreen);
  const shell::RightColumnLayout L = shell::ComputeRightColumn(in);

  Apply(AllEdTimer, L.edTimer);
  Apply(AllbnPause, L.bnPause);
  // The Solved label only moves; it keeps its own width and height.
  AllCompleted->SetBounds(L.completed.left, L.completed.top, AllCompleted->Width(), AllCompleted->Height());
  for (int i = 0; i < 2; ++i) Apply(AllbnMode[i], L.mode[i]);
  Apply(AllRect, L.modeRect);
  for (int i = 0; i < 6; ++i) {
    AllbnPuzz[i]->SetTextSize(Preferences::MainFont);
    Apply(AllbnPuzz[i], L.puzz[i]);
    // Events get a turn between the buttons.
    platform::Yield();
  }
  AllbnSave->SetTextSize(Preferences::MainFont);
  AllbnLoad->SetTextSize(Preferences::MainFont);
  Apply(AllbnSave, L.save);
  Apply(AllbnLoad, L.load);
  // With the show-filled group shown, the possibilities canvas takes only its left and width and
  // keeps its top and height. Without the group it takes its whole rectangle.
  if (L.showGroup) {
    Apply(lblShowFilled, L.lblShowFilled);
    for (int d = 1; d <= 9; ++d) Apply(AllrbShow[d], L.rbShow[d]);
    Apply(AllbnClear, L.clear);
    Apply(RectShow, L.rectShow);
    RectShow->SetVisible(true);
    CanvasPoss->SetBounds(L.canvasPoss.left, CanvasPoss->Top(), L.canvasPoss.width, CanvasPoss->Height());
  } else {
    RectShow->SetVisible(false);
    Apply(CanvasPoss, L.canvasPoss);
  }
}

// ---- Left column ---------------------------------------------------------------

void wndMain::SelectBtn_Paint(std::int32_t index, platform::Graphics& g) {
  // Only selectors 0..3 are painted.
  if (index < 0 || index > 3) return;
  const int w = g.Width(), h = g.Height();
  g.SetTextSize(Preferences::MainFont);
  g.SetForeColor(0xD7DCE4);
  g.FillRect(0, 0, w - 1, h);
  g.SetBold(true);
  // The widest row caption is measured in bold, as the rows are drawn.
  const double widest = g.StringWidth("Print Multiple");
  g.SetBold(false);
  const shell::SelectorPaintGeometry geo = shell::ComputeSelectorPaint(w, h, g.TextHeight(), widest);
  g.SetForeColor(0x817B80);
  g.DrawString(shell::SelectorTitle(index), 0, geo.titleBaseline);
  g.SetBold(true);
  const int u = geo.rowHeight;
  for (int i = 1; i <= 5; ++i) {
    // Only the chosen row of the chosen kind is highlighted, with white text.
    if (index == ThisBtn && i == ThisBtnIdx) {
      g.SetForeColor(0x4D76BD);
      g.FillRect(0, i * u, w + 1, u);
      g.SetForeColor(0x000080);
      g.DrawRect(-1, i * u, w + 1, u);
      g.SetForeColor(0xFFFFFF);
    } else {
      g.SetForeColor(0x000000);
    }
    g.DrawString(shell::SelectorItem(i), geo.itemLeft, geo.itemBaseline[i]);
  }
  g.SetBold(false);
  g.SetForeColor(0x000000);
  g.DrawLine(w - 1, 0, w - 1, h);
  g.DrawLine(0, h - 1, w - 1, h - 1);
}

bool wndMain::SelectBtn_MouseDown(std::int32_t index, std::int32_t, std::int32_t y) {
  // Clicks on the title do nothing. The handler returns false either way.
  if (shell::InSelectorTitle(SelectBtn[index]->Height(), y)) return false;
  ClickLeft(index, y);
  return false;
}

void wndMain::ClickLeft(std::int32_t kind, std::int32_t y) {
  // Indices of no kind are ignored.
  if (!shell::KindAt(kind)) return;
  // The column is hidden while the click is handled and shown again at the end.
  RightRect->SetVisible(false);
  const std::int32_t u = shell::SelectorRowHeight(SelectBtn[0]->Height());
  const shell::LeftClickPlan plan = shell::PlanLeftClick(ThisBtn, ThisBtnIdx, kind, y, u);
  if (plan.kindChanged) {
    AllEdTimer->SetText("");
    const std::int32_t old = ThisBtn;
    // ThisBtn is KindNone while the old selector repaints, so it loses its highlight.
    ThisBtn = KindNone;
    if (old >= 0 && old <= 3) SelectBtn[old]->Refresh();
    ThisBtn = kind;
    ThisBtnIdx = RowNone;
    // A kind's screen code is its index plus 2, which matches the codes 2..5 of KindOf.
    ThisScreen = kind + 2;
    Pages->SetValue(iPage[ThisScreen]);
  }
  // Only a change of row acts, so clicking the row already chosen does nothing more.
  if (plan.row != ThisBtnIdx) {
    ThisBtnIdx = plan.row;
    Refresh();
    for (auto* s : SelectBtn) s->Refresh();
    Pages->SetValue(iPage[ThisScreen]);
    if (platform::MenuItem* m = PuzzleMenu()) m->SetCaption(shell::KindMenuCaption(ThisBtn));
    const Kind& k = *shell::KindAt(ThisBtn);
    switch (plan.row) {
      case RowSolve:
        ShowThisTime(*k.elapsed);
        // Kinds without a possibilities list show no filled digit.
        if (!k.possPaint) ShowNo = ShowNone;
        UpdateBoardPage(k.index);
        break;
      case RowCreate: CreateNew(ThisBtn); break;
      case RowPrint: PrintThis(ThisBtn); break;
      case RowPrintMultiple: PrintMult(ThisBtn); break;
      case RowInstructions:
        ShowKindHints(ThisBtn);
        UpdateInstruct();
        break;
      default: break;
    }
  }
  RightRect->SetVisible(true);
}

// ---- Clock ---------------------------------------------------------------------

namespace {
// A copy of the timer's settings for the shell clock functions. The changed copy is written back
// to the timer.
shell::ClockTimer ReadTimer(const platform::Timer& t) {
  shell::ClockTimer c;
  c.enabled = t.Enabled();
  c.mode = t.Mode();
  c.periodMs = t.Period();
  return c;
}

}  // namespace

void wndMain::StartTimer() {
  const Kind* k = KindOf(ThisScreen);
  // A paused puzzle or a screen with no kind leaves the timer as it is.
  if (!k || Paused(ThisScreen)) return;
  // A puzzle that is done with keeps its clock stopped and " Solved" in
  // place of Pause, whoever asks for the clock (a page switch, the end of a
  // dialog).
  if (k->ops->Finished()) {
    StopTimer();
    AllbnPause->SetVisible(false);
    AllCompleted->SetVisible(true);
    AllEdTimer->SetEnabled(false);
    return;
  }
  AllbnPause->SetVisible(true);
  AllCompleted->SetVisible(false);
  AllEdTimer->SetEnabled(true);
  // StartClock sets the copy, which is then applied to the real timer.
  shell::ClockTimer c = ReadTimer(*PuzzleTimer);
  shell::StartClock(c, false);
  PuzzleTimer->SetEnabled(true);
  PuzzleTimer->SetMode(c.mode);
  PuzzleTimer->SetPeriod(c.periodMs);
}

play::SumBoardLook wndMain::SumLook() const {
  play::SumBoardLook look;
  look.fullFont = FullFont;
  look.halfFont = HalfFont;
  look.thirdFont = ThirdFont;
  look.mainFont = Preferences::MainFont;
  return look;
}

void wndMain::PlaceResumeAndPause(platform::PushButton* resume, bool paused) {
  if (resume && Pages) {
    // The Resume button is placed relative to the page panel and its own size, and only when both
    // exist.
    const play::ButtonPlace at = play::ResumePlace(Pages->Width(), Pages->Height(), Pages->Left(), Pages->Top(),
                                                   resume->Width(), resume->Height());
    resume->SetLeft(at.left);
    resume->SetTop(at.top);
  }
  if (resume) resume->SetVisible(paused);
  if (paused) {
    StopTimer();
    DisableAll();
  } else {
    StartTimer();
    EnableAll();
  }
}

// Turns the timer off and keeps the mode StopClock chose.
void wndMain::StopTimer() {
  shell::ClockTimer c = ReadTimer(*PuzzleTimer);
  shell::StopClock(c);
  PuzzleTimer->SetEnabled(false);
  PuzzleTimer->SetMode(c.mode);
}

void wndMain::PuzzleTimer_Action() {
  const Kind* k = KindOf(ThisScreen);
  // A tick still on its way when the puzzle was finished counts nothing.
  if (!k || k->ops->Finished()) return;
  shell::ClockTimer c = ReadTimer(*PuzzleTimer);
  // A tick that ClockTick does not count changes nothing. A counted tick may change the period,
  // which is written back only when it differs.
  if (!shell::ClockTick(c, *k->elapsed, *k->state)) return;
  if (PuzzleTimer->Period() != c.periodMs) PuzzleTimer->SetPeriod(c.periodMs);
  ShowThisTime(*k->elapsed);
}

void wndMain::ShowThisTime(std::int32_t seconds) { AllEdTimer->SetText(shell::FormatElapsed(seconds)); }

// ---- Right-hand column ---------------------------------------------------------

void wndMain::ChooseTopic(std::int32_t topic) {
  // The topic index picks the section of Lines that ShowHints shows.
  LinesIdx = topic;
  ShowHints();
}

bool wndMain::RectShow_MouseDown(std::int32_t, std::int32_t) {
  // On the instructions, a click on a control shows its topic: 4 for the show-filled and
  // possibilities area, 1 for the clock and Pause, 2 for the modes, 3 for the puzzle buttons, 5
  // for save and load, and 0 for the picture.
  if (ThisBtnIdx == RowInstructions) ChooseTopic(4);
  return false;
}

bool wndMain::lblShowFilled_MouseDown(std::int32_t, std::int32_t) {
  if (ThisBtnIdx == RowInstructions) ChooseTopic(4);
  return false;
}

void wndMain::AllrbShow_Action(std::int32_t index) {
  // Every digit is cleared first, so at most one stays chosen; on the instructions none stays
  // chosen.
  for (int d = 1; d <= 9; ++d) {
    AllrbShow[d]->SetValue(false);
    platform::Yield();
  }
  if (ThisBtnIdx == RowInstructions) {
    ChooseTopic(4);
    return;
  }
  if (index < 1 || index > 9) return;
  AllrbShow[index]->SetValue(true);
  ShowNo = index;
  // The board is repainted to show the chosen digit filled.
  if (const Kind* k = KindOf(ThisScreen)) Boards[k->index].canvas->Refresh();
}

void wndMain::AllbnClear_Action() {
  if (ThisBtnIdx == RowInstructions) {
    ChooseTopic(4);
    return;
  }
  for (int d = 1; d <= 9; ++d) {
    AllrbShow[d]->SetValue(false);
    platform::Yield();
  }
  // ShowNone ends the showing of a filled digit, and the board is repainted.
  ShowNo = ShowNone;
  if (const Kind* k = KindOf(ThisScreen)) Boards[k->index].canvas->Refresh();
}

bool wndMain::AllEdTimer_MouseDown(std::int32_t, std::int32_t) {
  if (ThisBtnIdx == RowInstructions) ChooseTopic(1);
  return false;
}

void wndMain::AllbnPause_Action() {
  if (ThisBtnIdx == RowInstructions)
    ChooseTopic(1);
  else
    ClickAllbnPause();
}

bool wndMain::AllRect_KeyDown(const std::string&) {
  if (ThisBtnIdx == RowInstructions) ChooseTopic(2);
  return false;
}

void wndMain::AllbnMode_Action(std::int32_t index) {
  if (ThisBtnIdx == RowInstructions)
    ChooseTopic(2);
  else
    ClickAllbnMode(index);
}

void wndMain::AllbnPuzz_Action(std::int32_t index) {
  if (ThisBtnIdx == RowInstructions)
    ChooseTopic(3);
  else
    ClickAllbnPuzz(index);
}

void wndMain::CanvasPoss_Paint(platform::Graphics& g) {
  const Kind* k = KindOf(ThisScreen);
  if (k && k->possPaint) k->possPaint(g);
}

bool wndMain::CanvasPoss_MouseDown(std::int32_t, std::int32_t) {
  if (ThisBtnIdx == RowInstructions) ChooseTopic(4);
  return false;
}

void wndMain::AllbnSave_Action() {
  if (ThisBtnIdx == RowInstructions)
    ChooseTopic(5);
  else
    ClickAllbnSave();
}

void wndMain::AllbnLoad_Action() {
  if (ThisBtnIdx == RowInstructions)
    ChooseTopic(5);
  else
    ClickAllbnLoad();
}

void wndMain::ClickAllbnPause() {
  const Kind* k = KindOf(ThisScreen);
  if (!k) return;
  // On the instructions only the pause flag and the Resume button change. The board page applies
  // the rest at its next layout.
  if (ThisBtnIdx == RowInstructions) {
    // The help page keeps its clock stopped and its column choosing topics;
    // the board page applies the pause when it is laid out again.
    k->playState->Paused = true;
    Boards[k->index].resume->SetVisible(true);
    return;
  }
  // The clock stops and the column turns off before the flag is set. Then the key field and the
  // possibilities list hide and the board repaints.
  StopTimer();
  DisableAll();
  k->playState->Paused = true;
  Boards[k->index].key->SetVisible(false);
  if (k->possPaint) CanvasPoss->SetVisible(false);
  Boards[k->index].resume->SetVisible(true);
  Boards[k->index].canvas->Refresh();
}

void wndMain::ClickAllbnResume() {
  const Kind* k = KindOf(ThisScreen);
  if (!k) return;
  // On the instructions the flag clears without starting the clock; the next board layout applies
  // it.
  if (ThisBtnIdx == RowInstructions) {
    Boards[k->index].resume->SetVisible(false);
    k->playState->Paused = false;
    return;
  }
  if (k->possPaint) CanvasPoss->SetVisible(true);
  Boards[k->index].resume->SetVisible(false);
  k->playState->Paused = false;
  StartTimer();
  Boards[k->index].canvas->Refresh();
  EnableAll();
  // After resuming, the play module reselects and sets the button states again.
  k->ops->ReClick();
  k->ops->SetButtons();
}

void wndMain::ClickAllbnMode(std::int32_t index) {
  // While paused nothing changes the board, whatever a relayout left enabled.
  if (Paused(ThisScreen)) return;
  if (const Kind* k = KindOf(ThisScreen)) {
    k->ops->bnModeAction(index);
    k->ops->IncSave();
  }
}

void wndMain::ClickAllbnPuzz(std::int32_t index) {
  const Kind* k = KindOf(ThisScreen);
  if (!k || k->playState->Paused) return;
  k->ops->bnPuzzAction(index);
  // Only Solve and Pencilmarks call IncSave here; other buttons are left to their own action.
  if (index == PuzzSolve || index == PuzzPencilmarks) k->ops->IncSave();
}

void wndMain::ClickAllbnSave() {
  const Kind* k = KindOf(ThisScreen);
  if (!k) return;
  // Saving is done even while paused. The top layout runs afterwards.
  k->WriteToFile();
  ResizeTop();
}

void wndMain::ClickAllbnLoad() {
  const Kind* k = KindOf(ThisScreen);
  if (!k || k->playState->Paused) return;
  // A cancelled or failed read leaves the page and the undo history alone.
  if (k->ReadFromFile()) {
    UpdateBoardPage(k->index);
    k->ops->InitClick();
    k->ops->InitSave();
    // The clock as the loaded puzzle has it: its time in the field at once
    // (no tick comes to show it when the puzzle comes finished), and stopped
    // when it comes finished.
    ShowThisTime(*k->elapsed);
    StartTimer();
    Boards[k->index].canvas->Refresh();
  }
  ResizeTop();
}

namespace {
// Enables or disables every control of the right-hand column that DisableAll
// and EnableAll govern; the mode highlight shows only while they are enabled.
void SetColumnEnabled(wndMain& w, bool on) {
  // Pause, the mode buttons and highlight, the puzzle buttons, the digits, Clear, Save and Load
  // all follow the same flag.
  w.AllbnPause->SetEnabled(on);
  w.AllRect->SetVisible(on);
  for (auto* b : w.AllbnMode) {
    b->SetEnabled(on);
    platform::Yield();
  }
  for (auto* b : w.AllbnPuzz) {
    b->SetEnabled(on);
    platform::Yield();
  }
  for (int d = 1; d <= 9; ++d) {
    w.AllrbShow[d]->SetEnabled(on);
    platform::Yield();
  }
  w.AllbnClear->SetEnabled(on);
  w.AllbnSave->SetEnabled(on);
  w.AllbnLoad->SetEnabled(on);
}
}  // namespace

void wndMain::DisableAll() {
  SetColumnEnabled(*this, false);
  ButtonsEnabled = false;
}

void wndMain::EnableAll() {
  SetColumnEnabled(*this, true);
  if (const Kind* k = KindOf(ThisScreen)) {
    const int n = k->highestDigit();
    // Digits above the kind's highest are turned off. For example, a highest of 6 turns off 7..9;
    // a highest of 0 or below turns off all nine.
    for (int d = n + 1 < 1 ? 1 : n + 1; d <= 9; ++d) AllrbShow[d]->SetEnabled(false);
  }
  ButtonsEnabled = true;
}

void wndMain::SetTheFocus() {
  const Kind* k = KindOf(ThisScreen);
  // Only the keyboard mode of a kind's screen takes the focus.
  if (!k || !k->playState->KeyboardMode) return;
  platform::EditField* key = Boards[k->index].key;
  key->SetFocus();
  // The caret goes to the end of the key field's text.
  key->SetSelStart(static_cast<int>(key->Text().size()));
}

// ---- Instructions --------------------------------------------------------------

bool wndMain::CanvasInstruct_MouseDown(std::int32_t, std::int32_t) {
  ChooseTopic(0);
  return false;
}

void wndMain::CanvasInstruct_Paint(platform::Graphics& g) {
  if (const Kind* k = KindOf(ThisScreen)) g.DrawPicture(k->picture(), 0, 0);
}

void wndMain::UpdateInstruct() {
  const PageLayout layout(*this);
  // A layout asked for inside another is refused here; see PageLayout.
  if (!layout.Alone()) return;
  // The help page keeps the clock stopped and its time cleared.
  DisableAll();
  StopTimer();
  AllEdTimer->SetText("");
  Pages->SetValue(iPage[ScreenInstructions]);
  const shell::Rect P{Pages->Left(), Pages->Top(), Pages->Width(), Pages->Height()};
  CanvasInstruct->SetVisible(true);
  const shell::InstructionsLayout L = shell::ComputeInstructionsLayout(
      P, shell::Rect{0, 0, CanvasInstruct->Width(), CanvasInstruct->Height()},
      shell::Rect{0, 0, lblHeader->Width(), lblHeader->Height()});
  Apply(CanvasInstruct, L.picture);
  Apply(lblHeader, L.header);
  Apply(edInstruct, L.text);
  edInstruct->SetBackColor(BackColor());
  // The column is turned on so its controls can choose topics.
  EnableAll();
  ShowHints();
  edInstruct->Refresh();
}

void wndMain::ShowHints() {
  // A topic outside 0..5 shows topic 0.
  const std::int32_t t = LinesIdx < 0 || LinesIdx > 5 ? 0 : LinesIdx;
  // The field is hidden while its text is replaced, then scrolled back to the top.
  edInstruct->SetVisible(false);
  edInstruct->SetText("");
  const std::vector<std::string> rows(std::begin(Lines[t]), std::end(Lines[t]));
  edInstruct->SetText(shell::AssembleTopicText(rows));
  edInstruct->SetVisible(true);
  edInstruct->SetScrollPosition(0);
  const std::string heading = shell::TopicHeading(rows);
  lblHeader->SetText(heading);
  platform::Graphics& g = CanvasSizer->GetGraphics();
  g.SetTextSize(Preferences::MainFont);
  // The header is as wide as its measured text and centred over the page panel.
  lblHeader->SetWidth(shell::TruncToInt(g.StringWidth(heading)));
  lblHeader->SetLeft(shell::CentredLeft(shell::Rect{Pages->Left(), Pages->Top(), Pages->Width(), Pages->Height()},
                                        lblHeader->Width()));
}

// ---- Menus ---------------------------------------------------------------------

void wndMain::AddMenuHandlers() {
  platform::MenuBar* bar = GetMenuBar();
  if (!bar) return;
  // Each File command clicks its row of its kind's selector.
  for (const shell::MenuEntry& e : shell::FileMenuEntries())
    if (!e.IsSeparator())
      if (platform::MenuItem* item = bar->Find(e.name))
        item->Action = [this, kind = e.kind, row = e.row] { return FileCommand(kind, row); };
  for (std::int32_t i = 0; i < shell::kPuzzleFnCount; ++i)
    if (platform::MenuItem* item = bar->Find(shell::kPuzzleFnName, i))
      item->Action = [this, i] { return _mnPuzzleFn_Action(i); };
}

// File items are always enabled. The puzzle menu's items follow the window state and the buttons'
// own enabled states.
void wndMain::Event_EnableMenuItems() {
  platform::MenuBar* bar = GetMenuBar();
  if (!bar) return;
  for (const auto& e : shell::FileMenuEntries())
    if (!e.IsSeparator())
      if (platform::MenuItem* item = bar->Find(e.name)) item->SetEnabled(true);
  shell::MenuState s;
  s.thisBtnIdx = ThisBtnIdx;
  s.buttonsEnabled = ButtonsEnabled;
  s.paused = Paused(ThisScreen);
  s.keyboardMode = KeyboardModeOf(ThisScreen);
  for (int i = 0; i < 6; ++i) s.puzzEnabled[i] = AllbnPuzz[i]->Enabled();
  s.saveEnabled = AllbnSave->Enabled();
  s.loadEnabled = AllbnLoad->Enabled();
  const auto enabled = shell::PuzzleMenuEnabled(s);
  for (std::int32_t i = 0; i < shell::kPuzzleFnCount; ++i)
    if (platform::MenuItem* item = bar->Find(shell::kPuzzleFnName, i)) item->SetEnabled(enabled[i]);
}

void wndMain::CreateNew(std::int32_t kind) {
  if (const dialogs::DialogKind* k = shell::DialogKindAt(kind)) dialogs::LaunchCreate(*k);
}
void wndMain::PrintThis(std::int32_t kind) {
  if (const dialogs::DialogKind* k = shell::DialogKindAt(kind)) dialogs::LaunchPrint(*k);
}
void wndMain::PrintMult(std::int32_t kind) {
  if (const dialogs::DialogKind* k = shell::DialogKindAt(kind)) dialogs::LaunchPrintMult(*k);
}

// Sizes the instructions canvas to the kind's picture, gives the board its
// starting selection when the kind asks for one (selecting and listing only:
// the instructions change no square), and fills the instruction lines from
// its table, starting at the first topic.
void wndMain::ShowKindHints(std::int32_t kind) {
  const Kind* k = shell::KindAt(kind);
  if (!k) return;
  const platform::Picture& picture = k->picture();
  CanvasInstruct->SetWidth(picture.Width());
  CanvasInstruct->SetHeight(picture.Height());
  // Without a selection, a kind that asks for one gets ReClick before its hints.
  if (k->selectBeforeHints && k->playState->SelectedRow == records::SelectNone) k->ops->ReClick();
  for (auto& section : Lines)
    for (auto& row : section) row = "=";
  LinesIdx = 0;
  for (const shell::HintRow& h : k->hints()) Lines[h.section][h.row] = h.text;
}

bool wndMain::FileCommand(std::int32_t kind, std::int32_t row) {
  // The row is turned into a y inside the kind's selector, so a menu command runs the same path as
  // a mouse click.
  ClickLeft(kind, shell::SelectorRowY(SelectBtn[kind]->Height(), row));
  return true;
}

bool wndMain::_mnPuzzleFn_Action(std::int32_t index) {
  // Indices that map to no action do nothing, yet still report the command handled.
  const shell::PuzzleAction a = shell::PuzzleActionFor(index);
  switch (a.what) {
    case shell::PuzzleAction::Pause: ClickAllbnPause(); break;
    case shell::PuzzleAction::Resume: ClickAllbnResume(); break;
    case shell::PuzzleAction::Mode: ClickAllbnMode(a.arg); break;
    case shell::PuzzleAction::Puzz: ClickAllbnPuzz(a.arg); break;
    case shell::PuzzleAction::Save: ClickAllbnSave(); break;
    case shell::PuzzleAction::Load: ClickAllbnLoad(); break;
    case shell::PuzzleAction::None: break;
  }
  return true;
}
