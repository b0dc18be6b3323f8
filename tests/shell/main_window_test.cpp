// The main window as designed: every control by name with its kind, place,
// caption and look; the window settings; the state after start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/Application.h"
#include "platform/gui/Controls.h"
#include "shell/Preferences.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"
#include "support/FreshRun.h"

using namespace platform;

namespace {

// Each row identifies a control by its name and an index, -1 for controls that are not members of
// an array. `kind` is compared with the string from Control::Kind(). A page of -1 means the
// control must have no panel at all, not just that it sits on page 0.
struct DesignRow {
  const char* name;
  int index;
  const char* kind;
  const char* container;  // "" for the window
  int page;               // -1 when not on a page of Pages
  int left, top, width, height;
  const char* text;       // caption or text; nullptr when the control has none
  bool visible;
};

// The design of the window, in creation order.
const std::vector<DesignRow>& Design() {
  // The rows must stay in creation order, because the test compares row i with Controls()[i]. For
  // that reason the AllbnPuzz rows run 1, 0, 2, 3, 5, 4 rather than by index. Pages 1 to 4 hold
  // the boards and page 5 holds the instructions. FutCanvasSizer lies in FutCanvas, while the
  // other sizers lie on the window. The timer row's zero geometry is never checked.
  static const std::vector<DesignRow> rows = {
      {"TopCanvas", -1, "canvas", "", -1, 24, 487, 38, 35, nullptr, true},
      {"Pages", -1, "pagepanel", "", -1, 84, 15, 419, 320, nullptr, true},
      {"KakCanvas", -1, "canvas", "", 2, 148, 122, 125, 97, nullptr, true},
      {"KakEdKey", -1, "editfield", "KakCanvas", 2, 157, 137, 80, 22, "", true},
      {"KakCanvasSizer", -1, "canvas", "", 2, 168, 44, 45, 32, nullptr, false},
      {"KakbnResume", -1, "pushbutton", "", 2, 128, 260, 164, 22, "Resume Puzzle", true},
      {"SudCanvas", -1, "canvas", "", 1, 124, 60, 125, 97, nullptr, true},
      {"SudEdKey", -1, "editfield", "SudCanvas", 1, 133, 75, 80, 22, "", true},
      {"SudbnResume", -1, "pushbutton", "", 1, 119, 260, 164, 22, "Resume Puzzle", true},
      {"SudCanvasSizer", -1, "canvas", "", 1, 141, 169, 45, 32, nullptr, false},
      {"FutCanvas", -1, "canvas", "", 3, 138, 52, 125, 97, nullptr, true},
      {"FutEdKey", -1, "editfield", "FutCanvas", 3, 147, 67, 80, 22, "", true},
      {"FutCanvasSizer", -1, "canvas", "FutCanvas", 3, 144, 52, 45, 32, nullptr, false},
      {"FutbnResume", -1, "pushbutton", "", 3, 138, 199, 164, 22, "Resume Puzzle", true},
      {"HexCanvas", -1, "canvas", "", 4, 159, 45, 125, 97, nullptr, true},
      {"HexEdKey", -1, "editfield", "HexCanvas", 4, 168, 60, 80, 22, "", true},
      {"HexCanvasSizer", -1, "canvas", "", 4, 192, 177, 45, 32, nullptr, false},
      {"HexbnResume", -1, "pushbutton", "", 4, 172, 257, 164, 22, "Resume Puzzle", true},
      {"edInstruct", -1, "editfield", "", 5, 142, 117, 295, 165, "", true},
      {"CanvasInstruct", -1, "canvas", "", 5, 215, 35, 86, 58, nullptr, true},
      {"lblHeader", -1, "statictext", "", 5, 223, 97, 100, 20, "Header", true},
      {"SelectBtn", 0, "canvas", "", -1, 27, 60, 22, 43, nullptr, false},
      {"SelectBtn", 1, "canvas", "", -1, 27, 122, 22, 43, nullptr, false},
      {"SelectBtn", 2, "canvas", "", -1, 27, 189, 22, 43, nullptr, false},
      {"SelectBtn", 3, "canvas", "", -1, 27, 260, 22, 43, nullptr, false},
      {"PuzzleTimer", -1, "timer", "", -1, 0, 0, 0, 0, nullptr, true},
      {"RightRect", -1, "rectangle", "", -1, 511, 14, 198, 508, nullptr, true},
      {"RectShow", -1, "rectangle", "RightRect", -1, 551, 278, 120, 121, nullptr, true},
      {"lblShowFilled", -1, "statictext", "RectShow", -1, 572, 282, 75, 20, "Show Filled", true},
      {"AllrbShow", 1, "radiobutton", "RectShow", -1, 555, 302, 37, 20, "1", true},
      {"AllrbShow", 2, "radiobutton", "RectShow", -1, 555, 324, 37, 20, "2", true},
      {"AllrbShow", 3, "radiobutton", "RectShow", -1, 555, 346, 37, 20, "3", true},
      {"AllrbShow", 4, "radiobutton", "RectShow", -1, 591, 302, 37, 20, "4", true},
      {"AllrbShow", 5, "radiobutton", "RectShow", -1, 591, 324, 37, 20, "5", true},
      {"AllrbShow", 6, "radiobutton", "RectShow", -1, 591, 346, 37, 20, "6", true},
      {"AllrbShow", 7, "radiobutton", "RectShow", -1, 624, 302, 37, 20, "7", true},
      {"AllrbShow", 8, "radiobutton", "RectShow", -1, 624, 324, 37, 20, "8", true},
      {"AllrbShow", 9, "radiobutton", "RectShow", -1, 624, 346, 37, 20, "9", true},
      {"AllbnClear", -1, "pushbutton", "RectShow", -1, 572, 369, 80, 20, "Clear", true},
      {"AllEdTimer", -1, "editfield", "RightRect", -1, 527, 35, 67, 22, "00:00:00", true},
      {"AllbnPause", -1, "bevelbutton", "RightRect", -1, 623, 35, 48, 22, "Pause", true},
      {"AllRect", -1, "rectangle", "RightRect", -1, 535, 79, 44, 44, nullptr, true},
      {"AllbnMode", 0, "bevelbutton", "RightRect", -1, 527, 83, 40, 40, "", true},
      {"AllbnMode", 1, "bevelbutton", "RightRect", -1, 579, 83, 40, 40, "", true},
      {"AllbnPuzz", 1, "pushbutton", "RightRect", -1, 527, 150, 150, 20, "Solve puzzle", true},
      {"AllbnPuzz", 0, "pushbutton", "RightRect", -1, 527, 122, 150, 20, "Restart", true},
      {"AllbnPuzz", 2, "pushbutton", "RightRect", -1, 527, 177, 150, 20, "Check puzzle", true},
      {"AllbnPuzz", 3, "pushbutton", "RightRect", -1, 527, 201, 150, 20, "Undo last move", true},
      {"AllbnPuzz", 5, "pushbutton", "RightRect", -1, 527, 250, 150, 20, "Pencilmarks", true},
      {"AllbnPuzz", 4, "pushbutton", "RightRect", -1, 527, 221, 150, 20, "Redo move", true},
      {"CanvasSizer", -1, "canvas", "RightRect", -1, 623, 407, 45, 32, nullptr, false},
      {"CanvasPoss", -1, "canvas", "RightRect", -1, 527, 423, 67, 20, nullptr, true},
      {"AllbnSave", -1, "pushbutton", "RightRect", -1, 540, 455, 150, 20, "Save to file", true},
      {"AllbnLoad", -1, "pushbutton", "RightRect", -1, 540, 483, 150, 20, "Load from file", true},
      {"AllCompleted", -1, "statictext", "RightRect", -1, 616, 60, 52, 20, " Solved\r", true},
  };
  return rows;
}

std::string TextOf(const Control& c) {
  if (auto* b = dynamic_cast<const PushButton*>(&c)) return b->Caption();
  if (auto* b = dynamic_cast<const BevelButton*>(&c)) return b->Caption();
  if (auto* b = dynamic_cast<const RadioButton*>(&c)) return b->Caption();
  if (auto* t = dynamic_cast<const StaticText*>(&c)) return t->Text();
  if (auto* e = dynamic_cast<const EditField*>(&c)) return e->Text();
  return "<none>";
}

}  // namespace

// A window that is made but not opened holds the design unchanged: every
// control in creation order with its kind, place, container, page, caption
// and visibility.
TEST(MainWindowDesign, EveryControlAsDesigned) {
  // The window is only constructed here, not opened through Instance(), so no start-up step has
  // yet changed what the design gives.
  wndMain w;
  const auto& rows = Design();
  // The counts must match before the loop, so that Controls()[i] stays in range for every row and
  // no control exists that the table lacks.
  ASSERT_EQ(w.Controls().size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const DesignRow& r = rows[i];
    SCOPED_TRACE(std::string(r.name) + " " + std::to_string(r.index));
    // Find needs the row's index for array members and -1 for the others; a wrong index returns
    // null and stops this row.
    Control* c = w.Find(r.name, r.index);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(w.Controls()[i].get(), c) << "creation order";
    EXPECT_STREQ(c->Kind(), r.kind);
    // A timer has no place on the window, so only its kind, container, panel and visibility are
    // checked.
    if (std::string(r.kind) != "timer") {
      EXPECT_EQ(c->Left(), r.left);
      EXPECT_EQ(c->Top(), r.top);
      EXPECT_EQ(c->Width(), r.width);
      EXPECT_EQ(c->Height(), r.height);
    }
    // A control lying directly on the window has no container, which is written as "" in the
    // table.
    EXPECT_EQ(c->Container() ? c->Container()->Name() : std::string(), r.container);
    if (r.page >= 0) {
      EXPECT_EQ(c->Panel(), w.Pages);
      EXPECT_EQ(c->Page(), r.page);
    } else {
      EXPECT_EQ(c->Panel(), nullptr);
    }
    // The text is compared exactly. AllCompleted's " Solved\r" keeps its leading space and
    // trailing carriage return.
    if (r.text) { EXPECT_EQ(TextOf(*c), r.text); }
    EXPECT_EQ(c->Visible(), r.visible);
    // No control of the design starts disabled; any disabling happens after opening.
    EXPECT_TRUE(c->Enabled());
  }
  // The members name the same controls as the lookup.
  EXPECT_EQ(w.Find("AllbnPuzz", 5), w.AllbnPuzz[5]);
  EXPECT_EQ(w.Find("AllrbShow", 9), w.AllrbShow[9]);
  EXPECT_EQ(w.Find("SelectBtn", 3), w.SelectBtn[3]);
  // Find with the name alone does not fall back to some element of an array member.
  EXPECT_EQ(w.Find("AllbnMode"), nullptr) << "array members need their index";
}

// Checks the window's own values, the shared looks of its rectangles and key fields, and the start
// values of its buttons. The minimum height equals the designed height of 560, so the window
// cannot be made shorter than its design.
TEST(MainWindowDesign, WindowSettingsAndLooks) {
  wndMain w;
  EXPECT_EQ(w.Title(), "Velmor Number Dodoraz");
  EXPECT_EQ(w.Width(), 715);
  EXPECT_EQ(w.Height(), 560);
  EXPECT_EQ(w.MinWidth(), 700);
  EXPECT_EQ(w.MinHeight(), 560);
  EXPECT_EQ(w.MaxWidth(), 2000);
  EXPECT_EQ(w.MaxHeight(), 2000);
  EXPECT_EQ(w.BackColor(), 0xF2F2F2u);
  // The panel starts on page 0, which holds no control of the design, and has six pages, numbered
  // 0 to 5.
  EXPECT_EQ(w.Pages->Value(), 0);
  EXPECT_EQ(w.Pages->PageCount(), 6);

  // The right-hand column and the Show Filled box share one grey fill with a one-pixel black
  // border. Start-up later changes both fills.
  for (Rectangle* r : {w.RightRect, w.RectShow}) {
    EXPECT_EQ(r->FillColor(), 0xE6E6E6u);
    EXPECT_EQ(r->BorderColor(), 0x000000u);
    EXPECT_EQ(r->BorderWidth(), 1);
  }
  EXPECT_EQ(w.AllRect->FillColor(), 0xFF2B1Fu);
  EXPECT_EQ(w.AllRect->BorderWidth(), 1);

  // All four boards' key fields look alike. A text size of 0 leaves the size to the system, and
  // LimitText caps typing at ten characters.
  for (EditField* k :
       {w.Boards[KindSudoku].key, w.Boards[KindKakuro].key, w.Boards[KindFutoshiki].key, w.Boards[KindHexagon].key}) {
    SCOPED_TRACE(k->Name());
    EXPECT_FALSE(k->Border());
    EXPECT_EQ(k->BackColor(), 0xFEFC6Du);
    EXPECT_EQ(k->TextFont(), "Times New Roman");
    EXPECT_EQ(k->TextSize(), 0);
    EXPECT_EQ(k->Alignment(), Align::Center);
    EXPECT_EQ(k->LimitText(), 10);
    EXPECT_FALSE(k->MultiLine());
  }
  EXPECT_TRUE(w.edInstruct->MultiLine());
  EXPECT_TRUE(w.edInstruct->ReadOnly());
  EXPECT_FALSE(w.edInstruct->Border());
  EXPECT_EQ(w.edInstruct->BackColor(), 0xFFFFFFu);
  EXPECT_TRUE(w.AllEdTimer->ReadOnly());
  EXPECT_EQ(w.AllEdTimer->BackColor(), 0xFFFFFFu);
  EXPECT_TRUE(w.lblHeader->Bold());
  EXPECT_TRUE(w.lblHeader->Underline());

  // A repeating one-second timer; the clock text is built from its ticks.
  EXPECT_EQ(w.PuzzleTimer->Mode(), Timer::kModeMultiple);
  EXPECT_EQ(w.PuzzleTimer->Period(), 1000);
  // Both mode buttons carry icons, different from each other, and neither starts pressed; the
  // Pause button has no icon.
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(w.AllbnMode[i]->Icon(), nullptr);
    EXPECT_FALSE(w.AllbnMode[i]->Value());
  }
  EXPECT_NE(w.AllbnMode[0]->Icon(), w.AllbnMode[1]->Icon());
  EXPECT_FALSE(w.AllbnPause->Value());
  EXPECT_EQ(w.AllbnPause->Icon(), nullptr);
  // AllrbShow has members 1 to 9 only, and none starts selected.
  for (int d = 1; d <= 9; ++d) EXPECT_FALSE(w.AllrbShow[d]->Value());
}

// Page 0 of the designed window shows no board; hiding a container hides
// what it holds.
TEST(MainWindowDesign, PagesAndContainersDecideWhatIsShown) {
  // IsShown combines a control's own visibility, its page on Pages and every container above it.
  // Visible() alone reads only the first of these.
  wndMain w;
  EXPECT_FALSE(w.Boards[KindSudoku].canvas->IsShown());
  EXPECT_FALSE(w.edInstruct->IsShown());
  // Turning to the Sudoku page shows its board and key field. The sizer stays hidden because it is
  // designed invisible, and the Kakuro board stays hidden because it is on another page.
  w.Pages->SetValue(PageSudoku);
  EXPECT_TRUE(w.Boards[KindSudoku].canvas->IsShown());
  EXPECT_TRUE(w.Boards[KindSudoku].key->IsShown());
  EXPECT_FALSE(w.Boards[KindSudoku].sizer->IsShown());
  EXPECT_FALSE(w.Boards[KindKakuro].canvas->IsShown());
  // Hiding the canvas hides the key field inside it. The resume button sits on the same page but
  // not inside the canvas, so it stays shown.
  w.Boards[KindSudoku].canvas->SetVisible(false);
  EXPECT_FALSE(w.Boards[KindSudoku].key->IsShown()) << "the key field lies in its board";
  EXPECT_TRUE(w.Boards[KindSudoku].resume->IsShown());

  EXPECT_TRUE(w.AllrbShow[5]->IsShown());
  // RectShow holds the label, the radio buttons and Clear, so hiding it hides all of them.
  // AllbnSave lies in RightRect, so it stays shown until RightRect is hidden.
  w.RectShow->SetVisible(false);
  for (Control* c : std::vector<Control*>{w.lblShowFilled, w.AllrbShow[1], w.AllrbShow[9], w.AllbnClear})
    EXPECT_FALSE(c->IsShown()) << c->Name();
  EXPECT_TRUE(w.AllbnSave->IsShown());
  w.RightRect->SetVisible(false);
  EXPECT_FALSE(w.AllbnSave->IsShown());
  // Clear is shown again only once both of its containers, RectShow and RightRect above it, are
  // visible.
  w.RightRect->SetVisible(true);
  w.RectShow->SetVisible(true);
  EXPECT_TRUE(w.AllbnClear->IsShown());
}

// The opened window after start-up: the settings were read and the tables
// built before the window's own open event; Sudoku is current on page 1;
// the first activation ends the opening stage.
TEST(MainWindowStartup, OpensOnTheSudokuPage) {
  // Starts a fresh program run so that Instance() goes through the whole start-up, settings read
  // included.
  testenv::NewRun();
  wndMain& w = wndMain::Instance();
  // The window system may have sent the first activation; otherwise it
  // comes now.
  platform::Application::ProcessPendingEvents();
  // The first activation ends the opening stage and clears FirstTime. It is simulated only when
  // the event loop has not already delivered it, so it runs once either way.
  if (w.FirstTime) w.SimulateActivate();
  EXPECT_TRUE(w.IsOpen());
  EXPECT_EQ(w.ThisScreen, ScreenSudoku);
  EXPECT_EQ(w.ThisBtn, KindSudoku);
  EXPECT_EQ(w.ThisBtnIdx, RowSolve);
  EXPECT_EQ(w.Pages->Value(), PageSudoku);
  // iPage maps screen codes to pages: codes 2 to 6 go to pages 1 to 5, so code 2 gives page 1 and
  // code 6 gives page 5. Codes 0, 1 and 7 to 30 all give page 0.
  for (int code = 0; code <= 30; ++code)
    EXPECT_EQ(w.iPage[code], code >= 2 && code <= 6 ? code - 1 : 0) << code;
  EXPECT_NE(Preferences::RndNum, nullptr);
  // The sine and tangent of 60 degrees are compared as floats, so rounding in the stored values
  // cannot fail the check.
  EXPECT_FLOAT_EQ(static_cast<float>(Preferences::Sin60), 0.86602538824f);
  EXPECT_FLOAT_EQ(static_cast<float>(Preferences::Tan60), 1.7320507765f);
  // Start-up reverses the design in several places. The four selectors become visible, TopCanvas
  // is hidden, and both rectangles take the window's back colour F2F2F2 instead of E6E6E6.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.SelectBtn[i]->Visible());
  EXPECT_FALSE(w.FirstTime);
  EXPECT_FALSE(w.TopCanvas->Visible());
  EXPECT_EQ(w.RightRect->FillColor(), 0xF2F2F2u);
  EXPECT_EQ(w.RectShow->FillColor(), 0xF2F2F2u);
  EXPECT_TRUE(w.Boards[KindSudoku].canvas->IsShown());

  // A later activation changes nothing, even after a change of kind.
  w.ThisScreen = ScreenKakuro;
  // These changes are made so that a second activation would undo them if it repeated the opening
  // steps; the test expects both to survive.
  w.TopCanvas->SetVisible(true);
  w.SimulateActivate();
  EXPECT_EQ(w.ThisScreen, ScreenKakuro);
  EXPECT_TRUE(w.TopCanvas->Visible());
  // Restores Sudoku and the hidden TopCanvas so that the size checks below see the window as
  // start-up left it.
  w.ThisScreen = ScreenSudoku;
  w.TopCanvas->SetVisible(false);

  // The fixed sizes survive the opening layout.
  EXPECT_EQ(w.AllEdTimer->Width(), 67);
  EXPECT_EQ(w.AllEdTimer->Height(), 22);
  EXPECT_EQ(w.AllbnPause->Width(), 48);
  EXPECT_EQ(w.AllRect->Width(), 44);
  EXPECT_EQ(w.AllRect->Height(), 44);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(w.AllbnMode[i]->Width(), 40);
  EXPECT_EQ(w.lblShowFilled->Width(), 75);
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(w.AllrbShow[d]->Width(), 37);
  EXPECT_EQ(w.AllbnClear->Width(), 80);
  EXPECT_EQ(w.AllCompleted->Width(), 52);
  for (PushButton* b : {w.Boards[KindSudoku].resume, w.Boards[KindKakuro].resume, w.Boards[KindFutoshiki].resume,
                        w.Boards[KindHexagon].resume}) {
    EXPECT_EQ(b->Width(), 164);
    EXPECT_EQ(b->Height(), 22);
  }
  // AllbnPuzz holds six buttons, indices 0 to 5, and all share one height.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.AllbnPuzz[i]->Height(), 20);
  // Instance() keeps returning the window that start-up made rather than a new one.
  EXPECT_EQ(&wndMain::Instance(), &w) << "one main window";
}
