// The puzzle actions, the input modes and the button states of Sudoku.
#include <gtest/gtest.h>

#include <functional>

#include "SudokuFixture.h"

namespace sudokutest {
namespace {

using ActionsTest = SudokuPlayTest;

// Press(1, 1, 5) clicks at (71, 71), the middle digit cell of square (1, 1), and 5 is that
// square's solution ((3 + 0 + 1) % 9 + 1). The marks and texts set directly below never enter the
// history, so Restart must clear whatever stands on the board, not only what was recorded.
TEST_F(ActionsTest, RestartEmptiesOpenSquaresAndStartsAFreshHistory) {
  Press(1, 1, 5);
  Press(2, 2, 3, true);
  Sq(0, 0).Small.Set(4, 1);
  Sq(0, 0).ThisText.Set("1");
  Sq(3, 3).ThisText.Set("29");
  Sudoku::Ops.bnPuzzAction(PuzzCheck);
  // The clock is stopped and the solved note shown by hand, so the test shows that Restart turns
  // both back whatever put them there.
  Ui().timerRunning = false;
  Ui().completedShown = true;
  Sudoku::Ops.bnPuzzAction(PuzzRestart);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      EXPECT_EQ(Sq(r, c).Value, Sq(r, c).Fixed ? Sq(r, c).Solution : -1);
      EXPECT_EQ(Marks(r, c), "");
      EXPECT_EQ(Sq(r, c).ThisText.Get(), "");
    }
  EXPECT_FALSE(Sudoku::State.CheckMode);
  EXPECT_EQ(SudokuCreate::SudokuInfo.Elapsed, 0);
  EXPECT_EQ(SudokuCreate::SudokuInfo.State, 2);
  EXPECT_TRUE(Ui().timerRunning);
  EXPECT_FALSE(Ui().completedShown);
  // Restart starts the history afresh at step 1, so neither Undo nor Redo has a step to go to.
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 1);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzUndo]);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzRedo]);
}

TEST_F(ActionsTest, RestartInKeyboardModeSelectsTheFirstEmptySquare) {
  // (0, 0) is a given, so (0, 1) is the first empty square in row-major order. Slot 1 of the new
  // history must record keyboard mode and that selection, so an Undo back to it brings them back.
  Sudoku::State.KeyboardMode = true;
  Sudoku::Ops.bnPuzzAction(PuzzRestart);
  EXPECT_EQ(Sudoku::State.SelectedRow, 0);
  EXPECT_EQ(Sudoku::State.SelectedCol, 1);
  EXPECT_TRUE(Ui().keyVisible);
  EXPECT_TRUE(Sudoku::State.SaveInfo[1].KeyboardMode);
  EXPECT_EQ(Sudoku::State.SaveInfo[1].SelectedCol, 1);
}

TEST_F(ActionsTest, SolveRevealsTheSolutionKeepsMarksAndStaysRevealedThroughUndo) {
  // A contextual press sets mark 2 on (1, 1). Solve must keep that mark while writing the solution
  // as the square's text, and it must drop the selection.
  Press(1, 1, 2, true);
  Sudoku::State.SelectedRow = 1;
  Sudoku::Ops.bnPuzzAction(PuzzSolve);
  // IncSave records the revealed board as a step, so the Undo below has a step to go back from.
  Sudoku::Ops.IncSave();
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) EXPECT_EQ(Sq(r, c).Value, Sq(r, c).Solution);
  EXPECT_EQ(Sq(1, 1).ThisText.Get(), std::to_string(Sq(1, 1).Solution));
  EXPECT_EQ(Marks(1, 1), "2");
  EXPECT_EQ(Sudoku::State.SelectedRow, -1);
  EXPECT_TRUE(Sudoku::State.CheckMode);
  EXPECT_TRUE(Ui().completedShown);
  EXPECT_FALSE(Ui().timerRunning);
  EXPECT_EQ(SudokuCreate::SudokuInfo.State, 1);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzSolve]);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzCheck]);
  // Undo takes the board back, but the puzzle stays revealed: the clock
  // stays stopped and the note stays; Redo brings the solution back.
  const std::int32_t elapsed = SudokuCreate::SudokuInfo.Elapsed;
  // Undo returns to the step before Solve, where (2, 2) was still empty. Elapsed must equal the
  // value taken before the Undo: the clock neither restarts nor counts.
  Sudoku::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(Sq(2, 2).Value, -1);
  EXPECT_TRUE(Ui().completedShown);
  EXPECT_FALSE(Ui().timerRunning);
  EXPECT_EQ(SudokuCreate::SudokuInfo.State, 1);
  EXPECT_EQ(SudokuCreate::SudokuInfo.Elapsed, elapsed);
  EXPECT_TRUE(Sudoku::Ops.Finished());
  Sudoku::Ops.bnPuzzAction(PuzzRedo);
  EXPECT_EQ(Sq(2, 2).Value, Sq(2, 2).Solution);
  EXPECT_TRUE(Ui().completedShown);
  EXPECT_FALSE(Ui().timerRunning);
  EXPECT_EQ(SudokuCreate::SudokuInfo.State, 1);
  EXPECT_TRUE(Sudoku::Ops.Finished());
}

// Once finished (completed by the user or revealed by Solve) a puzzle stays
// finished through erasing, Undo, Redo and Solve; only Restart plays again.
// The state byte changes only with Solve and Restart.
TEST_F(ActionsTest, AFinishedPuzzleStaysFinishedUntilRestart) {
  // What the window shows after each step: the solved note, whether the clock runs, and the state
  // byte of SudokuInfo, where 2 is playing and 1 is revealed.
  struct Shown {
    bool solvedNote, clock;
    int state;
  };
  const Shown playing{false, true, 2}, completed{true, false, 2}, revealed{true, false, 1};
  // The solution of (4, 5) is 1 ((12 + 1 + 5) % 9 + 1), so right and erase make the same press on
  // digit cell 1. The steps rely on a press of the standing digit emptying the square.
  const auto right = [] { Press(4, 5, Sq(4, 5).Solution); };
  const auto erase = [] { Press(4, 5, 1); };
  const auto undo = [] { Sudoku::Ops.bnPuzzAction(PuzzUndo); };
  const auto redo = [] { Sudoku::Ops.bnPuzzAction(PuzzRedo); };
  const auto solve = [] {
    // IncSave records the revealed board, so the later Undo and Redo steps cross it.
    Sudoku::Ops.bnPuzzAction(PuzzSolve);
    Sudoku::Ops.IncSave();
  };
  const auto restart = [] { Sudoku::Ops.bnPuzzAction(PuzzRestart); };
  struct Step {
    const char* what;
    std::function<void()> act;
    Shown want;
  };
  // The steps run in order on one board, and each starts from what the previous one left.
  // Reordering them changes what each step must expect.
  const Step steps[] = {
      {"an entry that does not finish the board", [] { Press(0, 1, Sq(0, 1).Solution); }, playing},
      {"undo of it", undo, playing},
      {"redo of it", redo, playing},
      {"completed by the user", right, completed},
      {"the last digit erased", erase, completed},
      {"undo to the completed board", undo, completed},
      {"undo before the last digit", undo, completed},
      {"redo", redo, completed},
      {"the last digit erased again", erase, completed},
      {"Solve", solve, revealed},
      {"a revealed digit erased", erase, revealed},
      {"undo to the revealed board", undo, revealed},
      {"undo before Solve", undo, revealed},
      {"undo to the start", [&] { for (int i = 0; i < 5; ++i) undo(); }, revealed},
      {"redo", redo, revealed},
      {"Restart", restart, playing},
      {"Solve, then Restart", [&] { solve(), restart(); }, playing},
  };
  // Only (4, 5) and (0, 1) stay empty, so the first step leaves one square open and right then
  // completes the board. IncSave records this start as the step the five Undos fall back to.
  FillAllBut({{4, 5}, {0, 1}});
  Sudoku::Ops.IncSave();
  // SCOPED_TRACE tags each failure with the step's name. Finished must agree with the solved note
  // at every step.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(Ui().completedShown, step.want.solvedNote);
    EXPECT_EQ(Ui().timerRunning, step.want.clock);
    EXPECT_EQ(SudokuCreate::SudokuInfo.State, step.want.state);
    EXPECT_EQ(Sudoku::Ops.Finished(), step.want.solvedNote);
  }
}

// Check at step 1 and Undo there leave both history indices at 1, since there is no earlier step.
// Redo right after a press has no newer step, so ThisSaveIdx stays 2 and the entry stays.
TEST_F(ActionsTest, CheckUndoAtStepOneAndRedoAtTheNewestStepChangeNothing) {
  Sudoku::Ops.bnPuzzAction(PuzzCheck);
  EXPECT_TRUE(Sudoku::State.CheckMode);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzCheck]);
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 1);
  Sudoku::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 1);
  EXPECT_EQ(Sudoku::State.IdxSaveIdx, 1);
  Press(1, 1, 5);
  Sudoku::Ops.bnPuzzAction(PuzzRedo);
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 2);
  EXPECT_EQ(Sq(1, 1).Value, 5);
  Sudoku::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(Sq(1, 1).Value, -1);
  EXPECT_FALSE(Sudoku::State.CheckMode);
  Sudoku::Ops.bnPuzzAction(PuzzRedo);
  EXPECT_EQ(Sq(1, 1).Value, 5);
  Sudoku::Ops.bnPuzzAction(7);  // no such action: only the buttons
  EXPECT_EQ(Sq(1, 1).Value, 5);
}

// Step 1 was recorded in mouse mode and step 2 after the switch to keyboard mode. Undo to step 1
// must therefore bring back mouse mode with its buttons and hide the key field.
TEST_F(ActionsTest, UndoToAStepOfTheOtherModeSwitchesTheMode) {
  Press(1, 1, 5);
  Sudoku::Ops.bnModeAction(ModeKeyboard);
  Sudoku::Ops.IncSave();
  EXPECT_TRUE(Ui().modeKeyboardPressed);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzPencilmarks]);
  Sudoku::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_FALSE(Sudoku::State.KeyboardMode);
  EXPECT_FALSE(Ui().modeKeyboardPressed);
  EXPECT_TRUE(Ui().puzzEnabled[PuzzPencilmarks]);
  EXPECT_FALSE(Ui().keyVisible);
}

// Independent elimination: the digits 1..9 not in the square's row, column or block.
std::string Expected(int r, int c) {
  // seen is indexed by digit and slot 0 stays unused. Values outside 1..9 are skipped, so a
  // damaged value can't index past the array.
  bool seen[10] = {};
  for (int i = 0; i < 9; ++i) {
    // The third square walks the block: for (4, 4) and i = 5 it is (3 + 1, 3 + 2) = (4, 5).
    for (const auto& sq : {Sudoku::State.Puzzle[r][i], Sudoku::State.Puzzle[i][c],
                           Sudoku::State.Puzzle[r / 3 * 3 + i / 3][c / 3 * 3 + i % 3]})
      if (sq.Value > 0 && sq.Value <= 9) seen[sq.Value] = true;
  }
  std::string s;
  for (int d = 1; d <= 9; ++d)
    if (!seen[d]) s.push_back(static_cast<char>('0' + d));
  return s;
}

TEST_F(ActionsTest, PencilmarksEqualsRowColumnBlockElimination) {
  Press(1, 4, Sq(1, 4).Solution);
  // The solution of (5, 7) is 6 ((15 + 1 + 7) % 9 + 1), so 2 here is the wrong digit.
  Press(5, 7, 2);  // a wrong digit eliminates as well
  Sudoku::Ops.bnPuzzAction(PuzzPencilmarks);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (Sq(r, c).Value < 0) {
        EXPECT_EQ(Marks(r, c), Expected(r, c)) << r << "," << c;
      }
  // IncSave records the marks. A second press yields the same marks, so the next IncSave must find
  // no change and leave the step index as it was.
  Sudoku::Ops.IncSave();
  const auto step = Sudoku::State.ThisSaveIdx;
  Sudoku::Ops.bnPuzzAction(PuzzPencilmarks);
  Sudoku::Ops.IncSave();
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, step) << "a second press without a change records nothing";
}

// Marks set before the press survive only where elimination allows them. The given 1 at (0, 0)
// shares the block of (1, 1), so mark 1 goes and only 9 stays; no other marks are added to that
// square.
TEST_F(ActionsTest, PencilmarksKeepsExistingMarksAndDoesNothingInKeyboardMode) {
  Press(1, 1, 1, true);
  Press(1, 1, 9, true);
  Sudoku::Ops.bnPuzzAction(PuzzPencilmarks);
  std::string want;
  for (char d : Expected(1, 1))
    if (d == '1' || d == '9') want.push_back(d);
  EXPECT_EQ(Marks(1, 1), want);
  // In keyboard mode the action does nothing: mark 4, cleared on (2, 2), stays cleared, and (4, 4)
  // keeps the marks the first press gave it.
  Sudoku::State.KeyboardMode = true;
  Sq(2, 2).Small.Set(4, 0);
  Sudoku::Ops.bnPuzzAction(PuzzPencilmarks);
  EXPECT_EQ(Marks(4, 4), Expected(4, 4));
  EXPECT_EQ(Sq(2, 2).Small.Get(4), 0);
}

// Pressing the mode already in force converts nothing, though it still ends the check display. The
// stale mark 5 and the stale text 9 show that no conversion ran.
TEST_F(ActionsTest, SameModePressedAgainConvertsNothing) {
  Sudoku::Ops.bnModeAction(ModeKeyboard);
  Sudoku::State.SelectedRow = 1, Sudoku::State.SelectedCol = 1;
  Press(1, 1, 1);  // keyboard mode: only selects
  Type("12");
  Sq(1, 1).Small.Set(5, 1);  // stale marks of mouse mode
  Sudoku::Ops.bnPuzzAction(PuzzCheck);
  Sudoku::Ops.bnModeAction(ModeKeyboard);
  EXPECT_EQ(Sq(1, 1).ThisText.Get(), "12");
  EXPECT_FALSE(Sudoku::State.CheckMode);
  // The real switch to mouse mode turns the text 12 into marks 1 and 2, replacing the stale mark
  // 5.
  Sudoku::Ops.bnModeAction(ModeMouse);
  EXPECT_EQ(Marks(1, 1), "12");
  Sq(1, 1).ThisText.Set("9");  // stale text of keyboard mode
  // Mouse mode again: the stale text 9 becomes neither a value nor a mark.
  Sudoku::Ops.bnModeAction(ModeMouse);
  EXPECT_EQ(Marks(1, 1), "12");
  EXPECT_EQ(Sq(1, 1).Value, -1);
}

// In keyboard mode a single mark becomes the square's text, and a given shows its solution as
// text. Back in mouse mode a one-digit text fills the square, while a longer text stays as marks.
TEST_F(ActionsTest, ModeRoundTripKeepsMarksAndFillsSingleMarks) {
  Press(1, 1, 8, true);
  Press(2, 2, 3, true);
  Press(2, 2, 6, true);
  Sudoku::Ops.bnModeAction(ModeKeyboard);
  EXPECT_EQ(Sq(1, 1).ThisText.Get(), "8");
  EXPECT_EQ(Sq(0, 0).ThisText.Get(), std::to_string(Sq(0, 0).Solution));
  EXPECT_EQ(Sudoku::State.SelectedRow, 2) << "the selected square is pressed again";
  Sudoku::Ops.bnModeAction(ModeMouse);
  EXPECT_EQ(Sq(1, 1).Value, 8);
  EXPECT_EQ(Marks(1, 1), "8");
  EXPECT_EQ(Sq(2, 2).Value, -1);
  EXPECT_EQ(Marks(2, 2), "36");
  EXPECT_FALSE(Ui().keyVisible);
}

// Each case rebuilds the board and the history, records undoSteps + redoSteps steps that each add
// one mark to (1, 1), then undoes redoSteps of them. The third case records 3 steps and undoes 1,
// so both Undo and Redo are on.
TEST_F(ActionsTest, SetButtonsTable) {
  struct Case {
    bool keyboard, check, full;
    int undoSteps, redoSteps;
    bool solve, checkBtn, undo, redo, pencil;
  } cases[] = {
      {false, false, false, 0, 0, true, true, false, false, true},
      {true, false, false, 1, 0, true, true, true, false, false},
      {false, true, false, 2, 1, true, false, true, true, true},
      {false, false, true, 0, 0, false, true, false, false, true},
  };
  for (const auto& c : cases) {
    InstallBoard(kGivens);
    Sudoku::State.KeyboardMode = false;
    Sudoku::Ops.InitSave();
    for (int k = 0; k < c.undoSteps + c.redoSteps; ++k) {
      Sq(1, 1).Small.Set(k + 1, 1);
      Sudoku::Ops.IncSave();
    }
    for (int k = 0; k < c.redoSteps; ++k) Sudoku::Ops.bnPuzzAction(PuzzUndo);
    Sudoku::State.KeyboardMode = c.keyboard;
    // The solution of (3, 4) is 6 ((9 + 1 + 4) % 9 + 1), so the 1 put there is wrong.
    if (c.full) FillAllBut({}), Sq(3, 4).Value = 1;  // right or wrong alike
    Sudoku::State.CheckMode = c.check;
    Sudoku::Ops.SetButtons();
    EXPECT_EQ(Ui().puzzEnabled[PuzzSolve], c.solve);
    EXPECT_EQ(Ui().puzzEnabled[PuzzCheck], c.checkBtn);
    EXPECT_EQ(Ui().puzzEnabled[PuzzUndo], c.undo);
    EXPECT_EQ(Ui().puzzEnabled[PuzzRedo], c.redo);
    EXPECT_EQ(Ui().puzzEnabled[PuzzPencilmarks], c.pencil);
    EXPECT_EQ(Ui().modeKeyboardPressed, c.keyboard);
  }
}

// Values outside 1..9 (a damaged file) never stop an action, nor reach a
// mark: each action does to the rest of the board what it always does.
TEST_F(ActionsTest, DamagedValuesNeverCrashTheActions) {
  Sq(0, 0).Solution = 42;  // a given whose digit is out of range
  Sq(0, 0).Value = 42;
  Sq(4, 4).Solution = 0;
  Sq(5, 5).Value = 100;
  Sq(5, 5).Solution = -7;
  const auto damagedGivenKept = [] {
    EXPECT_TRUE(Sq(0, 0).Fixed);
    EXPECT_EQ(Sq(0, 0).Value, 42);
    EXPECT_EQ(Sq(0, 0).Solution, 42);
  };

  EXPECT_NO_THROW(Sudoku::Ops.bnPuzzAction(PuzzPencilmarks));
  // The digits standing in a square's row, column and block are struck; the
  // damaged 42 and 100 strike nothing, and the filled 100 gets no marks.
  EXPECT_EQ(Marks(4, 4), "1236789");  // 4 below in its column, 5 in its block
  EXPECT_EQ(Marks(0, 1), "235689");   // 4 and 7 in its row, 1 below in its column
  EXPECT_EQ(Marks(5, 5), "");
  EXPECT_EQ(Sq(5, 5).Value, 100);
  damagedGivenKept();
  // A copy of the marked board lets the check below compare every square at once.
  const Sudoku::Board marked = Sudoku::State.Puzzle;

  EXPECT_NO_THROW(Sudoku::Ops.bnPuzzAction(PuzzCheck));
  EXPECT_TRUE(Sudoku::State.CheckMode);
  EXPECT_TRUE(Sudoku::State.Puzzle == marked) << "Check changes no square";

  EXPECT_NO_THROW(Sudoku::Ops.bnPuzzAction(PuzzSolve));
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      // Givens and the two damaged squares are skipped: their solutions 42, 0 and -7 are out of
      // range, so the test makes no claim about them.
      if (Sq(r, c).Fixed || (r == 4 && c == 4) || (r == 5 && c == 5)) continue;
      EXPECT_EQ(Sq(r, c).Value, SolutionAt(r, c)) << r << "," << c;
      EXPECT_EQ(Sq(r, c).ThisText.Get(), std::to_string(SolutionAt(r, c))) << r << "," << c;
    }
  EXPECT_EQ(Marks(4, 4), "1236789") << "Solve keeps the marks";
  damagedGivenKept();
  EXPECT_EQ(SudokuCreate::SudokuInfo.State, records::StateRevealed);
  EXPECT_TRUE(Sudoku::Ops.Finished());
  EXPECT_FALSE(Ui().timerRunning);
  EXPECT_TRUE(Ui().completedShown);

  // Restart empties every open square, the damaged entry 100 of (5, 5) included, but keeps the
  // damaged given.
  EXPECT_NO_THROW(Sudoku::Ops.bnPuzzAction(PuzzRestart));
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      if (!Sq(r, c).Fixed) {
        EXPECT_EQ(Sq(r, c).Value, -1) << r << "," << c;
      }
      EXPECT_EQ(Marks(r, c), "") << r << "," << c;
      EXPECT_EQ(Sq(r, c).ThisText.Get(), "") << r << "," << c;
    }
  damagedGivenKept();
  EXPECT_EQ(SudokuCreate::SudokuInfo.State, records::StatePlaying);
  EXPECT_EQ(SudokuCreate::SudokuInfo.Elapsed, 0);
  EXPECT_FALSE(Sudoku::Ops.Finished());
  EXPECT_TRUE(Ui().timerRunning);
  EXPECT_FALSE(Ui().completedShown);

  // The switch to mouse mode turns the texts into marks.
  Sudoku::State.KeyboardMode = true;
  // The damaged squares stay on the board while the mode switch converts the text 37.
  Sq(2, 2).ThisText.Set("37");
  EXPECT_NO_THROW(Sudoku::Ops.bnModeAction(ModeMouse));
  EXPECT_FALSE(Sudoku::State.KeyboardMode);
  EXPECT_EQ(Marks(2, 2), "37");
  damagedGivenKept();
}

}  // namespace
}  // namespace sudokutest
