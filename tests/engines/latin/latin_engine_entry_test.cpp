// The Sudoku and Futoshiki engines through their narrow entries: one attempt
// from settings and a random generator gives a puzzle of one solution or
// nothing, and the same seed gives the same puzzle.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/latin/FutoshikiEngine.h"
#include "engines/latin/SudokuEngine.h"
#include "tests/engines/latin/SudokuCounter.h"
#include "tests/support/FirstPuzzle.h"
#include "tools/futoshiki/FutoshikiCounter.h"

namespace {

using testenv::FirstPuzzle;

// The Sudoku map is built once for the whole suite before any test runs. Each test then clears any
// generator left installed in the engines.
class LatinEngineEntry : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SudokuCreate::CreateSudokuMap(); }
  void TearDown() override { engines::SetRnd(nullptr); }
};

TEST_F(LatinEngineEntry, SudokuAttemptsGiveUniquePuzzlesRepeatablyBySeed) {
  for (int difficulty : {0, 1, 2}) {
    SCOPED_TRACE(difficulty);
    const auto s = GeneratorSettings::ForSudoku(difficulty);
    std::vector<Sudoku::Board> boards;
    for (int run = 0; run < 2; ++run) {
      // The generator is rebuilt with the same seed on each run, so both runs see the same draws.
      // The two boards can then be equal only if the attempts depend on nothing but the settings
      // and the generator.
      platform::Random rnd(77);
      auto board = FirstPuzzle([&] { return SudokuCreate::CreateOnce(difficulty, s, false, rnd); });
      ASSERT_TRUE(board.has_value());
      boards.push_back(*board);
    }
    EXPECT_TRUE(boards[0] == boards[1]);
    sudokutest::Digits givens{};
    int count = 0;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c)
        if (boards[0][r][c].Fixed) {
          // The givens are flattened row by row, so square (r, c) lands at index 9r + c, as the
          // brute-force counter reads them.
          givens[std::size_t(9 * r + c)] = boards[0][r][c].Value;
          ++count;
        }
    // A generated puzzle must keep at least the difficulty's MinToFill givens.
    EXPECT_GE(count, s.MinToFill);
    EXPECT_EQ(sudokutest::BruteForce::Count(givens), 1);
  }
}

TEST_F(LatinEngineEntry, FutoshikiAttemptsGiveUniquePuzzlesRepeatablyBySeed) {
  struct Row {
    int n, difficulty;
  };
  for (const Row row : {Row{5, 0}, Row{7, 1}, Row{9, 2}}) {
    SCOPED_TRACE(testing::Message() << row.n << " x " << row.n << " difficulty " << row.difficulty);
    const auto s = GeneratorSettings::ForFutoshiki(row.n, row.difficulty);
    std::vector<Futoshiki::Board> boards;
    for (int run = 0; run < 2; ++run) {
      platform::Random rnd(88);
      auto board =
          FirstPuzzle([&] { return FutoshikiCreate::CreateOnce(row.n, row.difficulty, s, false, rnd); });
      ASSERT_TRUE(board.has_value());
      boards.push_back(*board);
    }
    EXPECT_TRUE(boards[0] == boards[1]);
    futcount::Board b;
    b.n = row.n;
    for (int r = 0; r < row.n; ++r)
      for (int c = 0; c < row.n; ++c) {
        // A fixed square's Solution serves as its given digit here; an open square becomes 0 for
        // the counter.
        b.given[r][c] = boards[0][r][c].Fixed ? boards[0][r][c].Solution : 0;
        b.across[r][c] = boards[0][r][c].AcrossArrow;
        b.down[r][c] = boards[0][r][c].DownArrow;
      }
    // The counter is called without a limit and must report exactly one solution.
    EXPECT_EQ(futcount::Counter::Count(b), 1);
  }
}

}  // namespace
