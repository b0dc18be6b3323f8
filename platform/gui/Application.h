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
  // which may still be cancelled.
  SaveState,
};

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
  // hands the exception being handled to HandleUnhandledException as soon as
  // the event loop is back in control (never from inside a paint or another
  // event that is still being handled). Several reports of one text that are
  // waiting at the same time are shown once.
  static void ReportCurrentException() noexcept;

  // Hands each request from outside to `handler` on the event loop, never
  // inside a signal handler. While one is set, the signals SIGTERM, SIGHUP
  // and SIGINT are caught (those that were ignored when the handler was set
  // stay ignored) and a quit sent to the application closes no window by
  // itself; nullptr gives them their former actions again. A request that
  // comes while the handler runs is handed over after it returns, once.
  void SetSystemRequestHandler(std::function<void(SystemRequest)> handler);
  // Calls `handler` each time the event loop is about to end, whatever ends
  // it, before Run() returns; nullptr removes it.
  void SetAboutToQuitHandler(std::function<void()> handler);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  MenuBar* menuBar_ = nullptr;
};

namespace seams {
// Replaces the showing of unhandled exceptions (tests record them).
void SetUnhandledExceptionHandler(std::function<void(const std::string&)> h);
}  // namespace seams

}  // namespace platform
