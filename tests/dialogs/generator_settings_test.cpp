// The generator settings by kind, difficulty and size, with their relaxed
// values, and the two progress formulas of the creation jobs.
#include <gtest/gtest.h>

#include <array>

#include "DialogTestSupport.h"
#include "dialogs/GeneratorSettings.h"
#include "engines/latin/FutoshikiCreate.h"
#include "engines/latin/SudokuCreate.h"

using namespace GeneratorSettings;

// Each row gives a difficulty index and what ForSudoku must return for it; a relaxed value below
// zero means the relaxed apply at the end of the loop must leave MinToFill as it was.
TEST(GeneratorSettings, SudokuRows) {
  struct Row {
    int diff, minToFill, relaxed, half, full, discard;
    bool canned;
  };
  const Row rows[] = {
      {0, 32, -1, 50, 100, -1, true},
      {1, 26, -1, 10, 20, 10, false},
      {2, 22, 23, 20, 40, -1, true},
      {7, 22, 23, 20, 40, -1, true},  // any other value reads as Hard
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.diff);
    // ForSudoku only builds a value. ApplySudoku then writes MinToFill into SudokuCreate's static,
    // so each row's apply overwrites the previous row's value and the checks after it see only the
    // current row.
    const TSudokuSettings s = ForSudoku(r.diff);
    EXPECT_EQ(s.MinToFill, r.minToFill);
    EXPECT_EQ(s.RelaxedMinToFill, r.relaxed);
    // TThresholds is braced in the order half, full, discard, canned, which is also the order of
    // those fields in Row.
    EXPECT_EQ(s.Tries, (TThresholds{r.half, r.full, r.discard, r.canned}));
    ApplySudoku(s);
    EXPECT_EQ(SudokuCreate::MinToFill, r.minToFill);
    // Passing true asks for the relaxed value. For difficulty 2, MinToFill goes from 22 to 23; for
    // difficulties 0 and 1 the relaxed value is -1, so MinToFill stays 32 or 26.
    ApplySudoku(s, true);
    EXPECT_EQ(SudokuCreate::MinToFill, r.relaxed < 0 ? r.minToFill : r.relaxed);
  }
}

TEST(GeneratorSettings, FutoshikiRows) {
  struct Row {
    int n, diff, discard, half, full, maxPoss, arrow, minFill, maxFill, relaxed;
    bool canned;
  };
  // Only the difficulty-2 rows carry a relaxed MaxToFill, one above their own: 8 to 9, 26 to 27
  // and 58 to 59.
  const Row rows[] = {
      {5, 0, 20, 50, 100, 1, 4, 15, 20, -1, false},  {5, 1, 20, 50, 100, 2, 5, 8, 12, -1, false},
      {5, 2, -1, 200, 400, 3, 6, 3, 8, 9, true},     {7, 0, -1, 40, 80, 1, 3, 35, 50, -1, true},
      {7, 1, 20, 40, 80, 3, 6, 25, 35, -1, false},   {7, 2, -1, 50, 100, 5, 6, 15, 26, 27, true},
      {9, 0, -1, 30, 60, 2, 2, 45, 90, -1, true},    {9, 1, 2, 30, 60, 3, 4, 40, 70, -1, false},
      {9, 2, -1, 15, 30, 5, 5, 30, 58, 59, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.n << "x" << r.n << " difficulty " << r.diff);
    const TFutoshikiSettings s = ForFutoshiki(r.n, r.diff);
    EXPECT_EQ(s.N, r.n);
    EXPECT_EQ(s.Tries, (TThresholds{r.half, r.full, r.discard, r.canned}));
    EXPECT_EQ(s.MaxPoss, r.maxPoss);
    EXPECT_EQ(s.ArrowToNumber, r.arrow);
    EXPECT_EQ(s.MinToFill, r.minFill);
    EXPECT_EQ(s.MaxToFill, r.maxFill);
    EXPECT_EQ(s.RelaxedMaxToFill, r.relaxed);
    // ApplyFutoshiki copies MaxPoss, ArrowToNumber, MinToFill and MaxToFill into FutoshikiCreate's
    // statics; N and Tries are checked only on the settings value.
    ApplyFutoshiki(s);
    EXPECT_EQ(FutoshikiCreate::MaxPoss, r.maxPoss);
    EXPECT_EQ(FutoshikiCreate::ArrowToNumber, r.arrow);
    EXPECT_EQ(FutoshikiCreate::MinToFill, r.minFill);
    EXPECT_EQ(FutoshikiCreate::MaxToFill, r.maxFill);
    // A row without a relaxed value keeps its own.
    ApplyFutoshiki(s, true);
    EXPECT_EQ(FutoshikiCreate::MaxToFill, r.relaxed < 0 ? r.maxFill : r.relaxed);
  }
}

TEST(GeneratorSettings, KakuroRows) {
  struct Row {
    int lastCol, diff, lastRow, boardCol, minBlack, maxBlack, half, full;
    bool symmetric;
  };
  // The first column is the size the dialog passes. The board's LastRow is smaller for 11 and 13
  // (9 and 11), while LastCol keeps the passed size. Only the 7 rows are not symmetric.
  const Row rows[] = {
      {7, 0, 7, 7, 19, 23, 20, 50, false},      {7, 1, 7, 7, 16, 20, 20, 100, false},
      {7, 2, 7, 7, 9, 12, 10, 50, false},       {9, 0, 9, 9, 29, 34, 50, 200, true},
      {9, 1, 9, 9, 25, 30, 20, 100, true},      {9, 2, 9, 9, 16, 21, 20, 100, true},
      {11, 0, 9, 11, 40, 46, 100, 500, true},   {11, 1, 9, 11, 34, 40, 30, 100, true},
      {11, 2, 9, 11, 22, 27, 30, 100, true},    {13, 0, 11, 13, 58, 65, 100, 300, true},
      {13, 1, 11, 13, 45, 52, 30, 100, true},   {13, 2, 11, 13, 35, 40, 30, 200, true},
      {12, 5, 11, 13, 35, 40, 30, 200, true},  // other size and difficulty: 12 x 14 Hard
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "lastCol " << r.lastCol << " difficulty " << r.diff);
    const TKakuroSettings s = ForKakuro(r.lastCol, r.diff);
    EXPECT_EQ(s.LastRow, r.lastRow);
    EXPECT_EQ(s.LastCol, r.boardCol);
    EXPECT_EQ(s.Symmetric, r.symmetric);
    EXPECT_EQ(s.MinBlack, r.minBlack);
    EXPECT_EQ(s.MaxBlack, r.maxBlack);
    // In every Kakuro row, discard is -1 and canned is false.
    EXPECT_EQ(s.Tries, (TThresholds{r.half, r.full, -1, false}));
  }
  using A = std::array<std::int32_t, 10>;
  // Each Checks array holds ten counts. The relaxed arrays raise the count at index 1 to 9 and
  // have no zero after index 0; easy has no relaxed array at all.
  const A easy{0, 4, 2, 1, 1, 0, 0, 0, 0, 0}, medium{0, 6, 4, 2, 2, 1, 1, 0, 0, 0},
      hard{0, 7, 5, 3, 2, 2, 1, 1, 0, 0}, mediumRelaxed{0, 9, 3, 2, 1, 1, 1, 1, 1, 1},
      hardRelaxed{0, 9, 5, 3, 2, 2, 1, 1, 1, 1};
  // The checks depend on difficulty only, so the same arrays are expected at all four sizes.
  for (int lastCol : {7, 9, 11, 13}) {
    EXPECT_EQ(ForKakuro(lastCol, 0).Checks, easy);
    EXPECT_FALSE(ForKakuro(lastCol, 0).HasRelaxedChecks);
    EXPECT_EQ(ForKakuro(lastCol, 1).Checks, medium);
    EXPECT_EQ(ForKakuro(lastCol, 1).RelaxedChecks, mediumRelaxed);
    EXPECT_EQ(ForKakuro(lastCol, 2).Checks, hard);
    EXPECT_EQ(ForKakuro(lastCol, 2).RelaxedChecks, hardRelaxed);
  }
}

TEST(GeneratorSettings, HexagonRows) {
  struct Row {
    int lastRow, diff, engineRow, engineCol, row, col, minSeq, maxSeq, half, full;
  };
  // The engine grid is two larger than the board each way: 11 x 11 for a 9 x 9 board, 13 x 15 for
  // an 11 x 13 one. The sequence bounds rise with difficulty (2-3, 3-4, 5-6) and are the same at
  // both sizes.
  const Row rows[] = {
      {9, 0, 11, 11, 9, 9, 2, 3, 10, 20},    {9, 1, 11, 11, 9, 9, 3, 4, 15, 30},
      {9, 2, 11, 11, 9, 9, 5, 6, 5, 10},     {11, 0, 13, 15, 11, 13, 2, 3, 15, 30},
      {11, 1, 13, 15, 11, 13, 3, 4, 10, 20}, {11, 2, 13, 15, 11, 13, 5, 6, 5, 15},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "lastRow " << r.lastRow << " difficulty " << r.diff);
    const THexagonSettings s = ForHexagon(r.lastRow, r.diff);
    EXPECT_EQ(s.EngineLastRow, r.engineRow);
    EXPECT_EQ(s.EngineLastCol, r.engineCol);
    EXPECT_EQ(s.LastRow, r.row);
    EXPECT_EQ(s.LastCol, r.col);
    EXPECT_EQ(s.MinSeqNr, r.minSeq);
    EXPECT_EQ(s.MaxSeqNr, r.maxSeq);
    EXPECT_EQ(s.Tries, (TThresholds{r.half, r.full, -1, false}));
  }
}

// The single job's two slopes through half the bar, held at the maximum.
TEST(GeneratorSettings, SingleJobProgress) {
  struct Case {
    int half, full;
    std::vector<std::pair<int, int>> triesToValue;
  };
  // The expected values follow two truncated slopes. Up to half, the value is tries * (full / 2) /
  // half: 4 of 20 gives 100 / 20 = 5. Past half, it is full / 2 + (tries - half) * (full / 2) /
  // (full - half): 21 gives 25 + 25 / 30, still 25. With half 5 and full 15, tries 6 gives 7.5 +
  // 0.75, so 8.
  const Case cases[] = {
      // Kakuro 8 x 8 Easy.
      {20, 50, {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 6}, {20, 25}, {21, 25}, {49, 49}, {50, 50}, {51, 50}}},
      // Hexagon 11 x 13 Hard: 15 / 2 is 7.5.
      {5, 15, {{1, 1}, {2, 3}, {3, 4}, {4, 6}, {5, 7}, {6, 8}, {7, 9}, {15, 15}, {400, 15}}},
      // Sudoku Easy: equal to Tries up to the maximum.
      {50, 100, {{0, 0}, {10, 10}, {50, 50}, {99, 99}, {100, 100}, {101, 100}}},
  };
  for (const Case& c : cases)
    for (auto [tries, value] : c.triesToValue)
      EXPECT_EQ(SingleProgress(tries, c.half, c.full), value) << c.half << "/" << c.full << " after " << tries;
}

// The expected values fit (puzzle - 1) * share + tries, capped at the maximum. Puzzle 3 after 20
// tries gives 2 * 20 + 20 = 60; puzzle 6 after 130 gives 500 + 130 = 630, held at 600.
TEST(GeneratorSettings, MultiJobProgress) {
  // Sudoku Medium on two pages: 12 puzzles of 20.
  EXPECT_EQ(MultiProgress(3, 0, 20, 240), 40);
  EXPECT_EQ(MultiProgress(3, 20, 20, 240), 60);
  // A puzzle that overruns its share reaches into the next one's.
  EXPECT_EQ(MultiProgress(2, 130, 100, 600), 230);
  // Held at the maximum on the last puzzle.
  EXPECT_EQ(MultiProgress(6, 130, 100, 600), 600);
}

// The independent counters the dialog tests use tell one solution from many.

TEST(SolutionCounters, TellOneSolutionFromMany) {
  // Only Fixed cells are copied into g, with 0 for an empty cell, since CountSudoku takes a plain
  // 9 x 9 of ints.
  SudokuCreate::TCreateGrid grid;
  dlgtest::EasySudoku(grid, 6);
  int g[9][9];
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) g[r][c] = grid[r][c].Fixed ? grid[r][c].Value : 0;
  EXPECT_EQ(dlgtest::CountSudoku(g), 1);
  // With a whole band empty its rows can be swapped.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 9; ++c) g[r][c] = 0;
  EXPECT_EQ(dlgtest::CountSudoku(g), 2);

  Futoshiki::Board b;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      b[r][c].Fixed = true;
      b[r][c].Solution = static_cast<std::int8_t>(dlgtest::LatinDigit(r, c, 5));
    }
  EXPECT_EQ(dlgtest::CountFutoshikiBoard(b, 5), 1);
  // With nothing fixed and no sign, there are far more than two 5 x 5 Latin squares, yet 2 is
  // expected. The count is therefore expected to stop at two, which is enough to tell one solution
  // from many.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) b[r][c].Fixed = false;
  EXPECT_EQ(dlgtest::CountFutoshikiBoard(b, 5), 2);
  // A 2 x 2 Futoshiki is fixed by one sign; a sign against the only
  // solution leaves none.
  Futoshiki::Board two;
  two[0][0].Fixed = true;
  two[0][0].Solution = 1;
  EXPECT_EQ(dlgtest::CountFutoshikiBoard(two, 2), 1);
  two[0][0].AcrossArrow = 1;  // 1 greater than its right neighbour
  EXPECT_EQ(dlgtest::CountFutoshikiBoard(two, 2), 0);
  // With the 1 unfixed, only the sign is left: the top-left cell must be the greater, 2, and that
  // fixes the whole square again.
  two[0][0].Fixed = false;
  EXPECT_EQ(dlgtest::CountFutoshikiBoard(two, 2), 1);
}
