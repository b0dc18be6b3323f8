#pragma once
// The Sudoku difficulty table: the reduction levels and the techniques each
// adds to the ones below it. A difficulty reduces at its level: Easy at 1,
// Medium at 3, Hard (and any other difficulty) at 5. A level's techniques
// run only while every lower level's find nothing, so a run that never
// needed a level's own techniques is exactly the run of the level below.
#include <array>

#include "engines/latin/detail/SudokuTechniques.h"

namespace SudokuCreate {

enum class Technique {
  NakedSingles,      // a square left with one digit is fixed (as it appears)
  HiddenSingles,     // a digit with one place left in a unit goes there
  LockedCandidates,  // pointing and claiming
  Subsets,           // naked and hidden subsets, up to the level's largest
  Fish,              // fish of 2 to 4 lines
  XYZWing,
  DigitChains,       // single-digit chains through conjugate pairs
  PairChains,        // chains of two-candidate squares
};

struct TLevel {
  int number;         // the level's number
  int largestSubset;  // subsets up to this size (0: none)
  int count;          // techniques of its own, tried in this order
  std::array<Technique, 4> own;
};

// Quads join the subset search of level 3 when the run is at level 5.
inline constexpr std::array<TLevel, 3> kLevels = {{
    {1, 0, 2, {Technique::NakedSingles, Technique::HiddenSingles}},
    {3, 3, 2, {Technique::LockedCandidates, Technique::Subsets}},
    {5, 4, 4, {Technique::Fish, Technique::XYZWing, Technique::DigitChains, Technique::PairChains}},
}};

// The highest table level whose number is not above level (0 below 3).
int TopLevelIndex(int level);

namespace detail {
// The reduction on a started mirror at level; *used learns the number of the
// highest level whose own techniques fired (1 when singles alone sufficed).
// False when the candidate is shown to have no solution. Stops early, with
// True, once every watched square is fixed.
bool ReduceCore(Mirror& m, int level, int* used);
}  // namespace detail

}  // namespace SudokuCreate
