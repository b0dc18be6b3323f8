#pragma once
// What the program's modal dialogs need beyond plain windows and controls:
// an invisible grouping control that keeps radio buttons of different groups
// independent, and a key guard that turns Escape into the dialog's cancel
// action and keeps Return from pressing any button.
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/Controls.h"

namespace platform {

class Window;

// A container that draws nothing and takes no clicks: radio buttons placed
// in it exclude only each other. It is shown (so its members are) while its
// own flag is set; its bounds are kept for the layout only.
class DlgRadioGroup : public Control {
 public:
  DlgRadioGroup(Window& owner, std::string name, int index = -1);
  const char* Kind() const override { return "groupbox"; }
};

// While it exists, key presses that reach any widget of the window are
// screened: Escape calls onEscape (and goes no further); Return and Enter
// are swallowed, so no button of the window is ever pressed by them.
class DlgKeyGuard {
 public:
  DlgKeyGuard(Window& window, std::function<void()> onEscape);
  ~DlgKeyGuard();
  DlgKeyGuard(const DlgKeyGuard&) = delete;
  DlgKeyGuard& operator=(const DlgKeyGuard&) = delete;
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

namespace seams {
// Delivers a key press (EditField key names: kEscape, kReturn, or a
// character) to the window's focused widget, or to the window itself, as the
// window system would. Returns true when some handler took the key.
bool DlgSendKey(Window& window, const std::string& key);
}  // namespace seams

}  // namespace platform
