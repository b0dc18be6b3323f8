#pragma once
// The Sudoku puzzle file "ZEPSud": save the current puzzle to a file the user
// names, load a puzzle from a file the user picks.
#include "play/shared/PuzzleFileCommon.h"

namespace Sudoku {

// Makes texts and marks agree on the live board, shows the save dialog and,
// when a name is confirmed, raises FileSaveId and writes the file through a
// temporary file. Reports its own failures.
void WriteToFile();

// Shows the open dialog and installs the puzzle of the chosen file into
// SudokuCreate::SudokuInfo and SudokuPuzzle. True when a puzzle was
// installed; false when cancelled, refused or unreadable (board and header
// untouched). Reports its own failures.
bool ReadFromFile();

// The current header and board as a file carries them.
PuzzleFile::FilePuzzle ToFilePuzzle();

}  // namespace Sudoku
