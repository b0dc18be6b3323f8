// The generator's quick singles board and its search for a second solution,
// checked against the tests' own rater and brute-force counter.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engines/latin/SudokuCounter.h"
#include "engines/latin/SudokuRater.h"
#include "engines/latin/detail/SudokuSingles.h"

using sudokutest::BruteForce;
using sudokutest::Digits;
using SudokuCreate::detail::AnotherSolution;
using SudokuCreate::detail::Bits;
using SudokuCreate::detail::Singles;

namespace {

bool LoadBoard(Singles& board, const Digits& givens) {
  int sol[81];
  bool given[81];
  for (int s = 0; s < 81; ++s) {
    sol[s] = givens[s];
    given[s] = givens[s] != 0;
  }
  return board.Load(sol, given);
}

// Every fixed square of the board holds the grid's digit.
void ExpectFixedAsIn(const Singles& board, const Digits& grid) {
  for (int s = 0; s < 81; ++s) {
    if (!board.Open(s)) {
      EXPECT_EQ(board.Mask(s), 1u << grid[s]) << "square " << s;
    }
  }
}

}  // namespace

// Boards cut from random grids: thinned as far as the solution stays unique,
// then given a few squares back. Singles finish exactly the boards the
// rater's singles finish, fixing only the grid's digits; a watched run stops
// early only once the watched squares are fixed. Taking squares out again,
// the search finds a second solution exactly when the counter finds one, and
// a short budget gives up rather than answer wrongly.
TEST(SudokuSingles, AgreesWithTheIndependentRaterAndCounter) {
  std::mt19937 rng(31337);
  int finished = 0, stuck = 0, several = 0, unique = 0, gaveUp = 0;
  for (int n = 0; n < 40; ++n) {
    const Digits grid = BruteForce::RandomGrid(rng);
    const std::vector<int> order = BruteForce::Shuffled(rng);
    const Digits board = BruteForce::Thinned(grid, order, int(rng() % 8));

    Singles full;
    ASSERT_TRUE(LoadBoard(full, board));
    ASSERT_TRUE(full.Run());
    ExpectFixedAsIn(full, grid);
    EXPECT_EQ(full.Solved(), sudokutest::Rater::Finishes(board, false));
    (full.Solved() ? finished : stuck) += 1;

    // Take out one to three givens.
    std::vector<int> givens;
    for (int s = 0; s < 81; ++s) {
      if (board[s]) givens.push_back(s);
    }
    std::shuffle(givens.begin(), givens.end(), rng);
    Digits thinner = board;
    Bits taken = 0;
    for (int i = 0, k = 1 + int(rng() % 3); i < k; ++i) {
      thinner[givens[i]] = 0;
      taken |= Bits(1) << givens[i];
    }
    int sol[81];
    for (int s = 0; s < 81; ++s) sol[s] = grid[s];

    Singles watched;
    ASSERT_TRUE(LoadBoard(watched, thinner));
    ASSERT_TRUE(watched.Run(taken));
    ExpectFixedAsIn(watched, grid);
    const bool early = watched.AllFixed(taken);
    if (sudokutest::Rater::Finishes(thinner, false)) {
      EXPECT_TRUE(early);
    }
    ASSERT_TRUE(watched.Run());
    if (!early) {
      EXPECT_FALSE(watched.Solved());
    }

    const bool second = BruteForce::Count(thinner) > 1;
    int budget = 1 << 20;
    EXPECT_EQ(AnotherSolution(watched, sol, taken, budget), second ? 1 : 0) << "board " << n;
    (second ? several : unique) += 1;
    int small = 2;
    const int quick = AnotherSolution(watched, sol, taken, small);
    EXPECT_TRUE(quick == -1 || quick == (second ? 1 : 0));
    gaveUp += quick == -1 ? 1 : 0;
  }
  // The corpus holds every kind.
  EXPECT_GT(finished, 3);
  EXPECT_GT(stuck, 3);
  EXPECT_GT(several, 3);
  EXPECT_GT(unique, 3);
  EXPECT_GT(gaveUp, 0);
}

TEST(SudokuSingles, RefusesClashingGivensAndDigitsThatAreGone) {
  Digits clash{};
  clash[0] = 5;
  clash[8] = 5;  // the same row
  Singles board;
  EXPECT_FALSE(LoadBoard(board, clash));

  Digits one{};
  one[0] = 5;
  ASSERT_TRUE(LoadBoard(board, one));
  EXPECT_EQ(board.Mask(1), 0x3FEu & ~(1u << 5));
  EXPECT_FALSE(board.Place(1, 5)) << "5 is gone from the row";
  EXPECT_FALSE(board.Place(0, 5)) << "the square is fixed already";
  EXPECT_EQ(board.Mask(40), 0x3FEu);
  EXPECT_TRUE(board.Place(40, 5));
  EXPECT_FALSE(board.Open(40));
  EXPECT_EQ(board.Mask(40), 1u << 5);
  EXPECT_EQ(board.Mask(44), 0x3FEu & ~(1u << 5)) << "a peer of the new 5";
}
