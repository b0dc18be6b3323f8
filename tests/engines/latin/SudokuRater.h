#pragma once
// A small graded Sudoku solver for the tests, written apart from the engine:
// each square keeps its candidates as a set of digits, and only the
// techniques asked for are applied until none of them strikes anything.
//   singles: naked singles and hidden singles;
//   middle:  also locked candidates (a digit confined to one line of a block,
//            or to one block of a line) and naked and hidden pairs and
//            triples of a row, column or block.
#include <set>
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
  explicit Rater(const Digits& givens) : cand_(81) {
    for (int s = 0; s < 81; ++s) {
      if (givens[s])
        cand_[s] = {givens[s]};
      else
        cand_[s] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
  }

  static std::vector<int> Unit(int u) {
    std::vector<int> out;
    for (int k = 0; k < 9; ++k) out.push_back(BruteForce::Cell(u, k));
    return out;
  }
  static bool Shares(int a, int b) {
    return a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && (a % 9) / 3 == (b % 9) / 3);
  }

  bool Remove(int s, int d) { return cand_[s].erase(d) > 0; }

  bool NakedSingles() {
    bool any = false;
    for (int s = 0; s < 81; ++s) {
      if (cand_[s].size() != 1) continue;
      const int d = *cand_[s].begin();
      for (int t = 0; t < 81; ++t)
        if (t != s && Shares(s, t)) any |= Remove(t, d);
    }
    return any;
  }

  bool HiddenSingles() {
    bool any = false;
    for (int u = 0; u < 27; ++u) {
      for (int d = 1; d <= 9; ++d) {
        std::vector<int> at;
        for (int s : Unit(u))
          if (cand_[s].count(d)) at.push_back(s);
        if (at.size() == 1 && cand_[at[0]].size() > 1) {
          cand_[at[0]] = {d};
          any = true;
        }
      }
    }
    return any;
  }

  bool LockedCandidates() {
    bool any = false;
    for (int a = 0; a < 27; ++a) {
      for (int b = 0; b < 27; ++b) {
        // A block and a line, or a line and a block, that cross.
        if ((a < 18) == (b < 18)) continue;
        for (int d = 1; d <= 9; ++d) {
          std::vector<int> at;
          for (int s : Unit(a))
            if (cand_[s].count(d)) at.push_back(s);
          if (at.empty()) continue;
          const std::vector<int> other = Unit(b);
          bool inside = true;
          for (int s : at) {
            bool found = false;
            for (int t : other) found |= t == s;
            inside &= found;
          }
          if (!inside) continue;
          for (int t : other) {
            bool inA = false;
            for (int s : Unit(a)) inA |= s == t;
            if (!inA) any |= Remove(t, d);
          }
        }
      }
    }
    return any;
  }

  // Naked and hidden subsets of size k in every unit.
  bool Subsets(int k) {
    bool any = false;
    for (int u = 0; u < 27; ++u) {
      const std::vector<int> unit = Unit(u);
      std::vector<int> open;
      for (int s : unit)
        if (cand_[s].size() > 1) open.push_back(s);
      const int n = int(open.size());
      // Every choice of k open squares (naked) and of k digits (hidden).
      for (unsigned pick = 0; pick < (1u << n); ++pick) {
        if (__builtin_popcount(pick) != k) continue;
        std::set<int> digits;
        for (int i = 0; i < n; ++i)
          if (pick & (1u << i)) digits.insert(cand_[open[i]].begin(), cand_[open[i]].end());
        if (int(digits.size()) != k) continue;
        for (int i = 0; i < n; ++i)
          if (!(pick & (1u << i)))
            for (int d : digits) any |= Remove(open[i], d);
      }
      for (unsigned pick = 0; pick < (1u << 10); pick += 2) {
        if (__builtin_popcount(pick) != k) continue;
        std::vector<int> places;
        bool placed = false;
        for (int s : unit) {
          bool holds = false;
          for (int d = 1; d <= 9; ++d)
            if ((pick & (1u << d)) && cand_[s].count(d)) holds = true;
          if (holds) places.push_back(s);
          for (int d = 1; d <= 9; ++d)
            if ((pick & (1u << d)) && cand_[s].size() == 1 && cand_[s].count(d)) placed = true;
        }
        if (placed || int(places.size()) != k) continue;
        for (int s : places)
          for (int d = 1; d <= 9; ++d)
            if (!(pick & (1u << d))) any |= Remove(s, d);
      }
    }
    return any;
  }

  bool Solve(bool middle) {
    for (;;) {
      bool any = NakedSingles();
      any |= HiddenSingles();
      if (!any && middle) any = LockedCandidates() || Subsets(2) || Subsets(3);
      for (const std::set<int>& c : cand_)
        if (c.empty()) return false;
      if (!any) break;
    }
    for (const std::set<int>& c : cand_)
      if (c.size() != 1) return false;
    return true;
  }

  std::vector<std::set<int>> cand_;
};

}  // namespace sudokutest
