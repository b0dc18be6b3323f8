#pragma once
// What Futoshiki play touches of the main window: the board canvas FutCanvas,
// its key field FutEdKey, the clock display and the right-hand buttons (see
// play/shared/BoardView.h).
#include "play/shared/BoardView.h"

namespace Futoshiki {

struct ViewControls;
using View = play::BoardView<ViewControls>;

}  // namespace Futoshiki
