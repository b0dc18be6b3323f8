// Requests from outside the window: the signals SIGTERM, SIGHUP and SIGINT
// and a quit sent to the application reach the program's handler on the
// event loop, one at a time, and close no window by themselves; the signals
// get their former actions back when the handler goes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <csignal>
#include <functional>
#include <vector>

#include "platform/gui/Application.h"
#include "platform/gui/Window.h"
#include "support/EventLoop.h"

using platform::Application;
using platform::SystemRequest;

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Sets each end signal's action for the test's length (whatever this test
// process was started with), and puts the former ones back after.
class SignalActions {
 public:
  explicit SignalActions(void (*action)(int)) {
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
      struct sigaction set {};
      set.sa_handler = action;
      sigemptyset(&set.sa_mask);
      sigaction(kEndSignals[i], &set, &former_[i]);
    }
  }
  ~SignalActions() {
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &former_[i], nullptr);
  }

 private:
  struct sigaction former_[std::size(kEndSignals)] {};
};

void (*ActionOf(int signal))(int) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

// Records the requests handed to the program while it lives.
struct Requests {
  Requests() {
    Application::Instance()->SetSystemRequestHandler([this](SystemRequest r, int signal) {
      ++depth;
      if (depth > deepest) deepest = depth;
      seen.push_back(r);
      byWhichSignal.push_back(signal);
      if (seen.size() == 1 && during) during();
      --depth;
    });
  }
  ~Requests() { Application::Instance()->SetSystemRequestHandler(nullptr); }
  std::vector<SystemRequest> seen;
  std::vector<int> byWhichSignal;  // the signal that brought each request
  std::function<void()> during;  // run inside the first request's handling
  int depth = 0, deepest = 0;
};

void SendQuit() {
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

TEST(SystemRequests, EachEndSignalReachesTheHandlerOnTheEventLoop) {
  SignalActions defaults(SIG_DFL);
  platform::Window host;
  Requests requests;
  for (int signal : kEndSignals) {
    SCOPED_TRACE(signal);
    requests.seen.clear();
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_TRUE(requests.seen.empty()) << "never inside the signal handler";
    ASSERT_EQ(testenv::RunLoopUntil(host, [&] { return !requests.seen.empty(); }), testenv::kLoopDone);
    EXPECT_EQ(requests.seen, std::vector<SystemRequest>{SystemRequest::Quit});
  }
}

TEST(SystemRequests, AQuitSentToTheApplicationReachesTheHandlerAndClosesNoWindow) {
  struct Host : platform::Window {
    int closes = 0;
    void Event_Close() override { ++closes; }
  } host;
  host.Show();
  Requests requests;
  SendQuit();
  EXPECT_EQ(requests.seen, std::vector<SystemRequest>{SystemRequest::Quit});
  EXPECT_EQ(host.closes, 0);
  EXPECT_TRUE(host.IsVisible());
}

TEST(SystemRequests, RequestsThatComeDuringTheHandlingAreHandedOverAfterItOnce) {
  Requests requests;
  requests.during = [] {
    SendQuit();
    SendQuit();
    Application::ProcessPendingEvents();
  };
  SendQuit();
  EXPECT_EQ(requests.seen, (std::vector<SystemRequest>{SystemRequest::Quit, SystemRequest::Quit}));
  EXPECT_EQ(requests.deepest, 1) << "a handling never runs inside another";
}

TEST(SystemRequests, TheSignalsGetTheirFormerActionsBackAndIgnoredOnesStayIgnored) {
  SignalActions defaults(SIG_DFL);
  std::signal(SIGHUP, SIG_IGN);
  {
    Requests requests;
    EXPECT_NE(ActionOf(SIGTERM), SIG_DFL);
    EXPECT_NE(ActionOf(SIGINT), SIG_DFL);
    EXPECT_EQ(ActionOf(SIGHUP), SIG_IGN) << "a signal the program was started to ignore stays ignored";
  }
  EXPECT_EQ(ActionOf(SIGTERM), SIG_DFL);
  EXPECT_EQ(ActionOf(SIGINT), SIG_DFL);
  EXPECT_EQ(ActionOf(SIGHUP), SIG_IGN);
}

}  // namespace
