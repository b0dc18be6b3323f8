#pragma once
// Header record of a Hexagon puzzle. The stored header of the current puzzle
// describes the play board (LastRow 9 or 11, LastCol 9 or 13; row 0 and
// column 0 a border); the record handed to the engine while a puzzle is made
// describes the bordered work grid, 2 more in each size.
#include <cstdint>

namespace HexagonCreate {

struct THexagonInfo {
  std::int32_t Difficulty = 0;  // DiffEasy 0, DiffMedium 1, DiffHard 2
  std::int32_t LastRow = 0;
  std::int32_t LastCol = 0;
  std::int32_t Elapsed = 0;     // seconds of play
  std::int8_t State = 0;        // StatePlaying 2, StateRevealed 1

  bool operator==(const THexagonInfo&) const = default;
};

inline THexagonInfo HexagonInfo;

}  // namespace HexagonCreate
