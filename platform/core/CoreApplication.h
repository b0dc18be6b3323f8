#pragma once
// The non-GUI application object, for programs and tests without windows.
#include <memory>

namespace platform {
class CoreApplication {
 public:
  CoreApplication(int& argc, char** argv);
  ~CoreApplication();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
}  // namespace platform
