// Keys typed while the key field is hidden (mouse mode, paused, another page)
// reach no square: the field that had the focus gives it up when it hides.
// Nor does typing ever reach a given that happens to be selected.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/Application.h"
#include "platform/gui/InputSeams.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/fut_fixture.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/wndMain.h"
#include "support/FreshRun.h"

namespace {

class HiddenKeyField : public ::testing::Test {
 protected:
  void SetUp() override {
    // A first run: the Sudoku starter in mouse mode.
    w = &testenv::StartRun();
    ASSERT_EQ(w->ThisScreen, ScreenSudoku);
    // Keyboard mode: the first empty square is selected and the field
    // placed on it with the focus.
    w->AllbnMode_Action(ModeKeyboard);
    ASSERT_TRUE(w->Boards[KindSudoku].key->IsShown());
    row = Sudoku::State.SelectedRow;
    col = Sudoku::State.SelectedCol;
    ASSERT_GE(row, 0);
    ASSERT_TRUE(platform::seams::PressKeys(*w, "4"));
    ASSERT_EQ(Sudoku::State.Puzzle[row][col].ThisText.Get(), "4");
    Sudoku::Ops.IncSave();
  }
  std::string Board() const {
    std::string s;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) {
        const auto& sq = Sudoku::State.Puzzle[r][c];
        s += std::to_string(sq.Value) + sq.ThisText.Get() + ",";
      }
    return s;
  }
  wndMain* w = nullptr;
  int row = -1, col = -1;
};

TEST_F(HiddenKeyField, KeysInMouseModeChangeNothing) {
  w->AllbnMode_Action(ModeMouse);
  ASSERT_FALSE(w->Boards[KindSudoku].key->IsShown());
  // The selection may rest on a square that holds a digit, as after a press.
  Sudoku::State.SelectedRow = row;
  Sudoku::State.SelectedCol = col;
  const std::string before = Board();
  for (const char* k : {"7", "Backspace", "8", "9"}) platform::seams::PressKeys(*w, k);
  EXPECT_EQ(Board(), before);
}

TEST_F(HiddenKeyField, KeysWhilePausedChangeNothing) {
  w->AllbnPause_Action();
  ASSERT_TRUE(Sudoku::State.Paused);
  ASSERT_FALSE(w->Boards[KindSudoku].key->IsShown());
  const std::string before = Board();
  for (const char* k : {"Backspace", "7", "8"}) platform::seams::PressKeys(*w, k);
  EXPECT_EQ(Board(), before);
  // After Resume the field is back on the square and typing works again.
  w->ClickAllbnResume();
  ASSERT_TRUE(w->Boards[KindSudoku].key->IsShown());
  platform::seams::PressKeys(*w, "Backspace");
  platform::seams::PressKeys(*w, "6");
  EXPECT_EQ(Sudoku::State.Puzzle[row][col].ThisText.Get(), "6");
}

TEST_F(HiddenKeyField, KeysOnAnotherPageReachNoBoard) {
  // The Futoshiki page: the Sudoku field hides with its page.
  w->FileCommand(KindFutoshiki, RowSolve);
  ASSERT_EQ(w->ThisScreen, ScreenFutoshiki);
  ASSERT_FALSE(w->Boards[KindSudoku].key->IsShown());
  const std::string before = Board();
  for (const char* k : {"Backspace", "3"}) platform::seams::PressKeys(*w, k);
  EXPECT_EQ(Board(), before);
}

}  // namespace

namespace {

// A press beside a Futoshiki given (on its sign gap) selects the given; the
// key field must not come up on it, whatever shows the field again.
TEST(GivenSelected, KeyFieldNeverWritesIntoAGiven) {
  wndMain* w = &testenv::StartRun();
  w->FileCommand(KindFutoshiki, RowSolve);
  futtest::InstallBoard(5);
  w->UpdateBoardPage(KindFutoshiki);
  Futoshiki::Ops.InitSave();
  ASSERT_TRUE(Futoshiki::State.Puzzle[1][1].Fixed);
  const int p = w->Boards[KindFutoshiki].canvas->Width() / 5, s = p * 4 / 5;
  // Mouse mode: a press in the gap right of the given (1, 1) selects it.
  w->Boards[KindFutoshiki].canvas->SimulateMouseDown(p + s + 1, p + 2, false);
  ASSERT_EQ(Futoshiki::State.SelectedRow, 1);
  ASSERT_EQ(Futoshiki::State.SelectedCol, 1);
  // Keyboard mode keeps that selection; a relayout (a resize, a page switch)
  // and Undo and Redo must not bring the field up on the given.
  w->AllbnMode_Action(ModeKeyboard);
  for (int round = 0; round < 3; ++round) {
    if (round == 0) w->UpdateBoardPage(KindFutoshiki);
    if (round == 1) {
      w->Boards[KindFutoshiki].canvas->SimulateMouseDown(2, 2 * p + 2, false);  // an open square, then back
      w->AllbnPuzz_Action(PuzzUndo);
    }
    if (round == 2) w->AllbnPuzz_Action(PuzzRedo);
    const Futoshiki::TSolveSquare given = Futoshiki::State.Puzzle[1][1];
    for (const char* k : {"7", "Backspace", "3"}) platform::seams::PressKeys(*w, k);
    EXPECT_TRUE(Futoshiki::State.Puzzle[1][1] == given) << "round " << round;
  }
}

}  // namespace
