#pragma once
// The program's entry and end: the application object with its menu bar,
// the main window, the event loop, and the release of what start-up made.
#include <functional>

#include "platform/gui/Application.h"
#include "platform/gui/Menu.h"

// The application object: one instance, made at start-up.
class VelmorNumberPuzz : public platform::Application {
 public:
  using platform::Application::Application;
};

// The application object (whichever made it: the program or a test).
platform::Application& App();

namespace Startup {

// The menu bar MainMenu, made on first request and given to the
// application object.
platform::MenuBar* TheMenuBar();

// The whole run: application object, menu bar, main window, event loop,
// then the release. Returns the exit status.
int Main(int argc, char** argv);

// Releases the main window, the pictures and the menu bar.
void Finalize();

// Writes the settings as the main window closes.
void WriteSettingsAtClose();

namespace seams {
// Replaces the settings writer called at close (tests count the calls).
void SetSettingsWriterAtClose(std::function<void()> writer);
}  // namespace seams

}  // namespace Startup
