#pragma once
// A small graded Sudoku solver for the tests, written apart from the engine:
// each square keeps its candidates as a digit mask (bit d for digit d), and
// only the techniques asked for are applied until none of them strikes
// anything.
//   singles: naked singles and hidden singles;
//   middle:  also locked candidates (a digit confined to one line of a block,
//            or to one block of a line) and naked and hidden pairs and
//            triples of a row, column or block.
#include <array>
#include <utility>
#include <vector>

#include "tests/engines/latin/SudokuCounter.h"

namespace sudokutest {

class Rater {
 public:
  // True when the techniques fix every square of the givens.
  static bool Finishes(const Digits& givens, bool middle) {
    Rater r(givens);
    return r.Solve(middle);
  }

 private:
  explicit Rater(const Digits& givens) {
    for (int s = 0; s < 81; ++s) cand_[s] = givens[s] ? 1u << givens[s] : 0x3FEu;
    for (int u = 0; u < 27; ++u)
      for (int k = 0; k < 9; ++k) {
        unit_[u][k] = BruteForce::Cell(u, k);
        has_[u][unit_[u][k]] = true;
      }
    // The blocks and lines that cross, each way round.
    for (int a = 0; a < 27; ++a)
      for (int b = 0; b < 27; ++b) {
        if ((a < 18) == (b < 18)) continue;
        for (int s : unit_[a])
          if (has_[b][s]) {
            crossing_.push_back({a, b});
            break;
          }
      }
  }

  static int Count(unsigned m) { return __builtin_popcount(m); }

  bool Remove(int s, unsigned digits) {
    if (!(cand_[s] & digits)) return false;
    cand_[s] &= ~digits;
    return true;
  }

  bool NakedSingles() {
    bool any = false;
    for (int u = 0; u < 27; ++u)
      for (int a : unit_[u])
        if (Count(cand_[a]) == 1)
          for (int b : unit_[u])
            if (b != a) any |= Remove(b, cand_[a]);
    return any;
  }

  bool HiddenSingles() {
    bool any = false;
    for (int u = 0; u < 27; ++u)
      for (int d = 1; d <= 9; ++d) {
        int at = -1, places = 0;
        for (int s : unit_[u])
          if (cand_[s] & (1u << d)) at = s, ++places;
        if (places == 1 && cand_[at] != (1u << d)) {
          cand_[at] = 1u << d;
          any = true;
        }
      }
    return any;
  }

  // Squares of unit u that hold digit d, as a set of positions 0..8.
  unsigned Places(int u, int d) const {
    unsigned p = 0;
    for (int k = 0; k < 9; ++k)
      if (cand_[unit_[u][k]] & (1u << d)) p |= 1u << k;
    return p;
  }
  bool InUnit(int u, int s) const { return has_[u][s]; }

  bool LockedCandidates() {
    bool any = false;
    for (const auto& [a, b] : crossing_) {
      for (int d = 1; d <= 9; ++d) {
        const unsigned p = Places(a, d);
        if (!p) continue;
        bool inside = true;
        for (int k = 0; k < 9; ++k)
          if ((p >> k) & 1) inside &= InUnit(b, unit_[a][k]);
        if (!inside) continue;
        for (int t : unit_[b])
          if (!InUnit(a, t)) any |= Remove(t, 1u << d);
      }
    }
    return any;
  }

  // Naked and hidden subsets of size k (2 or 3) in every unit.
  bool Subsets(int k) {
    bool any = false;
    for (int u = 0; u < 27; ++u) {
      std::vector<int> open;
      unsigned placed = 0;
      for (int s : unit_[u]) {
        if (Count(cand_[s]) > 1)
          open.push_back(s);
        else
          placed |= cand_[s];
      }
      const int n = int(open.size());
      // Naked: k open squares holding k digits between them.
      for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
          for (int l = (k == 3 ? j + 1 : n); l <= n; ++l) {
            if (k == 3 && l == n) break;
            unsigned uni = cand_[open[i]] | cand_[open[j]];
            if (k == 3) uni |= cand_[open[l]];
            if (Count(uni) != k) continue;
            for (int x = 0; x < n; ++x)
              if (x != i && x != j && (k == 2 || x != l)) any |= Remove(open[x], uni);
          }
      // Hidden: k digits, none placed, whose places are k squares.
      for (int d = 1; d <= 9; ++d)
        for (int e = d + 1; e <= 9; ++e)
          for (int f = (k == 3 ? e + 1 : 10); f <= 10; ++f) {
            if (k == 3 && f == 10) break;
            unsigned digits = (1u << d) | (1u << e);
            if (k == 3) digits |= 1u << f;
            if (digits & placed) continue;
            unsigned where = Places(u, d) | Places(u, e);
            if (k == 3) where |= Places(u, f);
            if (Count(where) != k) continue;
            for (int x = 0; x < 9; ++x)
              if ((where >> x) & 1) any |= Remove(unit_[u][x], ~digits & 0x3FEu);
          }
    }
    return any;
  }

  bool Solve(bool middle) {
    for (;;) {
      bool any = NakedSingles();
      any |= HiddenSingles();
      if (!any && middle) any = LockedCandidates() || Subsets(2) || Subsets(3);
      for (unsigned c : cand_)
        if (c == 0) return false;
      if (!any) break;
    }
    for (unsigned c : cand_)
      if (Count(c) != 1) return false;
    return true;
  }

  std::array<unsigned, 81> cand_{};
  std::array<std::array<int, 9>, 27> unit_{};
  std::array<std::array<bool, 81>, 27> has_{};
  std::vector<std::pair<int, int>> crossing_;
};

}  // namespace sudokutest
