#include "platform/gui/Application.h"

#include <QApplication>
#include <exception>

#include "platform/gui/Dialogs.h"
#include "platform/gui/GraphicsImpl.h"

namespace platform {

namespace {
Application* g_app = nullptr;
std::function<void(const std::string&)> g_exceptionHandler;

// Hands an exception that would otherwise leave the event loop to the
// unhandled-exception handling, so that the program goes on.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      Application::HandleUnhandledException(e.what());
    } catch (...) {
      Application::HandleUnhandledException("unknown error");
    }
    return false;
  }
};
}  // namespace

struct Application::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) { QApplication::setQuitOnLastWindowClosed(false); }
  GuardedApplication app;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) { g_app = this; }

Application::~Application() {
  if (g_app == this) g_app = nullptr;
}

Application* Application::Instance() { return g_app; }

int Application::Run() { return QApplication::exec(); }

void Application::Quit(int status) { QApplication::exit(status); }

void Application::ProcessPendingEvents() {
  QApplication::sendPostedEvents();
  QApplication::processEvents(QEventLoop::AllEvents);
}

void Application::HandleUnhandledException(const std::string& what) {
  if (g_exceptionHandler) {
    g_exceptionHandler(what);
    return;
  }
  MessageDialog box;
  box.IconCode = MessageDialog::kStop;
  box.Message = "An unexpected error occurred.";
  box.Explanation = what;
  box.ShowModalWithin(nullptr);
}

namespace seams {
void SetUnhandledExceptionHandler(std::function<void(const std::string&)> h) { g_exceptionHandler = std::move(h); }
}  // namespace seams

}  // namespace platform
