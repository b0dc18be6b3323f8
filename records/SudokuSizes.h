#pragma once
// Sudoku's one board size: no size buttons in the create dialog, one in the
// print-multiple dialog.
#include "records/BoardSizes.h"
#include "records/SudokuRecords.h"

namespace Sudoku {

inline constexpr records::SizeTable<0, 1> Sizes{
    .create = {},
    .print = {{{" 9 x 9 (6 per page)", {LastIdx, LastIdx}}}},
};

static_assert(Sizes.Largest() == records::BoardSize{LastIdx, LastIdx});

}  // namespace Sudoku
