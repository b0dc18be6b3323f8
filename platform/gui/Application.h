#pragma once
// The GUI application object.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class MenuBar;

// What the system asks of the program from outside the window.
enum class SystemRequest {
  // End now: the signals SIGTERM, SIGHUP and SIGINT, and a quit that the
  // system or the session sends to the application.
  Quit,
  // Keep your state: the session manager asks before a log-out or shut-down,
  // which may still be cancelled. The commit request and the save request of
  // one checkpoint of the session come as one request.
  SaveState,
};

// Ends the program by `signal` as the system ends a program that does not
// catch it, for a run that the signal asked to end, once its application
// object is gone and all it keeps is written: whoever started the program
// (a shell, a service manager) sees it ended by that signal, not an exit of
// its own. Output still buffered is written first. Returns, ending nothing,
// for a signal the program was started to ignore. The other end signals keep
// the actions they have: after an end signal came, a later one is taken and
// ends nothing (see SetSystemRequestHandler), so none takes the end from
// `signal`.
void EndBySignal(int signal);

// The first end signal that came while the request handler set last caught
// them (see Application::SetSystemRequestHandler), also one that came after
// the event loop had ended or as the handler went; 0 when none came. The
// run is on its way out by it: EndBySignal ends it so.
int FirstEndSignal();

class Application {
 public:
  Application(int& argc, char** argv);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The one application object; nullptr when none exists.
  static Application* Instance();

  // Runs the event loop until Quit(); returns the exit status.
  int Run();
  static void Quit(int status = 0);
  // Handles every event that is waiting now (paints included) and returns.
  static void ProcessPendingEvents();

  // The menu bar the windows show (not owned).
  void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
  MenuBar* GetMenuBar() const { return menuBar_; }

  // An exception that reaches the event loop is handed here; by default it
  // shows a message and the program goes on.
  static void HandleUnhandledException(const std::string& what);
  // Called inside a catch block of a handler that the event loop called:
  // writes a line naming the exception being handled on standard error at
  // once (so that it is told even when the loop is ending), and hands it to
  // HandleUnhandledException as soon as the event loop is back in control
  // (never from inside a paint or another event that is still being
  // handled). Several reports of one text that are waiting at the same time
  // are told once.
  static void ReportCurrentException() noexcept;

  // Hands each request from outside to `handler` on the event loop, never
  // inside a signal handler, with the number of the signal that brought it (0
  // when no signal did). While one is set, the signals SIGTERM, SIGHUP and
  // SIGINT are caught (those that were ignored when the handler was set stay
  // ignored) and a quit sent to the application closes no window by itself.
  // nullptr gives them their former actions again, unless one of them came
  // while they were caught (also one that came as they went back, while its
  // own was not yet back): the run is then on its way out by it
  // (FirstEndSignal), and from then on a later one (or one that waited, held
  // by a thread) is taken and ends nothing, so that none ends the program
  // before it has ended by the first (EndBySignal); a handler set again
  // catches them anew and gives them, as it goes, the actions they had
  // before. A request that comes while the handler runs is handed over after
  // it returns, once (a Quit with the first signal that asked for it). An
  // exception from the handler is reported (ReportCurrentException) and later
  // requests are handled as before.
  void SetSystemRequestHandler(std::function<void(SystemRequest, int signal)> handler);
  // Calls `handler` each time the event loop is about to end, whatever ends
  // it, before Run() returns; nullptr removes it. An exception from it is
  // told on standard error.
  void SetAboutToQuitHandler(std::function<void()> handler);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  MenuBar* menuBar_ = nullptr;
};

namespace seams {
// Replaces the showing of unhandled exceptions (tests record them).
void SetUnhandledExceptionHandler(std::function<void(const std::string&)> h);
// Delivers the session manager's requests as the toolkit hands them over,
// through the same handling: in one checkpoint the commit request comes
// first, then the save request, both with the checkpoint's session key.
void DeliverSessionCommitRequest(const std::string& sessionKey);
void DeliverSessionSaveRequest(const std::string& sessionKey);
// Called as the request handler goes after no end signal came, while the end
// signals get their former actions back: once, as the first of them has its
// former action again and before the others have theirs, with that signal's
// number (a test sends signals there). The hook sets no request handler.
void SetWhileEndSignalsGoBack(std::function<void(int signalBack)> hook);
}  // namespace seams

}  // namespace platform
