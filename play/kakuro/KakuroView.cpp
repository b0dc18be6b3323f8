#include "play/kakuro/KakuroView.h"

#include "platform/gui/Controls.h"
#include "platform/gui/Window.h"
#include "play/kakuro/Kakuro.h"
#include "play/shared/BoardViewImpl.h"
#include "play/shared/FrameCodes.h"

struct Kakuro::ViewControls : play::ControlsOf<KindKakuro, &Kakuro::KeyTextChanged> {};

template struct play::BoardView<Kakuro::ViewControls>;

namespace Kakuro {

namespace {
int g_possRefreshes = 0;
}

void RefreshPossibilities() {
  play::Frame* f = View::IsDetached() ? nullptr : play::CurrentFrame();
  if (platform::Control* poss = f ? f->MainWindow().Find("CanvasPoss") : nullptr)
    poss->Refresh();
  else
    ++g_possRefreshes;
}

int DetachedPossRefreshes() { return g_possRefreshes; }

}  // namespace Kakuro
