#pragma once
// The usage flags of the built-in Sudoku and Futoshiki puzzle libraries:
// flag i is set once puzzle i of its library has been given out. Index 0
// belongs to no puzzle. The settings file keeps flags 1..500.
#include "records/Records.h"

namespace records {

inline constexpr int LibraryFlagCount = 501;  // indexes 0..500

struct TLibraryUsage {
  Array<bool, LibraryFlagCount> SudEasyUsed;  // the Easy Sudoku library
  Array<bool, LibraryFlagCount> SudHardUsed;  // the Hard Sudoku library
  // Row 0: the 7 x 7 Easy Futoshiki library, row 1: the 9 x 9 one.
  Grid<bool, 2, LibraryFlagCount> FutEasyUsed;
  // Rows 0, 1, 2: the 5 x 5, 7 x 7 and 9 x 9 Hard Futoshiki libraries.
  Grid<bool, 3, LibraryFlagCount> FutHardUsed;

  bool operator==(const TLibraryUsage&) const = default;
};

}  // namespace records
