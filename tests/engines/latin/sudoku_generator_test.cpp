// The Sudoku generator, driven as the creation worker drives it and checked
// with an independent brute-force solver.
#include <gtest/gtest.h>

#include "engines/EngineHooks.h"
#include "engines/latin/SudokuCounter.h"
#include "engines/latin/detail/SudokuSteps.h"
#include "engines/latin/SudokuRater.h"

using sudokutest::BruteForce;
using sudokutest::Digits;
using namespace SudokuCreate;

namespace {

constexpr int kMinToFill[3] = {32, 26, 22};

struct Made {
  Digits givens{};
  Digits solution{};
  int attempts = 0;
};

// The create worker's loop without its library fallback: the work grid and
// the play grid are made once and reused by every attempt; a Hard job
// relaxes MinToFill to 23 after 20 attempts. Every candidate the generator
// offers must be accepted.
Made MakeAsWorker(int difficulty) {
  TInputs in{kMinToFill[difficulty]};
  TCreateGrid work;
  Sudoku::Board play;
  Made made;
  while (true) {
    if (difficulty == 2 && made.attempts > 20) in.MinToFill = 23;
    ++made.attempts;
    if (!CreateSudoku(difficulty, in, work)) continue;
    for (int s = 0; s < 81; ++s)
      made.givens[s] = work[s / 9][s % 9].Fixed ? work[s / 9][s % 9].Value : 0;
    EXPECT_TRUE(SolveSudoku(difficulty, work, play))
        << "the generator offered a candidate its level refuses";
    for (int s = 0; s < 81; ++s) made.solution[s] = play[s / 9][s % 9].Solution;
    return made;
  }
}

bool SolvesAt(const Digits& givens, int level) {
  TCreateGrid g;
  for (int s = 0; s < 81; ++s) {
    g[s / 9][s % 9].Fixed = givens[s] != 0;
    g[s / 9][s % 9].Value = givens[s];
  }
  return SolvesAtLevel(g, level);
}

}  // namespace

TEST(SudokuGenerator, EveryDifficultyGivesUniqueLogicalPuzzlesOfRealDifficulty) {
  platform::Random rnd(777);
  const engines::UseRnd useRnd(rnd);
  constexpr int kPerDifficulty = 10;
  double meanGivens[3] = {};
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    int real = 0, raterBelow = 0;
    for (int n = 0; n < kPerDifficulty; ++n) {
      const Made m = MakeAsWorker(difficulty);
      int givens = 0;
      for (int s = 0; s < 81; ++s) {
        if (m.givens[s] == 0) continue;
        ++givens;
        EXPECT_EQ(m.givens[s], m.solution[s]) << "a given disagrees with the solution";
      }
      EXPECT_GE(givens, kMinToFill[difficulty]);
      EXPECT_TRUE(BruteForce::IsValidSolution(m.solution));
      const auto solutions = BruteForce::Solutions(m.givens, 2);
      ASSERT_EQ(solutions.size(), 1u) << "difficulty " << difficulty;
      EXPECT_EQ(solutions[0], m.solution);
      // Real difficulty: the level below cannot finish it.
      if (difficulty == 0 || !SolvesAt(m.givens, difficulty == 1 ? 1 : 3)) ++real;
      // The same seen from outside: the independent rater's singles finish
      // every Easy puzzle and no Medium one; with the middle techniques it
      // finishes no Hard one.
      if (difficulty == 0) {
        EXPECT_TRUE(sudokutest::Rater::Finishes(m.givens, false));
      } else if (sudokutest::Rater::Finishes(m.givens, difficulty == 2)) {
        ++raterBelow;
      }
      meanGivens[difficulty] += givens / double(kPerDifficulty);
    }
    EXPECT_GE(real, 9) << "difficulty " << difficulty;
    EXPECT_LE(raterBelow, 1) << "difficulty " << difficulty;
  }
  EXPECT_GT(meanGivens[0], meanGivens[1]);
  EXPECT_GT(meanGivens[1], meanGivens[2]);
}

TEST(SudokuGenerator, WritesEverySquareOverAnyOldCandidate) {
  platform::Random rnd(4);
  const engines::UseRnd useRnd(rnd);
  TCreateGrid g;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      g[r][c].Fixed = true;
      g[r][c].Value = 99;
    }
  }
  ASSERT_TRUE(CreateSudoku(0, {32}, g));
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (g[r][c].Fixed) {
        EXPECT_GE(g[r][c].Value, 1);
        EXPECT_LE(g[r][c].Value, 9);
      } else {
        EXPECT_EQ(g[r][c].Value, 0);
      }
    }
  }
}
