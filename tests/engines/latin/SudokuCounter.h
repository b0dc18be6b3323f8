#pragma once
// An independent brute-force Sudoku solver for the tests: it knows nothing of
// the engine and counts (or lists) the solutions of a board of givens by
// plain depth-first search.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace sudokutest {

using Digits = std::array<int, 81>;  // 0 blank, 1..9 digit; index 9 x row + column

class BruteForce {
 public:
  // Lists up to `limit` solutions of the givens (fewer when there are fewer).
  static std::vector<Digits> Solutions(const Digits& givens, int limit) {
    BruteForce b;
    std::vector<Digits> out;
    if (!b.Load(givens)) return out;
    b.Search(out, limit, nullptr);
    return out;
  }

  static int Count(const Digits& givens, int limit = 2) {
    return int(Solutions(givens, limit).size());
  }

  // A random complete grid, drawn with rng.
  static Digits RandomGrid(std::mt19937& rng) {
    BruteForce b;
    Digits empty{};
    b.Load(empty);
    std::vector<Digits> out;
    b.Search(out, 1, &rng);
    return out.at(0);
  }

  // Every row, column and block holds each digit 1..9 once.
  static bool IsValidSolution(const Digits& d) {
    for (int u = 0; u < 27; ++u) {
      unsigned seen = 0;
      for (int k = 0; k < 9; ++k) {
        const int v = d[Cell(u, k)];
        if (v < 1 || v > 9) return false;
        seen |= 1u << v;
      }
      if (seen != 0x3FE) return false;
    }
    return true;
  }

  // Square k (0..8) of unit u: rows 0..8, columns 9..17, blocks 18..26.
  static int Cell(int u, int k) {
    if (u < 9) return 9 * u + k;
    if (u < 18) return 9 * k + (u - 9);
    const int b = u - 18;
    return 9 * (3 * (b / 3) + k / 3) + 3 * (b % 3) + k % 3;
  }

  // The squares 0..80 in an order drawn with rng.
  static std::vector<int> Shuffled(std::mt19937& rng) {
    std::vector<int> order(81);
    for (int i = 0; i < 81; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    return order;
  }

  // The grid with the squares of `order` blanked one after another as long
  // as the solution stays the only one, then the first `back` blanked squares
  // of the order given back.
  static Digits Thinned(const Digits& grid, const std::vector<int>& order, int back = 0) {
    Digits d = grid;
    for (int s : order) {
      d[s] = 0;
      if (Count(d) != 1) d[s] = grid[s];
    }
    for (int i = 0; i < int(order.size()) && back > 0; ++i) {
      if (!d[order[i]]) {
        d[order[i]] = grid[order[i]];
        --back;
      }
    }
    return d;
  }

  static Digits FromText(const std::string& t) {
    Digits d{};
    for (int i = 0; i < 81 && i < int(t.size()); ++i)
      d[i] = (t[i] >= '1' && t[i] <= '9') ? t[i] - '0' : 0;
    return d;
  }

 private:
  Digits cells_{};
  unsigned row_[9] = {}, col_[9] = {}, box_[9] = {};

  static int Box(int s) { return 3 * (s / 27) + (s % 9) / 3; }

  bool Load(const Digits& g) {
    for (int s = 0; s < 81; ++s) {
      const int v = g[s];
      if (v == 0) continue;
      const unsigned bit = 1u << v;
      if ((row_[s / 9] | col_[s % 9] | box_[Box(s)]) & bit) return false;
      cells_[s] = v;
      row_[s / 9] |= bit;
      col_[s % 9] |= bit;
      box_[Box(s)] |= bit;
    }
    return true;
  }

  void Search(std::vector<Digits>& out, int limit, std::mt19937* rng) {
    if (int(out.size()) >= limit) return;
    int best = -1, bestCount = 10;
    unsigned bestFree = 0;
    for (int s = 0; s < 81; ++s) {
      if (cells_[s]) continue;
      const unsigned free = 0x3FEu & ~(row_[s / 9] | col_[s % 9] | box_[Box(s)]);
      const int n = __builtin_popcount(free);
      if (n < bestCount) {
        best = s;
        bestCount = n;
        bestFree = free;
      }
    }
    if (best < 0) {
      out.push_back(cells_);
      return;
    }
    std::vector<int> digits;
    for (int v = 1; v <= 9; ++v) {
      if (bestFree & (1u << v)) digits.push_back(v);
    }
    if (rng) std::shuffle(digits.begin(), digits.end(), *rng);
    for (int v : digits) {
      const unsigned bit = 1u << v;
      cells_[best] = v;
      row_[best / 9] |= bit;
      col_[best % 9] |= bit;
      box_[Box(best)] |= bit;
      Search(out, limit, rng);
      cells_[best] = 0;
      row_[best / 9] &= ~bit;
      col_[best % 9] &= ~bit;
      box_[Box(best)] &= ~bit;
      if (int(out.size()) >= limit) return;
    }
  }
};

}  // namespace sudokutest
