#pragma once
// What Sudoku play touches of the main window: the board canvas SudCanvas,
// its key field SudEdKey, the clock display and the right-hand buttons (see
// play/shared/BoardView.h).
#include "play/shared/BoardView.h"

class wndMain;
namespace platform {
class Canvas;
class EditField;
}  // namespace platform

namespace Sudoku {

struct ViewControls {
  static platform::Canvas* Canvas(wndMain& w);
  static platform::EditField* Key(wndMain& w);
  static void TextChanged();
};

using View = play::BoardView<ViewControls>;

}  // namespace Sudoku
