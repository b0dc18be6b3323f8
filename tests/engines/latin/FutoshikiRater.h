#pragma once
// A small graded Futoshiki solver for the tests, written apart from the
// engine: it keeps each square's candidates as a digit mask (bit d for digit
// d) and applies only the techniques it is told to, until none of them
// strikes anything.
//   basic: naked singles, hidden singles (a digit with one place left in a
//          row or column) and sign bounds (the greater square of a sign lies
//          above the smaller's lowest candidate, the smaller below the
//          greater's highest);
//   pairs: also naked pairs (two squares of a line holding the same two
//          digits keep them) and hidden pairs (two digits with the same two
//          places in a line leave those squares nothing else).
#include <vector>

#include "tools/futoshiki/FutoshikiCounter.h"

namespace futtest {

using futcount::Board;

class Rater {
 public:
  // True when the techniques fix every square of the board.
  static bool Finishes(const Board& b, bool pairs) {
    Rater r(b);
    return r.Solve(pairs);
  }

 private:
  explicit Rater(const Board& b) : b_(b), n_(b.n), cand_(b.n * b.n) {
    const unsigned all = (1u << (n_ + 1)) - 2;
    for (int r = 0; r < n_; ++r)
      for (int c = 0; c < n_; ++c) cand_[r * n_ + c] = b.given[r][c] ? 1u << b.given[r][c] : all;
  }

  static int Count(unsigned m) { return __builtin_popcount(m); }
  static int Low(unsigned m) { return __builtin_ctz(m); }
  static int High(unsigned m) { return 31 - __builtin_clz(m); }

  // Square i of line l: rows 0..n-1, then columns.
  int At(int l, int i) const { return l < n_ ? l * n_ + i : i * n_ + (l - n_); }

  bool Remove(int sq, unsigned digits) {
    if (!(cand_[sq] & digits)) return false;
    cand_[sq] &= ~digits;
    return true;
  }

  bool NakedSingles() {
    bool any = false;
    for (int l = 0; l < 2 * n_; ++l)
      for (int i = 0; i < n_; ++i)
        if (Count(cand_[At(l, i)]) == 1)
          for (int j = 0; j < n_; ++j)
            if (j != i) any |= Remove(At(l, j), cand_[At(l, i)]);
    return any;
  }

  bool HiddenSingles() {
    bool any = false;
    for (int l = 0; l < 2 * n_; ++l)
      for (int d = 1; d <= n_; ++d) {
        int at = -1, places = 0;
        for (int i = 0; i < n_; ++i)
          if (cand_[At(l, i)] & (1u << d)) at = At(l, i), ++places;
        if (places == 1 && cand_[at] != (1u << d)) {
          cand_[at] = 1u << d;
          any = true;
        }
      }
    return any;
  }

  bool SignBounds() {
    bool any = false;
    auto bound = [&](int greater, int less) {
      if (!cand_[greater] || !cand_[less]) return;
      const int low = Low(cand_[less]), high = High(cand_[greater]);
      any |= Remove(greater, (2u << low) - 1);   // digits up to low
      any |= Remove(less, ~((1u << high) - 1));  // digits from high up
    };
    for (int r = 0; r < n_; ++r)
      for (int c = 0; c < n_; ++c) {
        const int sq = r * n_ + c;
        if (c + 1 < n_ && b_.across[r][c] == 1) bound(sq, sq + 1);
        if (c + 1 < n_ && b_.across[r][c] == 2) bound(sq + 1, sq);
        if (r + 1 < n_ && b_.down[r][c] == 1) bound(sq, sq + n_);
        if (r + 1 < n_ && b_.down[r][c] == 2) bound(sq + n_, sq);
      }
    return any;
  }

  bool Pairs() {
    bool any = false;
    for (int l = 0; l < 2 * n_; ++l) {
      // Naked: two squares with the same two candidates.
      for (int i = 0; i < n_; ++i)
        for (int j = i + 1; j < n_; ++j) {
          const unsigned m = cand_[At(l, i)];
          if (Count(m) != 2 || cand_[At(l, j)] != m) continue;
          for (int x = 0; x < n_; ++x)
            if (x != i && x != j) any |= Remove(At(l, x), m);
        }
      // Hidden: two digits whose places are the same two squares.
      std::vector<unsigned> where(n_ + 1, 0);
      for (int d = 1; d <= n_; ++d)
        for (int i = 0; i < n_; ++i)
          if (cand_[At(l, i)] & (1u << d)) where[d] |= 1u << i;
      for (int d = 1; d <= n_; ++d)
        for (int e = d + 1; e <= n_; ++e) {
          if (Count(where[d]) != 2 || where[d] != where[e]) continue;
          for (int i = 0; i < n_; ++i)
            if ((where[d] >> i) & 1) any |= Remove(At(l, i), ~((1u << d) | (1u << e)));
        }
    }
    return any;
  }

  bool Solve(bool pairs) {
    for (;;) {
      bool any = NakedSingles();
      any |= HiddenSingles();
      any |= SignBounds();
      if (!any && pairs) any = Pairs();
      for (unsigned c : cand_)
        if (c == 0) return false;
      if (!any) break;
    }
    for (unsigned c : cand_)
      if (Count(c) != 1) return false;
    return true;
  }

  const Board& b_;
  int n_;
  std::vector<unsigned> cand_;
};

}  // namespace futtest
