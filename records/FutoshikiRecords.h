#pragma once
// The Futoshiki records: the sign codes, one square of a board, the board and
// its undo snapshot, and the header record of a puzzle.
//
// Boards are 0..8 x 0..8; a puzzle of size N uses the top-left N x N part
// (N = LastRow + 1 of its header).
#include <cstdint>

#include "records/Records.h"

namespace Futoshiki {

// Sign codes between a square and its right (AcrossArrow) or lower
// (DownArrow) neighbour.
inline constexpr std::int32_t ArrowNone = 0;
inline constexpr std::int32_t ArrowGreater = 1;  // this square is the greater
inline constexpr std::int32_t ArrowLess = 2;     // this square is the smaller

struct TSolveSquare {
  bool Fixed = false;              // given digit
  std::int8_t Solution = 0;        // solution digit 1..N
  std::int8_t AcrossArrow = 0;     // sign towards the right neighbour
  std::int8_t DownArrow = 0;       // sign towards the square below
  std::int8_t Value = 0;           // digit in the square, ValueEmpty (-1) when empty
  records::Array<std::int8_t, 10> Small;  // pencil marks, index = digit
  records::TText ThisText;         // keyboard-mode text
  std::int8_t Spare = 0;           // always 0; carried by the settings file

  bool operator==(const TSolveSquare&) const = default;
};

inline constexpr int LastIdx = 8;

using Board = records::Grid<TSolveSquare, 9, 9>;
using SaveBoard = records::Grid<Preferences::TSaveSquare, 9, 9>;

}  // namespace Futoshiki

namespace FutoshikiCreate {

// The sign codes, as the engine names them.
using Futoshiki::ArrowGreater;
using Futoshiki::ArrowLess;
using Futoshiki::ArrowNone;

// Header record of a Futoshiki. The board size N is LastRow + 1.
struct TFutoshikiInfo {
  std::int8_t Difficulty = 0;  // DiffEasy 0, DiffMedium 1, DiffHard 2
  std::int8_t LastRow = 0;     // N - 1: 4, 6 or 8
  std::int8_t LastCol = 0;     // equal to LastRow for every puzzle the program makes
  std::int32_t Elapsed = 0;    // seconds of play
  std::int8_t State = 0;       // StatePlaying 2, StateRevealed 1

  bool operator==(const TFutoshikiInfo&) const = default;
};

}  // namespace FutoshikiCreate
