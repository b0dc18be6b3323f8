#pragma once
// What Kakuro play touches of the main window: the board canvas KakCanvas,
// its key field KakEdKey, the clock display and the right-hand buttons (see
// play/shared/BoardView.h), and the possibilities list beside the board.
#include "play/shared/BoardView.h"

namespace Kakuro {

struct ViewControls;
using View = play::BoardView<ViewControls>;

// Asks for a repaint of the possibilities list (the canvas "CanvasPoss" of
// the main window). Without a window the repaints are counted instead.
void RefreshPossibilities();
int DetachedPossRefreshes();

}  // namespace Kakuro
