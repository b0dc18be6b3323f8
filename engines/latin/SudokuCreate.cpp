#include "engines/latin/SudokuCreate.h"

#include <algorithm>
#include <array>

#include "engines/EngineHooks.h"
#include "platform/core/Bits.h"
#include "platform/core/Threads.h"

namespace SudokuCreate {

std::int32_t RowMap[10][10];
std::int32_t ColMap[10][10];
std::int32_t RowReduced[9][10];
std::int32_t ColReduced[9][10];
std::int32_t BlRReduced[10][10];
std::int32_t BlCReduced[10][10];
std::int32_t MinToFill = 0;

namespace {

// ---------------------------------------------------------------------------
// Geometry: squares are numbered 9 x row + column; units 0..8 are the rows,
// 9..17 the columns, 18..26 the blocks.

using Bits = unsigned __int128;  // one bit per square

struct Geometry {
  int unit[27][9];
  int unitsOf[81][3];
  int peers[81][20];
  Bits peerBits[81];
  Bits unitBits[27];

  Geometry() {
    for (int i = 0; i < 9; ++i) {
      for (int k = 0; k < 9; ++k) {
        unit[i][k] = 9 * i + k;
        unit[9 + i][k] = 9 * k + i;
        unit[18 + i][k] = 9 * (3 * (i / 3) + k / 3) + 3 * (i % 3) + k % 3;
      }
    }
    for (int u = 0; u < 27; ++u) {
      unitBits[u] = 0;
      for (int k = 0; k < 9; ++k) unitBits[u] |= Bits(1) << unit[u][k];
    }
    for (int s = 0; s < 81; ++s) {
      const int r = s / 9, c = s % 9;
      unitsOf[s][0] = r;
      unitsOf[s][1] = 9 + c;
      unitsOf[s][2] = 18 + 3 * (r / 3) + c / 3;
      Bits p = unitBits[unitsOf[s][0]] | unitBits[unitsOf[s][1]] | unitBits[unitsOf[s][2]];
      p &= ~(Bits(1) << s);
      peerBits[s] = p;
      int n = 0;
      for (int t = 0; t < 81; ++t) {
        if ((p >> t) & 1) peers[s][n++] = t;
      }
    }
  }
};

const Geometry& Geo() {
  static const Geometry g;
  return g;
}

// Calls found(chosen, union) for every choice of k of the n masks whose union
// has exactly k bits (chosen: bit i for mask i), stopping when it returns
// true. Choices whose union already has more than k bits are cut off early.
template <class Found>
bool Groups(const unsigned* masks, int n, int k, Found&& found, int start = 0, int depth = 0,
            unsigned uni = 0, unsigned chosen = 0) {
  if (depth == k) return platform::BitCount(uni) == k && found(chosen, uni);
  for (int i = start; i <= n - (k - depth); ++i) {
    const unsigned u = uni | masks[i];
    if (platform::BitCount(u) > k) continue;
    if (Groups(masks, n, k, found, i + 1, depth + 1, u, chosen | (1u << i))) return true;
  }
  return false;
}

constexpr unsigned kAllDigits = 0x3FE;  // bits 1..9

inline unsigned Bit(int d) { return 1u << d; }

// ---------------------------------------------------------------------------
// The reduction works on the grid itself and keeps a mirror of its candidates
// as bit masks; FillActual keeps the mirror in step while one is attached.

struct Mirror {
  TCreateGrid* grid = nullptr;
  unsigned mask[81];  // open candidates 1..9
  bool fixed[81];     // Value no longer -1
  bool broken = false;
  // Units (bit u) changed since a rule last looked at them and found nothing:
  // for hidden singles, locked candidates and subsets.
  std::uint32_t singlesDirty = 0, lockedDirty = 0, subsetsDirty = 0;

  void Touch(int s) {
    const int r = s / 9, c = s % 9;
    const std::uint32_t units = (1u << r) | (1u << (9 + c)) | (1u << (18 + 3 * (r / 3) + c / 3));
    singlesDirty |= units;
    lockedDirty |= units;
    subsetsDirty |= units;
  }
  void TouchAll() { singlesDirty = lockedDirty = subsetsDirty = (1u << 27) - 1; }
};

Mirror* g_mirror = nullptr;

class AttachMirror {
 public:
  explicit AttachMirror(Mirror& m) : prev_(g_mirror) { g_mirror = &m; }
  ~AttachMirror() { g_mirror = prev_; }
  AttachMirror(const AttachMirror&) = delete;
  AttachMirror& operator=(const AttachMirror&) = delete;

 private:
  Mirror* prev_;
};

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

bool Subsets(Mirror& m, int largest) {
  while (m.subsetsDirty) {
    const int u = platform::LowestBit(m.subsetsDirty);
    platform::Yield();
    for (int k = 2; k <= largest; ++k) {
      if (NakedSubsetsIn(m, u, k)) return true;
      if (HiddenSubsetsIn(m, u, k)) return true;
    }
    m.subsetsDirty &= ~(1u << u);
  }
  return false;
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

}  // namespace

// ---------------------------------------------------------------------------

void CreateSudokuMap() {
  for (int b = 1; b <= 9; ++b) {
    platform::Yield();
    for (int k = 1; k <= 9; ++k) {
      RowMap[b][k] = 3 * ((b - 1) / 3) + (k - 1) / 3;
      ColMap[b][k] = 3 * ((b - 1) % 3) + (k - 1) % 3;
      platform::Yield();
    }
  }
}

void InitForSolve(TCreateGrid& grid) {
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    for (int c = 0; c < 9; ++c) {
      TCreateSquare& sq = grid[r][c];
      const bool given = sq.Fixed;
      if (!given) sq.Value = -1;
      sq.NumPoss = given ? 1 : 9;
      for (int d = 1; d <= 9; ++d) {
        sq.Poss.Set(d, given ? 0 : 1);
        platform::Yield();
      }
      if (given) sq.Poss.Set(sq.Value, 1);
      for (int f = 0; f < 12; ++f) sq.SolveFlags.Set(f, 0);
      platform::Yield();
    }
  }
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    for (int d = 1; d <= 9; ++d) {
      RowReduced[r][d] = 0;
      ColReduced[r][d] = 0;
      platform::Yield();
    }
  }
  for (int b = 1; b <= 9; ++b) {
    platform::Yield();
    for (int d = 1; d <= 9; ++d) {
      BlRReduced[b][d] = 0;
      BlCReduced[b][d] = 0;
      platform::Yield();
    }
  }
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    for (int c = 0; c < 9; ++c) {
      if (grid[r][c].Fixed) FillActual(r, c, grid[r][c].Value, grid);
      platform::Yield();
    }
  }
}

namespace {
// Step 3 to 5 of FillActual on one visited square.
inline void Visit(int r, int c, int digit, TCreateGrid& grid, Mirror* mirror) {
  TCreateSquare& sq = grid[r][c];
  if (sq.Poss.Get(digit) != 1) return;
  sq.Poss.Set(digit, 0);
  --sq.NumPoss;
  if (mirror && digit >= 1 && digit <= 9) {
    mirror->mask[9 * r + c] &= ~Bit(digit);
    mirror->Touch(9 * r + c);
  }
  if (sq.NumPoss == 1) FillActual(r, c, -1, grid);
}
}  // namespace

void FillActual(int row, int col, int digit, TCreateGrid& grid) {
  TCreateSquare& sq = grid[row][col];
  if (digit == -1) {
    for (int d = 1; d <= 9; ++d) {
      if (sq.Poss.Get(d) == 1) digit = d;
      platform::Yield();
    }
  }
  sq.NumPoss = 1;
  for (int d = 1; d <= 9; ++d) {
    sq.Poss.Set(d, 0);
    platform::Yield();
  }
  sq.Poss.Set(digit, 1);
  sq.Value = digit;
  Mirror* mirror = (g_mirror && g_mirror->grid == &grid) ? g_mirror : nullptr;
  if (mirror) {
    const int s = 9 * row + col;
    mirror->mask[s] = (digit >= 1 && digit <= 9) ? Bit(digit) : 0;
    mirror->fixed[s] = true;
    mirror->Touch(s);
  }
  const int r0 = 3 * (row / 3), c0 = 3 * (col / 3);
  for (int r = r0; r < r0 + 3; ++r) {
    platform::Yield();
    for (int c = c0; c < c0 + 3; ++c) {
      if (r == row && c == col) continue;
      Visit(r, c, digit, grid, mirror);
    }
  }
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    if (r != row) Visit(r, col, digit, grid, mirror);
  }
  for (int c = 0; c < 9; ++c) {
    platform::Yield();
    if (c != col) Visit(row, c, digit, grid, mirror);
  }
}

namespace {
// The reduction; *used learns the highest level whose own rules were needed
// (1 when singles alone sufficed, 3 when a level-3 rule fired, 5 when a
// level-5 rule fired). Rules of a level run only when those below are stuck,
// so a run that never needed a level-5 rule is exactly the level-3 run.
bool ReduceCore(Mirror& m, int level, int* used) {
  *used = 1;
  m.TouchAll();
  while (true) {
    platform::Yield();
    if (m.broken) return false;
    bool allFixed = true;
    for (int s = 0; s < 81; ++s) {
      if (m.mask[s] == 0) return false;  // a square without any candidate
      if (!m.fixed[s]) allFixed = false;
    }
    if (allFixed) return true;
    if (HiddenSingles(m)) continue;
    if (level >= 3) {
      if (LockedCandidates(m) || Subsets(m, level >= 5 ? 4 : 3)) {
        *used = std::max(*used, 3);
        continue;
      }
    }
    if (level >= 5) {
      if (Fish(m) || XYZWing(m) || DigitChains(m) || PairChains(m)) {
        *used = 5;
        continue;
      }
    }
    return true;
  }
}

bool Reduce(TCreateGrid& grid, int level, int* used) {
  Mirror m;
  LoadMirror(m, grid);
  AttachMirror attach(m);
  return ReduceCore(m, level, used);
}

}  // namespace

bool ReduceDuplicates(TCreateGrid& grid, int level) {
  int used = 0;
  return Reduce(grid, level, &used);
}

bool SudokuGridValid(const TCreateGrid& grid) {
  std::int32_t seen[10];
  for (int line = 0; line < 18; ++line) {  // rows 0..8, then columns 0..8
    platform::Yield();
    for (int d = 1; d <= 9; ++d) seen[d] = 0;
    for (int k = 0; k < 9; ++k) {
      const TCreateSquare& sq = line < 9 ? grid[line][k] : grid[k][line - 9];
      for (int d = 1; d <= 9; ++d) {
        seen[d] |= sq.Poss.Get(d);
        platform::Yield();
      }
      platform::Yield();
    }
    for (int d = 1; d <= 9; ++d) {
      if (seen[d] == 0) return false;
      platform::Yield();
    }
  }
  return true;
}

bool SudokuGridComplete(const TCreateGrid& grid) {
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    for (int c = 0; c < 9; ++c) {
      if (grid[r][c].Value < 0) return false;
      platform::Yield();
    }
  }
  return true;
}

int LevelFor(int difficulty) {
  if (difficulty == 0) return 1;
  if (difficulty == 1) return 3;
  return 5;
}

bool SolveSudoku(int difficulty, TCreateGrid& grid, Sudoku::Board& play) {
  InitForSolve(grid);
  if (!ReduceDuplicates(grid, LevelFor(difficulty))) return false;
  if (!SudokuGridValid(grid)) return false;
  if (!SudokuGridComplete(grid)) return false;
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    for (int c = 0; c < 9; ++c) {
      const TCreateSquare& sq = grid[r][c];
      Sudoku::TSolveSquare& out = play[r][c];
      out.Fixed = sq.Fixed;
      out.Solution = std::int8_t(sq.Value);
      if (sq.Fixed) {
        out.Value = std::int8_t(sq.Value);
      } else {
        out.Value = records::ValueEmpty;
        out.ThisText.Clear();
        for (int d = 1; d <= 9; ++d) {
          out.Small.Set(d, records::MarkOff);
          platform::Yield();
        }
      }
      platform::Yield();
    }
  }
  return true;
}

bool SolvesAtLevel(TCreateGrid& grid, int level) {
  InitForSolve(grid);
  if (!ReduceDuplicates(grid, level)) return false;
  if (!SudokuGridValid(grid)) return false;
  return SudokuGridComplete(grid);
}

// ---------------------------------------------------------------------------
// Generator

namespace {

// A random complete grid: depth-first filling, always of the square with the
// fewest digits left, trying its digits in random order.
bool FillRandom(int* sol, unsigned* rowUsed, unsigned* colUsed, unsigned* boxUsed, int depth) {
  platform::Yield();
  int best = -1;
  unsigned bestFree = 0;
  int bestCount = 10;
  for (int s = 0; s < 81; ++s) {
    if (sol[s]) continue;
    const int r = s / 9, c = s % 9, b = 3 * (r / 3) + c / 3;
    const unsigned free = kAllDigits & ~(rowUsed[r] | colUsed[c] | boxUsed[b]);
    const int n = platform::BitCount(free);
    if (n < bestCount) {
      best = s;
      bestFree = free;
      bestCount = n;
      if (n <= 1) break;
    }
  }
  if (best < 0) return true;
  if (bestCount == 0) return false;
  int digits[9];
  int n = 0;
  for (int d = 1; d <= 9; ++d) {
    if (bestFree & Bit(d)) digits[n++] = d;
  }
  LatinCommon::Shuffle(digits, n);
  const int r = best / 9, c = best % 9, b = 3 * (r / 3) + c / 3;
  for (int i = 0; i < n; ++i) {
    const int d = digits[i];
    sol[best] = d;
    rowUsed[r] |= Bit(d);
    colUsed[c] |= Bit(d);
    boxUsed[b] |= Bit(d);
    if (FillRandom(sol, rowUsed, colUsed, boxUsed, depth + 1)) return true;
    sol[best] = 0;
    rowUsed[r] &= ~Bit(d);
    colUsed[c] &= ~Bit(d);
    boxUsed[b] &= ~Bit(d);
  }
  return false;
}

bool RandomSolution(int* sol) {
  unsigned rowUsed[9] = {0}, colUsed[9] = {0}, boxUsed[9] = {0};
  for (int s = 0; s < 81; ++s) sol[s] = 0;
  return FillRandom(sol, rowUsed, colUsed, boxUsed, 0);
}

void WriteCandidate(TCreateGrid& grid, const int* sol, const bool* given) {
  for (int s = 0; s < 81; ++s) {
    TCreateSquare& sq = grid[s / 9][s % 9];
    sq.Fixed = given[s];
    sq.Value = given[s] ? sol[s] : 0;
  }
}

// Judges the candidate (sol where given) at level the way SolvesAtLevel
// does, on masks alone; *used as in Reduce. A candidate cut from a solution
// never meets a contradiction, so this run makes the same deductions in the
// same order as the run on the grid. m keeps the state it ended in.
bool Solves(Mirror& m, const int* sol, const bool* given, int level, int* used) {
  m.grid = nullptr;
  m.broken = false;
  unsigned rowUsed[9] = {}, colUsed[9] = {}, boxUsed[9] = {};
  for (int s = 0; s < 81; ++s) {
    if (!given[s]) continue;
    const int r = s / 9, c = s % 9;
    rowUsed[r] |= Bit(sol[s]);
    colUsed[c] |= Bit(sol[s]);
    boxUsed[3 * (r / 3) + c / 3] |= Bit(sol[s]);
  }
  for (int s = 0; s < 81; ++s) {
    const int r = s / 9, c = s % 9;
    m.fixed[s] = given[s];
    m.mask[s] = given[s] ? Bit(sol[s])
                         : kAllDigits & ~(rowUsed[r] | colUsed[c] | boxUsed[3 * (r / 3) + c / 3]);
  }
  // What the givens force, as InitForSolve's fixing goes on from them.
  for (int s = 0; s < 81; ++s) {
    const unsigned mm = m.mask[s];
    if (!m.fixed[s] && mm && (mm & (mm - 1)) == 0) PureFix(m, s, platform::LowestBit(mm));
  }
  if (!ReduceCore(m, level, used)) return false;
  for (int s = 0; s < 81; ++s) {
    if (!m.fixed[s]) return false;
  }
  return true;
}

// Squares taken out at once at the start of thinning.
constexpr int kFirstGroup = 8;

// One round: a random solution thinned at level, never below floorGivens for
// good, to a candidate that the level solves and, above level 1, the level
// below cannot. Returns whether it found one.
//
// When the candidate reaches the floor while the level below still finishes
// it, thinning goes on below the floor until the level's own rules are
// needed; then givens are put back from the squares that the level below
// fixes on its own before it gets stuck. Those change nothing of its run, so
// it still gets stuck where it did, and the level still finishes the puzzle.
bool Round(Mirror& scratch, int level, int floorGivens, int* sol, bool* given) {
  if (!RandomSolution(sol)) return false;
  int order[81];
  for (int s = 0; s < 81; ++s) {
    order[s] = s;
    given[s] = true;
  }
  LatinCommon::Shuffle(order, 81);
  int givens = 81;
  int next = 0;
  int used = 1;
  // Squares are taken out in groups while that works, the groups halving
  // after each refusal, down to one square at a time.
  int group = kFirstGroup;
  while (next < 81 && (givens > floorGivens || used != level)) {
    platform::Yield();
    int take = std::min(group, 81 - next);
    if (givens > floorGivens) take = std::min(take, givens - floorGivens);
    for (int i = 0; i < take; ++i) given[order[next + i]] = false;
    int u = 1;
    if (Solves(scratch, sol, given, level, &u)) {
      givens -= take;
      used = u;
      next += take;
      continue;
    }
    for (int i = 0; i < take; ++i) given[order[next + i]] = true;
    if (take > 1) {
      group = take / 2;
    } else {
      ++next;
    }
  }
  if (used != level) return false;  // as thin as the level allows, yet too easy
  if (givens >= floorGivens) return true;
  int u = 1;
  Solves(scratch, sol, given, level - 2, &u);
  int back[81];
  int n = 0;
  for (int s = 0; s < 81; ++s) {
    if (!given[s] && scratch.fixed[s]) back[n++] = s;
  }
  if (n < floorGivens - givens) return false;
  LatinCommon::Shuffle(back, n);
  for (int i = 0; givens < floorGivens; ++i, ++givens) given[back[i]] = true;
  return Solves(scratch, sol, given, level, &u) && u == level;
}

}  // namespace

bool CreateSudoku(int difficulty, TCreateGrid& grid) {
  const int level = LevelFor(difficulty);
  const int floorGivens = std::clamp<int>(MinToFill, 17, 81);
  Mirror scratch;
  int sol[81];
  bool given[81];
  if (!Round(scratch, level, floorGivens, sol, given)) return false;
  WriteCandidate(grid, sol, given);
  return true;
}

}  // namespace SudokuCreate
