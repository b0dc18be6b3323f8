#pragma once
// The program's entry and end: the application object with its menu bar,
// the main window, the event loop, and the release of what start-up made.
//
// However the run ends, the settings are written once, then the program
// quits: when the user closes the main window; when the system or the
// session sends a quit (a log-out, a shut-down); on the signals SIGTERM,
// SIGHUP and SIGINT; and when the event loop ends for any other reason. The
// status is 0, except after a signal (also one that came while an end begun
// otherwise was under way, as long as the program caught it): once the
// settings are written and all is released, the program ends by that signal
// (the first, when several came: a later one ends nothing), as a program
// that does not catch it ends, so that a shell or a service manager sees the
// end by the signal.
// When the user closed the window, a failed write is told in a warning
// message on the window, which then closes; an end asked for from outside
// waits for nobody, and tells a failed write on standard error. When the
// session manager asks the program to keep its state, the settings are
// written at once, once per checkpoint (a failure on standard error), and
// the run goes on; once the end has begun, such a request writes nothing.
#include <functional>
#include <string>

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
// then the release. Returns the exit status; a run that a signal ended
// ends there by that signal and does not return.
int Main(int argc, char** argv);

// Releases the main window, the pictures and the menu bar; the next run
// starts anew.
void Finalize();

// Ends the run as closing the main window does: the settings are written
// (unless this end has written them already), a failure is told, then the
// application quits with the run's status (0, or 128 plus the number of the
// signal that ended it, as a shell reports it).
void EndRun();

// Writes the settings as the end of a run does (through the writer a test
// set, if any), telling no failure and ending nothing.
void WriteSettingsAtClose();

namespace seams {
// Replaces the settings writer called at the end and at the session's
// requests (tests count the calls): it returns whether the write succeeded,
// and why not in `why`.
void SetSettingsWriterAtClose(std::function<bool(std::string& why)> writer);
// Called once by Main when the main window is open, just before the event
// loop runs (a test's run of the program plays there).
void SetBeforeEventLoop(std::function<void()> hook);
// The steps of a run's way out, in their order.
enum class WayOut {
  kSettingsWritten,  // the end's write of the settings has returned
  kCatcherGone,      // the signals and the other requests are no longer handled
  kApplicationGone,  // the application object is gone: next is the end by a signal
};
// Called at each step of the way out (a test's run of the program sends
// signals there; platform::seams::SetWhileEndSignalsGoBack reaches the
// moment before kCatcherGone at which the signals get their actions back).
void SetOnTheWayOut(std::function<void(WayOut)> hook);
}  // namespace seams

}  // namespace Startup
