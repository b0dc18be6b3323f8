#pragma once
// What Sudoku play touches of the main window: the board canvas SudCanvas,
// its key field SudEdKey, the clock display and the right-hand buttons (see
// play/shared/BoardView.h).
#include "play/shared/BoardView.h"

namespace Sudoku {

struct ViewControls;
using View = play::BoardView<ViewControls>;

}  // namespace Sudoku
