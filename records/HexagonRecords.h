#pragma once
// The Hexagon records: cell colours, one cell of a board, the board and its
// undo snapshot, and the header record of a puzzle.
//
// Boards are 0..11 x 0..13; row 0 and column 0 are a border and rows
// 1..LastRow, columns 1..LastCol of the header hold the hexagons.
#include <cstdint>

#include "records/Records.h"

namespace Hexagon {

inline constexpr std::int32_t ColourNone = 0;   // no hexagon
inline constexpr std::int32_t ColourBlack = 1;  // sum hexagon
inline constexpr std::int32_t ColourWhite = 2;  // hexagon to fill
inline constexpr std::int32_t ColourGrey = 3;   // blocked hexagon

struct TSolveSquare {
  std::int32_t Colour = 0;
  std::int32_t Number = 0;  // black: total of its ring; white: solution digit
  std::int32_t SeqNr = 0;   // black: number of white hexagons in its ring
  std::int32_t Value = 0;   // white: digit entered or -1; other cells -1
  records::Array<std::int32_t, 10> Small;  // pencil marks, index = digit
  records::TText ThisText;
  std::int32_t Spare = 0;

  bool operator==(const TSolveSquare&) const = default;
};

inline constexpr int MaxLastRow = 11;
inline constexpr int MaxLastCol = 13;

using Board = records::Grid<TSolveSquare, 12, 14>;
using SaveBoard = records::Grid<Preferences::TSaveSquare, 12, 14>;

}  // namespace Hexagon

namespace HexagonCreate {

// Header record of a Hexagon puzzle. The stored header of the current puzzle
// describes the play board (LastRow 9 or 11, LastCol 9 or 13; row 0 and
// column 0 a border); the record handed to the engine while a puzzle is made
// describes the bordered work grid, 2 more in each size.
struct THexagonInfo {
  std::int32_t Difficulty = 0;  // DiffEasy 0, DiffMedium 1, DiffHard 2
  std::int32_t LastRow = 0;
  std::int32_t LastCol = 0;
  std::int32_t Elapsed = 0;     // seconds of play
  std::int8_t State = 0;        // StatePlaying 2, StateRevealed 1

  bool operator==(const THexagonInfo&) const = default;
};

}  // namespace HexagonCreate
