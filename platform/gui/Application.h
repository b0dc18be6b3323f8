#pragma once
// The GUI application object.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class MenuBar;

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
