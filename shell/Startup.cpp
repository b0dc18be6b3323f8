#include "shell/Startup.h"

#include <memory>

#include "shell/MainMenu.h"
#include "shell/Pictures.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

platform::Application& App() { return *platform::Application::Instance(); }

namespace Startup {

namespace {
std::unique_ptr<MainMenu> g_menu;
std::function<void()> g_closeWriter;
}  // namespace

platform::MenuBar* TheMenuBar() {
  if (!g_menu) {
    g_menu = std::make_unique<MainMenu>();
    if (platform::Application::Instance()) platform::Application::Instance()->SetMenuBar(g_menu.get());
  }
  return g_menu.get();
}

int Main(int argc, char** argv) {
  // Every module property already holds its initial value here: they are
  // the program's static data.
  VelmorNumberPuzz app(argc, argv);
  TheMenuBar();
  wndMain::Instance();
  int status = app.Run();
  Finalize();
  return status;
}

void Finalize() {
  wndMain::Release();
  Pictures::ReleaseAll();
  if (platform::Application::Instance()) platform::Application::Instance()->SetMenuBar(nullptr);
  g_menu.reset();
}

void WriteSettingsAtClose() {
  if (g_closeWriter)
    g_closeWriter();
  else
    Preferences::WritePreferences();
}

namespace seams {
void SetSettingsWriterAtClose(std::function<void()> writer) { g_closeWriter = std::move(writer); }
}  // namespace seams

}  // namespace Startup
