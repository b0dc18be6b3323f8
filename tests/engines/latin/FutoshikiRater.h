#pragma once
// A small graded Futoshiki solver for the tests, written apart from the
// engine: it keeps each square's candidates as a set of digits and applies
// only the techniques it is told to, until none of them strikes anything.
//   basic: naked singles, hidden singles (a digit with one place left in a
//          row or column) and sign bounds (the greater square of a sign lies
//          above the smaller's lowest candidate, the smaller below the
//          greater's highest);
//   pairs: also naked pairs (two squares of a line holding the same two
//          digits keep them) and hidden pairs (two digits with the same two
//          places in a line leave those squares nothing else).
#include <set>
#include <vector>

#include "tests/engines/latin/FutoshikiCounter.h"

namespace futtest {

class Rater {
 public:
  // True when the techniques fix every square of the board.
  static bool Finishes(const Board& b, bool pairs) {
    Rater r(b);
    return r.Solve(pairs);
  }

 private:
  explicit Rater(const Board& b) : b_(b), n_(b.n), cand_(b.n * b.n) {
    for (int r = 0; r < n_; ++r)
      for (int c = 0; c < n_; ++c) {
        std::set<int>& s = cand_[r * n_ + c];
        if (b.given[r][c])
          s.insert(b.given[r][c]);
        else
          for (int d = 1; d <= n_; ++d) s.insert(d);
      }
  }

  // The squares of line l: rows 0..n-1, then columns.
  std::vector<int> Line(int l) const {
    std::vector<int> out;
    for (int i = 0; i < n_; ++i) out.push_back(l < n_ ? l * n_ + i : i * n_ + (l - n_));
    return out;
  }

  bool Remove(int sq, int d) { return cand_[sq].erase(d) > 0; }

  bool NakedSingles() {
    bool any = false;
    for (int sq = 0; sq < n_ * n_; ++sq) {
      if (cand_[sq].size() != 1) continue;
      const int d = *cand_[sq].begin();
      const int r = sq / n_, c = sq % n_;
      for (int i = 0; i < n_; ++i) {
        if (i != c) any |= Remove(r * n_ + i, d);
        if (i != r) any |= Remove(i * n_ + c, d);
      }
    }
    return any;
  }

  bool HiddenSingles() {
    bool any = false;
    for (int l = 0; l < 2 * n_; ++l) {
      const std::vector<int> line = Line(l);
      for (int d = 1; d <= n_; ++d) {
        std::vector<int> at;
        for (int sq : line)
          if (cand_[sq].count(d)) at.push_back(sq);
        if (at.size() == 1 && cand_[at[0]].size() > 1) {
          cand_[at[0]] = {d};
          any = true;
        }
      }
    }
    return any;
  }

  bool SignBounds() {
    bool any = false;
    auto bound = [&](int greater, int less) {
      if (cand_[greater].empty() || cand_[less].empty()) return;
      const int low = *cand_[less].begin(), high = *cand_[greater].rbegin();
      for (int d = 1; d <= low; ++d) any |= Remove(greater, d);
      for (int d = high; d <= n_; ++d) any |= Remove(less, d);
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
      const std::vector<int> line = Line(l);
      // Naked: two squares with the same two candidates.
      for (int a : line)
        for (int b : line) {
          if (a >= b || cand_[a].size() != 2 || cand_[a] != cand_[b]) continue;
          for (int sq : line)
            if (sq != a && sq != b)
              for (int d : cand_[a]) any |= Remove(sq, d);
        }
      // Hidden: two digits whose places are the same two squares.
      std::vector<std::vector<int>> at(n_ + 1);
      for (int d = 1; d <= n_; ++d)
        for (int sq : line)
          if (cand_[sq].count(d)) at[d].push_back(sq);
      for (int d = 1; d <= n_; ++d)
        for (int e = d + 1; e <= n_; ++e) {
          if (at[d].size() != 2 || at[d] != at[e]) continue;
          for (int sq : at[d]) {
            const std::set<int> keep = {d, e};
            if (cand_[sq] != keep) {
              cand_[sq] = keep;
              any = true;
            }
          }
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
      for (const std::set<int>& s : cand_)
        if (s.empty()) return false;
      if (!any) break;
    }
    for (const std::set<int>& s : cand_)
      if (s.size() != 1) return false;
    return true;
  }

  const Board& b_;
  int n_;
  std::vector<std::set<int>> cand_;
};

}  // namespace futtest
