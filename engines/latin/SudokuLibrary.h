#pragma once
// The built-in Sudoku libraries: 500 Easy and 500 Hard puzzles that the
// creation workers fall back on after many failed generator attempts.
//
// Entry text: the 81 squares in row-major order, "0" for a blank and "1" to
// "9" for a given; runs of "0" are written with the run letters of
// LatinCommon (A 16 zeros down to Q 2), in either case.
#include <string>

#include "engines/latin/SudokuCreate.h"
#include "records/LibraryRecords.h"

namespace SudokuCreate {

// Entries 1..500 hold one puzzle each; entry 0 is never read.
extern records::TextTable<501> SudEasy;
extern records::TextTable<501> SudHard;

// Binds both libraries to their texts; called once at start-up.
void InitCanned();

// Gives out the next unused puzzle of the difficulty's library (Easy: SudEasy
// with SudEasyUsed, Hard: SudHard with SudHardUsed of LatinCommon::LibraryUsage),
// scanning from a random start; marks it used and writes the settings at
// once; then writes Fixed and Value of all 81 squares of grid from its text.
// Medium has no library: nothing is picked and every square becomes a given
// of Value 0. Always returns True; SolveSudoku judges the result.
bool GetCannedSudoku(int difficulty, TCreateGrid& grid);

// Writes Fixed and Value of all 81 squares from an entry text as
// GetCannedSudoku does (runs expanded; a character other than "0" is a given
// of its digit value, 0 when it is no digit or missing; characters after the
// 81st are ignored).
void DecodeSudoku(const std::string& text, TCreateGrid& grid);

}  // namespace SudokuCreate
