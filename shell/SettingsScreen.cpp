// The main screen's free area, as the default settings size the window by it.
#include "platform/gui/Window.h"
#include "shell/Preferences.h"

namespace Preferences {

ScreenArea MainScreenArea() {
  platform::ScreenArea a = platform::ScreenAvailable();
  return ScreenArea{a.left, a.top, a.width, a.height};
}

}  // namespace Preferences
