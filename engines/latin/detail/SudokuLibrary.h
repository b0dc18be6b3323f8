#pragma once
// The built-in Sudoku libraries: 500 Easy and 500 Hard puzzles that the
// creation workers fall back on after many failed generator attempts
// (InitCanned and GetCannedSudoku in SudokuEngine.h give them out).
//
// Entry text: the 81 squares in row-major order, "0" for a blank and "1" to
// "9" for a given; runs of "0" are written with the run letters of
// LatinCommon (A 16 zeros down to Q 2), in either case.
#include <string>

#include "engines/latin/SudokuEngine.h"
#include "records/LibraryRecords.h"

namespace SudokuCreate {

// Entries 1..500 hold one puzzle each; entry 0 is never read.
extern records::TextTable<501> SudEasy;
extern records::TextTable<501> SudHard;

// Writes Fixed and Value of all 81 squares from an entry text as
// GetCannedSudoku does (runs expanded; a character other than "0" is a given
// of its digit value, 0 when it is no digit or missing; characters after the
// 81st are ignored).
void DecodeSudoku(const std::string& text, TCreateGrid& grid);

}  // namespace SudokuCreate
