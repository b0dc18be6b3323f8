#include "play/sudoku/SudokuView.h"

#include "play/shared/BoardViewImpl.h"
#include "play/sudoku/Sudoku.h"

namespace Sudoku {

platform::Canvas* ViewControls::Canvas(wndMain& w) { return w.SudCanvas; }
platform::EditField* ViewControls::Key(wndMain& w) { return w.SudEdKey; }
void ViewControls::TextChanged() { KeyTextChanged(); }

}  // namespace Sudoku

template struct play::BoardView<Sudoku::ViewControls>;
