#include "play/sudoku/SudokuView.h"

#include "play/sudoku/Sudoku.h"
#include "play/shared/BoardViewImpl.h"

struct Sudoku::ViewControls : play::ControlsOf<&wndMain::SudCanvas, &wndMain::SudEdKey, &Sudoku::KeyTextChanged> {};

template struct play::BoardView<Sudoku::ViewControls>;
