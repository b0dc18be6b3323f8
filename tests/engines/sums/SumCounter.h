#pragma once
// An independent counter for sum puzzles (Kakuro runs, Hexagon rings): plain
// backtracking over the white squares in the order given, each group of
// squares holding distinct digits that add up to its total.
#include <cstddef>
#include <vector>

namespace sumtest {

// The squares of one run or ring (as the caller numbers them) and their total.
struct SumGroup {
  int total;
  std::vector<int> cells;
};

// Counts the fillings of whites[next..] that meet every group, up to `limit`;
// digit[cell] holds the digits placed so far (0: open).
inline int CountFillings(const std::vector<SumGroup>& groups, const std::vector<int>& whites,
                         std::vector<int>& digit, std::size_t next, int limit) {
  if (next == whites.size()) return 1;
  int total = 0;
  const int cell = whites[next];
  for (int d = 1; d <= 9 && total < limit; ++d) {
    digit[cell] = d;
    bool ok = true;
    for (const SumGroup& g : groups) {
      bool mine = false, complete = true;
      int sum = 0;
      unsigned used = 0;
      for (int x : g.cells) {
        mine |= x == cell;
        if (!digit[x]) {
          complete = false;
          continue;
        }
        if (used & (1u << digit[x])) ok = false;
        used |= 1u << digit[x];
        sum += digit[x];
      }
      if (!mine) continue;
      if (sum > g.total || (complete && sum != g.total)) ok = false;
      if (!ok) break;
    }
    if (ok) total += CountFillings(groups, whites, digit, next + 1, limit - total);
    digit[cell] = 0;
  }
  return total;
}

}  // namespace sumtest
