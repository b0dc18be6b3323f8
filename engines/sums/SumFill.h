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

  // Narrows the candidates further from where they stand, looking first at
  // the groups in `from`: a group with a total keeps only the digits with
  // which it can still be completed, a group without one keeps the digits
  // of its fixed squares out of its other squares, and every group that a
  // change touches is looked at again, until nothing changes. With every
  // total set this ends where Solve does. Returns false when some square is
  // left without a candidate.
  bool Narrow(std::span<const int> totals, std::span<Mask> candidates, std::span<const int> from);

  // The number of candidates beyond one, over all squares: 0 when every
  // square is fixed.
  static int Open(std::span<const Mask> candidates);

  const TSumPuzzle& Puzzle() const { return puzzle_; }
  std::span<const int> GroupsOf(int cell) const;

 private:
  // Looks at the groups queued in queue_[0..tail) and at every group that a
  // change touches, until nothing changes. A group without a total keeps the
  // digits of its fixed squares out of its other squares when `distinct`,
  // else takes no part. False when some square is left without a candidate.
  bool Settle(std::span<const int> totals, std::span<Mask> candidates, int tail, bool distinct);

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

struct TTotalsFill {
  int Choices = 3;  // a group's total is drawn among this many of its best
};

// Totals for the puzzle's groups (their own totals are ignored and left as
// they are) such that TGroupLogic, given them, fixes every square; the
// digits follow from the totals. One group at a time, the one whose squares
// have the fewest candidates left, gets one of the `Choices` totals after
// which the candidates, narrowed from the totals chosen so far, leave the
// fewest open (ties and the draw by engines::Draw). Returns whether every
// square ended fixed; totals[g] is then the total of group g and digits[i]
// the digit of square i.
bool FillByTotals(const TSumPuzzle& puzzle, const TTotalsFill& options, std::vector<int>& totals,
                  std::vector<std::int8_t>& digits);

}  // namespace sums
