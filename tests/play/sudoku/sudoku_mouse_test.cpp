// Presses on the board in mouse mode, completion and the undo ring of Sudoku.
#include <gtest/gtest.h>

#include "SudokuFixture.h"
#include "play/shared/KeyEntry.h"
#include "play/sudoku/SudokuValidate.h"

namespace sudokutest {
namespace {

using MouseTest = SudokuPlayTest;

TEST_F(MouseTest, LeftClickFillsErasesAndContextualClickTogglesMarks) {
  Press(1, 1, 5);
  EXPECT_EQ(Sq(1, 1).Value, 5);
  EXPECT_EQ(Sudoku::State.SelectedRow, 1);
  EXPECT_EQ(Sudoku::State.SelectedCol, 1);
  Press(1, 1, 9);  // anywhere on a filled square erases it
  EXPECT_EQ(Sq(1, 1).Value, -1);
  Press(1, 1, 3, true);
  Press(1, 1, 7, true);
  EXPECT_EQ(Marks(1, 1), "37");
  Press(1, 1, 3, true);
  EXPECT_EQ(Marks(1, 1), "7");
  Press(1, 1, 4);
  Press(1, 1, 2, true);  // a mark toggled under a filled square stays hidden
  EXPECT_EQ(Sq(1, 1).Value, 4);
  EXPECT_EQ(Marks(1, 1), "27");
  Press(1, 1, 1);
  EXPECT_EQ(Sq(1, 1).Value, -1);
  EXPECT_EQ(Marks(1, 1), "27") << "erasing leaves the marks";
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 9) << "every change is a step";
}

// A contextual press sets a clear mark and clears a set one; a mark of any
// other value (from a damaged file) is set, and the square stays one that a
// puzzle file takes back.
TEST_F(MouseTest, ContextualPressOnAMarkOfAnyValueLeavesAMarkTheFilesTake) {
  const struct {
    int before, after;
  } cases[] = {{0, 1}, {1, 0}, {-1, 1}, {2, 1}, {4, 1}, {9, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    Sq(1, 1).Small.Set(6, static_cast<std::int8_t>(c.before));
    Press(1, 1, 6, true);
    EXPECT_EQ(Sq(1, 1).Small.Get(6), c.after);
    EXPECT_TRUE(Sudoku::SquareOk(Sq(1, 1)));
  }
}

TEST_F(MouseTest, PressWhilePausedOrOnAGivenChangesAndRecordsNothing) {
  Press(2, 2, 5);
  Sudoku::Ops.bnPuzzAction(PuzzCheck);
  const auto step = Sudoku::State.ThisSaveIdx;
  Press(0, 0, 5);  // a given
  EXPECT_EQ(Sq(0, 0).Value, Sq(0, 0).Solution);
  EXPECT_EQ(Sudoku::State.SelectedRow, 2);
  EXPECT_TRUE(Sudoku::State.CheckMode) << "a press on a given keeps the check display";
  Sudoku::State.Paused = true;
  Press(4, 4, 5);
  EXPECT_EQ(Sq(4, 4).Value, -1);
  EXPECT_EQ(Sudoku::State.SelectedRow, 2);
  EXPECT_TRUE(Sudoku::State.CheckMode);
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, step);
}

TEST_F(MouseTest, CheckFilledCountsUpToThreeAndConvertsTextsOnlyInKeyboardMode) {
  EXPECT_EQ(Sudoku::Ops.CheckFilled(), 3);
  FillAllBut({{1, 1}, {2, 2}});
  EXPECT_EQ(Sudoku::Ops.CheckFilled(), 2);
  Sq(1, 1).ThisText.Set("7");
  Sq(2, 2).ThisText.Set("12");
  EXPECT_EQ(Sudoku::Ops.CheckFilled(), 2) << "mouse mode never converts texts";
  EXPECT_EQ(Sq(1, 1).Value, -1);
  Sudoku::State.KeyboardMode = true;
  EXPECT_EQ(Sudoku::Ops.CheckFilled(), 1);
  EXPECT_EQ(Sq(1, 1).Value, 7);
  EXPECT_EQ(Sq(2, 2).Value, -1);
}

TEST_F(MouseTest, CompletionRightStopsTheClockAndShowsSolved) {
  FillAllBut({{4, 5}});
  Sudoku::State.SelectedRow = 2;
  const int right = Sq(4, 5).Solution;
  Press(4, 5, right);
  EXPECT_TRUE(Ui().completedShown);
  EXPECT_FALSE(Ui().timerRunning);
  EXPECT_EQ(Sudoku::State.SelectedRow, -1);
  EXPECT_TRUE(Sudoku::State.CheckMode);
  EXPECT_FALSE(Ui().keyVisible);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzSolve]);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzCheck]);
  // The puzzle is done with: erasing afterwards changes the board but not
  // the clock or the note.
  Press(4, 5, 1);
  EXPECT_EQ(Sq(4, 5).Value, -1);
  EXPECT_TRUE(Ui().completedShown);
  EXPECT_FALSE(Ui().timerRunning);
  EXPECT_EQ(SudokuCreate::SudokuInfo.State, records::StatePlaying);
}

TEST_F(MouseTest, CompletionWrongStartsTheCheckDisplayButTheClockRuns) {
  FillAllBut({{4, 5}});
  const int wrong = Sq(4, 5).Solution % 9 + 1;
  Press(4, 5, wrong);
  EXPECT_FALSE(Ui().completedShown);
  EXPECT_TRUE(Ui().timerRunning);
  EXPECT_EQ(Sudoku::State.SelectedRow, -1);
  EXPECT_TRUE(Sudoku::State.CheckMode);
}

TEST_F(MouseTest, InitSaveStartsAtOneOneOneWithUndoAndRedoDisabled) {
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 1);
  EXPECT_EQ(Sudoku::State.MinSaveIdx, 1);
  EXPECT_EQ(Sudoku::State.MaxSaveIdx, 1);
  EXPECT_EQ(Sudoku::State.IdxSaveIdx, 1);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzUndo]);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzRedo]);
  Press(1, 1, 5);
  EXPECT_TRUE(Ui().puzzEnabled[PuzzUndo]);
  Sudoku::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_TRUE(Ui().puzzEnabled[PuzzRedo]);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzUndo]);
}

// Each step leaves a distinct board: square (1, 1) holds the marks of the
// step number's low nine bits, square (1, 2) of the next nine.
void EncodeStep(int step) {
  for (int d = 1; d <= 9; ++d) {
    Sudoku::State.Puzzle[1][1].Small.Set(d, (step >> (d - 1)) & 1);
    Sudoku::State.Puzzle[1][2].Small.Set(d, (step >> (d + 8)) & 1);
  }
}
int DecodeStep() {
  int step = 0;
  for (int d = 1; d <= 9; ++d) {
    step |= Sudoku::State.Puzzle[1][1].Small.Get(d) << (d - 1);
    step |= Sudoku::State.Puzzle[1][2].Small.Get(d) << (d + 8);
  }
  return step;
}

TEST_F(MouseTest, RingWrapsAfterNineHundredNinetyNineChanges) {
  for (int k = 2; k <= 1000; ++k) {
    EncodeStep(k);
    Sudoku::Ops.IncSave();
  }
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 1000);
  EXPECT_EQ(Sudoku::State.IdxSaveIdx, 1000);
  EXPECT_EQ(Sudoku::State.MinSaveIdx, 1);
  EncodeStep(1001);
  Sudoku::Ops.IncSave();
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 1001);
  EXPECT_EQ(Sudoku::State.IdxSaveIdx, 1);
  EXPECT_EQ(Sudoku::State.MinSaveIdx, 2);
  for (int k = 0; k < 999; ++k) Sudoku::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 2);
  EXPECT_EQ(DecodeStep(), 2);
  Sudoku::Ops.bnPuzzAction(PuzzUndo);  // step 1 is gone: nothing happens
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 2);
  EXPECT_EQ(DecodeStep(), 2);
}

TEST_F(MouseTest, UndoNeverRestoresAnAbandonedBoard) {
  EncodeStep(1);
  Sudoku::Ops.InitSave();
  for (int k = 2; k <= 1500; ++k) {
    EncodeStep(k);
    Sudoku::Ops.IncSave();
  }
  ASSERT_EQ(Sudoku::State.ThisSaveIdx, 1500);
  for (int k = 0; k < 900; ++k) Sudoku::Ops.bnPuzzAction(PuzzUndo);
  ASSERT_EQ(DecodeStep(), 600);
  EncodeStep(5000);  // a change: step 601
  Sudoku::Ops.IncSave();
  ASSERT_EQ(Sudoku::State.ThisSaveIdx, 601);
  int expected = 600;
  while (Ui().puzzEnabled[PuzzUndo]) {
    Sudoku::Ops.bnPuzzAction(PuzzUndo);
    ASSERT_EQ(DecodeStep(), expected) << "Undo restored a board from another step";
    --expected;
  }
  EXPECT_EQ(expected, 500);
  // Pressed beyond the floor whatever the button shows: nothing happens.
  Sudoku::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(DecodeStep(), 501);
}

}  // namespace
}  // namespace sudokutest
