#include "play/futoshiki/FutoshikiView.h"

#include "play/futoshiki/Futoshiki.h"
#include "play/shared/BoardViewImpl.h"

namespace Futoshiki {

platform::Canvas* ViewControls::Canvas(wndMain& w) { return w.FutCanvas; }
platform::EditField* ViewControls::Key(wndMain& w) { return w.FutEdKey; }
void ViewControls::TextChanged() { KeyTextChanged(); }

}  // namespace Futoshiki

template struct play::BoardView<Futoshiki::ViewControls>;
