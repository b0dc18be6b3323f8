/*
 * Maps a difficulty to a reduction level and runs the graded reduction on the mask grid. The rules
 * are tried from the lowest grade up, and the highest grade that fired is recorded as the level
 * the run needed.
 */
#include "engines/latin/detail/SudokuGrades.h"

#include <algorithm>

#include "platform/core/Threads.h"

namespace SudokuCreate {

int LevelFor(int difficulty) {
  // Only 0 and 1 get the first two grades; every other difficulty gets the third.
  if (difficulty == 0) return kLevels[0].number;
  if (difficulty == 1) return kLevels[1].number;
  return kLevels[2].number;
}

// Returns the last index whose number is not above level, or 0 when none qualifies. This is how an
// in-between level reads as the one below it.
int TopLevelIndex(int level) {
  int top = 0;
  for (int i = 0; i < int(kLevels.size()); ++i)
    if (kLevels[i].number <= level) top = i;
  return top;
}

namespace detail {

namespace {
bool Apply(Mirror& m, Technique t, int largestSubset) {
  switch (t) {
    case Technique::NakedSingles: return false;  // fixed as they appear
    case Technique::HiddenSingles: return HiddenSingles(m);
    case Technique::LockedCandidates: return LockedCandidates(m);
    case Technique::Subsets: return Subsets(m, largestSubset);
    case Technique::Fish: return Fish(m);
    case Technique::XYZWing: return XYZWing(m);
    case Technique::DigitChains: return DigitChains(m);
    case Technique::PairChains: return PairChains(m);
  }
  return false;
}
}  // namespace

bool ReduceCore(Mirror& m, int level, int* used) {
  const int top = TopLevelIndex(level);
  const int largestSubset = kLevels[top].largestSubset;
  *used = kLevels[0].number;
  while (true) {
    platform::Yield();
    if (m.broken) return false;
    if (m.open == 0 || m.WatchDone()) return true;
    int fired = -1;
    // After any rule fires, the scan starts again at the lowest grade, so a higher grade runs only
    // when every lower one finds nothing.
    for (int i = 0; i <= top && fired < 0; ++i) {
      for (int k = 0; k < kLevels[i].count; ++k) {
        if (Apply(m, kLevels[i].own[k], largestSubset)) {
          fired = i;
          break;
        }
      }
    }
    // Nothing fired: the grid is either stuck or finished. The caller tells the two apart through
    // open.
    if (fired < 0) return true;
    *used = std::max(*used, kLevels[fired].number);
  }
}

}  // namespace detail

}  // namespace SudokuCreate
