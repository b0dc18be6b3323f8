#pragma once
// Header of the current Sudoku.
#include "records/SudokuRecords.h"

namespace SudokuCreate {

inline TSudokuInfo SudokuInfo;

}  // namespace SudokuCreate
