#include "engines/latin/detail/SudokuTechniques.h"

#include "platform/core/Bits.h"
#include "engines/latin/LatinCommon.h"
#include "platform/core/Threads.h"

namespace SudokuCreate::detail {

using LatinCommon::Groups;

namespace {
Mirror* g_mirror = nullptr;
}  // namespace

Mirror* AttachedMirror(const TCreateGrid& grid) { return (g_mirror && g_mirror->grid == &grid) ? g_mirror : nullptr; }

AttachMirror::AttachMirror(Mirror& m) : prev_(g_mirror) { g_mirror = &m; }
AttachMirror::~AttachMirror() { g_mirror = prev_; }

void Mirror::Start() {
  const Geometry& g = Geo();
  broken = false;
  open = 0;
  for (int u = 0; u < 27; ++u) {
    placed[u] = 0;
    for (int d = 0; d <= 9; ++d) count[u][d] = 0;
  }
  for (int s = 0; s < 81; ++s) {
    const unsigned mm = mask[s] & kAllDigits;
    if (mm != mask[s] || !mm) broken = true;
    if (fixed[s]) {
      for (int k = 0; k < 3; ++k) {
        const int u = g.unitsOf[s][k];
        if (placed[u] & mm) broken = true;  // a digit twice in a unit
        placed[u] |= mm;
      }
      continue;
    }
    ++open;
    for (unsigned b = mm; b; b &= b - 1) {
      const int d = platform::LowestBit(b);
      for (int k = 0; k < 3; ++k) ++count[g.unitsOf[s][k]][d];
    }
  }
  for (int d = 0; d <= 9; ++d) lone[d] = 0;
  for (int u = 0; u < 27; ++u) {
    for (int d = 1; d <= 9; ++d) {
      if (!(placed[u] & Bit(d)) && count[u][d] <= 1) lone[d] |= 1u << u;
    }
  }
  lockedDirty = subsetsDirty = (1u << 27) - 1;
}

void LoadMirror(Mirror& m, TCreateGrid& grid) {
  m.grid = &grid;
  for (int s = 0; s < 81; ++s) {
    const TCreateSquare& sq = grid[s / 9][s % 9];
    m.mask[s] = LatinCommon::PossMask(sq.Poss, 9);
    m.fixed[s] = sq.Value != -1;
  }
  m.watch = 0;
  m.watchOpen = -1;
  m.Start();
}

// Without a grid the mirror stands alone (the generator's quick trials): a
// fixed square strikes its digit from its peers and a peer left with one
// candidate is fixed in turn, as FillActual does on the grid.
void PureFix(Mirror& m, int s, int d) {
  const Geometry& g = Geo();
  m.Fix(s, d);
  for (int i = 0; i < 20; ++i) {
    const int p = g.peers[s][i];
    if (!(m.mask[p] & Bit(d))) continue;
    m.Drop(p, Bit(d));
    const unsigned mm = m.mask[p];
    if (!m.fixed[p] && mm && (mm & (mm - 1)) == 0) PureFix(m, p, platform::LowestBit(mm));
  }
}

namespace {

// Strikes digit d from open square s; a square left with one candidate is
// fixed through FillActual. Striking the digit of a fixed square means the
// candidate has no solution.
bool Strike(Mirror& m, int s, int d) {
  if (!(m.mask[s] & Bit(d))) return false;
  if (m.fixed[s]) {
    m.broken = true;
    return true;
  }
  if (!m.grid) {
    m.Drop(s, Bit(d));
    const unsigned mm = m.mask[s];
    if (mm && (mm & (mm - 1)) == 0) PureFix(m, s, platform::LowestBit(mm));
    return true;
  }
  TCreateGrid& grid = *m.grid;
  TCreateSquare& sq = grid[s / 9][s % 9];
  LatinCommon::StrikePoss(sq, d);
  m.Drop(s, Bit(d));
  if (sq.NumPoss == 1) FillActual(s / 9, s % 9, -1, grid);
  return true;
}

// Strikes d from every square in targets (open squares holding d).
bool StrikeAll(Mirror& m, Bits targets, int d) {
  bool any = false;
  while (targets) {
    const int s = platform::LowestBit(targets);
    targets &= targets - 1;
    if (!m.fixed[s] && (m.mask[s] & Bit(d))) any |= Strike(m, s, d);
  }
  return any;
}

// Fixes open square s to d.
bool Place(Mirror& m, int s, int d) {
  if (m.fixed[s] || !(m.mask[s] & Bit(d))) return false;
  if (m.grid) {
    FillActual(s / 9, s % 9, d, *m.grid);
  } else {
    PureFix(m, s, d);
  }
  return true;
}

// Open squares holding each digit: with[d] for d in 1..9.
void OpenWithAll(const Mirror& m, Bits* with) {
  for (int d = 0; d <= 9; ++d) with[d] = 0;
  for (int s = 0; s < 81; ++s) {
    if (m.fixed[s]) continue;
    unsigned mm = m.mask[s];
    while (mm) {
      with[platform::LowestBit(mm)] |= Bits(1) << s;
      mm &= mm - 1;
    }
  }
}

}  // namespace

// --- level 1 ---------------------------------------------------------------

// Looks at every unit and digit whose open squares have come down to one
// (or none, when the digit is not placed there: no solution).
bool HiddenSingles(Mirror& m) {
  const Geometry& g = Geo();
  bool progress = false;
  platform::Yield();
  for (;;) {
    int d = 1;
    while (d <= 9 && !m.lone[d]) ++d;
    if (d > 9) return progress;
    const int u = platform::LowestBit(m.lone[d]);
    m.lone[d] &= m.lone[d] - 1;
    if (m.placed[u] & Bit(d)) continue;
    if (m.count[u][d] == 0) {
      m.broken = true;  // the digit has no place left in this unit
      return true;
    }
    for (int k = 0; k < 9; ++k) {
      const int s = g.unit[u][k];
      if (!m.fixed[s] && (m.mask[s] & Bit(d))) {
        progress |= Place(m, s, d);
        break;
      }
    }
    if (m.broken || m.WatchDone()) return true;
  }
}

// --- level 3 ---------------------------------------------------------------

// A digit confined to one line within a block leaves the rest of the line;
// confined to one block within a line, it leaves the rest of the block.
//
// Works on segments: the three squares where a line crosses a block. A
// digit of a segment that no other segment of its block holds is confined
// to the line; one that no other segment of its line holds is confined to
// the block. Every confinement found in one look is applied; the segments
// are not read again after a strike, which only makes them hold digits that
// have gone, and every strike is checked against the square itself (a
// square fixed meanwhile to a digit the confinement rules out breaks the
// candidate).
bool LockedCandidates(Mirror& m) {
  if (!m.lockedDirty) return false;
  m.lockedDirty = 0;
  platform::Yield();
  unsigned open[81];
  for (int s = 0; s < 81; ++s) open[s] = m.fixed[s] ? 0u : m.mask[s];
  // seg[0][line][k]: row `line` within stack k; seg[1][line][k]: column
  // `line` within band k.
  unsigned seg[2][9][3];
  for (int i = 0; i < 9; ++i) {
    for (int k = 0; k < 3; ++k) {
      seg[0][i][k] = open[9 * i + 3 * k] | open[9 * i + 3 * k + 1] | open[9 * i + 3 * k + 2];
      seg[1][i][k] = open[9 * (3 * k) + i] | open[9 * (3 * k + 1) + i] | open[9 * (3 * k + 2) + i];
    }
  }
  // Square j (0..2) of the segment of line i within block row/column k.
  const auto at = [](int dir, int i, int k, int j) { return dir == 0 ? 9 * i + 3 * k + j : 9 * (3 * k + j) + i; };
  const auto strike = [&](int s, unsigned digits) {
    bool any = false;
    unsigned hit = m.mask[s] & digits;
    while (hit && !m.broken) {
      const int d = platform::LowestBit(hit);
      hit &= hit - 1;
      any |= Strike(m, s, d);
    }
    return any;
  };
  bool any = false;
  for (int dir = 0; dir < 2; ++dir) {
    for (int i = 0; i < 9; ++i) {
      const int i0 = 3 * (i / 3);
      for (int k = 0; k < 3; ++k) {
        const unsigned here = seg[dir][i][k];
        if (!here) continue;
        const unsigned block = seg[dir][i0 + (i - i0 + 1) % 3][k] | seg[dir][i0 + (i - i0 + 2) % 3][k];
        const unsigned line = seg[dir][i][(k + 1) % 3] | seg[dir][i][(k + 2) % 3];
        // Confined to this line within the block: out of the rest of the line.
        if (const unsigned pointing = here & ~block & line) {
          for (int kk = 1; kk < 3; ++kk) {
            for (int j = 0; j < 3; ++j) any |= strike(at(dir, i, (k + kk) % 3, j), pointing);
          }
        }
        // Confined to this block within the line: out of the rest of the block.
        if (const unsigned claiming = here & ~line & block) {
          for (int ii = 1; ii < 3; ++ii) {
            for (int j = 0; j < 3; ++j) any |= strike(at(dir, i0 + (i - i0 + ii) % 3, k, j), claiming);
          }
        }
        if (m.broken) return true;
      }
    }
  }
  return any;
}

bool Subsets(Mirror& m, int largest) {
  using LatinCommon::SmallBitCount;
  const Geometry& g = Geo();
  // Every unit changed since it was last searched, once; what the search
  // strikes marks units for the next call.
  std::uint32_t todo = m.subsetsDirty;
  m.subsetsDirty = 0;
  bool any = false;
  while (todo) {
    const int u = platform::LowestBit(todo);
    todo &= todo - 1;
    platform::Yield();
    // The unit's open squares (by their index i among them) and, for every
    // digit not yet placed in it, the open squares holding it.
    int cells[9];
    unsigned masks[9];
    int n = 0;
    unsigned placed = 0;
    for (int i = 0; i < 9; ++i) {
      const int s = g.unit[u][i];
      if (m.fixed[s]) {
        placed |= m.mask[s];
      } else {
        cells[n] = s;
        masks[n++] = m.mask[s];
      }
    }
    // A subset strikes something only where more squares than it are open.
    if (n <= 2) continue;
    unsigned where[10] = {};
    for (int i = 0; i < n; ++i) {
      unsigned mm = masks[i];
      while (mm) {
        where[platform::LowestBit(mm)] |= 1u << i;
        mm &= mm - 1;
      }
    }
    // Strikes the digits `digits` from open square i of the unit.
    const auto strike = [&](int i, unsigned digits) {
      bool hit = false;
      unsigned drop = m.mask[cells[i]] & digits;
      while (drop && !m.broken) {
        const int d = platform::LowestBit(drop);
        drop &= drop - 1;
        hit |= Strike(m, cells[i], d);
      }
      return hit;
    };
    bool found = false;
    for (int k = 2; k <= largest && k < n && !found; ++k) {
      // Naked: k open squares whose candidates together are k digits; those
      // digits leave the unit's other squares.
      unsigned sub[9];
      int idx[9];
      int ns = 0;
      for (int i = 0; i < n; ++i) {
        if (SmallBitCount(masks[i]) <= k) {
          idx[ns] = i;
          sub[ns++] = masks[i];
        }
      }
      if (ns >= k) {
        found = Groups(sub, ns, k, [&](unsigned chosen, unsigned uni) {
          if (SmallBitCount(uni) != k) return false;
          unsigned members = 0;
          for (unsigned c = chosen; c; c &= c - 1) members |= 1u << idx[platform::LowestBit(c)];
          bool hit = false;
          for (int i = 0; i < n; ++i) {
            if (!((members >> i) & 1) && (masks[i] & uni)) hit |= strike(i, uni);
          }
          return hit;
        });
        if (found) break;
      }
      // Hidden: k digits that together fit only k open squares; those
      // squares lose every other digit.
      unsigned pos[9];
      int digits[9];
      int nd = 0;
      for (int d = 1; d <= 9; ++d) {
        const int cnt = SmallBitCount(where[d]);
        if (!(placed & Bit(d)) && cnt >= 2 && cnt <= k) {
          digits[nd] = d;
          pos[nd++] = where[d];
        }
      }
      if (nd >= k) {
        found = Groups(pos, nd, k, [&](unsigned chosen, unsigned in) {
          if (SmallBitCount(in) != k) return false;
          unsigned keep = 0;
          for (unsigned c = chosen; c; c &= c - 1) keep |= Bit(digits[platform::LowestBit(c)]);
          bool hit = false;
          for (unsigned c = in; c; c &= c - 1) {
            const int i = platform::LowestBit(c);
            if (masks[i] & ~keep) hit |= strike(i, ~keep);
          }
          return hit;
        });
      }
    }
    if (m.broken) return true;
    if (found) {
      any = true;
      m.subsetsDirty |= 1u << u;  // search it again: it may hold more
    }
  }
  return any;
}

// --- level 5 ---------------------------------------------------------------

// Fish: k rows (or columns) in which a digit fits only within the same k
// columns (rows); the digit leaves those columns (rows) elsewhere.
bool Fish(Mirror& m) {
  const Geometry& g = Geo();
  Bits withAll[10];
  OpenWithAll(m, withAll);
  for (int k = 2; k <= 4; ++k) {
    for (int d = 1; d <= 9; ++d) {
      platform::Yield();
      const Bits with = withAll[d];
      for (int orient = 0; orient < 2; ++orient) {
        const int base0 = orient == 0 ? 0 : 9;
        const int cover0 = orient == 0 ? 9 : 0;
        unsigned pos[9];
        int lines[9];
        int n = 0;
        for (int l = 0; l < 9; ++l) {
          unsigned where = 0;
          for (int i = 0; i < 9; ++i) {
            if ((with >> g.unit[base0 + l][i]) & 1) where |= 1u << i;
          }
          const int cnt = platform::BitCount(where);
          if (cnt >= 2 && cnt <= k) {
            lines[n] = l;
            pos[n++] = where;
          }
        }
        if (n < k) continue;
        const bool hit = Groups(pos, n, k, [&](unsigned chosen, unsigned uni) {
          if (platform::BitCount(uni) != k) return false;
          Bits baseBits = 0;
          for (int i = 0; i < n; ++i) {
            if ((chosen >> i) & 1) baseBits |= g.unitBits[base0 + lines[i]];
          }
          Bits targets = 0;
          for (int i = 0; i < 9; ++i) {
            if ((uni >> i) & 1) targets |= g.unitBits[cover0 + i];
          }
          targets &= with & ~baseBits;
          return targets != 0 && StrikeAll(m, targets, d);
        });
        if (hit) return true;
      }
    }
  }
  return false;
}

// XYZ-wing: a square with candidates {x, y, z} and two two-candidate peers
// {x, z} and {y, z}; z leaves every square that sees all three.
bool XYZWing(Mirror& m) {
  const Geometry& g = Geo();
  for (int p = 0; p < 81; ++p) {
    platform::Yield();
    if (m.fixed[p] || platform::BitCount(m.mask[p]) != 3) continue;
    const unsigned pm = m.mask[p];
    for (int i = 0; i < 20; ++i) {
      const int a = g.peers[p][i];
      if (m.fixed[a] || platform::BitCount(m.mask[a]) != 2 || (m.mask[a] & ~pm)) continue;
      for (int j = i + 1; j < 20; ++j) {
        const int b = g.peers[p][j];
        if (m.fixed[b] || platform::BitCount(m.mask[b]) != 2 || (m.mask[b] & ~pm)) continue;
        const unsigned common = m.mask[a] & m.mask[b];
        if (m.mask[a] == m.mask[b] || platform::BitCount(common) != 1) continue;
        const int z = platform::LowestBit(common);
        const Bits targets = g.peerBits[p] & g.peerBits[a] & g.peerBits[b];
        if (StrikeAll(m, targets, z)) return true;
      }
    }
  }
  return false;
}

// Single-digit chains: assume square s does not hold d; through conjugate
// pairs (a unit where d fits only two squares) and the rule that a square
// holding d keeps it out of its peers, every square the chain proves to hold d
// pairs with s: one of the two holds d, so their common peers cannot. A chain
// that proves s itself holds d fixes it.
bool DigitChains(Mirror& m) {
  const Geometry& g = Geo();
  Bits withAll[10];
  OpenWithAll(m, withAll);
  for (int d = 1; d <= 9; ++d) {
    platform::Yield();
    const Bits with = withAll[d];
    if (!with) continue;
    // Strong partners of every square holding d.
    Bits strong[81];
    for (int s = 0; s < 81; ++s) strong[s] = 0;
    for (int u = 0; u < 27; ++u) {
      const Bits in = with & g.unitBits[u];
      if (platform::BitCount(in) == 2) {
        const int a = platform::LowestBit(in);
        const int b = platform::LowestBit(in & (in - 1));
        strong[a] |= Bits(1) << b;
        strong[b] |= Bits(1) << a;
      }
    }
    Bits starts = with;
    while (starts) {
      const int s = platform::LowestBit(starts);
      starts &= starts - 1;
      if (!strong[s]) continue;
      Bits on = strong[s], off = Bits(1) << s;
      Bits frontier = on;
      while (frontier) {
        Bits newOff = 0;
        Bits f = frontier;
        while (f) {
          const int c = platform::LowestBit(f);
          f &= f - 1;
          newOff |= g.peerBits[c] & with;
        }
        newOff &= ~off;
        off |= newOff;
        Bits newOn = 0;
        while (newOff) {
          const int c = platform::LowestBit(newOff);
          newOff &= newOff - 1;
          newOn |= strong[c];
        }
        newOn &= ~on;
        on |= newOn;
        frontier = newOn;
      }
      if ((on >> s) & 1) {
        Place(m, s, d);
        return true;
      }
      Bits seen = 0;
      Bits e = on;
      while (e) {
        const int c = platform::LowestBit(e);
        e &= e - 1;
        seen |= g.peerBits[c];
      }
      const Bits targets = seen & g.peerBits[s] & with;
      if (targets && StrikeAll(m, targets, d)) return true;
    }
  }
  return false;
}

// Chains of two-candidate squares: assume square s is not x, so it is its
// other digit; a two-candidate peer then loses that digit and must be its own
// other digit, and so on. Every square the chain proves to be x pairs with s:
// their common peers cannot hold x. A chain that proves s is x fixes it.
bool PairChains(Mirror& m) {
  const Geometry& g = Geo();
  Bits pairsWith[10];
  for (int d = 0; d <= 9; ++d) pairsWith[d] = 0;
  Bits pairs = 0;
  for (int s = 0; s < 81; ++s) {
    if (m.fixed[s] || platform::BitCount(m.mask[s]) != 2) continue;
    pairs |= Bits(1) << s;
    unsigned mm = m.mask[s];
    while (mm) {
      const int d = platform::LowestBit(mm);
      mm &= mm - 1;
      pairsWith[d] |= Bits(1) << s;
    }
  }
  Bits starts = pairs;
  while (starts) {
    const int s = platform::LowestBit(starts);
    starts &= starts - 1;
    platform::Yield();
    unsigned sm = m.mask[s];
    while (sm) {
      const int x = platform::LowestBit(sm);
      sm &= sm - 1;
      const int y = platform::LowestBit(m.mask[s] & ~Bit(x));
      // on[t]: squares proved to hold t.
      Bits on[10];
      for (int t = 0; t <= 9; ++t) on[t] = 0;
      int queueCell[162], queueDigit[162];
      int head = 0, tail = 0;
      on[y] |= Bits(1) << s;
      queueCell[tail] = s;
      queueDigit[tail++] = y;
      while (head < tail) {
        const int c = queueCell[head], t = queueDigit[head++];
        Bits next = g.peerBits[c] & pairsWith[t];
        while (next) {
          const int p = platform::LowestBit(next);
          next &= next - 1;
          const int u = platform::LowestBit(m.mask[p] & ~Bit(t));
          if ((on[u] >> p) & 1) continue;
          on[u] |= Bits(1) << p;
          queueCell[tail] = p;
          queueDigit[tail++] = u;
        }
      }
      if ((on[x] >> s) & 1) {
        Place(m, s, x);
        return true;
      }
      Bits seen = 0;
      Bits e = on[x];
      while (e) {
        const int c = platform::LowestBit(e);
        e &= e - 1;
        seen |= g.peerBits[c];
      }
      const Bits targets = seen & g.peerBits[s];
      if (targets && StrikeAll(m, targets, x)) return true;
    }
  }
  return false;
}

}  // namespace SudokuCreate::detail
