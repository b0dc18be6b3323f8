/*
 * Checks the switch between keyboard mode, where a square holds typed text, and mouse mode, where
 * it holds an entry and small marks, and checks the undo ring that records boards. Each conversion
 * test sets up square (4,4), converts it and then compares the result with a table of expected
 * values. The snapshot test records a sequence of changes through MakeUndoRing, which writes its
 * step counters back into t, i, mn and mx. It then undoes to the oldest step and redoes to the
 * newest, comparing entries, marks, texts, mode and selection at each step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "play/shared/Candidates.h"
#include "play/shared/Snapshots.h"
#include "play/sudoku/SudokuBoard.h"

namespace {

using Board = Sudoku::Board;

// Digits 1..9 are cleared first because the conversion loop reuses one square, so marks left by
// the previous case would otherwise remain.
void Marks(Sudoku::TSolveSquare& sq, std::initializer_list<int> digits) {
  for (int d = 1; d <= 9; ++d) sq.Small.Set(d, 0);
  for (int d : digits) sq.Small.Set(d, 1);
}

// Gives the marked digits in ascending order; for example, marks {9,1,4} give "149".
std::string MarkString(const Sudoku::TSolveSquare& sq) {
  return play::TextFromMarks([&](int d) { return sq.Small.Get(d); });
}

// A text of one distinct digit ("5", "55") becomes the entry, with that digit as its only mark. A
// longer text becomes marks in ascending order, and an empty text leaves no mark. A filled square
// keeps its entry. Going back, marks become ascending text, or the entry's digit if the square is
// filled.
TEST(ModeConversionTest, ConversionTable) {
  struct Case {
    int value;                  // -1 empty
    const char* text;           // text before the switch to mouse mode
    std::initializer_list<int> marks;  // marks before the switch to keyboard mode
    int wantValueMouse;
    const char* wantMarksMouse;
    const char* wantTextKeyboard;
  } cases[] = {
      {-1, "5", {}, 5, "5", ""},
      {-1, "25", {2, 5}, -1, "25", "25"},
      {-1, "", {3, 8}, -1, "", "38"},
      {-1, "55", {}, 5, "5", ""},
      {-1, "941", {9, 1, 4}, -1, "149", "149"},
      {-1, "8", {8}, 8, "8", "8"},
      {6, "", {1, 2}, 6, "12", "6"},  // a value is kept; its marks stay
  };
  auto board = std::make_unique<Board>();
  for (const auto& c : cases) {
    auto& sq = (*board)[4][4];
    sq.Value = static_cast<std::int8_t>(c.value);
    sq.ThisText.Set(c.text);
    Marks(sq, c.marks);
    play::ConvertTextsToMarks(*board, 8, 8);
    EXPECT_EQ(sq.Value, c.wantValueMouse) << c.text;
    // The mouse conversion leaves a filled square's marks {1,2} as they were, whatever text the
    // case gave.
    if (c.value >= 0)
      EXPECT_EQ(MarkString(sq), "12");
    else
      EXPECT_EQ(MarkString(sq), c.wantMarksMouse) << c.text;

    sq.Value = static_cast<std::int8_t>(c.value);
    // "77" is stale text that the keyboard conversion must overwrite in every case, including the
    // one with no marks, which ends with "".
    sq.ThisText.Set("77");
    Marks(sq, c.marks);
    play::ConvertMarksToTexts(*board, 8, 8);
    EXPECT_EQ(sq.ThisText.Get(), c.wantTextKeyboard) << c.text;
    EXPECT_EQ(sq.Value, c.value) << "the switch to keyboard mode never fills";
  }
}

TEST(ModeConversionTest, OnlyTheGridInUseIsConverted) {
  auto board = std::make_unique<Board>();
  for (auto& row : *board)
    for (auto& sq : row) {
      sq.Value = -1;
      sq.ThisText.Set("3");
    }
  // The two numbers are the last row and column converted, so 4,4 covers rows and columns 0..4.
  // Square (4,4) turns "3" into the entry 3, while (5,0) and (0,5) stay empty.
  play::ConvertTextsToMarks(*board, 4, 4);
  EXPECT_EQ((*board)[4][4].Value, 3);
  EXPECT_EQ((*board)[5][0].Value, -1);
  EXPECT_EQ((*board)[0][5].Value, -1);
}

TEST(SnapshotsTest, RecordComparesByModeAndRestoresEverything) {
  auto board = std::make_unique<Board>();
  auto slots = std::make_unique<records::SlotArray<Sudoku::SaveBoard, Preferences::SaveSlots>>();
  auto infos = std::make_unique<records::SlotArray<Preferences::TSaveInfo, Preferences::SaveSlots>>();
  std::int32_t t = 0, i = 0, mn = 0, mx = 0;
  auto ring = play::MakeUndoRing(play::UndoIndexes{t, i, mn, mx}, *slots, *infos, 8, 8);
  for (auto& row : *board)
    for (auto& sq : row) sq.Value = -1;
  // After Clear, every slot reads as cleared, with entries of -1 and no selected row, including
  // slot 1000, which nothing has written.
  ring.Clear();
  EXPECT_EQ((*slots)[0][3][3].Value, -1);
  EXPECT_EQ((*infos)[1000].SelectedRow, -1);
  // Record returns whether it stored a new step. The four true results below leave t at 4.
  EXPECT_TRUE(ring.Record(*board, false, -1, -1));
  EXPECT_FALSE(ring.Record(*board, false, 2, 3)) << "the selection alone records nothing";

  // Mouse mode looks at entries and marks, not texts.
  (*board)[0][0].ThisText.Set("12");
  EXPECT_FALSE(ring.Record(*board, false, 0, 0));
  (*board)[0][0].Small.Set(7, 1);
  EXPECT_TRUE(ring.Record(*board, false, 0, 0));
  // Keyboard mode looks at texts only, and at the mode.
  EXPECT_TRUE(ring.Record(*board, true, 0, 0)) << "a mode switch alone is a step";
  (*board)[1][1].Value = 4;
  EXPECT_FALSE(ring.Record(*board, true, 1, 1));
  (*board)[1][1].ThisText.Set("4");
  EXPECT_TRUE(ring.Record(*board, true, 1, 1));
  EXPECT_EQ(t, 4);

  Preferences::TSaveInfo info;
  // Step(true) is Undo. It restores the previous step's board and puts that step's mode and
  // selection into info. Texts come back too, even though mouse mode ignored them when comparing.
  ASSERT_TRUE(ring.Step(true, *board, info));
  EXPECT_TRUE(info.KeyboardMode);
  EXPECT_EQ(info.SelectedRow, 0);
  EXPECT_EQ((*board)[1][1].Value, -1);
  EXPECT_EQ((*board)[1][1].ThisText.Get(), "");
  ASSERT_TRUE(ring.Step(true, *board, info));
  EXPECT_FALSE(info.KeyboardMode);
  EXPECT_EQ((*board)[0][0].Small.Get(7), 1);
  EXPECT_EQ((*board)[0][0].ThisText.Get(), "12");
  ASSERT_TRUE(ring.Step(true, *board, info));
  EXPECT_EQ((*board)[0][0].Small.Get(7), 0);
  EXPECT_EQ((*board)[0][0].ThisText.Get(), "");
  EXPECT_FALSE(ring.Step(true, *board, info)) << "Undo at the oldest step";
  // Three Redos walk from step 1 back to step 4, whose (1,1) holds the entry 4.
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(ring.Step(false, *board, info));
  EXPECT_EQ((*board)[1][1].Value, 4);
  EXPECT_FALSE(ring.Step(false, *board, info)) << "Redo at the newest step";
}

}  // namespace
