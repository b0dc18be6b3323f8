#pragma once
// An independent solution counter for Futoshiki boards: plain backtracking
// over the Latin rule and the signs, always filling the square with the
// fewest digits left (or a digit with one place left in a row or column),
// cutting a branch as soon as a square or a digit of a row or column has no
// place left. Each square is also kept within the
// bounds its longest chains of signs allow. It shares nothing with the
// engine's logical solver.
#include <bit>
#include <cstdint>

namespace futcount {

struct Board {
  int n = 0;
  int given[9][9] = {};   // 0: blank
  int across[9][9] = {};  // 1: (r, c) > (r, c+1); 2: (r, c) < (r, c+1)
  int down[9][9] = {};    // the same towards (r+1, c)
};

class Counter {
 public:
  // Number of fillings, counting no further than limit.
  static long Count(const Board& b, long limit = 2) {
    Counter k(b, limit);
    if (!k.ChainBounds()) return 0;
    for (int r = 0; r < b.n; ++r)
      for (int c = 0; c < b.n; ++c) {
        int d = b.given[r][c];
        if (d == 0) continue;
        if (d < 1 || d > b.n || !((k.Options(r, c) >> d) & 1)) return 0;
        k.Place(r, c, d);
      }
    k.Go();
    return k.found_;
  }

 private:
  Counter(const Board& b, long limit) : b_(b), limit_(limit) {}

  // Longest chains of smaller (and of greater) squares below (above) each
  // square; false when the signs run in a circle.
  bool ChainBounds() {
    const int n = b_.n;
    int below[9][9] = {}, above[9][9] = {};
    for (int pass = 0; pass <= n * n; ++pass) {
      bool grew = false;
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
          auto relate = [&](int gr, int gc, int lr, int lc) {
            if (below[gr][gc] < below[lr][lc] + 1) below[gr][gc] = below[lr][lc] + 1, grew = true;
            if (above[lr][lc] < above[gr][gc] + 1) above[lr][lc] = above[gr][gc] + 1, grew = true;
          };
          if (c + 1 < n && b_.across[r][c] == 1) relate(r, c, r, c + 1);
          if (c + 1 < n && b_.across[r][c] == 2) relate(r, c + 1, r, c);
          if (r + 1 < n && b_.down[r][c] == 1) relate(r, c, r + 1, c);
          if (r + 1 < n && b_.down[r][c] == 2) relate(r + 1, c, r, c);
        }
      if (!grew) {
        for (int r = 0; r < n; ++r)
          for (int c = 0; c < n; ++c) {
            // Above the chain below it, below the chain above it.
            const int lo = below[r][c] + 1, hi = n - above[r][c];
            unsigned m = 0;
            for (int d = lo; d <= hi; ++d) m |= 1u << d;
            bound_[r][c] = m;
          }
        return true;
      }
    }
    return false;
  }

  unsigned Options(int r, int c) const {
    const int n = b_.n;
    unsigned m = bound_[r][c] & ~row_[r] & ~col_[c];
    auto keep = [&](int other, bool mustBeGreater) {
      if (other == 0) return;
      m &= mustBeGreater ? ~((2u << other) - 1) : ((1u << other) - 1);
    };
    if (c + 1 < n && b_.across[r][c]) keep(v_[r][c + 1], b_.across[r][c] == 1);
    if (r + 1 < n && b_.down[r][c]) keep(v_[r + 1][c], b_.down[r][c] == 1);
    if (c > 0 && b_.across[r][c - 1]) keep(v_[r][c - 1], b_.across[r][c - 1] == 2);
    if (r > 0 && b_.down[r - 1][c]) keep(v_[r - 1][c], b_.down[r - 1][c] == 2);
    return m;
  }
  void Place(int r, int c, int d) {
    v_[r][c] = d;
    row_[r] |= 1u << d;
    col_[c] |= 1u << d;
  }
  void Take(int r, int c, int d) {
    v_[r][c] = 0;
    row_[r] &= ~(1u << d);
    col_[c] &= ~(1u << d);
  }
  void Go() {
    if (found_ >= limit_) return;
    int br = -1, bc = -1, best = 99;
    unsigned bm = 0;
    for (int r = 0; r < b_.n; ++r)
      for (int c = 0; c < b_.n; ++c) {
        if (v_[r][c]) continue;
        unsigned m = Options(r, c);
        int k = std::popcount(m);
        if (k < best) {
          best = k;
          br = r;
          bc = c;
          bm = m;
          if (k == 0) return;
        }
      }
    if (br < 0) {
      ++found_;
      return;
    }
    // Every digit still missing from a row or column needs a place there; a
    // digit with one place left is the only branch worth taking.
    const unsigned all = (1u << (b_.n + 1)) - 2;
    for (int i = 0; i < b_.n && best > 1; ++i) {
      for (int line = 0; line < 2; ++line) {
        unsigned once = 0, twice = 0;
        for (int j = 0; j < b_.n; ++j) {
          const int r = line == 0 ? i : j, c = line == 0 ? j : i;
          if (v_[r][c]) continue;
          const unsigned m = Options(r, c);
          twice |= once & m;
          once |= m;
        }
        const unsigned placed = line == 0 ? row_[i] : col_[i];
        if ((once | placed) != all) return;
        const unsigned single = once & ~twice & ~placed;
        if (!single) continue;
        const unsigned d = single & (0u - single);
        for (int j = 0; j < b_.n; ++j) {
          const int r = line == 0 ? i : j, c = line == 0 ? j : i;
          if (!v_[r][c] && (Options(r, c) & d)) {
            br = r, bc = c, bm = d, best = 1;
            break;
          }
        }
        break;
      }
    }
    for (int d = 1; d <= b_.n; ++d) {
      if (!((bm >> d) & 1)) continue;
      Place(br, bc, d);
      Go();
      Take(br, bc, d);
      if (found_ >= limit_) return;
    }
  }

  const Board& b_;
  long limit_;
  long found_ = 0;
  int v_[9][9] = {};
  unsigned bound_[9][9] = {};
  unsigned row_[9] = {}, col_[9] = {};
};

}  // namespace futcount
