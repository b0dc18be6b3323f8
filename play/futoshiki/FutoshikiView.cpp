/*
 * Defines Futoshiki's view controls, whose key-text callback calls Ops.KeyTextChanged, and
 * instantiates the shared board view for them.
 */
#include "play/futoshiki/FutoshikiView.h"

#include "play/futoshiki/Futoshiki.h"
#include "play/shared/BoardViewImpl.h"
#include "play/shared/FrameCodes.h"

struct Futoshiki::ViewControls : play::ControlsOf<KindFutoshiki, [] { Futoshiki::Ops.KeyTextChanged(); }> {};

template struct play::BoardView<Futoshiki::ViewControls>;
