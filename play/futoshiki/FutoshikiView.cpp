#include "play/futoshiki/FutoshikiView.h"

#include "play/futoshiki/Futoshiki.h"
#include "play/shared/BoardViewImpl.h"

struct Futoshiki::ViewControls : play::ControlsOf<&wndMain::FutCanvas, &wndMain::FutEdKey, &Futoshiki::KeyTextChanged> {};

template struct play::BoardView<Futoshiki::ViewControls>;
