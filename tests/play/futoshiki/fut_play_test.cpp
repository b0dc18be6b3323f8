// Futoshiki play without a window: presses, completion, the undo ring, the
// input modes, keyboard entry and the puzzle actions, through the module's own
// operations (the canvas and key field are the detached stand-ins).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "play/futoshiki/fut_fixture.h"
#include "play/futoshiki/FutoshikiPrint.h"
#include "play/futoshiki/FutoshikiRules.h"
#include "play/futoshiki/FutoshikiValidate.h"
#include "shell/wndMain.h"

using namespace Futoshiki;

namespace {

class FutoshikiPlay : public ::testing::Test {
 protected:
  void SetUp() override { View::SetDetached(true); }
  void TearDown() override { View::SetDetached(false); }
  static View::Detached& V() { return View::DetachedModel(); }
  // The point of digit d's cell in the box of (row, col) at pitch 50.
  static void PressDigit(int row, int col, int d, bool contextual = false) {
    V().contextual = contextual;
    Ops.ClickCanvas(col * 50 + ((d - 1) % 3) * 13 + 5, row * 50 + ((d - 1) / 3) * 13 + 5);
    V().contextual = false;
    Ops.IncSave();
  }
  static std::set<int> MarksOf(int r, int c) {
    std::set<int> out;
    for (int d = 1; d <= 9; ++d)
      if (State.Puzzle[r][c].Small.Get(d) == 1) out.insert(d);
    return out;
  }
};

TEST_F(FutoshikiPlay, FillEraseAndToggleMarks) {
  futtest::InstallBoard(5);
  PressDigit(0, 1, 4, true);  // mark 4
  EXPECT_EQ(MarksOf(0, 1), (std::set<int>{4}));
  EXPECT_EQ(State.Puzzle[0][1].Value, -1);
  PressDigit(0, 1, 3);  // fill 3
  EXPECT_EQ(State.Puzzle[0][1].Value, 3);
  EXPECT_EQ(State.SelectedRow, 0);
  EXPECT_EQ(State.SelectedCol, 1);
  PressDigit(0, 1, 5);  // a left click in the box of a filled square erases
  EXPECT_EQ(State.Puzzle[0][1].Value, -1);
  EXPECT_EQ(MarksOf(0, 1), (std::set<int>{4}));  // marks kept
  EXPECT_EQ(State.ThisSaveIdx, 4);
  // A left click in the gap below a filled square without a sign is no erase.
  PressDigit(1, 2, 2);
  Ops.ClickCanvas(2 * 50 + 10, 1 * 50 + 45);
  Ops.IncSave();
  EXPECT_EQ(State.Puzzle[1][2].Value, 2);
}

// A contextual press sets a clear mark and clears a set one; a mark of any
// other value (from a damaged file) is set, and the square stays one that a
// puzzle file takes back.
TEST_F(FutoshikiPlay, ContextualPressOnAMarkOfAnyValueLeavesAMarkTheFilesTake) {
  futtest::InstallBoard(5);
  const struct {
    int before, after;
  } cases[] = {{0, 1}, {1, 0}, {-1, 1}, {2, 1}, {4, 1}, {9, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    State.Puzzle[0][1].Small.Set(3, static_cast<std::int8_t>(c.before));
    PressDigit(0, 1, 3, true);
    EXPECT_EQ(State.Puzzle[0][1].Small.Get(3), c.after);
    EXPECT_TRUE(SquareOk(State.Puzzle[0][1], 0, 1, 4, 4));
  }
}

TEST_F(FutoshikiPlay, PressesThatChangeNothingRecordNoStep) {
  futtest::InstallBoard(5);
  const Board before = State.Puzzle;
  // Digit cells 6 to 9 of a 5 x 5 box, with either button.
  for (int d = 6; d <= 9; ++d) {
    PressDigit(2, 3, d);
    PressDigit(2, 3, d, true);
  }
  Ops.ClickCanvas(2 * 50 + 45, 2 * 50 + 45);  // the corner between the gaps
  Ops.IncSave();
  PressDigit(1, 1, 1);  // inside a given's box
  State.Paused = true;
  PressDigit(2, 3, 1);
  State.Paused = false;
  EXPECT_EQ(State.Puzzle, before);
  EXPECT_EQ(State.ThisSaveIdx, 1);
  EXPECT_EQ(State.MaxSaveIdx, 1);
}

TEST_F(FutoshikiPlay, SignPressPrunesBothSquaresAndIsOneStep) {
  futtest::InstallBoard(5);
  // Row 0 solution 1 2 3 4 5: sign "<" right of (0, 1).
  ASSERT_EQ(State.Puzzle[0][1].AcrossArrow, ArrowLess);
  for (int d : {1, 3, 5}) PressDigit(0, 1, d, true);
  for (int d : {1, 2, 4}) PressDigit(0, 2, d, true);
  const int steps = State.ThisSaveIdx;
  V().contextual = true;  // either button prunes
  Ops.ClickCanvas(50 + 45, 10);
  V().contextual = false;
  Ops.IncSave();
  EXPECT_EQ(MarksOf(0, 1), (std::set<int>{1, 3}));
  EXPECT_EQ(MarksOf(0, 2), (std::set<int>{2, 4}));
  EXPECT_EQ(State.Puzzle[0][1].ThisText.Get(), "13");
  EXPECT_EQ(State.ThisSaveIdx, steps + 1);
  // A sign of a given is pressed through its gap; the given keeps its digit.
  State.Puzzle[1][1].AcrossArrow = ArrowGreater;  // given 3 > (1, 2)
  PressDigit(1, 2, 3, true);
  PressDigit(1, 2, 2, true);
  Ops.ClickCanvas(50 + 42, 50 + 20);
  Ops.IncSave();
  EXPECT_EQ(MarksOf(1, 2), (std::set<int>{2}));
  EXPECT_EQ(State.SelectedRow, 1);
  EXPECT_EQ(State.SelectedCol, 1);
}

TEST_F(FutoshikiPlay, EdgeSignFromADamagedFileIsInert) {
  futtest::InstallBoard(5);
  State.Puzzle[2][4].AcrossArrow = ArrowGreater;
  State.Puzzle[4][2].DownArrow = ArrowLess;
  PressDigit(2, 4, 2, true);
  PressDigit(4, 2, 2, true);
  const Board before = State.Puzzle;
  Ops.ClickCanvas(4 * 50 + 45, 2 * 50 + 10);
  Ops.ClickCanvas(2 * 50 + 10, 4 * 50 + 45);
  EXPECT_EQ(State.Puzzle, before);
}

TEST_F(FutoshikiPlay, CompletionAtEverySize) {
  for (int n : {5, 7, 9}) {
    SCOPED_TRACE(n);
    futtest::InstallBoard(n);
    futtest::FillAllBut(n, 1);
    const int row = n - 1, col = n - 1;
    // A wrong digit: check display, the clock runs on.
    const int wrong = futtest::SolutionAt(n, row, col) % n + 1;
    PressDigit(row, col, wrong);
    EXPECT_TRUE(State.CheckMode);
    EXPECT_EQ(State.SelectedRow, -1);
    EXPECT_TRUE(V().timerRunning);
    EXPECT_FALSE(V().completedShown);
    // Erase it, then the right digit: solved.
    PressDigit(row, col, 1);
    EXPECT_FALSE(State.CheckMode);
    PressDigit(row, col, futtest::SolutionAt(n, row, col));
    EXPECT_TRUE(State.CheckMode);
    EXPECT_EQ(State.SelectedRow, -1);
    EXPECT_FALSE(V().timerRunning);
    EXPECT_TRUE(V().completedShown);
    EXPECT_FALSE(V().puzzEnabled[PuzzSolve]);
    EXPECT_FALSE(V().puzzEnabled[PuzzCheck]);
  }
}

TEST_F(FutoshikiPlay, UndoRingStartsAtOneAndStoresOnlyTheBoard) {
  futtest::InstallBoard(5);
  EXPECT_EQ(State.ThisSaveIdx, 1);
  EXPECT_EQ(State.IdxSaveIdx, 1);
  EXPECT_EQ(State.MinSaveIdx, 1);
  EXPECT_EQ(State.MaxSaveIdx, 1);
  EXPECT_FALSE(V().puzzEnabled[PuzzUndo]);
  EXPECT_FALSE(V().puzzEnabled[PuzzRedo]);
  // Squares outside the 5 x 5 part of a slot are never written.
  State.SavePuzzle[2][7][7].Value = 42;
  PressDigit(0, 1, 2);
  EXPECT_EQ(State.ThisSaveIdx, 2);
  EXPECT_EQ(State.SavePuzzle[2][7][7].Value, 42);
  EXPECT_TRUE(V().puzzEnabled[PuzzUndo]);
  Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(State.Puzzle[0][1].Value, -1);
  EXPECT_FALSE(V().puzzEnabled[PuzzUndo]);
  EXPECT_TRUE(V().puzzEnabled[PuzzRedo]);
  // Undo at the oldest step and Redo at the newest do nothing.
  Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(State.ThisSaveIdx, 1);
  Ops.bnPuzzAction(PuzzRedo);
  Ops.bnPuzzAction(PuzzRedo);
  EXPECT_EQ(State.ThisSaveIdx, 2);
  EXPECT_EQ(State.Puzzle[0][1].Value, 2);
}

TEST_F(FutoshikiPlay, UndoNeverReachesAbandonedSteps) {
  futtest::InstallBoard(5);
  // Step k carries its number in the text of (0, 3); the mark of (0, 1)
  // flips so that every step differs in mouse mode.
  auto record = [](const std::string& tag, int k) {
    State.Puzzle[0][3].ThisText.Set(tag);
    State.Puzzle[0][1].Small.Set(1, static_cast<std::int8_t>((k + 1) % 2));
    Ops.IncSave();
  };
  for (int k = 2; k <= 1500; ++k) record(std::to_string(k), k);
  ASSERT_EQ(State.ThisSaveIdx, 1500);
  EXPECT_EQ(State.MinSaveIdx, 501);
  EXPECT_EQ(State.IdxSaveIdx, 500);
  for (int i = 0; i < 900; ++i) Ops.bnPuzzAction(PuzzUndo);
  ASSERT_EQ(State.ThisSaveIdx, 600);
  record("new", 601);
  EXPECT_EQ(State.ThisSaveIdx, 601);
  EXPECT_EQ(State.MaxSaveIdx, 601);
  EXPECT_EQ(State.MinSaveIdx, 501);
  // Undo walks back through 600 .. 501 and stops there.
  for (int expected = 600; expected >= 501; --expected) {
    Ops.bnPuzzAction(PuzzUndo);
    ASSERT_EQ(State.Puzzle[0][3].ThisText.Get(), std::to_string(expected));
  }
  EXPECT_FALSE(V().puzzEnabled[PuzzUndo]);
  Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(State.ThisSaveIdx, 501);
  EXPECT_EQ(State.Puzzle[0][3].ThisText.Get(), "501");
}

TEST_F(FutoshikiPlay, RestartKeepsTheUndoHistory) {
  futtest::InstallBoard(5);
  PressDigit(0, 1, 2);
  PressDigit(0, 2, 3);
  PressDigit(2, 0, 4, true);
  ASSERT_EQ(State.ThisSaveIdx, 4);
  State.CheckMode = true;
  FutoshikiCreate::FutoshikiInfo.Elapsed = 77;
  FutoshikiCreate::FutoshikiInfo.State = records::StateRevealed;
  V().timerRunning = false;
  Ops.bnPuzzAction(PuzzRestart);
  EXPECT_FALSE(State.CheckMode);
  EXPECT_EQ(State.Puzzle[0][1].Value, -1);
  EXPECT_TRUE(MarksOf(2, 0).empty());
  EXPECT_EQ(State.Puzzle[1][1].Value, State.Puzzle[1][1].Solution);
  EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.Elapsed, 0);
  EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.State, records::StatePlaying);
  EXPECT_TRUE(V().timerRunning);
  // The restarted board is a step of the history kept.
  EXPECT_EQ(State.ThisSaveIdx, 5);
  EXPECT_EQ(State.MaxSaveIdx, 5);
  EXPECT_TRUE(V().puzzEnabled[PuzzUndo]);
  // An Undo right after Restart gives back the board from just before it.
  Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(State.ThisSaveIdx, 4);
  EXPECT_EQ(State.Puzzle[0][1].Value, 2);
  EXPECT_EQ(State.Puzzle[0][2].Value, 3);
  EXPECT_EQ(MarksOf(2, 0), (std::set<int>{4}));
  // Redo restarts again; a Restart of a restarted board records nothing, and
  // a press after it is recorded after the restarted board.
  Ops.bnPuzzAction(PuzzRedo);
  EXPECT_EQ(State.Puzzle[0][1].Value, -1);
  Ops.bnPuzzAction(PuzzRestart);
  EXPECT_EQ(State.ThisSaveIdx, 5);
  PressDigit(3, 2, 1, true);
  EXPECT_EQ(State.ThisSaveIdx, 6);
  Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(State.Puzzle[0][1].Value, -1);
  EXPECT_TRUE(MarksOf(2, 0).empty());
}

TEST_F(FutoshikiPlay, SolveCheckAndPencilmarks) {
  futtest::InstallBoard(7);
  PressDigit(0, 1, 4, true);
  Ops.bnPuzzAction(PuzzCheck);
  EXPECT_TRUE(State.CheckMode);
  EXPECT_FALSE(V().puzzEnabled[PuzzCheck]);
  Ops.bnPuzzAction(PuzzPencilmarks);
  Ops.IncSave();
  // (0, 1) had a mark: kept, less the digits of its row and column.
  EXPECT_EQ(MarksOf(0, 1), (std::set<int>{4}));
  // (0, 3) had none: 1..7 less the given 7 at (3, 3) in its column.
  EXPECT_EQ(MarksOf(0, 3), (std::set<int>{1, 2, 3, 4, 5, 6}));
  State.KeyboardMode = true;
  const Board before = State.Puzzle;
  Ops.bnPuzzAction(PuzzPencilmarks);
  EXPECT_EQ(State.Puzzle, before);
  State.KeyboardMode = false;

  Ops.bnPuzzAction(PuzzSolve);
  Ops.IncSave();
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) EXPECT_EQ(State.Puzzle[r][c].Value, State.Puzzle[r][c].Solution);
  EXPECT_EQ(MarksOf(0, 1), (std::set<int>{4}));  // marks stay stored
  EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.State, records::StateRevealed);
  EXPECT_TRUE(V().completedShown);
  EXPECT_FALSE(V().timerRunning);
  EXPECT_EQ(State.SelectedRow, -1);
  // Undo after Solve takes the board back but the puzzle stays revealed:
  // the clock stays stopped and the note stays.
  Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(State.Puzzle[0][1].Value, -1);
  EXPECT_TRUE(V().completedShown);
  EXPECT_FALSE(V().timerRunning);
  EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.State, records::StateRevealed);
}

TEST_F(FutoshikiPlay, ModeSwitchRoundTripsTexts) {
  futtest::InstallBoard(5);
  State.KeyboardMode = true;
  State.Puzzle[0][1].ThisText.Set("27");
  State.Puzzle[0][2].ThisText.Set("4");
  State.Puzzle[0][2].Value = 4;  // a one-character text is the value
  State.Puzzle[0][3].ThisText.Set("35");
  Ops.bnModeAction(ModeMouse);
  Ops.IncSave();
  EXPECT_FALSE(State.KeyboardMode);
  EXPECT_EQ(MarksOf(0, 1), (std::set<int>{2, 7}));
  EXPECT_EQ(MarksOf(0, 3), (std::set<int>{3, 5}));
  EXPECT_EQ(State.Puzzle[0][2].Value, 4);
  EXPECT_TRUE(V().puzzEnabled[PuzzPencilmarks]);
  Ops.bnModeAction(ModeKeyboard);
  Ops.IncSave();
  EXPECT_EQ(State.Puzzle[0][1].ThisText.Get(), "27");
  EXPECT_EQ(State.Puzzle[0][3].ThisText.Get(), "35");
  EXPECT_EQ(State.Puzzle[1][1].ThisText.Get(), std::to_string(State.Puzzle[1][1].Solution));
  EXPECT_FALSE(V().puzzEnabled[PuzzPencilmarks]);
  EXPECT_TRUE(V().modeKeyboardPressed);
  // The mode already in force converts nothing: stale marks stay stale and
  // no step is recorded.
  State.Puzzle[0][3].ThisText.Set("1");
  const int steps = State.ThisSaveIdx;
  Ops.IncSave();
  const int afterTyping = State.ThisSaveIdx;
  EXPECT_EQ(afterTyping, steps + 1);
  Ops.bnModeAction(ModeKeyboard);
  Ops.IncSave();
  EXPECT_EQ(State.ThisSaveIdx, afterTyping);
  EXPECT_EQ(State.Puzzle[0][3].ThisText.Get(), "1");
  EXPECT_EQ(MarksOf(0, 3), (std::set<int>{3, 5}));
}

TEST_F(FutoshikiPlay, KeyboardSevenOnFiveByFiveAndTabWrap) {
  futtest::InstallBoard(5);
  Ops.bnModeAction(ModeKeyboard);
  Ops.IncSave();
  // Nothing was selected: the first empty square is pressed.
  EXPECT_EQ(State.SelectedRow, 0);
  EXPECT_EQ(State.SelectedCol, 0);
  EXPECT_TRUE(V().keyVisible);
  EXPECT_EQ(V().keyLeft, 4);
  EXPECT_EQ(V().keyTop, (40 - 22) / 2);
  // "0" is swallowed, "7" reaches the field whatever N.
  EXPECT_TRUE(Ops.KeyDown("0"));
  EXPECT_FALSE(Ops.KeyDown("7"));
  View::KeySetText("7");
  EXPECT_EQ(State.Puzzle[0][0].Value, 7);
  EXPECT_EQ(State.Puzzle[0][0].ThisText.Get(), "7");
  EXPECT_FALSE(CheckForPrint());  // the typed 7 counts as a wrong digit
  // Tab from (2, 4) goes on at (3, 0); from (4, 4) at (0, 1) (the first empty).
  State.SelectedRow = 2;
  State.SelectedCol = 4;
  EXPECT_TRUE(Ops.KeyDown(std::string(1, '\t')));
  EXPECT_EQ(State.SelectedRow, 3);
  EXPECT_EQ(State.SelectedCol, 0);
  State.SelectedRow = 4;
  State.SelectedCol = 4;
  EXPECT_TRUE(Ops.KeyDown(std::string(1, '\t')));
  EXPECT_EQ(State.SelectedRow, 0);
  EXPECT_EQ(State.SelectedCol, 1);
  // Typing "2" after "7" empties the square again.
  View::KeySetText("72");
  EXPECT_EQ(State.Puzzle[0][1].Value, -1);
  EXPECT_EQ(V().keyTextSize, State.NumFont.Get(2));
}

TEST_F(FutoshikiPlay, TypingWithNothingSelectedChangesNothing) {
  futtest::InstallBoard(5);
  Ops.bnModeAction(ModeKeyboard);
  Ops.IncSave();
  PressDigit(0, 1, 2);  // selects (0, 1)
  State.SelectedRow = records::SelectNone;
  const Board before = State.Puzzle;
  View::KeySetText("3");
  EXPECT_TRUE(Ops.KeyDown(std::string(1, '\t')));
  EXPECT_EQ(State.Puzzle, before);
  EXPECT_FALSE(V().keyVisible);
}

TEST_F(FutoshikiPlay, ReClickOnA400PixelCanvas) {
  futtest::InstallBoard(5, 80);
  State.KeyboardMode = true;
  State.SelectedRow = 2;
  State.SelectedCol = 3;
  State.CheckMode = true;
  Ops.ReClick();  // presses (243, 163): inside the box of (2, 3)
  EXPECT_EQ(State.SelectedRow, 2);
  EXPECT_EQ(State.SelectedCol, 3);
  EXPECT_FALSE(State.CheckMode);
  EXPECT_EQ(V().keyLeft, 3 * 80 + 4);
  EXPECT_EQ(V().keyTop, 2 * 80 + (64 - 22) / 2);
  // Paused: nothing changes. Mouse mode: the field only hides.
  State.Paused = true;
  State.SelectedCol = 1;
  Ops.ReClick();
  EXPECT_EQ(V().keyLeft, 3 * 80 + 4);
  State.Paused = false;
  State.KeyboardMode = false;
  Ops.ReClick();
  EXPECT_FALSE(V().keyVisible);
  EXPECT_EQ(State.SelectedRow, 2);
}

TEST_F(FutoshikiPlay, ButtonStates) {
  futtest::InstallBoard(5);
  struct Case {
    bool keyboard, check, fill;
    int undoSteps;  // steps recorded, then one Undo when negative
    bool solve, checkBtn, undo, redo, pencil;
  } cases[] = {
      {false, false, false, 0, true, true, false, false, true},
      {true, false, false, 0, true, true, false, false, false},
      {false, true, false, 0, true, false, false, false, true},
      {false, false, true, 0, false, true, false, false, true},
      {false, false, false, 2, true, true, true, false, true},
      {false, false, false, -2, true, true, false, true, true},
  };
  for (const Case& k : cases) {
    futtest::InstallBoard(5);
    if (k.fill) futtest::FillAllBut(5, 0);
    for (int i = 0; i < std::abs(k.undoSteps) - 1; ++i) PressDigit(0, 1, 2 + i, true);
    if (k.undoSteps < 0) Ops.bnPuzzAction(PuzzUndo);
    State.KeyboardMode = k.keyboard;
    State.CheckMode = k.check;
    Ops.SetButtons();
    EXPECT_EQ(V().puzzEnabled[PuzzSolve], k.solve);
    EXPECT_EQ(V().puzzEnabled[PuzzCheck], k.checkBtn);
    EXPECT_EQ(V().puzzEnabled[PuzzUndo], k.undo);
    EXPECT_EQ(V().puzzEnabled[PuzzRedo], k.redo);
    EXPECT_EQ(V().puzzEnabled[PuzzPencilmarks], k.pencil);
    EXPECT_EQ(V().modeKeyboardPressed, k.keyboard);
  }
}

TEST_F(FutoshikiPlay, BoardOfNoPlayableSizeIsLeftAlone) {
  futtest::InstallBoard(5);
  for (auto [r, c] : {std::pair{4, 6}, {5, 5}, {12, 12}, {-3, -3}}) {
    FutoshikiCreate::FutoshikiInfo.LastRow = static_cast<std::int8_t>(r);
    FutoshikiCreate::FutoshikiInfo.LastCol = static_cast<std::int8_t>(c);
    const Board before = State.Puzzle;
    Ops.ClickCanvas(10, 10);
    for (int i = 0; i <= 6; ++i) Ops.bnPuzzAction(i);
    Ops.bnModeAction(ModeKeyboard);
    Ops.bnModeAction(ModeMouse);
    Ops.InitSave();
    EXPECT_EQ(Ops.CheckFilled(), 3);
    EXPECT_EQ(State.Puzzle, before);
  }
}

}  // namespace
