#pragma once
// The module state of Sudoku play: the current board, selection, input mode,
// undo ring and print buffer. The records are in records/SudokuRecords.h.
#include "play/shared/PlayState.h"
#include "records/SudokuRecords.h"

namespace Sudoku {

inline constinit play::PlayState<Board, SaveBoard> State;

}  // namespace Sudoku
