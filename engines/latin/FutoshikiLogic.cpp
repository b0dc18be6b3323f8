#include "engines/latin/FutoshikiLogic.h"

#include <algorithm>
#include <bit>

#include "engines/latin/LatinCommon.h"
#include "platform/core/Bits.h"
#include "platform/core/Threads.h"

namespace FutoshikiCreate {

namespace {

inline int Count(unsigned m) { return platform::BitCount(m); }
inline int Lowest(unsigned m) { return platform::LowestBit(m); }
inline int Highest(unsigned m) { return platform::HighestBit(m); }
// Digits 1..d.
inline Mask UpTo(int d) { return static_cast<Mask>(((2u << d) - 1) & ~1u); }
// Digits d..9.
inline Mask From(int d) { return static_cast<Mask>(0x3FEu & ~((1u << d) - 1)); }

using LatinCommon::Groups;

// 81-square set.
struct CellSet {
  std::uint64_t lo = 0, hi = 0;
  void Add(int i) { (i < 64 ? lo : hi) |= std::uint64_t{1} << (i & 63); }
  bool Has(int i) const { return ((i < 64 ? lo : hi) >> (i & 63)) & 1; }
  void Merge(const CellSet& o) {
    lo |= o.lo;
    hi |= o.hi;
  }
};

}  // namespace

Logic::Logic(int n) : n_(n), full_(UpTo(n)) {
  for (int r = 0; r < n_; ++r)
    for (int c = 0; c < n_; ++c) cand_[r * 9 + c] = full_;
}

void Logic::AddSign(int r, int c, int r2, int c2, int code) {
  const auto a = static_cast<std::uint8_t>(r * 9 + c), b = static_cast<std::uint8_t>(r2 * 9 + c2);
  if (code == 1) rel_[nRel_++] = {a, b};
  if (code == 2) rel_[nRel_++] = {b, a};
  chainsBuilt_ = false;
}

bool Logic::Solved() const {
  for (int r = 0; r < n_; ++r)
    for (int c = 0; c < n_; ++c)
      if (Count(cand_[r * 9 + c]) != 1) return false;
  return true;
}

bool Logic::Strike(int cell, Mask m, bool& changed) {
  Mask& x = cand_[cell];
  if (x & m) {
    x = static_cast<Mask>(x & ~m);
    changed = true;
    if (x == 0) return false;
    if ((x & (x - 1)) == 0) Queue(cell);
  }
  return true;
}

void Logic::Queue(int cell) {
  if (placed_[cell]) return;
  placed_[cell] = true;
  queue_[tail_++] = static_cast<std::uint8_t>(cell);
}

bool Logic::NakedSingles(bool& changed) {
  while (head_ < tail_) {
    const int cell = queue_[head_++];
    const Mask m = cand_[cell];
    if (m == 0) return false;
    const int r = cell / 9, c = cell % 9;
    for (int i = 0; i < n_; ++i) {
      if (i != c && !Strike(r * 9 + i, m, changed)) return false;
      if (i != r && !Strike(i * 9 + c, m, changed)) return false;
    }
  }
  return true;
}

bool Logic::HiddenSingles(bool& changed) {
  for (int l = 0; l < 2 * n_; ++l) {
    unsigned once = 0, twice = 0;
    for (int i = 0; i < n_; ++i) {
      const unsigned m = cand_[LineCell(l, i)];
      twice |= once & m;
      once |= m;
    }
    if ((once & full_) != full_) return false;
    unsigned single = once & ~twice & full_;
    while (single) {
      const unsigned bit = single & (0u - single);
      single &= single - 1;
      int at = -1;
      for (int i = 0; i < n_; ++i)
        if (cand_[LineCell(l, i)] & bit) at = LineCell(l, i);
      if (at < 0) return false;
      if (cand_[at] != bit) {
        cand_[at] = static_cast<Mask>(bit);
        changed = true;
        Queue(at);
      }
    }
  }
  return true;
}

bool Logic::SignBounds(bool& changed) {
  for (int i = 0; i < nRel_; ++i) {
    const Relation s = rel_[i];
    if (cand_[s.greater] == 0 || cand_[s.less] == 0) return false;
    if (!Strike(s.greater, UpTo(Lowest(cand_[s.less])), changed)) return false;
    if (!Strike(s.less, From(Highest(cand_[s.greater])), changed)) return false;
  }
  return true;
}

bool Logic::Subsets(int k, bool& changed) {
  for (int l = 0; l < 2 * n_; ++l) {
    int open[9];
    unsigned masks[9];
    int nOpen = 0;
    unsigned placed = 0;
    for (int i = 0; i < n_; ++i) {
      const int cell = LineCell(l, i);
      const Mask m = cand_[cell];
      if (Count(m) > 1) {
        open[nOpen] = cell;
        masks[nOpen++] = m;
      } else {
        placed |= m;
      }
    }
    if (nOpen <= k) continue;
    bool broken = false;
    // Naked: k open squares holding only k digits between them.
    Groups(masks, nOpen, k, [&](unsigned chosen, unsigned uni) {
      if (Count(uni) < k) return broken = true;
      for (int i = 0; i < nOpen; ++i) {
        if ((chosen >> i) & 1) continue;
        if (!Strike(open[i], static_cast<Mask>(uni), changed)) return broken = true;
      }
      return changed;
    });
    if (broken) return false;
    if (changed) return true;
    // Hidden: k digits that fit only k open squares.
    unsigned where[10] = {};
    for (int i = 0; i < nOpen; ++i)
      for (unsigned m = masks[i]; m; m &= m - 1) where[Lowest(m)] |= 1u << i;
    unsigned pos[9];
    int digits[9], nDigits = 0;
    for (int d = 1; d <= n_; ++d) {
      if ((placed >> d) & 1) continue;
      const int cnt = Count(where[d]);
      if (cnt >= 2 && cnt <= k) {
        digits[nDigits] = d;
        pos[nDigits++] = where[d];
      }
    }
    if (nDigits < k) continue;
    Groups(pos, nDigits, k, [&](unsigned chosen, unsigned cells) {
      if (Count(cells) < k) return broken = true;
      Mask keep = 0;
      for (int i = 0; i < nDigits; ++i)
        if ((chosen >> i) & 1) keep = static_cast<Mask>(keep | (1u << digits[i]));
      for (int i = 0; i < nOpen; ++i) {
        if (!((cells >> i) & 1)) continue;
        if (!Strike(open[i], static_cast<Mask>(~keep & 0x3FE), changed)) return broken = true;
      }
      return changed;
    });
    if (broken) return false;
    if (changed) return true;
  }
  return true;
}

void Logic::BuildChains() {
  // Each square's smaller and greater neighbours through one sign.
  std::array<std::array<std::uint8_t, 4>, 81> lower{}, upper{};
  std::array<std::uint8_t, 81> nLower{}, nUpper{};
  for (int i = 0; i < nRel_; ++i) {
    const Relation s = rel_[i];
    if (nLower[s.greater] < 4) lower[s.greater][nLower[s.greater]++] = s.less;
    if (nUpper[s.less] < 4) upper[s.less][nUpper[s.less]++] = s.greater;
  }
  // below[x]: every square under x through a chain of signs; above[x] the
  // same upwards. Found depth first; a circle of signs (a board without a
  // solution) leaves the sets short, which only weakens the bounds.
  std::array<CellSet, 81> sets[2]{};
  std::array<std::uint8_t, 81> state{};  // 0 new, 1 in progress, 2 done
  for (int side = 0; side < 2; ++side) {
    const auto& next = side == 0 ? lower : upper;
    const auto& nNext = side == 0 ? nLower : nUpper;
    std::array<CellSet, 81>& set = sets[side];
    state.fill(0);
    auto close = [&](auto&& self, int x) -> void {
      state[x] = 1;
      for (int i = 0; i < nNext[x]; ++i) {
        const int to = next[x][i];
        if (state[to] == 0) self(self, to);
        set[x].Add(to);
        set[x].Merge(set[to]);
      }
      state[x] = 2;
    };
    for (int x = 0; x < 81; ++x)
      if (state[x] == 0 && nNext[x] > 0) close(close, x);
  }
  groups_.clear();
  for (int cell = 0; cell < 81; ++cell) {
    for (int side = 0; side < 2; ++side) {
      const CellSet& set = sets[side][cell];
      // Members by row (0..8) and by column (9..17).
      std::uint8_t members[18][9];
      std::uint8_t count[18] = {};
      int total = 0;
      for (int half = 0; half < 2; ++half) {
        for (std::uint64_t b = half == 0 ? set.lo : set.hi; b; b &= b - 1) {
          const int x = half * 64 + std::countr_zero(b);
          const int r = x / 9, c = x % 9;
          members[r][count[r]++] = static_cast<std::uint8_t>(x);
          members[9 + c][count[9 + c]++] = static_cast<std::uint8_t>(x);
          ++total;
        }
      }
      if (total < 2) continue;
      for (int l = 0; l < 18; ++l) {
        if (count[l] < 2) continue;
        Group g{static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(side), count[l], {}};
        for (int i = 0; i < count[l]; ++i) g.members[i] = members[l][i];
        groups_.push_back(g);
      }
    }
  }
  chainsBuilt_ = true;
}

bool Logic::ChainBounds(bool& changed) {
  if (!chainsBuilt_) BuildChains();
  for (const Group& g : groups_) {
    unsigned u = 0;
    for (int i = 0; i < g.count; ++i) u |= cand_[g.members[i]];
    if (Count(u) < g.count) return false;
    if (g.side == 0) {
      // Above count different digits of u: above u's count-th lowest.
      unsigned m = u;
      for (int i = 1; i < g.count; ++i) m &= m - 1;
      if (!Strike(g.cell, UpTo(Lowest(m)), changed)) return false;
    } else {
      unsigned m = u;
      for (int i = 1; i < g.count; ++i) m &= ~(1u << Highest(m));
      if (!Strike(g.cell, From(Highest(m)), changed)) return false;
    }
  }
  return true;
}

bool Logic::Fish(int k, bool& changed) {
  for (int d = 1; d <= n_; ++d) {
    const Mask bit = static_cast<Mask>(1u << d);
    for (int dir = 0; dir < 2; ++dir) {
      // pos[i]: the places of d in base line i, over the cover lines.
      unsigned pos[9];
      int base[9], nBase = 0;
      for (int i = 0; i < n_; ++i) {
        unsigned p = 0;
        for (int j = 0; j < n_; ++j) {
          const int cell = dir == 0 ? i * 9 + j : j * 9 + i;
          if (cand_[cell] & bit) p |= 1u << j;
        }
        if (Count(p) >= 2) {
          base[nBase] = i;
          pos[nBase++] = p;
        }
      }
      if (nBase <= k) continue;
      bool broken = false;
      Groups(pos, nBase, k, [&](unsigned chosen, unsigned cover) {
        if (Count(cover) < k) return broken = true;
        unsigned baseLines = 0;
        for (int i = 0; i < nBase; ++i)
          if ((chosen >> i) & 1) baseLines |= 1u << base[i];
        for (int i = 0; i < n_; ++i) {
          if ((baseLines >> i) & 1) continue;
          for (unsigned cv = cover; cv; cv &= cv - 1) {
            const int j = Lowest(cv);
            const int cell = dir == 0 ? i * 9 + j : j * 9 + i;
            if (!Strike(cell, bit, changed)) return broken = true;
          }
        }
        return changed;
      });
      if (broken) return false;
      if (changed) return true;
    }
  }
  return true;
}

bool Logic::Contradiction(const TLevel* levels, int count, bool& changed) {
  // Every open digit of every square is tried in one pass; a digit struck
  // leaves the next trials a board that much closer to its end.
  const int used = used_;
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      const int cell = r * 9 + c;
      for (unsigned m = cand_[cell]; m && Count(cand_[cell]) > 1; m &= m - 1) {
        platform::Yield();
        const Mask digit = static_cast<Mask>(m & (0u - m));
        if (!(cand_[cell] & digit)) continue;
        const std::array<Mask, 81> cand = cand_;
        const std::array<bool, 81> placed = placed_;
        const std::array<std::uint8_t, 81> queue = queue_;
        const int head = head_, tail = tail_;
        cand_[cell] = digit;
        head_ = tail_ = 0;
        const bool holds = Run(levels, count);
        cand_ = cand;
        placed_ = placed;
        queue_ = queue;
        head_ = head;
        tail_ = tail;
        used_ = used;
        if (!holds && !Strike(cell, digit, changed)) return false;
      }
    }
  }
  return true;
}

bool Logic::Level(const TLevel* levels, int count, int level, bool& changed) {
  const TechniqueSet own = levels[level].own;
  for (unsigned t = 0; t < static_cast<unsigned>(Technique::Count); ++t) {
    if (!(own & (TechniqueSet{1} << t))) continue;
    bool ok = true;
    switch (static_cast<Technique>(t)) {
      case Technique::NakedSingles: ok = NakedSingles(changed); break;
      case Technique::HiddenSingles: ok = HiddenSingles(changed); break;
      case Technique::SignBounds: ok = SignBounds(changed); break;
      case Technique::Pairs: ok = Subsets(2, changed); break;
      case Technique::Triples: ok = Subsets(3, changed); break;
      case Technique::Quads: ok = Subsets(4, changed); break;
      case Technique::ChainBounds: ok = ChainBounds(changed); break;
      case Technique::XWing: ok = Fish(2, changed); break;
      case Technique::Swordfish: ok = Fish(3, changed); break;
      case Technique::Contradiction: ok = Contradiction(levels, level, changed); break;
      case Technique::Count: break;
    }
    if (!ok) return false;
    if (changed) return true;
  }
  (void)count;
  return true;
}

bool Logic::Run(const TLevel* levels, int count) {
  used_ = 0;
  if (head_ == tail_) head_ = tail_ = 0;
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      const Mask m = cand_[r * 9 + c];
      if (m == 0) return false;
      if ((m & (m - 1)) == 0) Queue(r * 9 + c);
    }
  }
  for (;;) {
    platform::Yield();
    int fired = -1;
    for (int level = 0; level < count && fired < 0; ++level) {
      bool changed = false;
      if (!Level(levels, count, level, changed)) return false;
      if (changed) fired = level;
    }
    if (fired < 0) return true;
    used_ = std::max(used_, fired);
  }
}

}  // namespace FutoshikiCreate
