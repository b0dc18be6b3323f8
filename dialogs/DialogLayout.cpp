#include "dialogs/DialogLayout.h"

#include "shell/wndMain.h"

namespace dialogs {

std::string PrintHeader(std::int32_t difficulty, const std::string& kindText) {
  return std::string(DifficultyWord(difficulty)) + kindText + kAddressText;
}

void PlaceAsSheet(platform::Window& dialog) {
  if (!wndMain::Exists()) return;
  wndMain& m = wndMain::Instance();
  dialog.SetLeft(m.Left() + Trunc((m.Width() - dialog.Width()) / 2.0));
  dialog.SetTop(m.Top());
}

}  // namespace dialogs
