#pragma once
// An independent solution counter for Hexagon play boards: it reads the sums
// off the board by the lattice rule alone (a sum hexagon's ring is the white
// hexagons among (r-1, c-1), (r-1, c), (r-1, c+1), (r, c+1), (r+1, c) and
// (r, c-1)), then counts the fillings by backtracking, always on the white
// hexagon with the fewest digits left, cutting a branch as soon as a ring can
// no longer reach its total with distinct digits. It shares nothing with the
// engine.
#include <algorithm>
#include <bit>
#include <vector>

#include "records/HexagonRecords.h"

namespace hextest {

struct Ring {
  int total = 0;
  std::vector<int> cells;  // indexes into Counter::whites
};

class Counter {
 public:
  // The board's rows 1..lastRow and columns 1..lastCol.
  Counter(const Hexagon::Board& board, int lastRow, int lastCol) {
    std::vector<std::vector<int>> index(lastRow + 2, std::vector<int>(lastCol + 2, -1));
    for (int r = 1; r <= lastRow; ++r)
      for (int c = 1; c <= lastCol; ++c)
        if (board[r][c].Colour == Hexagon::ColourWhite) {
          index[r][c] = static_cast<int>(whites.size());
          whites.push_back({r, c});
        }
    ringsOf.assign(whites.size(), {});
    const int dr[6] = {-1, -1, -1, 0, 1, 0};
    const int dc[6] = {-1, 0, 1, 1, 0, -1};
    for (int r = 1; r <= lastRow; ++r)
      for (int c = 1; c <= lastCol; ++c) {
        if (board[r][c].Colour != Hexagon::ColourBlack) continue;
        Ring ring;
        ring.total = board[r][c].Number;
        for (int k = 0; k < 6; ++k) {
          const int rr = r + dr[k], cc = c + dc[k];
          if (rr < 1 || cc < 1 || rr > lastRow || cc > lastCol || index[rr][cc] < 0) continue;
          ring.cells.push_back(index[rr][cc]);
          ringsOf[index[rr][cc]].push_back(static_cast<int>(rings.size()));
        }
        sizes.push_back(board[r][c].SeqNr);
        sums.push_back({r, c});
        rings.push_back(ring);
      }
  }

  // The number of fillings, counting no further than limit; the last one
  // found is left in `found` (digit of each white, in `whites` order).
  long Count(long limit = 2) {
    limit_ = limit;
    count_ = 0;
    digit_.assign(whites.size(), 0);
    if (AnyRingHopeless()) return 0;
    Go();
    return count_;
  }

  struct Place {
    int r, c;
  };
  std::vector<Place> whites;
  std::vector<std::vector<int>> ringsOf;  // the rings each white lies in
  std::vector<Ring> rings;
  std::vector<int> sizes;    // the SeqNr the board states for each ring
  std::vector<Place> sums;   // where each ring's sum hexagon stands
  std::vector<int> found;

 private:
  // The digits white w can still take: none used in its rings, each leaving
  // every ring a reachable rest.
  unsigned Options(int w) const {
    unsigned options = 0x3FE;
    for (int g : ringsOf[w]) {
      unsigned used = 0;
      int sum = 0, open = 0;
      for (int x : rings[g].cells) {
        if (digit_[x]) {
          used |= 1u << digit_[x];
          sum += digit_[x];
        } else {
          ++open;
        }
      }
      options &= ~used;
      for (int d = 1; d <= 9; ++d)
        if ((options >> d & 1) && !Reachable(rings[g].total - sum - d, open - 1, used | 1u << d))
          options &= ~(1u << d);
    }
    return options;
  }

  // `rest` can be made of `n` distinct digits outside `used`.
  static bool Reachable(int rest, int n, unsigned used) {
    int low = 0, high = 0, k = 0;
    for (int d = 1; d <= 9 && k < n; ++d)
      if (!(used >> d & 1)) low += d, ++k;
    if (k < n) return false;
    k = 0;
    for (int d = 9; d >= 1 && k < n; --d)
      if (!(used >> d & 1)) high += d, ++k;
    return rest >= low && rest <= high;
  }

  bool AnyRingHopeless() const {
    for (const Ring& g : rings)
      if (!Reachable(g.total, static_cast<int>(g.cells.size()), 0)) return true;
    return false;
  }

  void Go() {
    int best = -1;
    unsigned bestOptions = 0;
    for (int w = 0; w < static_cast<int>(whites.size()); ++w) {
      if (digit_[w]) continue;
      const unsigned o = Options(w);
      if (best < 0 || std::popcount(o) < std::popcount(bestOptions)) {
        best = w;
        bestOptions = o;
        if (o == 0) return;
      }
    }
    if (best < 0) {
      ++count_;
      found = digit_;
      return;
    }
    for (int d = 1; d <= 9 && count_ < limit_; ++d) {
      if (!(bestOptions >> d & 1)) continue;
      digit_[best] = d;
      Go();
      digit_[best] = 0;
    }
  }

  long limit_ = 2, count_ = 0;
  std::vector<int> digit_;
};

}  // namespace hextest
