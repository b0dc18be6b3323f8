// Keyboard entry on the Sudoku board: typing, the key table, Tab and arrows.
#include <gtest/gtest.h>

#include "SudokuFixture.h"
#include "play/shared/KeyEntry.h"

namespace sudokutest {
namespace {

// Every test here starts in keyboard mode. SetUp makes the switch after the fixture's start and
// records it as its own step, so an Undo of later typing lands on a keyboard-mode step.
class KeyboardTest : public SudokuPlayTest {
 protected:
  void SetUp() override {
    SudokuPlayTest::SetUp();
    Sudoku::Ops.bnModeAction(ModeKeyboard);
    Sudoku::Ops.IncSave();
  }
  // In keyboard mode, a click 3 pixels inside the square's top-left corner only selects the
  // square. IncSave then records the press as a step.
  static void Select(int r, int c) {
    Sudoku::Ops.ClickCanvas(c * 50 + 3, r * 50 + 3);
    Sudoku::Ops.IncSave();
  }
  static std::pair<int, int> Sel() { return {Sudoku::State.SelectedRow, Sudoku::State.SelectedCol}; }
};

TEST_F(KeyboardTest, FourThenTwoThenBackspace) {
  EXPECT_EQ(Sel(), std::make_pair(0, 1)) << "the switch selects the first empty square";
  Select(1, 1);
  EXPECT_TRUE(Ui().keyVisible);
  // Column 1 puts the left of the key field at 50 + 4 = 54.
  EXPECT_EQ(Ui().keyLeft, 50 + 4);
  Type("4");
  EXPECT_EQ(Sq(1, 1).ThisText.Get(), "4");
  EXPECT_EQ(Sq(1, 1).Value, 4);
  EXPECT_EQ(Ui().keyTextSize, Sudoku::State.NumFont[1]);
  EXPECT_EQ(Ui().keyHeight, Sudoku::State.EdHeight[1]);
  // With EdHeight[1] = 39 the field is centred in the square: 50 + (50 - 39) / 2 = 55.
  EXPECT_EQ(Ui().keyTop, 50 + (50 - Sudoku::State.EdHeight[1]) / 2);
  // Two digits are no entry: the value goes back to -1, and the sizes step to index 2, that is 28
  // and 38.
  Type("42");
  EXPECT_EQ(Sq(1, 1).Value, -1);
  EXPECT_EQ(Ui().keyTextSize, Sudoku::State.NumFont[2]);
  EXPECT_EQ(Ui().keyHeight, Sudoku::State.EdHeight[2]);
  Type("4");
  Type("");  // Backspace over the only digit
  EXPECT_EQ(Sq(1, 1).Value, -1);
  EXPECT_EQ(Sq(1, 1).ThisText.Get(), "");
  EXPECT_TRUE(Ui().puzzEnabled[PuzzSolve]);
  // Keys record nothing until the next press.
  const auto step = Sudoku::State.ThisSaveIdx;
  Type("7");
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, step);
  // The IncSave inside Select is what records the typed 7 as a step.
  Select(2, 2);
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, step + 1);
}

// Typed digits are not a step of their own until the next press; Undo must
// still take back only them, and Redo bring them back.
TEST_F(KeyboardTest, UndoTakesBackTypedDigitsAndRedoRestoresThem) {
  // No press falls between the two typings, so one Undo clears both texts at once and stays in
  // keyboard mode.
  Select(1, 1);
  Type("4");
  Key(play::kKeyTab);
  Type("5");
  const auto typedIn = [] { return std::make_pair(Sq(1, 1).ThisText.Get(), Sq(1, 2).ThisText.Get()); };
  const auto typed = typedIn();
  ASSERT_FALSE(typed.first.empty());
  ASSERT_FALSE(typed.second.empty());
  Sudoku::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(typedIn(), std::make_pair(std::string(), std::string()));
  EXPECT_TRUE(Sudoku::State.KeyboardMode);
  Sudoku::Ops.bnPuzzAction(PuzzRedo);
  EXPECT_EQ(typedIn(), typed);
  EXPECT_TRUE(Sudoku::State.KeyboardMode);
}

// Typing after an Undo starts a new branch: Redo goes off at once (it
// could only bring back the step the typing replaces). Undo takes the typing
// back and Redo then brings it back, not the older branch.
TEST_F(KeyboardTest, TypingAfterUndoEndsRedoAndUndoRedoTheTyping) {
  // The presses record 4 in (0, 1) and 5 in (0, 2). The Undo made at (0, 4) returns to the step
  // where (0, 2) was selected and still empty.
  Select(0, 1);
  Type("4");
  Select(0, 2);
  Type("5");
  Select(0, 4);
  Sudoku::Ops.bnPuzzAction(PuzzUndo);
  ASSERT_EQ(Sq(0, 2).ThisText.Get(), "");
  ASSERT_TRUE(Ui().puzzEnabled[PuzzRedo]);
  ASSERT_EQ(Sel(), std::make_pair(0, 2));
  // Typing here drops the branch that held 5 at once, not at the next press.
  Type("6");
  EXPECT_FALSE(Ui().puzzEnabled[PuzzRedo]);
  EXPECT_TRUE(Ui().puzzEnabled[PuzzUndo]);
  // Were Redo pressed anyway (no button or menu offers it), the typing
  // stays.
  Sudoku::Ops.bnPuzzAction(PuzzRedo);
  EXPECT_EQ(Sq(0, 2).ThisText.Get(), "6");
  EXPECT_EQ(Sq(0, 1).ThisText.Get(), "4");
  // Undo now takes back only the 6 and keeps the 4 of the earlier step. Redo then brings the 6
  // back and has nothing newer.
  Sudoku::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(Sq(0, 2).ThisText.Get(), "");
  EXPECT_EQ(Sq(0, 1).ThisText.Get(), "4");
  EXPECT_TRUE(Ui().puzzEnabled[PuzzRedo]);
  Sudoku::Ops.bnPuzzAction(PuzzRedo);
  EXPECT_EQ(Sq(0, 2).ThisText.Get(), "6");
  EXPECT_EQ(Sq(0, 1).ThisText.Get(), "4");
  EXPECT_FALSE(Ui().puzzEnabled[PuzzRedo]);
}

// Three digits use NumFont[3] = 27 and EdHeight[3] = 37, with the caret after the last digit. An
// empty text uses text size NumFont[1] but height EdHeight[0], that is 29 and 40.
TEST_F(KeyboardTest, PressShowsTheSquaresTextAtItsSize) {
  Sq(3, 4).ThisText.Set("123");
  Select(3, 4);
  EXPECT_EQ(Ui().keyText, "123");
  EXPECT_EQ(Ui().keyTextSize, Sudoku::State.NumFont[3]);
  EXPECT_EQ(Ui().keyHeight, Sudoku::State.EdHeight[3]);
  EXPECT_EQ(Ui().keyCaret, 3);
  EXPECT_EQ(Sq(3, 4).ThisText.Get(), "123") << "the program's own text change is ignored";
  Select(5, 5);
  EXPECT_EQ(Ui().keyText, "");
  EXPECT_EQ(Ui().keyTextSize, Sudoku::State.NumFont[1]);
  EXPECT_EQ(Ui().keyHeight, Sudoku::State.EdHeight[0]);
}

// The letter, the 0 and the two high bytes all go, leaving nothing. From 3x5 only 35 is kept, in
// the field and in the square.
TEST_F(KeyboardTest, PastedOrDroppedTextKeepsOnlyDigitsOneToNine) {
  Select(1, 1);
  Type("a0\xC3\xA9");
  EXPECT_EQ(Ui().keyText, "");
  EXPECT_EQ(Sq(1, 1).ThisText.Get(), "");
  Type("3x5");
  EXPECT_EQ(Ui().keyText, "35");
  EXPECT_EQ(Sq(1, 1).ThisText.Get(), "35");
}

// With the selection cleared by hand, typing changes nothing and hides the field. A digit key is
// still consumed and hides a shown field, and Tab selects nothing.
TEST_F(KeyboardTest, TypingWithNothingSelectedChangesNothing) {
  Select(1, 1);
  Sudoku::State.SelectedRow = -1;
  Type("5");
  EXPECT_EQ(Sq(1, 1).ThisText.Get(), "");
  EXPECT_FALSE(Ui().keyVisible);
  Ui().keyVisible = true;
  EXPECT_TRUE(Key('6'));
  EXPECT_FALSE(Ui().keyVisible);
  EXPECT_TRUE(Key(play::kKeyTab));
  EXPECT_EQ(Sudoku::State.SelectedRow, -1);
}

// In row 8 only (8, 7) and (8, 8) are open. Tab from the last square wraps to (0, 1); with (0, 2)
// filled and (0, 3) a given, the next Tab goes on to (0, 4).
TEST_F(KeyboardTest, TabWrapsAndSkipsFilledSquaresAndGivens) {
  Select(8, 7);
  EXPECT_TRUE(Key(play::kKeyTab));
  EXPECT_EQ(Sel(), std::make_pair(8, 8));
  Key(play::kKeyTab);
  EXPECT_EQ(Sel(), std::make_pair(0, 1)) << "wraps to the first empty square";
  Sq(0, 2).Value = 5;
  Key(play::kKeyTab);
  EXPECT_EQ(Sel(), std::make_pair(0, 4)) << "skips a filled square and a given";
}

// With (4, 4) the only open square, Tab and the arrows step onto filled squares. Only givens are
// skipped, as (3, 3) shows on the way up from (4, 3).
TEST_F(KeyboardTest, WithOneEmptySquareMovesStepOntoFilledSquares) {
  FillAllBut({{4, 4}});
  Select(4, 4);
  Key(play::kKeyTab);
  EXPECT_EQ(Sel(), std::make_pair(4, 5));
  Key(play::kKeyLeft);  // caret at 0 on "": moves
  Key(play::kKeyLeft);
  EXPECT_EQ(Sel(), std::make_pair(4, 3));
  Key(play::kKeyUp);
  EXPECT_EQ(Sel(), std::make_pair(2, 3)) << "skips the given at row 3 only";
}

// At an edge the arrow keeps the selection and presses the square again, so the key field stays
// shown.
TEST_F(KeyboardTest, ArrowsMoveAlongTheLineAndRePressAtTheEdge) {
  Select(4, 3);
  Key(play::kKeyDown);
  EXPECT_EQ(Sel(), std::make_pair(5, 3));
  Key(play::kKeyUp);
  Key(play::kKeyUp);
  EXPECT_EQ(Sel(), std::make_pair(2, 3)) << "skips the given at row 3";
  Select(0, 1);
  Key(play::kKeyUp);
  EXPECT_EQ(Sel(), std::make_pair(0, 1));
  EXPECT_TRUE(Ui().keyVisible);
  Select(8, 8);
  Key(play::kKeyDown);
  EXPECT_EQ(Sel(), std::make_pair(8, 8));
  Key(play::kKeyRight);
  EXPECT_EQ(Sel(), std::make_pair(8, 8));
  Sq(4, 2).ThisText.Set("123");
  Select(4, 2);
  // Inside a text the arrow returns false and keeps the selection. At the end of the text it moves
  // to the next square and the caret starts at 0 there, so Left moves back at once.
  Ui().keyCaret = 1;
  EXPECT_FALSE(Key(play::kKeyRight)) << "inside the text the arrow moves the caret";
  EXPECT_FALSE(Key(play::kKeyLeft));
  Ui().keyCaret = 3;
  EXPECT_TRUE(Key(play::kKeyRight));
  EXPECT_EQ(Sel(), std::make_pair(4, 3));
  EXPECT_EQ(Ui().keyCaret, 0);
  Key(play::kKeyLeft);
  EXPECT_EQ(Sel(), std::make_pair(4, 2));
}

// Tab ends the check display but leaves the buttons as they were, so Check stays off until typing
// updates them.
TEST_F(KeyboardTest, KeyMoveEndsTheCheckDisplayWithoutButtonUpdate) {
  Select(1, 1);
  Sudoku::Ops.bnPuzzAction(PuzzCheck);
  Key(play::kKeyTab);
  EXPECT_FALSE(Sudoku::State.CheckMode);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzCheck]);
  Type("3");
  EXPECT_TRUE(Ui().puzzEnabled[PuzzCheck]);
}

// Each filled square gets a text matching its value, so the board reads as full in keyboard mode.
// Typing the right last digit then finishes play: the field is hidden, the selection cleared, the
// check display on and the clock stopped.
TEST_F(KeyboardTest, TypingTheLastDigitEndsEntry) {
  FillAllBut({{6, 7}});
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (Sq(r, c).Value > 0) Sq(r, c).ThisText.Set(std::to_string(Sq(r, c).Value));
  Select(6, 7);
  Type(std::to_string(Sq(6, 7).Solution));
  EXPECT_FALSE(Ui().keyVisible);
  EXPECT_EQ(Sudoku::State.SelectedRow, -1);
  EXPECT_TRUE(Sudoku::State.CheckMode);
  EXPECT_TRUE(Ui().completedShown);
  EXPECT_FALSE(Ui().timerRunning);
}

// ReClick with nothing selected selects the first open square, (0, 1); with a selection it presses
// that square again and shows its text. InitClick outside keyboard mode hides the field but keeps
// the selection.
TEST_F(KeyboardTest, ReClickAndInitClick) {
  Sudoku::State.SelectedRow = -1;
  Sudoku::Ops.ReClick();
  EXPECT_EQ(Sel(), std::make_pair(0, 1));
  Select(5, 5);
  Sq(5, 5).ThisText.Set("89");
  Sudoku::Ops.ReClick();
  EXPECT_EQ(Sel(), std::make_pair(5, 5));
  EXPECT_EQ(Ui().keyText, "89");
  Sudoku::State.KeyboardMode = false;
  Sudoku::Ops.InitClick();
  EXPECT_FALSE(Ui().keyVisible);
  EXPECT_EQ(Sel(), std::make_pair(5, 5));
}

}  // namespace
}  // namespace sudokutest
