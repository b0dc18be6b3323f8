#pragma once
// The Sudoku records: one square of a board, the board and its undo
// snapshot, and the header record of a puzzle.
#include <cstdint>

#include "records/Records.h"

namespace Sudoku {

// One square of a Sudoku board.
struct TSolveSquare {
  bool Fixed = false;              // the digit is a given of the puzzle
  std::int8_t Solution = 0;        // solution digit 1..9
  std::int8_t Value = 0;           // digit in the square, ValueEmpty (-1) when empty
  records::Array<std::int8_t, 10> Small;  // pencil mark of digit i (MarkOn/MarkOff); 0 unused
  records::TText ThisText;         // keyboard-mode text, at most 10 bytes
  std::int8_t Spare = 0;           // always 0; carried by the settings file

  bool operator==(const TSolveSquare&) const = default;
};

inline constexpr int LastIdx = 8;  // rows and columns run 0..8

using Board = records::Grid<TSolveSquare, 9, 9>;
using SaveBoard = records::Grid<Preferences::TSaveSquare, 9, 9>;

}  // namespace Sudoku

namespace SudokuCreate {

// Header record of a Sudoku.
struct TSudokuInfo {
  std::int8_t Difficulty = 0;  // DiffEasy 0, DiffMedium 1, DiffHard 2
  std::int32_t Elapsed = 0;    // seconds of play
  std::int8_t State = 0;       // StatePlaying 2, StateRevealed 1

  bool operator==(const TSudokuInfo&) const = default;
};

}  // namespace SudokuCreate
