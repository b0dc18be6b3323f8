#include "shell/pages/PlaceholderPage.h"

#include <string>

#include "shell/wndMain.h"

namespace shell {

void ShowPlaceholderPage(wndMain& w, const Kind& kind) {
  const wndMain::BoardControls& page = w.Boards[kind.index];
  page.canvas->SetVisible(false);
  page.key->SetVisible(false);
  page.resume->SetVisible(false);
  w.ChangeLayout();
  // With no board to play, no time is counted.
  w.StopTimer();
  w.AllEdTimer->SetText("");
  w.SetTitle(std::string("Velmor Number Dodoraz : ") + kind.name);
}

}  // namespace shell
