/*
 * Builds the header text of a printed page and places a dialog over the main window.
 */
#include "dialogs/DialogLayout.h"

#include "dialogs/DialogHost.h"
#include "platform/gui/Window.h"

namespace dialogs {

std::string PrintHeader(std::int32_t difficulty, const std::string& kindText) {
  return std::string(DifficultyWord(difficulty)) + kindText + kAddressText;
}

void PlaceAsSheet(platform::Window& dialog) {
  if (!MainExists()) return;
  platform::Window& m = Host().MainWindow();
  // Half the width difference, truncated. For example, main 600 and dialog 400 give an offset of
  // 100.
  dialog.SetLeft(m.Left() + Trunc((m.Width() - dialog.Width()) / 2.0));
  dialog.SetTop(m.Top());
}

}  // namespace dialogs
