#pragma once
// Header record of the current Futoshiki. The board size N is LastRow + 1.
#include <cstdint>

namespace FutoshikiCreate {

struct TFutoshikiInfo {
  std::int8_t Difficulty = 0;  // DiffEasy 0, DiffMedium 1, DiffHard 2
  std::int8_t LastRow = 0;     // N - 1: 4, 6 or 8
  std::int8_t LastCol = 0;     // equal to LastRow for every puzzle the program makes
  std::int32_t Elapsed = 0;    // seconds of play
  std::int8_t State = 0;       // StatePlaying 2, StateRevealed 1

  bool operator==(const TFutoshikiInfo&) const = default;
};

inline TFutoshikiInfo FutoshikiInfo;

}  // namespace FutoshikiCreate
