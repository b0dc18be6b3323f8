#pragma once
// The working grid in which the Sudoku engine builds and judges a candidate.
#include <cstdint>

#include "engines/latin/LatinCommon.h"
#include "records/Records.h"

namespace SudokuCreate {

// One square of the working grid.
struct TCreateSquare {
  bool Fixed = false;                           // a given of the candidate
  std::int32_t Value = 0;                       // 1..9 fixed, 0 blank (as written), -1 open
  std::int32_t NumPoss = 0;                     // candidates still open
  LatinCommon::TPossArray Poss;                 // Poss.Get(d) / Poss.Set(d, v), d in 0..9
  records::Array<std::uint8_t, 12> SolveFlags;  // working flags of the reduction
};

// The working grid, indexed [row][column], 0..8 each.
using TCreateGrid = records::Grid<TCreateSquare, 9, 9>;

}  // namespace SudokuCreate
