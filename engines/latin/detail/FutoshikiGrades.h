#pragma once
// The Futoshiki difficulty table: for each board size, the levels Easy,
// Medium and Hard and the techniques each adds to the ones below it. The
// solver of a difficulty runs its level and every level below; the
// generator makes a Medium or Hard puzzle that its own level finishes and
// the level below does not.
#include "engines/latin/detail/FutoshikiLogic.h"

namespace FutoshikiCreate {

inline constexpr int kLevelCount = 3;  // Easy, Medium, Hard

// The board sizes the engine makes and judges.
inline bool IsBoardSize(int n) { return n == 5 || n == 7 || n == 9; }

// The levels of a board size (5, 7 or 9; any other size reads as 9).
const TLevel* LevelsOf(int n);

// The level that a reduction bound maxPoss names at size n: the highest
// difficulty whose generator setting MaxPoss at that size is not above it
// (Easy when it is below Easy's).
int LevelOfMaxPoss(int n, int maxPoss);

// Runs the techniques of levels 0..level of size n on logic; false on a
// contradiction.
bool RunLevel(Logic& logic, int level);

}  // namespace FutoshikiCreate
