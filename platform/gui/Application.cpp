#include "platform/gui/Application.h"

#include <QApplication>
#include <QIconEngine>
#include <QMetaObject>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QSocketNotifier>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <exception>
#include <optional>

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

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

// One line on standard error naming an error that nothing else handled.
void TellOnStandardError(const std::string& what) noexcept {
  std::fprintf(stderr, "velmor: an unexpected error occurred: %s\n", what.c_str());
  std::fflush(stderr);
}

void ReportLater(std::string what) {
  if (std::find(g_pending.begin(), g_pending.end(), what) == g_pending.end()) {
    TellOnStandardError(what);
    g_pending.push_back(std::move(what));
  }
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    ShowPending();
    return;
  }
  if (g_flushQueued) return;
  g_flushQueued = true;
  QMetaObject::invokeMethod(app, [] { ShowPending(); }, Qt::QueuedConnection);
}

// ---- requests from outside ---------------------------------------------------

std::function<void(SystemRequest, int)> g_requestHandler;
std::function<void()> g_aboutToQuitHandler;
// Called while the end signals get their former actions back (see seams).
std::function<void(int)> g_whileEndSignalsGoBack;
// A request waiting for the handler, with the signal that brought it.
struct Waiting {
  SystemRequest request;
  int signal;
};
// Requests waiting for the handler, in the order they came, each once.
std::deque<Waiting> g_requests;
bool g_delivering = false;

void Deliver(SystemRequest request, int signal = 0) {
  if (!g_requestHandler) return;
  const auto same = std::find_if(g_requests.begin(), g_requests.end(),
                                 [request](const Waiting& w) { return w.request == request; });
  if (same == g_requests.end())
    g_requests.push_back({request, signal});
  else if (same->signal == 0)
    same->signal = signal;
  if (g_delivering) return;  // handed over when the running handler returns
  g_delivering = true;
  while (!g_requests.empty() && g_requestHandler) {
    const Waiting next = g_requests.front();
    g_requests.pop_front();
    try {
      std::function<void(SystemRequest, int)> handler = g_requestHandler;
      handler(next.request, next.signal);
    } catch (...) {
      Application::ReportCurrentException();
    }
  }
  g_requests.clear();
  g_delivering = false;
}

// The session manager's requests. One checkpoint sends the commit request,
// then the save request, both with the checkpoint's session key; the state
// is kept at the first, and the second of the same checkpoint keeps nothing
// more. A save request alone (a checkpoint that asks only for it) keeps it.
std::optional<std::string> g_committedSession;

void OnSessionCommitRequest(const std::string& sessionKey) {
  g_committedSession = sessionKey;
  Deliver(SystemRequest::SaveState);
}

void OnSessionSaveRequest(const std::string& sessionKey) {
  const bool committed = g_committedSession && *g_committedSession == sessionKey;
  g_committedSession.reset();
  if (!committed) Deliver(SystemRequest::SaveState);
}

void OnAboutToQuit() {
  if (!g_aboutToQuitHandler) return;
  try {
    std::function<void()> handler = g_aboutToQuitHandler;
    handler();
  } catch (const std::exception& e) {
    // The loop is ending: no message can be shown any more.
    TellOnStandardError(e.what());
  } catch (...) {
    TellOnStandardError("unknown error");
  }
}

#if defined(Q_OS_UNIX)
// The signals that ask the program to end. Their handler only writes the
// signal's number as a byte into a pipe; the event loop reads it and hands
// the request over.
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
// Read and changed by the handler, on whichever thread the system runs it:
// atomics that need no lock are safe there.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> g_signalPipeIn{-1};
// Handlers that may still write into the pipe; it is closed only when none is.
std::atomic<int> g_handlersWriting{0};
// The first end signal that came while the catcher lived (0: none came).
std::atomic<int> g_firstEndSignal{0};

bool Ignored(const struct sigaction& action) {
  return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

// The action of an end signal once the catcher has gone after an end signal
// came: the run is on its way out by that one, and a later one (or one that
// was waiting, held by a thread) is taken and ends nothing, until the program
// ends by the first (EndBySignal).
void OnLaterEndSignal(int) {}

bool TakenLater(const struct sigaction& action) {
  return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == &OnLaterEndSignal;
}

// The actions the end signals had before the catcher that left them taken
// later, for the next catcher to give back.
struct sigaction g_beforeTakenLater[std::size(kEndSignals)] {};

void OnEndSignal(int signal) {
  const int saved = errno;
  int none = 0;
  g_firstEndSignal.compare_exchange_strong(none, signal);
  ++g_handlersWriting;
  const int fd = g_signalPipeIn.load();
  const auto byte = static_cast<unsigned char>(signal);
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
  }
  --g_handlersWriting;
  errno = saved;
}

bool MakeNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

// Catches the end signals while it lives. As it goes, they get their former
// actions back, unless an end signal came meanwhile: the run is then on its
// way out by that signal, and later ones are taken and end nothing.
class EndSignalCatcher {
 public:
  EndSignalCatcher() {
    g_firstEndSignal = 0;
    int fds[2];
    if (::pipe(fds) != 0) return;
    out_ = fds[0];
    in_ = fds[1];
    if (!MakeNonBlocking(out_) || !MakeNonBlocking(in_)) return;
    notifier_ = std::make_unique<QSocketNotifier>(out_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
      unsigned char buffer[64];
      int first = 0;
      for (ssize_t n; (n = ::read(out_, buffer, sizeof buffer)) > 0;)
        if (first == 0) first = buffer[0];
      Deliver(SystemRequest::Quit, first);
    });
    g_signalPipeIn = in_;
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
      struct sigaction former {};
      if (::sigaction(kEndSignals[i], nullptr, &former) != 0) continue;
      // One that an earlier catcher left taken had an action before it.
      if (TakenLater(former)) former = g_beforeTakenLater[i];
      // A signal the program was started to ignore (nohup, a background job)
      // stays ignored.
      if (Ignored(former)) continue;
      struct sigaction caught {};
      caught.sa_handler = &OnEndSignal;
      sigemptyset(&caught.sa_mask);
      for (int s : kEndSignals) sigaddset(&caught.sa_mask, s);
      caught.sa_flags = SA_RESTART;
      if (::sigaction(kEndSignals[i], &caught, nullptr) == 0) {
        former_[i] = former;
        set_[i] = true;
      }
    }
  }
  ~EndSignalCatcher() {
    const bool came = g_firstEndSignal != 0;
    bool oneBack = false;
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
      if (!set_[i]) continue;
      if (came) {
        TakeLaterOnes(i);
        continue;
      }
      ::sigaction(kEndSignals[i], &former_[i], nullptr);
      // The first is back, the others not yet (a test sends signals here).
      if (!oneBack && g_whileEndSignalsGoBack) {
        const std::function<void(int)> hook = g_whileEndSignalsGoBack;
        hook(kEndSignals[i]);
      }
      oneBack = true;
    }
    // One that came while the actions went back was caught all the same.
    if (!came && g_firstEndSignal != 0)
      for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
        if (set_[i]) TakeLaterOnes(i);
    // A handler that read the pipe's descriptor before it went writes into
    // the pipe, not into a file opened later under the same number.
    g_signalPipeIn = -1;
    while (g_handlersWriting != 0) sched_yield();
    notifier_.reset();
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
  }
  EndSignalCatcher(const EndSignalCatcher&) = delete;
  EndSignalCatcher& operator=(const EndSignalCatcher&) = delete;

 private:
  void TakeLaterOnes(std::size_t i) {
    struct sigaction taken {};
    taken.sa_handler = &OnLaterEndSignal;
    sigemptyset(&taken.sa_mask);
    taken.sa_flags = SA_RESTART;
    g_beforeTakenLater[i] = former_[i];
    ::sigaction(kEndSignals[i], &taken, nullptr);
  }

  int out_ = -1, in_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  struct sigaction former_[std::size(kEndSignals)] {};
  bool set_[std::size(kEndSignals)] = {};
};
// A write past the file-size limit (ulimit -f) would end the program at
// once by SIGXFSZ and lose what it was keeping; ignored, the write fails
// with its reason (EFBIG) as any failed write does.
struct FileSizeSignalIgnored {
  FileSizeSignalIgnored() { std::signal(SIGXFSZ, SIG_IGN); }
};
#else
class EndSignalCatcher {};
struct FileSizeSignalIgnored {};
#endif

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
  // A quit that the system or the session sends would close every window on
  // its way; while the program handles requests from outside, it decides.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Quit && g_requestHandler) {
      Deliver(SystemRequest::Quit);
      return true;
    }
    return QApplication::event(e);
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
#if QT_CONFIG(sessionmanager)
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
      OnSessionCommitRequest(manager.sessionKey().toStdString());
    });
    QObject::connect(&app, &QGuiApplication::saveStateRequest, [](QSessionManager& manager) {
      OnSessionSaveRequest(manager.sessionKey().toStdString());
    });
#endif
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { OnAboutToQuit(); });
  }
  // Before the application object, so that nothing it writes as it starts
  // can end the program either.
  FileSizeSignalIgnored fileSizeSignal;
  GuardedApplication app;
  // Made when a request handler is set; goes before the application object.
  std::unique_ptr<EndSignalCatcher> endSignals;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) { g_app = this; }

Application::~Application() {
  impl_->endSignals.reset();
  g_requestHandler = nullptr;
  g_aboutToQuitHandler = nullptr;
  g_requests.clear();
  g_committedSession.reset();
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

void Application::SetSystemRequestHandler(std::function<void(SystemRequest, int)> handler) {
  g_requestHandler = std::move(handler);
  if (g_requestHandler && !impl_->endSignals) impl_->endSignals = std::make_unique<EndSignalCatcher>();
  if (!g_requestHandler) {
    impl_->endSignals.reset();
    g_requests.clear();
  }
}

void Application::SetAboutToQuitHandler(std::function<void()> handler) { g_aboutToQuitHandler = std::move(handler); }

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

int FirstEndSignal() {
#if defined(Q_OS_UNIX)
  return g_firstEndSignal;
#else
  return 0;
#endif
}

void EndBySignal([[maybe_unused]] int signal) {
  // The end by a signal flushes nothing of its own.
  std::fflush(nullptr);
#if defined(Q_OS_UNIX)
  struct sigaction now {};
  if (::sigaction(signal, nullptr, &now) != 0) return;
  // A signal the program was started to ignore stays ignored.
  if (Ignored(now)) return;
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  if (::sigaction(signal, &byDefault, nullptr) != 0) return;
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  // Delivered to this thread before raise() returns: at its default action
  // the signal ends the program there.
  ::raise(signal);
#endif
}

namespace seams {
void SetUnhandledExceptionHandler(std::function<void(const std::string&)> h) { g_exceptionHandler = std::move(h); }
void DeliverSessionCommitRequest(const std::string& sessionKey) { OnSessionCommitRequest(sessionKey); }
void DeliverSessionSaveRequest(const std::string& sessionKey) { OnSessionSaveRequest(sessionKey); }
void SetWhileEndSignalsGoBack(std::function<void(int signalBack)> hook) { g_whileEndSignalsGoBack = std::move(hook); }
}  // namespace seams

}  // namespace platform
