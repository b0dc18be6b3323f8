#pragma once
// The Sudoku techniques. The reduction works on the grid itself and keeps a
// mirror of its candidates as bit masks; FillActual keeps the mirror in step
// while one is attached. Without a grid the mirror stands alone (the
// generator's quick trials). Each technique returns true when it struck a
// candidate or fixed a square (or found the candidate without a solution:
// broken), false when it found nothing.
#include <cstdint>

#include "engines/latin/SudokuCreate.h"
#include "engines/latin/SudokuGeometry.h"

namespace SudokuCreate::detail {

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
