#pragma once
// Filling a sum puzzle (Kakuro runs, Hexagon rings) with digits: the search
// for digits distinct within every group, the group logic that works out
// what the totals alone decide, and the filling that changes digits until
// that logic fixes every square, so that the puzzle has one solution.
//
// A puzzle here is only squares 0..Cells-1 and groups of them; the engines
// translate their grids to it and the digits back.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engines/sums/SumRules.h"

namespace sums {

struct TGroup {
  std::vector<int> Cells;  // the squares of the group, distinct
  int Total = 0;           // the sum of its digits; 0 while not set
};

struct TSumPuzzle {
  int Cells = 0;
  std::vector<TGroup> Groups;
};

// Digits for every square, each from its candidate mask, distinct within
// every group and adding up to the group's total where one is set. The
// digits are tried in random order (engines::Draw); with preferEnds, mostly
// the smallest or largest free digit first, which makes totals that few sets
// of digits reach. Gives up after `budget` steps of the search. Returns
// whether digits were found; digits[i] is the digit of square i.
bool FillDistinct(const TSumPuzzle& puzzle, std::span<const Mask> candidates, std::span<std::int8_t> digits,
                  bool preferEnds, long budget);

// What the totals alone decide: every square starts with every digit, and
// each group keeps only the digits with which it can still be completed
// (distinct digits of the squares' own candidates adding up to its total),
// until nothing changes. Groups without a total take no part.
class TGroupLogic {
 public:
  explicit TGroupLogic(const TSumPuzzle& puzzle);

  // Works out the candidates from the totals (totals[g] for group g).
  // Returns false when some square is left without a candidate.
  bool Solve(std::span<const int> totals, std::span<Mask> candidates);

  // The number of candidates beyond one, over all squares: 0 when every
  // square is fixed.
  static int Open(std::span<const Mask> candidates);

  const TSumPuzzle& Puzzle() const { return puzzle_; }
  std::span<const int> GroupsOf(int cell) const;

 private:
  // SupportedDigits for one group, remembered: a solve repeats most of the
  // steps of the one before.
  bool Supported(int total, int n, const std::array<Mask, 9>& own, std::array<Mask, 9>& kept);

  struct TMemo {
    bool used = false;
    bool ok = false;
    int total = 0;
    int n = 0;
    std::array<Mask, 9> own{}, kept{};
  };

  const TSumPuzzle& puzzle_;
  std::vector<int> groupStart_, groupOf_;  // the groups of each square
  std::vector<int> queue_;
  std::vector<char> queued_;
  std::vector<TMemo> memo_;
};

struct TUniqueFill {
  int Fills = 4;          // fresh fillings tried
  int Changes = 400;      // single-square changes tried on each filling
  bool PreferEnds = true;  // see FillDistinct
};

// Digits for the puzzle's groups (their totals are ignored and left as
// they are) such that TGroupLogic, given the sums as totals, fixes every
// square to them. Tries fresh fillings, each followed by changes of single
// squares, kept while logic leaves no more open than before. Returns whether
// it succeeded; digits[i] is the digit of square i.
bool FillUnique(const TSumPuzzle& puzzle, const TUniqueFill& options, std::vector<std::int8_t>& digits);

}  // namespace sums
