// The commands of the left column: the warning before printing a board with
// wrong digits, the print dialogs, and the instructions texts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/CreationEngines.h"
#include "engines/latin/FutoshikiEngine.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/wndCreate.h"
#include "dialogs/wndPrint.h"
#include "dialogs/wndPrintMult.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "engines/sums/Starters.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/DlgSupport.h"
#include "platform/gui/Printer.h"
#include "platform/gui/Window.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/HexBoardFixture.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/print/PrintTestSupport.h"
#include "play/shared/PrintCommon.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/Pictures.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"
#include "shell/pages/wndMainSudoku.h"
#include "shell/pages/wndMainFutoshiki.h"
#include "support/FreshRun.h"

namespace {

const char* kWarning = "WARNING : Errors in puzzle.";
const char* kWarningText =
    "One or more of the numbers which have been filled in this puzzle are incorrect. \n\n"
    "Press 'O.K.' to continue\nPress 'Cancel' to cancel the print request.";

// Acts as the user while a dialog's modal loop runs: the action runs once,
// shortly after the dialog has opened.
class Actor {
 public:
  Actor() : w_(std::make_unique<platform::Window>()) {}
  void Soon(std::function<void()> action) {
    auto* t = w_->Create<platform::Timer>("t" + std::to_string(n_++));
    t->Action = std::move(action);
    t->SetPeriod(20);
    t->SetMode(platform::Timer::kModeSingle);
  }

 private:
  std::unique_ptr<platform::Window> w_;
  int n_ = 0;
};

// Presses Cancel on every message and records it; counts print dialogs.
class CommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    // A new run: its first activation makes Sudoku current before a test
    // picks its kind.
    w = &testenv::StartRun();
    platform::seams::SetMessageDialogHandler([this](const platform::MessageDialogView& v) {
      messages.push_back(v);
      return std::string("Cancel");
    });
    platform::seams::SetPrintDialogHandler([this]() -> std::optional<std::string> {
      ++printDialogs;
      return std::nullopt;
    });
  }
  void TearDown() override {
    platform::seams::SetMessageDialogHandler(nullptr);
    platform::seams::SetPrintDialogHandler(nullptr);
  }
  wndMain* w = nullptr;
  std::vector<platform::MessageDialogView> messages;
  int printDialogs = 0;
};

TEST_F(CommandsTest, WrongSudokuDigitWarnsAndCancelReturnsToSolve) {
  Sudoku::State.Puzzle = Sudoku::Board{};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      Sudoku::State.Puzzle[r][c].Solution = std::int8_t((r * 3 + r / 3 + c) % 9 + 1);
      Sudoku::State.Puzzle[r][c].Value = records::ValueEmpty;
    }
  // In keyboard mode one typed wrong digit counts as filled in.
  Sudoku::State.KeyboardMode = true;
  Sudoku::State.Puzzle[2][2].ThisText.Set(std::to_string(Sudoku::State.Puzzle[2][2].Solution % 9 + 1));
  w->ThisScreen = ScreenSudoku;
  w->ThisBtnIdx = RowPrint;
  w->Boards[KindSudoku].canvas->SetVisible(true);

  w->PrintThis(KindSudoku);
  Sudoku::State.KeyboardMode = false;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, kWarning);
  EXPECT_EQ(messages[0].explanation, kWarningText);
  EXPECT_EQ(messages[0].buttons, (std::vector<std::string>{"O.K.", "Cancel"}));
  EXPECT_EQ(printDialogs, 0);
  EXPECT_TRUE(w->Boards[KindSudoku].canvas->Visible());
  EXPECT_EQ(w->ThisBtnIdx, RowSolve);
}

TEST_F(CommandsTest, WrongFutoshikiDigitWarnsAndCancelReturnsToSolve) {
  FutoshikiCreate::FutoshikiInfo = {0, 4, 4, 0, records::StatePlaying};
  Futoshiki::State.Puzzle = Futoshiki::Board{};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      Futoshiki::State.Puzzle[r][c].Solution = std::int8_t((r + c) % 5 + 1);
      Futoshiki::State.Puzzle[r][c].Value = records::ValueEmpty;
    }
  Futoshiki::State.Puzzle[3][1].Value = std::int8_t(Futoshiki::State.Puzzle[3][1].Solution % 5 + 1);
  w->ThisScreen = ScreenFutoshiki;
  w->ThisBtnIdx = RowPrint;
  w->Boards[KindFutoshiki].canvas->SetVisible(true);

  w->PrintThis(KindFutoshiki);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, kWarning);
  EXPECT_EQ(messages[0].explanation, kWarningText);
  EXPECT_EQ(printDialogs, 0);
  EXPECT_TRUE(w->Boards[KindFutoshiki].canvas->Visible());
  EXPECT_EQ(w->ThisBtnIdx, RowSolve);
}

void SudokuBoard(bool entry, bool marks) {
  Sudoku::State.Puzzle = Sudoku::Board{};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      auto& sq = Sudoku::State.Puzzle[r][c];
      sq.Solution = std::int8_t((r * 3 + r / 3 + c) % 9 + 1);
      sq.Fixed = (r + c) % 4 == 0;
      sq.Value = sq.Fixed ? sq.Solution : records::ValueEmpty;
    }
  if (entry) Sudoku::State.Puzzle[0][1].Value = Sudoku::State.Puzzle[0][1].Solution;
  if (marks) Sudoku::State.Puzzle[0][2].Small.Set(3, records::MarkOn);
  Sudoku::State.KeyboardMode = false;
}

// The print dialog offers "Include partially completed answers" exactly when
// the board holds an entry; a board without one gets the box hidden and
// unticked.
TEST_F(CommandsTest, PrintDialogOffersPartialAnswersOnlyWithEntries) {
  w->ThisScreen = ScreenSudoku;
  for (bool entry : {false, true}) {
    SCOPED_TRACE(entry ? "an entry" : "pencil marks only");
    SudokuBoard(entry, true);
    wndPrint::Shared().cbPartial->SetValue(true);
    bool seen = false, visible = false, ticked = true;
    Actor user;
    user.Soon([&] {
      wndPrint& d = wndPrint::Shared();
      seen = true;
      visible = d.cbPartial->Visible();
      ticked = d.cbPartial->Value();
      d.bnCancel->Push();
    });
    w->ThisBtnIdx = RowPrint;
    w->PrintThis(KindSudoku);
    EXPECT_TRUE(seen);
    EXPECT_EQ(visible, entry);
    if (!entry) {
      EXPECT_FALSE(ticked);
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(printDialogs, 0);
    EXPECT_TRUE(w->Boards[KindSudoku].canvas->Visible());
    EXPECT_EQ(w->ThisBtnIdx, RowSolve);
  }
}

// O.K. on the warning goes on to the print dialog; its Print prints the
// current board through the system print dialog.
TEST_F(CommandsTest, OkOnTheWarningGoesOnToPrint) {
  w->ThisScreen = ScreenSudoku;
  SudokuBoard(false, false);
  Sudoku::State.Puzzle[4][5].Value = std::int8_t(Sudoku::State.Puzzle[4][5].Solution % 9 + 1);
  platform::seams::SetMessageDialogHandler([this](const platform::MessageDialogView& v) {
    messages.push_back(v);
    return std::string("O.K.");
  });
  bool visible = false;
  Actor user;
  user.Soon([&] {
    visible = wndPrint::Shared().cbPartial->Visible();
    wndPrint::Shared().bnPrint->Push();
  });
  w->PrintThis(KindSudoku);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, kWarning);
  EXPECT_TRUE(visible);
  EXPECT_EQ(printDialogs, 1);
  EXPECT_EQ(w->ThisBtnIdx, RowSolve);
}

TEST_F(CommandsTest, CancelledPrintMultiplePrintsNothing) {
  for (int screen : {ScreenSudoku, ScreenFutoshiki}) {
    w->ThisScreen = screen;
    w->ThisBtnIdx = RowPrintMultiple;
    Actor user;
    user.Soon([] { wndPrintMult::Shared().bnCancel->Push(); });
    if (screen == ScreenSudoku)
      w->PrintMult(KindSudoku);
    else
      w->PrintMult(KindFutoshiki);
    EXPECT_TRUE(w->CreateCanceled);
    EXPECT_EQ(printDialogs, 0);
    EXPECT_EQ(w->ThisBtnIdx, RowSolve);
    EXPECT_TRUE((screen == ScreenSudoku ? w->Boards[KindSudoku].canvas : w->Boards[KindFutoshiki].canvas)->Visible());
  }
}

// Print Multiple of 9 x 9 boards while a 5 x 5 is in play: the pages show
// 9 x 9 boards, two to a page, under a header naming the difficulty chosen in
// the dialog.
TEST_F(CommandsTest, PrintMultipleFutoshikiPrintsTheBoardsTheDialogMade) {
  FutoshikiCreate::TEngine e;
  e.Create = [](int, int, const FutoshikiCreate::TInputs&, FutoshikiCreate::TCreateGrid&) { return true; };
  e.Canned = [](int, int, FutoshikiCreate::TCreateGrid&) { return true; };
  e.Solve = [](int n, const FutoshikiCreate::TInputs&, FutoshikiCreate::TCreateGrid&, Futoshiki::Board& play) {
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        play[r][c].Solution = std::int8_t((r + c) % n + 1);
        play[r][c].Fixed = r == c;
        play[r][c].Value = r == c ? play[r][c].Solution : records::ValueEmpty;
      }
    return true;
  };
  CreationEngines::seams::Set<FutoshikiCreate::RealEngine>(e);
  FutoshikiCreate::FutoshikiInfo = {records::DiffEasy, 4, 4, 0, records::StatePlaying};
  Preferences::nPrintPages = 1;
  Preferences::PrintAnswers = false;
  w->ThisScreen = ScreenFutoshiki;
  w->ThisBtnIdx = RowPrintMultiple;

  Actor user;
  user.Soon([] {
    wndPrintMult& d = wndPrintMult::Shared();
    d.rbDiff[2]->Push();
    d.rbSize[1]->Push();
    d.bnCreate->Push();
  });
  auto run = printtest::PrintToPdf([&] { w->PrintMult(KindFutoshiki); });
  CreationEngines::seams::Reset();

  EXPECT_FALSE(w->CreateCanceled);
  ASSERT_TRUE(run.fileWritten);
  EXPECT_EQ(run.pdfPages, 1);
  const std::string header = std::string("Hard Futoshiki Dodoraz : ") + dialogs::kAddressText;
  EXPECT_EQ(printtest::TextsOf(run.ops, header).size(), 1u);
  EXPECT_EQ(printtest::OfKind(run.ops, PrintCommon::DrawOp::Rect).size(), 2u * 81u);
  EXPECT_EQ(w->ThisBtnIdx, RowSolve);
}

struct Topic {
  const char* heading;
  int row;
  const char* text;  // one row of the section, as written
};

void ExpectInstructions(wndMain& w, const platform::Picture& pic, const std::vector<Topic>& topics,
                        const std::vector<int>& lastRows) {
  EXPECT_EQ(w.LinesIdx, 0);
  EXPECT_EQ(w.CanvasInstruct->Width(), pic.Width());
  EXPECT_EQ(w.CanvasInstruct->Height(), pic.Height());
  for (int s = 0; s < 6; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(w.Lines[s][0], topics[std::size_t(s)].heading);
    EXPECT_EQ(w.Lines[s][topics[std::size_t(s)].row], topics[std::size_t(s)].text);
    for (int r = 1; r <= 20; ++r) {
      if (r > lastRows[std::size_t(s)]) {
        EXPECT_EQ(w.Lines[s][r], "=") << r;
      } else {
        EXPECT_NE(w.Lines[s][r], "=") << r;
      }
    }
    // Every topic shows: its heading and its text reach the page.
    w.LinesIdx = s;
    w.ShowHints();
    EXPECT_EQ(w.lblHeader->Text(), topics[std::size_t(s)].heading);
    EXPECT_NE(w.edInstruct->Text().find(topics[std::size_t(s)].text), std::string::npos);
  }
}

TEST_F(CommandsTest, SudokuInstructions) {
  w->Lines[2][15] = "left over";
  w->LinesIdx = 4;
  w->ShowKindHints(KindSudoku);
  ExpectInstructions(
      *w, shell::SudokuPicture(),
      {{"Sudoku puzzle overview", 3,
        "Each row, each column and each small 3 by 3 outlined block must contain the digits 1 to 9."},
       {"Timer", 3, "The pause button hides the puzzle and stops the timer."},
       {"Mouse and Keyboard", 7, "Right click a small square to toggle the value between yellow and white."},
       {"Control buttons", 12,
        "Then removes the pencilmarks from a square if there are any fixed or filled values within the row, column or "
        "3x3 block."},
       {"Show filled", 5, "The clear button clears the highlights."},
       {"File management", 3, "Load from file : Gets a previously saved puzzle from file."}},
      {10, 7, 10, 12, 5, 3});
  EXPECT_EQ(w->Lines[0][2], "");  // a paragraph break
}

TEST_F(CommandsTest, FutoshikiInstructions) {
  w->ShowKindHints(KindSudoku);
  std::string sudokuLines[6][21];
  for (int s = 0; s < 6; ++s)
    for (int r = 0; r < 21; ++r) sudokuLines[s][r] = w->Lines[s][r];
  w->ShowKindHints(KindFutoshiki);
  ExpectInstructions(
      *w, shell::FutoshikiPicture(),
      {{"Futoshiki puzzle overview", 3,
        "Each row and column must contain the digits 1 to 5 for a 5x5 grid, 1 to 7 for a 7x7 grid, or 1 to 9 for a "
        "9x9 grid."},
       {"Timer", 1,
        "The timer box shows the total time that the puzzle has been displayed on the screen, and includes the "
        "solving time"},
       {"Mouse and Keyboard", 8, "to the arrow so that they are correct with respect to the arrow."},
       {"Control buttons", 12,
        "Then removes the pencilmarks from a square if there are any fixed or filled values within the row or "
        "column."},
       {"Show filled", 3,
        "This gives a visual overview of the filled numbers and helps to narrow down possibilities in the remaining "
        "squares."},
       {"File management", 1, "Save to file : Saves your puzzle so that you can solve it at a later time."}},
      {13, 7, 11, 12, 5, 3});
  // Sections 1, 4 and 5 say the same for both kinds.
  for (int s : {1, 4, 5})
    for (int r = 0; r < 21; ++r) EXPECT_EQ(w->Lines[s][r], sudokuLines[s][r]) << s << "," << r;
}

// ---- Kakuro ----------------------------------------------------------------

void KakuroBoard(bool keyboard) {
  KakuroCreate::KakuroInfo = {records::DiffEasy, 7, 7, false, 0, records::StatePlaying};
  Kakuro::State.Puzzle = Kakuro::Board{};
  KakuroCreate::GetDemo(0, Kakuro::State.Puzzle);
  Kakuro::State.KeyboardMode = keyboard;
}

// A wrong digit warns before printing, also a single wrong digit typed in
// keyboard mode; Cancel goes back to the board without the print dialog.
TEST_F(CommandsTest, WrongKakuroDigitWarnsAndCancelReturnsToSolve) {
  w->ThisScreen = ScreenKakuro;
  for (bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard ? "typed in keyboard mode" : "entered");
    messages.clear();
    KakuroBoard(keyboard);
    auto& sq = Kakuro::State.Puzzle[2][6];  // solution 8
    if (keyboard)
      sq.ThisText.Set("2");
    else
      sq.Value = 2;
    w->ThisBtnIdx = RowPrint;
    w->Boards[KindKakuro].canvas->SetVisible(true);
    w->PrintThis(KindKakuro);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, kWarning);
    EXPECT_EQ(messages[0].explanation, kWarningText);
    EXPECT_EQ(printDialogs, 0);
    EXPECT_TRUE(w->Boards[KindKakuro].canvas->Visible());
    EXPECT_EQ(w->ThisBtnIdx, RowSolve);
  }
  Kakuro::State.KeyboardMode = false;
}

// The current Kakuro to PDF: no warning for a board without wrong digits;
// the box for partial entries only with an entry (a typed text alone does
// not count); one page under the header of the current puzzle.
TEST_F(CommandsTest, PrintTheCurrentKakuro) {
  w->ThisScreen = ScreenKakuro;
  for (bool entry : {false, true}) {
    SCOPED_TRACE(entry ? "an entry" : "a typed text only");
    KakuroBoard(false);
    Kakuro::State.Puzzle[2][6].ThisText.Set("8");
    if (entry) Kakuro::State.Puzzle[2][6].Value = 8;
    wndPrint::Shared().cbPartial->SetValue(true);
    bool visible = !entry, ticked = true;
    Actor user;
    user.Soon([&] {
      wndPrint& d = wndPrint::Shared();
      visible = d.cbPartial->Visible();
      ticked = d.cbPartial->Value();
      d.bnPrint->Push();
    });
    w->ThisBtnIdx = RowPrint;
    platform::seams::SetPrintDialogHandler(nullptr);
    const auto run = printtest::PrintToPdf([&] { w->PrintThis(KindKakuro); });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(visible, entry);
    if (!entry) {
      EXPECT_FALSE(ticked);
    }
    ASSERT_TRUE(run.fileWritten);
    EXPECT_EQ(run.pdfPages, 1);
    const std::string header = std::string("Easy Kakuro puzzle : ") + dialogs::kAddressText;
    EXPECT_GE(printtest::TextsOf(run.ops, header).size(), 1u);
    EXPECT_EQ(w->ThisBtnIdx, RowSolve);
    EXPECT_TRUE(w->Boards[KindKakuro].canvas->Visible());
  }
}

// Print Multiple closed by Cancel or by Escape prints nothing, whatever the
// print buffer holds; Create cancelled leaves the puzzle as it was.
TEST_F(CommandsTest, CancelledKakuroDialogsChangeNothing) {
  w->ThisScreen = ScreenKakuro;
  KakuroBoard(false);
  const Kakuro::Board board = Kakuro::State.Puzzle;
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    w->ThisBtnIdx = RowPrintMultiple;
    Actor user;
    user.Soon([escape] {
      if (escape)
        platform::seams::DlgSendKey(wndPrintMult::Shared(), platform::EditField::kEscape);
      else
        wndPrintMult::Shared().bnCancel->Push();
    });
    w->PrintMult(KindKakuro);
    EXPECT_TRUE(w->CreateCanceled);
    EXPECT_EQ(printDialogs, 0);
    EXPECT_EQ(w->ThisBtnIdx, RowSolve);
    EXPECT_TRUE(w->Boards[KindKakuro].canvas->Visible());
  }
  w->ThisBtnIdx = RowCreate;
  Actor user;
  user.Soon([] { wndCreate::Shared().bnCancel->Push(); });
  w->CreateNew(KindKakuro);
  EXPECT_TRUE(Kakuro::State.Puzzle == board);
  EXPECT_EQ(w->ThisBtnIdx, RowSolve);
  EXPECT_TRUE(w->Boards[KindKakuro].canvas->Visible());
}

// ---- Hexagon -----------------------------------------------------------------

// A 9 x 9 Hexagon in play, the clock at 77 seconds, nothing selected.
void HexagonInPlay(wndMain& w) {
  hexfixture::InstallCurrent(9, 9, records::DiffMedium);
  Hexagon::State.KeyboardMode = false;
  Hexagon::State.Paused = false;
  w.ThisScreen = ScreenHexagon;
  w.ThisBtn = KindHexagon;
  w.Boards[KindHexagon].canvas->SetVisible(true);
}

// Each dialog of the Hexagon column, cancelled: the board and its clock are
// as they were, the board shows again and the column is back on "Solve".
TEST_F(CommandsTest, HexagonDialogsCancelledReturnToSolve) {
  struct Row {
    const char* what;
    int row;
    std::function<void()> launch;
    std::function<void()> cancel;
  };
  const Row rows[] = {
      {"create", RowCreate, [&] { w->CreateNew(KindHexagon); }, [] { wndCreate::Shared().bnCancel->Push(); }},
      {"print", RowPrint, [&] { w->PrintThis(KindHexagon); }, [] { wndPrint::Shared().bnCancel->Push(); }},
      {"print multiple", RowPrintMultiple, [&] { w->PrintMult(KindHexagon); },
       [] { wndPrintMult::Shared().bnCancel->Push(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HexagonInPlay(*w);
    // An entry, and a right one: printing asks nothing before its dialog.
    Hexagon::State.Puzzle[2][2].Value = Hexagon::State.Puzzle[2][2].Number;
    const Hexagon::Board board = Hexagon::State.Puzzle;
    const auto header = HexagonCreate::HexagonInfo;
    bool hidden = false;
    Actor user;
    user.Soon([&] {
      hidden = !w->Boards[KindHexagon].canvas->Visible();
      row.cancel();
    });
    w->ThisBtnIdx = row.row;
    row.launch();
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(w->Boards[KindHexagon].canvas->Visible());
    EXPECT_EQ(w->ThisBtnIdx, RowSolve);
    EXPECT_TRUE(w->PuzzleTimer->Running());
    EXPECT_TRUE(Hexagon::State.Puzzle == board);
    EXPECT_EQ(HexagonCreate::HexagonInfo, header);
    EXPECT_EQ(printDialogs, 0);
    EXPECT_TRUE(messages.empty());
  }
}

// "Include partially completed answers" shows only when a white hexagon
// holds an entry: typed notes of several digits, marks and a number in a sum
// hexagon do not count.
TEST_F(CommandsTest, HexagonPrintOffersPartialAnswersOnlyWithAWhiteEntry) {
  struct Row {
    const char* what;
    std::function<void()> fill;
    bool shown;
  };
  const Row rows[] = {
      {"notes of two digits",
       [] {
         Hexagon::State.KeyboardMode = true;
         Hexagon::State.Puzzle[2][2].ThisText.Set("35");
       },
       false},
      {"marks", [] { Hexagon::State.Puzzle[2][2].Small.Set(5, records::MarkOn); }, false},
      {"a number in a sum hexagon", [] { Hexagon::State.Puzzle[2][1].Value = 5; }, false},
      {"a white entry", [] { Hexagon::State.Puzzle[2][2].Value = Hexagon::State.Puzzle[2][2].Number; }, true},
  };
  ASSERT_EQ(hexfixture::LatticeBoard(9, 9)[2][1].Colour, Hexagon::ColourBlack);
  ASSERT_EQ(hexfixture::LatticeBoard(9, 9)[2][2].Colour, Hexagon::ColourWhite);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HexagonInPlay(*w);
    row.fill();
    wndPrint::Shared().cbPartial->SetValue(true);
    bool visible = !row.shown, ticked = true;
    Actor user;
    user.Soon([&] {
      wndPrint& d = wndPrint::Shared();
      visible = d.cbPartial->Visible();
      ticked = d.cbPartial->Value();
      d.bnCancel->Push();
    });
    w->PrintThis(KindHexagon);
    Hexagon::State.KeyboardMode = false;
    EXPECT_EQ(visible, row.shown);
    if (!row.shown) { EXPECT_FALSE(ticked); }
  }
}

// Print in the print dialog prints the current Hexagon, alone on its page,
// under the header of its difficulty; the board, clock and buffer slots
// other than the first are left alone.
TEST_F(CommandsTest, HexagonPrintPrintsTheCurrentBoard) {
  HexagonInPlay(*w);
  Preferences::PrintAnswers = true;
  Hexagon::State.PrintPuzzle[1] = Hexagon::Board{};
  Actor user;
  user.Soon([] {
    wndPrint& d = wndPrint::Shared();
    d.cbAnswers->SetValue(true);
    d.bnPrint->Push();
  });
  const Hexagon::Board board = Hexagon::State.Puzzle;
  auto run = printtest::PrintToPdf([&] { w->PrintThis(KindHexagon); });
  ASSERT_TRUE(run.fileWritten);
  EXPECT_EQ(run.pdfPages, 1);
  const std::string header = std::string("Medium Hexagon puzzle : ") + dialogs::kAddressText;
  // Drawn again for the solutions below the puzzle.
  EXPECT_EQ(printtest::TextsOf(run.ops, header).size(), 2u);
  EXPECT_FALSE(printtest::OfKind(run.ops, PrintCommon::DrawOp::Polygon).empty());
  for (int r = 0; r <= 9; ++r)
    for (int c = 0; c <= 9; ++c) EXPECT_TRUE(Hexagon::State.PrintPuzzle[0][r][c] == board[r][c]) << r << ", " << c;
  EXPECT_TRUE(Hexagon::State.PrintPuzzle[1] == Hexagon::Board{});
  EXPECT_TRUE(Hexagon::State.Puzzle == board);
  EXPECT_EQ(w->ThisBtnIdx, RowSolve);
  Preferences::PrintAnswers = false;
}

}  // namespace
