#pragma once
// The built-in starter Sudoku shown at the very first start.
#include <cstdint>
#include <string_view>

#include "records/SudokuRecords.h"

namespace SudokuCreate {

// The starter text of the given number: one entry per square in row-major
// order, the solution digit, preceded by "F" for a given.
std::string_view DemoText(std::int32_t index);

// Installs starter puzzle `index` (only 0 exists; any number gives it) into
// board: givens hold their digit, every other square is empty with no marks
// and no text. Writes the board only.
void GetDemo(std::int32_t index, Sudoku::Board& board);

}  // namespace SudokuCreate
