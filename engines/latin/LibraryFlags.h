#pragma once
// Usage flags of the built-in Sudoku and Futoshiki puzzle libraries: flag i is
// set once puzzle i of its library has been given out. Index 0 belongs to no
// puzzle. The settings file keeps flags 1..500.
#include "shell/UndoRecords.h"

namespace Preferences {

inline constexpr int LibraryFlagCount = 501;  // indexes 0..500

inline records::Array<bool, LibraryFlagCount> SudEasyUsed;  // SudokuCreate::SudEasy
inline records::Array<bool, LibraryFlagCount> SudHardUsed;  // SudokuCreate::SudHard
// Row 0: the 7 x 7 library FutE7, row 1: the 9 x 9 library FutE9.
inline records::Grid<bool, 2, LibraryFlagCount> FutEasyUsed;
// Rows 0, 1, 2: the libraries FutH5, FutH7, FutH9.
inline records::Grid<bool, 3, LibraryFlagCount> FutHardUsed;

}  // namespace Preferences
