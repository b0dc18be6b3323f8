/*
 * Instantiates the shared board view for Hexagon, whose controls pass each changed key text to
 * Ops.KeyTextChanged.
 */
#include "play/hexagon/HexagonView.h"

#include "play/hexagon/Hexagon.h"
#include "play/shared/BoardViewImpl.h"
#include "play/shared/FrameCodes.h"

struct Hexagon::ViewControls : play::ControlsOf<KindHexagon, [] { Hexagon::Ops.KeyTextChanged(); }> {};

template struct play::BoardView<Hexagon::ViewControls>;
