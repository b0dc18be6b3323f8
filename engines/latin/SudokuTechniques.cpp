#include "engines/latin/SudokuTechniques.h"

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

void LoadMirror(Mirror& m, TCreateGrid& grid) {
  m.grid = &grid;
  m.broken = false;
  for (int s = 0; s < 81; ++s) {
    const TCreateSquare& sq = grid[s / 9][s % 9];
    m.mask[s] = LatinCommon::PossMask(sq.Poss, 9);
    m.fixed[s] = sq.Value != -1;
  }
}

// Without a grid the mirror stands alone (the generator's quick trials): a
// fixed square strikes its digit from its peers and a peer left with one
// candidate is fixed in turn, as FillActual does on the grid.
void PureFix(Mirror& m, int s, int d) {
  const Geometry& g = Geo();
  m.mask[s] = Bit(d);
  m.fixed[s] = true;
  m.Touch(s);
  for (int i = 0; i < 20; ++i) {
    const int p = g.peers[s][i];
    if (!(m.mask[p] & Bit(d))) continue;
    m.mask[p] &= ~Bit(d);
    m.Touch(p);
    if (!m.fixed[p] && (m.mask[p] & (m.mask[p] - 1)) == 0 && m.mask[p]) {
      PureFix(m, p, platform::LowestBit(m.mask[p]));
    }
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
    m.mask[s] &= ~Bit(d);
    m.Touch(s);
    if (m.mask[s] && (m.mask[s] & (m.mask[s] - 1)) == 0) {
      PureFix(m, s, platform::LowestBit(m.mask[s]));
    }
    return true;
  }
  TCreateGrid& grid = *m.grid;
  TCreateSquare& sq = grid[s / 9][s % 9];
  LatinCommon::StrikePoss(sq, d);
  m.mask[s] &= ~Bit(d);
  m.Touch(s);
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

bool HiddenSingles(Mirror& m) {
  const Geometry& g = Geo();
  bool progress = false;
  while (m.singlesDirty) {
    const int u = platform::LowestBit(m.singlesDirty);
    m.singlesDirty &= m.singlesDirty - 1;
    platform::Yield();
    unsigned once = 0, twice = 0;
    for (int k = 0; k < 9; ++k) {
      const unsigned msk = m.mask[g.unit[u][k]];
      twice |= once & msk;
      once |= msk;
    }
    if ((once & kAllDigits) != kAllDigits) {
      m.broken = true;  // a digit has no place left in this unit
      return true;
    }
    unsigned single = once & ~twice & kAllDigits;
    while (single) {
      const int d = platform::LowestBit(single);
      single &= single - 1;
      int at = -1;
      for (int k = 0; k < 9; ++k) {
        if (m.mask[g.unit[u][k]] & Bit(d)) {
          at = g.unit[u][k];
          break;
        }
      }
      if (at < 0) {
        m.broken = true;
        return true;
      }
      if (!m.fixed[at]) progress |= Place(m, at, d);
      if (m.broken) return true;
    }
  }
  return progress;
}

// --- level 3 ---------------------------------------------------------------

// A digit confined to one line within a block leaves the rest of the line;
// confined to one block within a line, it leaves the rest of the block.
bool LockedCandidates(Mirror& m) {
  const Geometry& g = Geo();
  if (!m.lockedDirty) return false;
  Bits withAll[10];
  OpenWithAll(m, withAll);
  // Pointing: per changed block.
  for (int bl = 0; bl < 9; ++bl) {
    const int box = 18 + bl;
    if (!((m.lockedDirty >> box) & 1)) continue;
    platform::Yield();
    const int r0 = 3 * (bl / 3), c0 = 3 * (bl % 3);
    bool progress = false;
    for (int d = 1; d <= 9; ++d) {
      const Bits inBlock = withAll[d] & g.unitBits[box];
      if (!inBlock) continue;
      for (int i = 0; i < 6; ++i) {
        const int line = i < 3 ? r0 + i : 9 + c0 + i - 3;
        if ((inBlock & ~g.unitBits[line]) == 0) {
          progress |= StrikeAll(m, withAll[d] & g.unitBits[line] & ~g.unitBits[box], d);
          if (m.broken) return true;
        }
      }
    }
    if (progress) return true;
    m.lockedDirty &= ~(1u << box);
  }
  // Claiming: per changed row or column.
  for (int line = 0; line < 18; ++line) {
    if (!((m.lockedDirty >> line) & 1)) continue;
    platform::Yield();
    bool progress = false;
    for (int d = 1; d <= 9; ++d) {
      const Bits inLine = withAll[d] & g.unitBits[line];
      if (!inLine) continue;
      for (int i = 0; i < 3; ++i) {
        const int box = 18 + (line < 9 ? 3 * (line / 3) + i : 3 * i + (line - 9) / 3);
        if ((inLine & ~g.unitBits[box]) == 0) {
          progress |= StrikeAll(m, withAll[d] & g.unitBits[box] & ~g.unitBits[line], d);
          if (m.broken) return true;
        }
      }
    }
    if (progress) return true;
    m.lockedDirty &= ~(1u << line);
  }
  return false;
}

namespace {

// Naked subsets: k open squares of a unit whose candidates together are k
// digits; those digits leave the unit's other squares.
bool NakedSubsetsIn(Mirror& m, int u, int k) {
  const Geometry& g = Geo();
  int cells[9];
  unsigned masks[9];
  int n = 0;
  for (int i = 0; i < 9; ++i) {
    const int s = g.unit[u][i];
    if (!m.fixed[s] && platform::BitCount(m.mask[s]) <= k) {
      cells[n] = s;
      masks[n++] = m.mask[s];
    }
  }
  if (n < k) return false;
  return Groups(masks, n, k, [&](unsigned chosen, unsigned uni) {
    if (platform::BitCount(uni) != k) return false;
    Bits members = 0;
    for (int i = 0; i < n; ++i) {
      if ((chosen >> i) & 1) members |= Bits(1) << cells[i];
    }
    bool any = false;
    for (int j = 0; j < 9; ++j) {
      const int s = g.unit[u][j];
      if (m.fixed[s] || ((members >> s) & 1)) continue;
      unsigned hit = m.mask[s] & uni;
      while (hit) {
        const int d = platform::LowestBit(hit);
        hit &= hit - 1;
        any |= Strike(m, s, d);
        if (m.broken) return true;
      }
    }
    return any;
  });
}

// Hidden subsets: k digits that together fit only k squares of a unit; those
// squares lose every other digit.
bool HiddenSubsetsIn(Mirror& m, int u, int k) {
  const Geometry& g = Geo();
  unsigned where[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  unsigned placed = 0;
  for (int i = 0; i < 9; ++i) {
    const int s = g.unit[u][i];
    if (m.fixed[s]) {
      placed |= m.mask[s];
      continue;
    }
    unsigned mm = m.mask[s];
    while (mm) {
      where[platform::LowestBit(mm)] |= 1u << i;
      mm &= mm - 1;
    }
  }
  unsigned pos[9];
  int digits[9];
  int n = 0;
  for (int d = 1; d <= 9; ++d) {
    const int cnt = platform::BitCount(where[d]);
    if (!(placed & Bit(d)) && cnt >= 2 && cnt <= k) {
      digits[n] = d;
      pos[n++] = where[d];
    }
  }
  if (n < k) return false;
  return Groups(pos, n, k, [&](unsigned chosen, unsigned cells) {
    if (platform::BitCount(cells) != k) return false;
    unsigned keep = 0;
    for (int i = 0; i < n; ++i) {
      if ((chosen >> i) & 1) keep |= Bit(digits[i]);
    }
    bool any = false;
    for (int i = 0; i < 9; ++i) {
      if (!((cells >> i) & 1)) continue;
      const int s = g.unit[u][i];
      unsigned drop = m.mask[s] & ~keep;
      while (drop) {
        const int d = platform::LowestBit(drop);
        drop &= drop - 1;
        any |= Strike(m, s, d);
        if (m.broken) return true;
      }
    }
    return any;
  });
}

}  // namespace

bool Subsets(Mirror& m, int largest) {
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
    // A subset strikes something only where more squares than it are open.
    int open = 0;
    for (int i = 0; i < 9; ++i) open += m.fixed[g.unit[u][i]] ? 0 : 1;
    for (int k = 2; k <= largest && k < open; ++k) {
      if (NakedSubsetsIn(m, u, k) || HiddenSubsetsIn(m, u, k)) {
        if (m.broken) return true;
        any = true;
        m.subsetsDirty |= 1u << u;  // search it again: it may hold more
        break;
      }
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
