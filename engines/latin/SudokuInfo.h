#pragma once
// Header record of the current Sudoku.
#include <cstdint>

namespace SudokuCreate {

struct TSudokuInfo {
  std::int8_t Difficulty = 0;  // DiffEasy 0, DiffMedium 1, DiffHard 2
  std::int32_t Elapsed = 0;    // seconds of play
  std::int8_t State = 0;       // StatePlaying 2, StateRevealed 1

  bool operator==(const TSudokuInfo&) const = default;
};

inline TSudokuInfo SudokuInfo;

}  // namespace SudokuCreate
