#include "shell/pages/PlaceholderPage.h"

#include <string>

#include "shell/wndMain.h"

namespace shell {

void ShowPlaceholderPage(wndMain& w, const Kind& kind) {
  (w.*kind.canvas)->SetVisible(false);
  (w.*kind.key)->SetVisible(false);
  (w.*kind.resume)->SetVisible(false);
  w.ChangeLayout();
  // With no board to play, no time is counted.
  w.StopTimer();
  w.AllEdTimer->SetText("");
  w.SetTitle(std::string("Velmor Number Dodoraz : ") + kind.name);
}

}  // namespace shell
