#pragma once
// A small Sudoku board for the generator's many quick trials: candidates as
// bit boards, one per digit and band (three rows of nine squares, bit
// 9 x (row % 3) + column), and only the two rules every level starts with,
// naked and hidden singles. Copying a board is cheap, so it also serves the
// search for a second solution.
#include <cstdint>

#include "engines/latin/detail/SudokuGeometry.h"

namespace SudokuCreate::detail {

class Singles {
 public:
  // The board of the givens: sol[s] at every square s with given[s].
  // False when two givens clash.
  bool Load(const int* sol, const bool* given);

  // Fixes open square s to digit d (1..9) and strikes d from its peers.
  // False when d is no longer a candidate of s.
  bool Place(int s, int d);

  // Naked and hidden singles until neither finds anything, or until every
  // square of watch is fixed. False when the board shows it has no
  // solution.
  bool Run(Bits watch = 0);

  bool Open(int s) const { return (open_[s / 27] >> (s % 27)) & 1u; }
  bool Solved() const { return (open_[0] | open_[1] | open_[2]) == 0; }
  bool AllFixed(Bits squares) const;
  // An open square with the fewest candidates (two, when one has two); -1
  // when none is open.
  int FewestCandidates() const;
  // The candidates of square s (bit d for digit d); the digit of a fixed
  // square.
  unsigned Mask(int s) const;

 private:
  bool NakedSingles(bool* progress);
  bool HiddenSingles(bool* progress);

  std::uint32_t cand_[9][3];  // digit d + 1: squares that may hold it (its own fixed squares included)
  std::uint32_t open_[3];     // squares not fixed
  std::uint32_t seen_[9][3];  // cand_ when hidden singles last looked at the digit
};

// Looks for a solution of the board other than sol. The board is a
// candidate whose only solution was sol until the squares of `taken` were
// taken out, run by singles (so every fixed square holds sol's digit);
// another solution differs from sol in a taken square. Every board it runs
// counts against budget. Returns 1 when it found one, 0 when there is none,
// -1 when the budget ran out first.
int AnotherSolution(const Singles& board, const int* sol, Bits taken, int& budget);

}  // namespace SudokuCreate::detail
