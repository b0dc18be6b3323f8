/*
 * Sorts the solving techniques into kLevelCount levels for each board size, with every size
 * sharing the same first level, and turns a level number into one run of the logic over that level
 * and each level below it.
 */
#include "engines/latin/detail/FutoshikiGrades.h"

#include "engines/latin/detail/FutoshikiSteps.h"

namespace FutoshikiCreate {

namespace {

constexpr TechniqueSet kEasy = Bit(Technique::NakedSingles) | Bit(Technique::HiddenSingles) | Bit(Technique::SignBounds);
constexpr TechniqueSet kMedium = Bit(Technique::Pairs) | Bit(Technique::ChainBounds);

constexpr TLevel kLevels5[kLevelCount] = {
    {kEasy},
    {kMedium},
    {Bit(Technique::XWing) | Bit(Technique::Contradiction)},
};
constexpr TLevel kLevels7[kLevelCount] = {
    {kEasy},
    {kMedium | Bit(Technique::Triples)},
    {Bit(Technique::XWing) | Bit(Technique::Swordfish) | Bit(Technique::Contradiction)},
};
constexpr TLevel kLevels9[kLevelCount] = {
    {kEasy},
    {kMedium | Bit(Technique::Triples)},
    {Bit(Technique::Quads) | Bit(Technique::XWing) | Bit(Technique::Swordfish)},
};

}  // namespace

// Any size other than 5 or 7 gets the 9 table.
const TLevel* LevelsOf(int n) { return n == 5 ? kLevels5 : n == 7 ? kLevels7 : kLevels9; }

// Picks the highest difficulty whose generator MaxPoss is at most maxPoss, or 0 when none is.
int LevelOfMaxPoss(int n, int maxPoss) {
  int level = 0;
  for (int d = 1; d < kLevelCount; ++d)
    if (GeneratorSettings(n, d).MaxPoss <= maxPoss) level = d;
  return level;
}

bool RunLevel(Logic& logic, int level) { return logic.Run(LevelsOf(logic.Size()), level + 1); }

}  // namespace FutoshikiCreate
