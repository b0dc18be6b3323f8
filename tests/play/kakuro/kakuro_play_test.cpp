// Kakuro play on the detached model: presses in both modes, the lists and
// their headings, completion, the mode switch, the puzzle actions, the
// selection restore and a paused board.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "KakuroFixture.h"
#include "engines/sums/Starters.h"
#include "platform/gui/Graphics.h"
#include "support/DrawnTexts.h"
#include "play/shared/FrameCodes.h"

namespace kakurotest {
namespace {

TEST_F(KakuroPlayTest, ClueHalfSelectsItsRunListsAndPencilsIt) {
  PressClue(1, 0, true);
  EXPECT_EQ(Kakuro::State.SelectedRow, 1);
  EXPECT_EQ(Kakuro::State.SelectedCol, 0);
  EXPECT_TRUE(Kakuro::State.SelectedAcross);
  EXPECT_EQ(Kakuro::State.HeaderA, "23 in 3");
  EXPECT_EQ(Kakuro::State.HeaderD, "");
  EXPECT_EQ(Joined(Kakuro::State.PossStrsA), "6,8,9");
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(Marks(1, c), "689") << c;
  EXPECT_EQ(Marks(2, 1), "") << "squares outside the run keep their marks";
  EXPECT_EQ(Kakuro::State.ThisSaveIdx, 2) << "the marks made a step";

  // The down half of (0, 2): 11 in 3 thins the marks of (1, 2) to 8.
  Sq(2, 2).Value = 2;
  PressClue(0, 2, false);
  EXPECT_FALSE(Kakuro::State.SelectedAcross);
  EXPECT_EQ(Kakuro::State.HeaderA, "");
  EXPECT_EQ(Kakuro::State.HeaderD, "11 in 3");
  EXPECT_EQ(Joined(Kakuro::State.PossStrsD), "1,2,8/1,3,7/1,4,6/2,3,6/2,4,5");
  EXPECT_EQ(
      (std::vector<bool>{Kakuro::State.UsePossStrsD[0], Kakuro::State.UsePossStrsD[1], Kakuro::State.UsePossStrsD[2],
                         Kakuro::State.UsePossStrsD[3], Kakuro::State.UsePossStrsD[4]}),
      (std::vector<bool>{true, false, false, true, true}));
  EXPECT_EQ(Marks(1, 2), "68");
  EXPECT_EQ(Marks(3, 2), "134568");
}

TEST_F(KakuroPlayTest, PressesThatAreIgnored) {
  const struct {
    const char* what;
    bool keyboard;
    int x, y;
  } cases[] = {
      {"across half without a run", false, 1 * kCell + 30, 5},
      {"the corner square", false, 20, 10},
      {"down half without a run", false, 5, 2 * kCell + 30},
      {"a clue square in keyboard mode", true, 5, 1 * kCell + 30},
      {"outside the board", false, 4 * kCell + 3, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Kakuro::State.KeyboardMode = c.keyboard;
    Kakuro::Ops.InitSave();
    Kakuro::State.CheckMode = true;
    const Kakuro::Board before = Kakuro::State.Puzzle;
    PressAt(c.x, c.y);
    EXPECT_EQ(Kakuro::State.SelectedRow, -1);
    EXPECT_TRUE(Kakuro::State.CheckMode) << "an ignored press leaves check mode on";
    EXPECT_TRUE(Kakuro::State.Puzzle == before);
    EXPECT_EQ(Kakuro::State.ThisSaveIdx, 1);
  }
}

// What the possibilities list draws now: the texts of its paint.
std::vector<std::string> ListTexts() {
  return testenv::DrawnTexts(150, 300, [](platform::Graphics& g) { Kakuro::CanvasPossPaint(g, 150, 300, 12); });
}

// Solve ends the selection of a run, and the list, blank with nothing
// selected, is painted again.
TEST_F(KakuroPlayTest, SolveWithARunSelectedBlanksTheList) {
  for (bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard);
    SetUp();
    if (keyboard) {
      Kakuro::Ops.bnModeAction(ModeKeyboard);
      PressAt(2 * kCell + 20, 2 * kCell + 20);
    } else {
      PressClue(1, 0, true);
    }
    ASSERT_NE(Kakuro::State.SelectedRow, records::SelectNone);
    ASSERT_FALSE(ListTexts().empty());
    const int before = Ui().possRefreshes;
    Kakuro::Ops.bnPuzzAction(PuzzSolve);
    EXPECT_EQ(Kakuro::State.SelectedRow, records::SelectNone);
    EXPECT_TRUE(ListTexts().empty());
    EXPECT_GT(Ui().possRefreshes, before);
  }
}

TEST_F(KakuroPlayTest, DiagonalBelongsToTheDownHalf) {
  PressAt(1 * kCell + 10, 10);  // xr = yr on (0, 1): its down run
  EXPECT_EQ(Kakuro::State.SelectedCol, 1);
  EXPECT_FALSE(Kakuro::State.SelectedAcross);
  PressAt(5, 1 * kCell + 4);  // xr 5, yr 4 on (1, 0): its across run
  EXPECT_EQ(Kakuro::State.SelectedRow, 1);
  EXPECT_TRUE(Kakuro::State.SelectedAcross);
}

TEST_F(KakuroPlayTest, DigitCellsEnterEraseAndToggleMarks) {
  PressClue(1, 0, true);  // pencils (1, 1..3) with 6, 8, 9
  PressDigit(1, 1, 9);
  EXPECT_EQ(Sq(1, 1).Value, 9);
  EXPECT_EQ(Kakuro::State.SelectedRow, -1) << "nothing stays selected";
  const int refreshes = Kakuro::DetachedPossRefreshes();

  PressDigit(1, 1, 2);  // any press on a filled square erases it
  EXPECT_EQ(Sq(1, 1).Value, -1);
  EXPECT_EQ(Marks(1, 1), "689") << "erasing keeps the marks";
  EXPECT_GT(Kakuro::DetachedPossRefreshes(), refreshes);

  PressDigit(1, 1, 8, true);
  EXPECT_EQ(Marks(1, 1), "69");
  PressDigit(1, 1, 1, true);
  EXPECT_EQ(Marks(1, 1), "169");
  EXPECT_EQ(Sq(1, 1).Value, -1) << "a right press never enters";

  PressDigit(1, 1, 6);
  PressDigit(1, 1, 6, true);  // a hidden mark under the digit
  EXPECT_EQ(Sq(1, 1).Value, 6);
  EXPECT_EQ(Marks(1, 1), "19");
}

TEST_F(KakuroPlayTest, KeyboardPressShowsBothRunsAndPlacesTheField) {
  Sq(0, 3).DownTotal = 6;  // the headings read the clue squares
  Kakuro::State.KeyboardMode = true;
  Sq(2, 3).ThisText.Set("57");
  PressAt(3 * kCell + 3, 2 * kCell + 3);
  EXPECT_EQ(Kakuro::State.HeaderA, "Across : 7 in 3");
  EXPECT_EQ(Kakuro::State.HeaderD, "Down : 6 in 3");
  EXPECT_EQ(Joined(Kakuro::State.PossStrsA), "1,2,4");
  EXPECT_EQ(Joined(Kakuro::State.PossStrsD), "1,2,3");
  EXPECT_TRUE(Ui().keyVisible);
  EXPECT_EQ(Ui().keyText, "57");
  EXPECT_EQ(Ui().keyTextSize, 28);
  EXPECT_EQ(Ui().keyHeight, 28);
  EXPECT_EQ(Ui().keyLeft, 100 + 3 * kCell + 4);
  EXPECT_EQ(Ui().keyTop, 50 + 2 * kCell + (kCell - 28) / 2);
  EXPECT_EQ(Sq(2, 3).Value, -1) << "a keyboard press changes no square";

  Sq(1, 0).Number = 23;
  PressAt(1 * kCell + 3, 1 * kCell + 3);
  EXPECT_EQ(Kakuro::State.HeaderA, "Across : 23 in 3");
  EXPECT_EQ(Kakuro::State.HeaderD, "Down : 12 in 3");
  EXPECT_EQ(Ui().keyText, "");
  EXPECT_EQ(Ui().keyTextSize, 29) << "an empty text takes the size of one character";
}

TEST_F(KakuroPlayTest, TypingEntersMovesAndFilters) {
  Kakuro::State.KeyboardMode = true;
  Kakuro::Ops.InitClick();
  ASSERT_EQ(Kakuro::State.SelectedRow, 1);
  ASSERT_EQ(Kakuro::State.SelectedCol, 1);
  Type("5");
  EXPECT_EQ(Sq(1, 1).Value, 5);
  Type("57");
  EXPECT_EQ(Sq(1, 1).Value, -1);
  EXPECT_EQ(Sq(1, 1).ThisText.Get(), "57");
  EXPECT_EQ(Ui().keyHeight, 28);
  // A paste of "0" or a letter never becomes an entry.
  Type("0");
  EXPECT_EQ(Sq(1, 1).Value, -1);
  EXPECT_EQ(Ui().keyText, "");
  Type("x9");
  EXPECT_EQ(Sq(1, 1).Value, 9);
  EXPECT_TRUE(Key('0'));
  EXPECT_TRUE(Key('a'));
  EXPECT_FALSE(Key('4'));

  // Tab skips the filled square; the down arrow stays in its column.
  EXPECT_TRUE(Key(9));
  EXPECT_EQ(Kakuro::State.SelectedCol, 2);
  EXPECT_TRUE(Key(31));
  EXPECT_EQ(Kakuro::State.SelectedRow, 2);
  EXPECT_EQ(Kakuro::State.SelectedCol, 2);
  EXPECT_EQ(Kakuro::State.HeaderA, "Across : 7 in 3");

  // With nothing selected the field's text belongs to no square: it goes.
  Kakuro::State.SelectedRow = -1;
  const Kakuro::Board before = Kakuro::State.Puzzle;
  Type("7");
  EXPECT_FALSE(Ui().keyVisible);
  EXPECT_TRUE(Key('5'));
  EXPECT_TRUE(Kakuro::State.Puzzle == before);
}

TEST_F(KakuroPlayTest, CompletionRightAndWrong) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    SetUp();
    FillAllBut({{3, 3}});
    if (!right) Sq(1, 1).Value = 8;
    PressClue(3, 0, true);
    PressDigit(3, 3, 3);
    EXPECT_EQ(Kakuro::Ops.CheckFilled(), 0);
    EXPECT_TRUE(Kakuro::State.CheckMode);
    EXPECT_EQ(Kakuro::State.SelectedRow, -1);
    EXPECT_EQ(Ui().timerRunning, !right);
    EXPECT_EQ(Ui().completedShown, right);
    EXPECT_FALSE(Ui().puzzEnabled[PuzzSolve]);
    EXPECT_FALSE(Ui().puzzEnabled[PuzzCheck]);
  }
  // Typing the last digit ends the entry the same way.
  SetUp();
  FillAllBut({{2, 2}});
  Kakuro::State.KeyboardMode = true;
  Kakuro::Ops.InitClick();
  ASSERT_EQ(Kakuro::State.SelectedRow, 2);
  Type("2");
  EXPECT_FALSE(Ui().keyVisible);
  EXPECT_EQ(Ui().keyHeight, 0);
  EXPECT_TRUE(Ui().completedShown);
}

TEST_F(KakuroPlayTest, CheckFilledCountsUpToThree) {
  const struct {
    const char* what;
    bool keyboard;
    std::vector<std::pair<int, int>> empty;
    const char* text;  // typed into (3, 3), which is among the empty
    int result;
    int value33;
  } cases[] = {
      {"four empty", false, {{1, 1}, {1, 2}, {2, 2}, {3, 3}}, "", 3, -1},
      {"three empty", false, {{1, 1}, {1, 2}, {3, 3}}, "", 3, -1},
      {"two", false, {{1, 1}, {3, 3}}, "", 2, -1},
      {"one", false, {{3, 3}}, "", 1, -1},
      {"a one-digit text counts as filled", true, {{1, 1}, {3, 3}}, "3", 1, 3},
      {"a longer text does not", true, {{1, 1}, {3, 3}}, "37", 2, -1},
      {"texts count only in keyboard mode", false, {{1, 1}, {3, 3}}, "3", 2, -1},
      {"the scan stops at three", true, {{1, 1}, {1, 2}, {1, 3}, {3, 3}}, "3", 3, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    FillAllBut({});
    for (auto [r, col] : c.empty) Sq(r, col).Value = -1;
    Sq(3, 3).ThisText.Set(c.text);
    Kakuro::State.KeyboardMode = c.keyboard;
    EXPECT_EQ(Kakuro::Ops.CheckFilled(), c.result);
    EXPECT_EQ(Sq(3, 3).Value, c.value33);
    EXPECT_FALSE(Kakuro::State.CheckMode);
  }
}

TEST_F(KakuroPlayTest, ModeSwitchConvertsWhiteSquaresOnly) {
  // To keyboard mode: marks become texts, values their digit.
  SetMarks(1, 1, "259");
  Sq(1, 2).Value = 8;
  SetMarks(1, 2, "13");
  Sq(1, 3).Small.Set(4, 5);  // not a mark
  Sq(0, 1).ThisText.Set("x");
  Kakuro::Ops.bnModeAction(ModeKeyboard);
  Kakuro::Ops.IncSave();
  EXPECT_TRUE(Kakuro::State.KeyboardMode);
  EXPECT_EQ(Sq(1, 1).ThisText.Get(), "259");
  EXPECT_EQ(Sq(1, 2).ThisText.Get(), "8");
  EXPECT_EQ(Sq(1, 3).ThisText.Get(), "");
  EXPECT_EQ(Sq(0, 1).ThisText.Get(), "x") << "clue squares are not converted";
  EXPECT_EQ(Marks(1, 1), "259");

  // To mouse mode: texts become marks, a single distinct digit the entry.
  const struct {
    int r, c;
    const char* text;
    const char* marks;
    int value;
  } back[] = {{3, 3, "135", "135", -1}, {1, 3, "7", "7", 7}, {2, 1, "77", "7", 7}, {2, 2, "", "", -1}};
  for (const auto& b : back) Sq(b.r, b.c).ThisText.Set(b.text);
  Kakuro::Ops.bnModeAction(ModeMouse);
  for (const auto& b : back) {
    SCOPED_TRACE(b.text);
    EXPECT_EQ(Marks(b.r, b.c), b.marks);
    EXPECT_EQ(Sq(b.r, b.c).Value, b.value);
  }
  EXPECT_EQ(Sq(1, 2).Value, 8);
  EXPECT_EQ(Marks(1, 2), "13") << "a filled square keeps its marks";

  // The mode in force pressed again converts nothing: marks set since stay.
  PressDigit(2, 2, 4, true);
  Kakuro::Ops.bnModeAction(ModeMouse);
  EXPECT_EQ(Marks(2, 2), "4");
}

TEST_F(KakuroPlayTest, StartingSelectionAndItsRestore) {
  // Mouse mode: the across run of the first clue with a white square right.
  Kakuro::Ops.InitClick();
  EXPECT_EQ(Kakuro::State.SelectedRow, 1);
  EXPECT_EQ(Kakuro::State.SelectedCol, 0);
  EXPECT_TRUE(Kakuro::State.SelectedAcross);
  EXPECT_EQ(Marks(1, 2), "689") << "the start is a press: the run is pencilled";

  // Mouse mode with a white square selected: the clue of its across run.
  Kakuro::State.SelectedRow = 3;
  Kakuro::State.SelectedCol = 2;
  Kakuro::Ops.ReClick();
  EXPECT_EQ(Kakuro::State.SelectedRow, 3);
  EXPECT_EQ(Kakuro::State.SelectedCol, 0);
  EXPECT_TRUE(Kakuro::State.SelectedAcross);
  EXPECT_EQ(Kakuro::State.HeaderA, "6 in 3");

  // The down half pressed again stays the down half.
  PressClue(0, 2, false);
  Kakuro::Ops.ReClick();
  EXPECT_EQ(Kakuro::State.SelectedCol, 2);
  EXPECT_FALSE(Kakuro::State.SelectedAcross);

  // Keyboard mode with a down half selected: the first square of its run.
  Kakuro::State.KeyboardMode = true;
  Kakuro::Ops.ReClick();
  EXPECT_EQ(Kakuro::State.SelectedRow, 1);
  EXPECT_EQ(Kakuro::State.SelectedCol, 2);
  EXPECT_TRUE(Ui().keyVisible);

  // Nothing selected: the first empty white square.
  Sq(1, 1).Value = 9;
  Kakuro::State.SelectedRow = -1;
  Kakuro::Ops.ReClick();
  EXPECT_EQ(Kakuro::State.SelectedRow, 1);
  EXPECT_EQ(Kakuro::State.SelectedCol, 2);

  // A full board: InitClick presses nothing and the selection stays.
  FillAllBut({});
  Kakuro::State.SelectedRow = 2;
  Kakuro::State.SelectedCol = 3;
  Kakuro::Ops.InitClick();
  EXPECT_EQ(Kakuro::State.SelectedRow, 2);
  EXPECT_EQ(Kakuro::State.SelectedCol, 3);
}

// The digits that some set of `count` distinct digits making `total` holds.
std::set<int> DigitsOfSums(int count, int total) {
  std::set<int> out;
  for (int mask = 0; mask < (1 << 9); ++mask) {
    int n = 0, sum = 0;
    for (int d = 1; d <= 9; ++d)
      if (mask & (1 << (d - 1))) ++n, sum += d;
    if (n != count || sum != total) continue;
    for (int d = 1; d <= 9; ++d)
      if (mask & (1 << (d - 1))) out.insert(d);
  }
  return out;
}

TEST_F(KakuroPlayTest, PencilmarksIntersectBothRunsOfEverySquare) {
  KakuroCreate::KakuroInfo.LastRow = 7;
  KakuroCreate::KakuroInfo.LastCol = 7;
  KakuroCreate::GetDemo(0, Kakuro::State.Puzzle);
  Kakuro::Ops.InitSave();
  Kakuro::Ops.bnPuzzAction(PuzzPencilmarks);
  Kakuro::Ops.IncSave();
  int whites = 0;
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 7; ++c) {
      if (Sq(r, c).Colour != Kakuro::ColourWhite) continue;
      ++whites;
      const auto& a = Sq(r, Sq(r, c).AcrossClueCol);
      const auto& d = Sq(Sq(r, c).DownClueRow, c);
      std::string want;
      const std::set<int> across = DigitsOfSums(a.AcrossSeqNr, a.Number);
      for (int digit : DigitsOfSums(d.DownSeqNr, d.DownTotal))
        if (across.count(digit)) want.push_back(static_cast<char>('0' + digit));
      EXPECT_EQ(Marks(r, c), want) << r << "," << c;
    }
  EXPECT_GT(whites, 20);
  EXPECT_EQ(Kakuro::State.ThisSaveIdx, 2);
  EXPECT_EQ(Kakuro::State.SelectedRow, 1) << "the starting selection is made again";
}

TEST_F(KakuroPlayTest, UndoBringsBackTheModeAndTheSelectedClueHalf) {
  PressClue(0, 1, false);  // step 2: down run of (0, 1) pencilled
  Kakuro::Ops.bnModeAction(ModeKeyboard);
  Kakuro::Ops.IncSave();  // step 3: keyboard mode
  ASSERT_EQ(Kakuro::State.ThisSaveIdx, 3);
  Kakuro::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_FALSE(Kakuro::State.KeyboardMode);
  EXPECT_EQ(Kakuro::State.SelectedRow, 0);
  EXPECT_EQ(Kakuro::State.SelectedCol, 1);
  EXPECT_FALSE(Kakuro::State.SelectedAcross);
  EXPECT_EQ(Kakuro::State.HeaderD, "12 in 3");
  EXPECT_TRUE(Ui().puzzEnabled[PuzzRedo]);
  Kakuro::Ops.bnPuzzAction(PuzzUndo);
  Kakuro::Ops.bnPuzzAction(PuzzUndo);  // beyond the oldest step: nothing
  EXPECT_EQ(Kakuro::State.ThisSaveIdx, 1);
  EXPECT_EQ(Marks(1, 1), "") << "the oldest step as it was: its starting selection, restored, marks nothing";
  EXPECT_EQ(Kakuro::State.SelectedRow, 1);
  EXPECT_EQ(Kakuro::State.SelectedCol, 0);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzUndo]);
  Kakuro::Ops.bnPuzzAction(PuzzRedo);
  Kakuro::Ops.bnPuzzAction(PuzzRedo);
  Kakuro::Ops.bnPuzzAction(PuzzRedo);
  EXPECT_EQ(Kakuro::State.ThisSaveIdx, 3);
  EXPECT_TRUE(Kakuro::State.KeyboardMode);

  // Restart clears the entries and keeps the history: the board before it
  // and the restarted board become steps of it.
  Sq(2, 2).ThisText.Set("4");
  Kakuro::Ops.bnPuzzAction(PuzzRestart);
  EXPECT_EQ(Sq(2, 2).ThisText.Get(), "");
  EXPECT_EQ(Kakuro::State.ThisSaveIdx, 5);
  EXPECT_EQ(KakuroCreate::KakuroInfo.Elapsed, 0);
}

TEST_F(KakuroPlayTest, SolveAndCheck) {
  Kakuro::Ops.bnPuzzAction(PuzzCheck);
  EXPECT_TRUE(Kakuro::State.CheckMode);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzCheck]);
  SetMarks(2, 2, "3");
  Kakuro::Ops.bnPuzzAction(PuzzSolve);
  Kakuro::Ops.IncSave();
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Sq(r, c).Value, kSolution[r][c]);
  EXPECT_EQ(Sq(3, 1).ThisText.Get(), "2");
  EXPECT_EQ(Marks(2, 2), "3");
  EXPECT_TRUE(Ui().completedShown);
  EXPECT_FALSE(Ui().timerRunning);
  EXPECT_EQ(KakuroCreate::KakuroInfo.State, records::StateRevealed);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzSolve]);
}

TEST_F(KakuroPlayTest, PausedBoardCannotBeChanged) {
  Kakuro::Ops.InitClick();
  Kakuro::Ops.IncSave();
  const Kakuro::Board before = Kakuro::State.Puzzle;
  const int step = Kakuro::State.ThisSaveIdx;
  Kakuro::State.Paused = true;
  Kakuro::Ops.SetButtons();
  for (int i = PuzzRestart; i <= PuzzPencilmarks; ++i) EXPECT_FALSE(Ui().puzzEnabled[i]) << i;
  for (int i = PuzzRestart; i <= PuzzPencilmarks; ++i) Kakuro::Ops.bnPuzzAction(i);
  Kakuro::Ops.bnModeAction(ModeKeyboard);
  Kakuro::Ops.IncSave();
  PressDigit(2, 2, 5);
  EXPECT_TRUE(Key(9));
  Type("3");
  EXPECT_TRUE(Kakuro::State.Puzzle == before);
  EXPECT_FALSE(Kakuro::State.KeyboardMode);
  EXPECT_EQ(Kakuro::State.ThisSaveIdx, step);
  EXPECT_EQ(Kakuro::State.SelectedRow, 1);
  for (int i = PuzzRestart; i <= PuzzPencilmarks; ++i) EXPECT_FALSE(Ui().puzzEnabled[i]) << i;
}

TEST_F(KakuroPlayTest, DamagedRunHeadsAndRunsAreNeverFollowedBlindly) {
  Sq(2, 2).AcrossClueCol = 3;   // a white square, not before it
  Sq(2, 2).DownClueRow = -7;
  Sq(1, 0).AcrossSeqNr = 9;     // past the last column
  Sq(0, 3).DownSeqNr = 0;       // a total without a run
  Sq(3, 0).Number = 45;         // a total three squares cannot make
  Kakuro::State.KeyboardMode = true;
  PressAt(2 * kCell + 3, 2 * kCell + 3);
  EXPECT_EQ(Kakuro::State.SelectedRow, 2);
  EXPECT_EQ(Kakuro::State.HeaderA, "");
  EXPECT_EQ(Kakuro::State.HeaderD, "");
  EXPECT_TRUE(Kakuro::State.PossStrsA.empty());
  Kakuro::Ops.bnModeAction(ModeMouse);
  Kakuro::State.SelectedRow = 2;
  Kakuro::State.SelectedCol = 2;
  Kakuro::Ops.ReClick();  // no clue to the left that heads it: the starting selection
  EXPECT_EQ(Kakuro::State.SelectedRow, 1);
  EXPECT_EQ(Kakuro::State.SelectedCol, 0);
  PressClue(0, 3, false);
  PressClue(3, 0, true);
  EXPECT_EQ(Kakuro::State.HeaderA, "45 in 3");
  EXPECT_TRUE(Kakuro::State.PossStrsA.empty());
  Kakuro::Ops.bnPuzzAction(PuzzPencilmarks);
  Kakuro::Ops.bnPuzzAction(PuzzSolve);
  EXPECT_EQ(Kakuro::Ops.CheckFilled(), 0);
}

}  // namespace
// Typing the last digit ends the selection, and the possibilities list,
// blank with nothing selected, is painted again; the clock stops only when
// the board is right.
TEST_F(KakuroPlayTest, TypingTheLastDigitDeselectsAndBlanksTheList) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    SetUp();
    Kakuro::State.KeyboardMode = true;
    FillAllBut({{3, 3}});
    PressAt(3 * kCell + 20, 3 * kCell + 20);
    ASSERT_EQ(Kakuro::State.SelectedRow, 3);
    ASSERT_EQ(Kakuro::State.SelectedCol, 3);
    ASSERT_TRUE(Ui().keyVisible);
    const int before = Ui().possRefreshes;
    Type(std::to_string(right ? kSolution[3][3] : kSolution[3][3] % 9 + 1));
    EXPECT_EQ(Kakuro::State.SelectedRow, records::SelectNone);
    EXPECT_FALSE(Ui().keyVisible);
    EXPECT_GT(Ui().possRefreshes, before);
    EXPECT_EQ(Ui().completedShown, right);
    EXPECT_EQ(Ui().timerRunning, !right);
  }
}

}  // namespace kakurotest
