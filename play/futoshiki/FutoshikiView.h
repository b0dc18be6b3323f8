#pragma once
// What Futoshiki play touches of the main window: the board canvas
// FutCanvas, its key field FutEdKey, the clock display and the right-hand
// buttons (see play/shared/BoardView.h).
#include "play/shared/BoardView.h"

class wndMain;
namespace platform {
class Canvas;
class EditField;
}  // namespace platform

namespace Futoshiki {

struct ViewControls {
  static platform::Canvas* Canvas(wndMain& w);
  static platform::EditField* Key(wndMain& w);
  static void TextChanged();
};

using View = play::BoardView<ViewControls>;

}  // namespace Futoshiki
