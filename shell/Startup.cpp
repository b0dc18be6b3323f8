#include "shell/Startup.h"

#include <cstdio>
#include <memory>
#include <string>

#include "play/shared/Messages.h"
#include "shell/MainMenu.h"
#include "shell/Pictures.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

platform::Application& App() { return *platform::Application::Instance(); }

namespace Startup {

namespace {
std::unique_ptr<MainMenu> g_menu;
std::function<bool(std::string& why)> g_closeWriter;
std::function<void()> g_beforeLoop;
std::function<void(seams::WayOut)> g_wayOut;
// The run's end has begun: its settings are written (or being written), and
// a later request to end only quits.
bool g_ending = false;
// The end was asked for from outside (a signal, the session, the event loop
// ending): nobody waits for a message, so a failed write goes to standard
// error.
bool g_unattended = false;
// The signal that ended the run: the first that asked for the end, whatever
// came after it; 0 when none did.
int g_endSignal = 0;

void OnTheWayOut(seams::WayOut step) {
  if (g_wayOut) g_wayOut(step);
}

bool WriteSettings(std::string& why) {
  if (g_closeWriter) return g_closeWriter(why);
  return Preferences::TryWritePreferences(why);
}

void TellWriteFailure(const std::string& why, bool onStandardError) {
  const std::string path = Preferences::SettingsFile().Path();
  if (onStandardError) {
    std::fprintf(stderr,
                 "velmor: the settings file %s could not be written (%s); the puzzles, entries and clocks of "
                 "this session have not been kept.\n",
                 path.c_str(), why.c_str());
    std::fflush(stderr);
    return;
  }
  play::WarningMessage("Error while writing settings file.",
                       "The puzzles, entries and clocks of this session have not been kept.\r\r"
                       "The settings file " + path + " could not be written: " + why + ".");
}

// Writes the settings for the run's end, once per end.
void WriteForEnd() {
  if (g_ending) return;
  g_ending = true;
  std::string why;
  if (!WriteSettings(why)) TellWriteFailure(why, g_unattended);
  OnTheWayOut(seams::WayOut::kSettingsWritten);
}

void OnSystemRequest(platform::SystemRequest request, int signal) {
  if (request == platform::SystemRequest::SaveState) {
    if (g_ending) return;
    std::string why;
    if (!WriteSettings(why)) TellWriteFailure(why, true);
    return;
  }
  g_unattended = true;
  if (signal > 0 && g_endSignal == 0) g_endSignal = signal;
  // The run ends as a close of the main window ends it; a close under way
  // (one that shows its message, perhaps) ends at once.
  if (!g_ending && wndMain::Exists())
    wndMain::Instance().Close();
  else
    EndRun();
}
}  // namespace

platform::MenuBar* TheMenuBar() {
  if (!g_menu) {
    g_menu = std::make_unique<MainMenu>();
    if (platform::Application::Instance()) platform::Application::Instance()->SetMenuBar(g_menu.get());
  }
  return g_menu.get();
}

int Main(int argc, char** argv) {
  int status = 0;
  int endSignal = 0;
  {
    // Every module property already holds its initial value here: they are
    // the program's static data.
    VelmorNumberPuzz app(argc, argv);
    TheMenuBar();
    wndMain::Instance();
    // The settings have been read: from here on every end of the run keeps
    // what it played.
    app.SetSystemRequestHandler(&OnSystemRequest);
    app.SetAboutToQuitHandler([] {
      g_unattended = true;
      WriteForEnd();
    });
    if (g_beforeLoop) g_beforeLoop();
    status = app.Run();
    endSignal = g_endSignal;
    Finalize();
    // One that came once the event loop had ended (as the end wrote the
    // settings, say) was caught all the same, and the others taken since:
    // the run ends by it.
    if (endSignal == 0) endSignal = platform::FirstEndSignal();
  }
  OnTheWayOut(seams::WayOut::kApplicationGone);
  // The settings are written and the application object is gone: a run
  // that a signal ended ends by that signal.
  if (endSignal > 0) platform::EndBySignal(endSignal);
  return status;
}

void Finalize() {
  if (platform::Application* app = platform::Application::Instance()) {
    app->SetSystemRequestHandler(nullptr);
    app->SetAboutToQuitHandler(nullptr);
    OnTheWayOut(seams::WayOut::kCatcherGone);
  }
  g_ending = false;
  g_unattended = false;
  g_endSignal = 0;
  wndMain::Release();
  Pictures::ReleaseAll();
  if (platform::Application::Instance()) platform::Application::Instance()->SetMenuBar(nullptr);
  g_menu.reset();
}

void EndRun() {
  WriteForEnd();
  platform::Application::Quit(g_endSignal > 0 ? 128 + g_endSignal : 0);
}

void WriteSettingsAtClose() {
  std::string why;
  WriteSettings(why);
}

namespace seams {
void SetSettingsWriterAtClose(std::function<bool(std::string& why)> writer) { g_closeWriter = std::move(writer); }
void SetBeforeEventLoop(std::function<void()> hook) { g_beforeLoop = std::move(hook); }
void SetOnTheWayOut(std::function<void(WayOut)> hook) { g_wayOut = std::move(hook); }
}  // namespace seams

}  // namespace Startup
