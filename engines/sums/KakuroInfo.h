#pragma once
// Header record of a Kakuro: the current puzzle's (KakuroInfo) and the one a
// create worker hands to the engine.
#include <cstdint>

namespace KakuroCreate {

struct TKakuroInfo {
  std::int8_t Difficulty = 0;  // DiffEasy 0, DiffMedium 1, DiffHard 2
  std::int8_t LastRow = 0;     // last row index; row 0 holds clue squares only
  std::int8_t LastCol = 0;     // last column index; column 0 holds clue squares only
  bool Symmetric = false;      // the pattern is point-symmetric
  std::int32_t Elapsed = 0;    // seconds of play
  std::int8_t State = 0;       // StatePlaying 2, StateRevealed 1

  bool operator==(const TKakuroInfo&) const = default;
};

inline TKakuroInfo KakuroInfo;

}  // namespace KakuroCreate
