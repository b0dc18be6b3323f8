#include "platform/gui/Application.h"

#include <QApplication>
#include <QIconEngine>
#include <QMetaObject>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <algorithm>
#include <deque>
#include <exception>

#include "platform/gui/Dialogs.h"
#include "platform/gui/GraphicsImpl.h"

namespace platform {

namespace {
Application* g_app = nullptr;
std::function<void(const std::string&)> g_exceptionHandler;

// Reports waiting to be shown, and whether a showing is under way or asked
// for. A report shown while another one is on screen waits for it.
std::deque<std::string> g_pending;
bool g_flushQueued = false;
bool g_flushing = false;

void ShowPending() {
  g_flushQueued = false;
  if (g_flushing) return;
  g_flushing = true;
  while (!g_pending.empty()) {
    std::string what = std::move(g_pending.front());
    g_pending.pop_front();
    try {
      Application::HandleUnhandledException(what);
    } catch (...) {
      // The handling itself failed; there is nowhere left to report to.
    }
  }
  g_flushing = false;
}

void ReportLater(std::string what) {
  if (std::find(g_pending.begin(), g_pending.end(), what) == g_pending.end()) g_pending.push_back(std::move(what));
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    ShowPending();
    return;
  }
  if (g_flushQueued) return;
  g_flushQueued = true;
  QMetaObject::invokeMethod(app, [] { ShowPending(); }, Qt::QueuedConnection);
}

// Hands an exception that would otherwise leave the event loop to the
// unhandled-exception handling, so that the program goes on. The program's
// handlers catch their own exceptions where Qt calls them; this is the last
// line for anything else.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      Application::ReportCurrentException();
    }
    return false;
  }
};
// The icon of the button a menu bar shows when its menus do not fit, loaded
// from the style the first time it is drawn or measured. The menu bar asks
// for it as it is made, and loading it makes the toolkit load every picture
// format plug-in it has, to learn the format of the icon's file (about
// 0.2 MB of memory for good); the menus of this program's window always fit.
class LaterIcon : public QIconEngine {
 public:
  LaterIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  // Draws the icon's picture for the rect's size filling the rect, as the
  // style's own icons do.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Real().pixmap(size / scale, scale, mode, state);
  }
  void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
    Real().addPixmap(pixmap, mode, state);
  }
  void addFile(const QString& file, const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    Real().addFile(file, size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Real().availableSizes(mode, state);
  }
  QString iconName() override { return Real().name(); }
  // The style's own icons are never empty; saying so loads nothing.
  bool isNull() override { return loaded_ ? real_.isNull() : false; }
  QIconEngine* clone() const override { return new LaterIcon(*this); }

 private:
  QIcon& Real() {
    if (!loaded_) {
      loaded_ = true;
      real_ = style_->standardIcon(which_, nullptr, nullptr);
    }
    return real_;
  }

  const QStyle* style_;
  QStyle::StandardPixmap which_;
  bool loaded_ = false;
  QIcon real_;
};

// The platform's own style, with the menu bar's overflow icon loaded late.
class Style : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (!option && (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton))
      return QIcon(new LaterIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }
  // A menu keeps a little room above its first item and below its last, so
  // that a separator there is a line of its own, not drawn on the frame.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_MenuVMargin) return std::max(value, kMenuVMargin);
    return value;
  }

 private:
  static constexpr int kMenuVMargin = 3;
};
}  // namespace

struct Application::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {
    QApplication::setQuitOnLastWindowClosed(false);
    // The style draws every button face into a picture and shows that; its
    // cache would keep one picture per button size and state for good (a few
    // hundred kilobytes for the main window alone). Drawn anew, a face looks
    // the same.
    QPixmapCache::setCacheLimit(0);
    QApplication::setStyle(new Style);
  }
  GuardedApplication app;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) { g_app = this; }

Application::~Application() {
  if (g_app == this) g_app = nullptr;
  // Reports that never reached the event loop are dropped with it.
  g_pending.clear();
  g_flushQueued = false;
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

void Application::ReportCurrentException() noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      ReportLater(e.what());
    } catch (...) {
      ReportLater("unknown error");
    }
  } catch (...) {
    // Out of memory while recording the report: nothing more can be done.
  }
}

namespace seams {
void SetUnhandledExceptionHandler(std::function<void(const std::string&)> h) { g_exceptionHandler = std::move(h); }
}  // namespace seams

}  // namespace platform
