/*
 * Instantiates the shared board view for Sudoku, whose key-text change calls
 * Sudoku::Ops.KeyTextChanged.
 */
#include "play/sudoku/SudokuView.h"

#include "play/sudoku/Sudoku.h"
#include "play/shared/BoardViewImpl.h"
#include "play/shared/FrameCodes.h"

struct Sudoku::ViewControls : play::ControlsOf<KindSudoku, [] { Sudoku::Ops.KeyTextChanged(); }> {};

template struct play::BoardView<Sudoku::ViewControls>;
