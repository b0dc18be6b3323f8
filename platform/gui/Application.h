#pragma once
// The GUI application object.
#include <memory>

namespace platform {
class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  // Runs the event loop until Quit(); returns the exit status.
  int Run();
  static void Quit(int status = 0);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
}  // namespace platform
