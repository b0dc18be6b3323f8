// The two progress formulas of the creation jobs, and the independent
// solution counters the dialog tests use.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "dialogs/JobProgress.h"
#include "engines/latin/FutoshikiEngine.h"
#include "engines/latin/SudokuEngine.h"

using namespace GeneratorSettings;

// The single job's two slopes through half the bar, held at the maximum.
TEST(GeneratorSettings, SingleJobProgress) {
  struct Case {
    int half, full;
    std::vector<std::pair<int, int>> triesToValue;
  };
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
  two[0][0].Fixed = false;
  EXPECT_EQ(dlgtest::CountFutoshikiBoard(two, 2), 1);
}
