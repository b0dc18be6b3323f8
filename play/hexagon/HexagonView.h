#pragma once
// What Hexagon play touches of the main window: the board canvas HexCanvas,
// its key field HexEdKey, the possibilities list, the clock display and the
// right-hand buttons (see play/shared/BoardView.h).
#include "play/shared/BoardView.h"

namespace Hexagon {

struct ViewControls;
using View = play::BoardView<ViewControls>;

}  // namespace Hexagon
