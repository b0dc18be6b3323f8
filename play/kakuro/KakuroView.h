#pragma once
// What Kakuro play touches of the main window: the board canvas KakCanvas,
// its key field KakEdKey, the clock display and the right-hand buttons (see
// play/shared/BoardView.h), and the possibilities list beside the board.
#include "play/shared/BoardView.h"

namespace Kakuro {

struct ViewControls;
using View = play::BoardView<ViewControls>;

// Repaints of the possibilities list asked for (View::RefreshPoss) while no
// window was attached.
int DetachedPossRefreshes();

}  // namespace Kakuro
