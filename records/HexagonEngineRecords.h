#pragma once
// The records of a Hexagon puzzle being made: one cell of the engine's work
// grid, and the work grid itself.
//
// The work grid is the play board's lattice with one more border row and
// column on every side: work cell (r, c) is board cell (r - 1, c - 1). A
// creation job makes one grid and hands it to every attempt; each attempt
// lays the lattice afresh.
#include <cstdint>

#include "records/Records.h"

namespace HexagonCreate {

struct TCreateSquare {
  std::int32_t Total = 0;     // black: total of its ring (written by the filling)
  std::int32_t SeqNr = 0;     // black: number of white hexagons in its ring
  std::int32_t NoFilled = 0;  // black: cleared by the lattice and the solver; nothing reads it
  std::int32_t Value = 0;     // white: the digit the solver fixed, -1 while undecided
  bool Fixed = false;         // white: the solver has decided its digit
  records::Array<std::int32_t, 10> Poss;  // white: 1 while digit i is a candidate; 0 unused
  std::int8_t Spare = 0;
  std::int32_t NoBlacks = 0;  // white: how many rings hold it (entries used below)
  records::Array<std::int32_t, 2> BlacksRow;  // white: rows of those black hexagons
  records::Array<std::int32_t, 2> BlacksCol;  // white: their columns, same order
  std::int32_t Colour = 0;    // ColourNone, ColourBlack, ColourWhite or ColourGrey

  bool operator==(const TCreateSquare&) const = default;
};

inline constexpr int WorkRows = 14;  // rows 0..13
inline constexpr int WorkCols = 16;  // columns 0..15

using TCreateGrid = records::Grid<TCreateSquare, WorkRows, WorkCols>;

}  // namespace HexagonCreate
