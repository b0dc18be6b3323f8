#pragma once
// Sudoku play: the operations the main window, the dialogs and the menus
// call on the current Sudoku. The board and the play state are in
// play/sudoku/SudokuBoard.h; the puzzle file and the print in
// play/sudoku/SudokuFile.h and play/sudoku/SudokuPrint.h.
#include "play/shared/PlayOperations.h"

namespace Sudoku {

extern const play::PlayOperations Ops;

}  // namespace Sudoku
