/*
 * Gives Kakuro its own board-view controls, whose key-field text changes go to Kakuro's play
 * operations, and builds that shared view here once.
 */
#include "play/kakuro/KakuroView.h"

#include "platform/gui/Controls.h"
#include "platform/gui/Window.h"
#include "play/kakuro/Kakuro.h"
#include "play/shared/BoardViewImpl.h"
#include "play/shared/FrameCodes.h"

struct Kakuro::ViewControls : play::ControlsOf<KindKakuro, [] { Kakuro::Ops.KeyTextChanged(); }> {};

template struct play::BoardView<Kakuro::ViewControls>;

namespace Kakuro {

int DetachedPossRefreshes() { return View::DetachedModel().possRefreshes; }

}  // namespace Kakuro
