#pragma once
// The Sudoku techniques. The reduction works on the grid itself and keeps a
// mirror of its candidates as bit masks; FillActual keeps the mirror in step
// while one is attached. Without a grid the mirror stands alone (the
// generator's judgements of its candidates). Each technique returns true when it struck a
// candidate or fixed a square (or found the candidate without a solution:
// broken), false when it found nothing.
#include <cstdint>

#include "platform/core/Bits.h"

#include "engines/latin/detail/SudokuSteps.h"
#include "engines/latin/detail/SudokuGeometry.h"

namespace SudokuCreate::detail {

struct Mirror {
  TCreateGrid* grid = nullptr;
  unsigned mask[81];  // open candidates 1..9
  bool fixed[81];     // Value no longer -1
  bool broken = false;
  int open = 0;  // squares not fixed
  // count[u][d]: open squares of unit u holding digit d; placed[u]: digits
  // fixed in unit u; lone[d]: units where d, not placed, has just come down
  // to one open square (a hidden single to look at) or to none.
  std::uint8_t count[27][10];
  unsigned placed[27];
  std::uint32_t lone[10];
  // Units (bit u) changed since a rule last looked at them and found
  // nothing: for locked candidates and subsets.
  std::uint32_t lockedDirty = 0, subsetsDirty = 0;
  // Squares watched by a run that may stop once they are all fixed, and how
  // many of them are still open (-1: none watched).
  Bits watch = 0;
  int watchOpen = -1;

  // Sets up everything above from mask and fixed: every unit looked at
  // again; broken when a square or a unit has no room for a digit.
  void Start();
  // The digits `bits` leave square s.
  void Drop(int s, unsigned bits) {
    bits &= mask[s];
    if (!bits) return;
    mask[s] &= ~bits;
    const Geometry& g = Geo();
    lockedDirty |= g.unitSet[s];
    subsetsDirty |= g.unitSet[s];
    if (fixed[s]) {
      broken = true;  // a fixed square loses its digit
      return;
    }
    if (!mask[s]) broken = true;
    while (bits) {
      const int d = platform::LowestBit(bits);
      bits &= bits - 1;
      for (int k = 0; k < 3; ++k) Less(g.unitsOf[s][k], d);
    }
  }
  // Open square s becomes digit d: its other digits leave it, and d is
  // placed in its units.
  void Fix(int s, int d) {
    if (fixed[s]) {
      if (mask[s] != Bit(d)) broken = true;
      return;
    }
    const Geometry& g = Geo();
    const bool had = (mask[s] & Bit(d)) != 0;
    Drop(s, mask[s] & ~Bit(d));
    if (!had) broken = true;
    mask[s] = Bit(d);
    fixed[s] = true;
    --open;
    if (watchOpen > 0 && ((watch >> s) & 1)) --watchOpen;
    for (int k = 0; k < 3; ++k) {
      const int u = g.unitsOf[s][k];
      if (placed[u] & Bit(d)) broken = true;  // the digit twice in a unit
      placed[u] |= Bit(d);
      if (had) --count[u][d];
    }
  }
  // The watched squares are all fixed.
  bool WatchDone() const { return watchOpen == 0; }

 private:
  void Less(int u, int d) {
    if (--count[u][d] <= 1 && !(placed[u] & Bit(d))) lone[d] |= 1u << u;
  }
};

// The mirror kept in step with grid by FillActual, if one is attached.
Mirror* AttachedMirror(const TCreateGrid& grid);

class AttachMirror {
 public:
  explicit AttachMirror(Mirror& m);
  ~AttachMirror();
  AttachMirror(const AttachMirror&) = delete;
  AttachMirror& operator=(const AttachMirror&) = delete;

 private:
  Mirror* prev_;
};

// Loads the candidates of grid into the mirror, which then works on grid.
void LoadMirror(Mirror& m, TCreateGrid& grid);
// A stand-alone mirror fixes square s to d: d leaves its peers, and a peer
// left with one candidate is fixed in turn.
void PureFix(Mirror& m, int s, int d);

// Hidden singles: a digit with one place left in a unit goes there.
bool HiddenSingles(Mirror& m);
// Locked candidates (pointing and claiming).
bool LockedCandidates(Mirror& m);
// Naked and hidden subsets of 2 up to largest squares or digits of a unit.
bool Subsets(Mirror& m, int largest);
// Fish of 2 to 4 lines.
bool Fish(Mirror& m);
bool XYZWing(Mirror& m);
// Single-digit chains through conjugate pairs.
bool DigitChains(Mirror& m);
// Chains of two-candidate squares.
bool PairChains(Mirror& m);

}  // namespace SudokuCreate::detail
