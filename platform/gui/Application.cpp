#include "platform/gui/Application.h"

#include <QApplication>

namespace platform {
struct Application::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};
Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}
Application::~Application() = default;
int Application::Run() { return QApplication::exec(); }
void Application::Quit(int status) { QApplication::exit(status); }
}  // namespace platform
