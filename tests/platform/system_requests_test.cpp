// Requests from outside the window: the signals SIGTERM, SIGHUP and SIGINT
// and a quit sent to the application reach the program's handler on the
// event loop, one at a time, with the signal that brought them, and close no
// window by themselves; a quit waiting for the handler carries the first
// signal that asked for it; the signals get their former actions back when
// the handler goes, unless one of them came (also one that came as they went
// back). A checkpoint of the session is one request to keep the state, each
// checkpoint its own, and a fault of a handler is told and ends nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <pthread.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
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
    requests.byWhichSignal.clear();
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_TRUE(requests.seen.empty()) << "never inside the signal handler";
    ASSERT_EQ(testenv::RunLoopUntil(host, [&] { return !requests.seen.empty(); }), testenv::kLoopDone);
    EXPECT_EQ(requests.seen, std::vector<SystemRequest>{SystemRequest::Quit});
    EXPECT_EQ(requests.byWhichSignal, std::vector<int>{signal}) << "the request carries its signal";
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
  EXPECT_EQ(requests.byWhichSignal, std::vector<int>{0}) << "no signal brought it";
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

// Once an end signal has come, the run is on its way out by it: a later one
// caught while the handler is still set reaches the handler as any does, but
// the first stays the one the run ends by; when the handler goes, the end
// signals do not get their default actions back, and one that waited, held
// by this thread, ends nothing when it is let through; none can end the
// program before it has ended by the first. A handler set again gives them
// their former actions back when it goes after no signal.
TEST(SystemRequests, AfterAnEndSignalTheHandlerGoingLeavesNoEndSignalItsDefaultAction) {
  SignalActions defaults(SIG_DFL);
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGHUP);
  // However the test ends, the held SIGHUP never reaches this process at its
  // default action.
  struct Release {
    sigset_t set;
    ~Release() {
      if (ActionOf(SIGHUP) == SIG_DFL) std::signal(SIGHUP, SIG_IGN);
      pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    }
  } release{held};
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &held, nullptr), 0);
  {
    platform::Window host;
    Requests requests;
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_EQ(testenv::RunLoopUntil(host, [&] { return !requests.seen.empty(); }), testenv::kLoopDone);
    ASSERT_EQ(std::raise(SIGINT), 0);
    ASSERT_EQ(testenv::RunLoopUntil(host, [&] { return requests.seen.size() == 2; }), testenv::kLoopDone);
    ASSERT_EQ(requests.byWhichSignal, (std::vector<int>{SIGTERM, SIGINT})) << "the SIGINT was not caught";
    EXPECT_EQ(platform::FirstEndSignal(), SIGTERM) << "the later SIGINT took the end from the first";
    ASSERT_EQ(std::raise(SIGHUP), 0);
  }
  for (int signal : kEndSignals) {
    EXPECT_NE(ActionOf(signal), SIG_DFL) << strsignal(signal);
    EXPECT_NE(ActionOf(signal), SIG_IGN) << strsignal(signal) << " is not one the program was started to ignore";
  }
  ASSERT_NE(ActionOf(SIGHUP), SIG_DFL) << "the held SIGHUP would end the test";
  ASSERT_EQ(pthread_sigmask(SIG_UNBLOCK, &held, nullptr), 0);
  sigset_t waiting;
  ASSERT_EQ(sigpending(&waiting), 0);
  EXPECT_FALSE(sigismember(&waiting, SIGHUP)) << "the SIGHUP let through still waits";
  EXPECT_EQ(platform::FirstEndSignal(), SIGTERM) << "the run is no longer on its way out by the first";
  { Requests requests; }
  for (int signal : kEndSignals) EXPECT_EQ(ActionOf(signal), SIG_DFL) << strsignal(signal);
  EXPECT_EQ(platform::FirstEndSignal(), 0) << "none came while the new handler was set";
}

// An end signal that comes as the handler goes after none came, while the
// signals get their former actions back, is caught by its own action, not
// yet given back: the run is on its way out by it, as by one that came
// before, and no end signal is left its default action.
TEST(SystemRequests, AnEndSignalThatComesAsTheActionsGoBackIsOneThatCame) {
  SignalActions defaults(SIG_DFL);
  int back = 0, sent = 0;
  std::vector<int> stillCaught;
  platform::seams::SetWhileEndSignalsGoBack([&](int signalBack) {
    back = signalBack;
    for (int signal : kEndSignals)
      if (ActionOf(signal) != SIG_DFL) stillCaught.push_back(signal);
    // Only one still caught is sent: none reaches this process at its
    // default action.
    if (!stillCaught.empty()) {
      sent = stillCaught.front();
      std::raise(sent);
    }
  });
  { Requests requests; }
  platform::seams::SetWhileEndSignalsGoBack(nullptr);
  ASSERT_NE(back, 0) << "the hook was not called";
  std::vector<int> others;
  for (int signal : kEndSignals)
    if (signal != back) others.push_back(signal);
  EXPECT_EQ(stillCaught, others) << "the first back, and only it, has its former action at the hook";
  ASSERT_NE(sent, 0);
  EXPECT_EQ(platform::FirstEndSignal(), sent);
  for (int signal : kEndSignals) EXPECT_NE(ActionOf(signal), SIG_DFL) << strsignal(signal);
  // A handler set again gives them their former actions back as it goes.
  { Requests requests; }
  for (int signal : kEndSignals) EXPECT_EQ(ActionOf(signal), SIG_DFL) << strsignal(signal);
}

}  // namespace

namespace {

// What the test process writes on standard error while it lives.
class StandardErrorCapture {
 public:
  StandardErrorCapture() { testing::internal::CaptureStderr(); }
  ~StandardErrorCapture() {
    if (!taken_) testing::internal::GetCapturedStderr();
  }
  std::string Take() {
    taken_ = true;
    return testing::internal::GetCapturedStderr();
  }

 private:
  bool taken_ = false;
};

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Records what reaches the unhandled-exception handling while it lives.
struct Reports {
  Reports() {
    platform::seams::SetUnhandledExceptionHandler([this](const std::string& what) { seen.push_back(what); });
  }
  ~Reports() { platform::seams::SetUnhandledExceptionHandler(nullptr); }
  std::vector<std::string> seen;
};

// An exception from the request handler is told (a line on standard error
// at once, the usual report once the loop is back) and the requests that
// follow are handled as before.
TEST(SystemRequests, AFaultOfTheHandlerIsToldAndLaterRequestsAreHandled) {
  platform::Window host;
  Reports reports;
  Requests requests;
  requests.during = [] { throw std::runtime_error("the handler failed"); };
  StandardErrorCapture err;
  SendQuit();
  SendQuit();
  platform::seams::DeliverSessionCommitRequest("key");
  const std::string told = err.Take();
  EXPECT_EQ(requests.seen, (std::vector<SystemRequest>{SystemRequest::Quit, SystemRequest::Quit,
                                                      SystemRequest::SaveState}));
  EXPECT_EQ(CountOf(told, "the handler failed\n"), 1) << told;
  ASSERT_EQ(testenv::RunLoopUntil(host, [&] { return !reports.seen.empty(); }), testenv::kLoopDone);
  EXPECT_EQ(reports.seen, std::vector<std::string>{"the handler failed"});
}

// The session manager's checkpoint: its commit request and its save request
// (same session key) are one request to keep the state, handed over at the
// commit; a save request of another checkpoint alone is one too.
TEST(SystemRequests, ACheckpointOfTheSessionIsOneRequestToKeepTheState) {
  Requests requests;
  platform::seams::DeliverSessionCommitRequest("one");
  EXPECT_EQ(requests.seen, std::vector<SystemRequest>{SystemRequest::SaveState}) << "handed over at the commit";
  platform::seams::DeliverSessionSaveRequest("one");
  EXPECT_EQ(requests.seen.size(), 1u) << "the same checkpoint's save request";
  platform::seams::DeliverSessionSaveRequest("two");
  platform::seams::DeliverSessionCommitRequest("three");
  platform::seams::DeliverSessionSaveRequest("three");
  EXPECT_EQ(requests.seen, std::vector<SystemRequest>(3, SystemRequest::SaveState));
  EXPECT_EQ(requests.byWhichSignal, std::vector<int>(3, 0));
}

// Two checkpoints of the session with the same session key are two
// requests to keep the state: a checkpoint's save request ends what its
// commit request began, so that the next checkpoint's requests, or a save
// request alone, are not taken as that checkpoint's.
TEST(SystemRequests, EachCheckpointWithTheSameSessionKeyIsARequestOfItsOwn) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;  // "commit" or "save", each with the key "same"
  };
  const Case cases[] = {
      {"commit and save, twice", {"commit", "save", "commit", "save"}},
      {"commit and save, then a save alone", {"commit", "save", "save"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Requests requests;
    for (const std::string& step : c.steps) {
      if (step == "commit")
        platform::seams::DeliverSessionCommitRequest("same");
      else
        platform::seams::DeliverSessionSaveRequest("same");
    }
    EXPECT_EQ(requests.seen, std::vector<SystemRequest>(2, SystemRequest::SaveState));
  }
}

// A signal comes, and the event loop hands its request over at once.
void SignalHandled(int signal) {
  ASSERT_EQ(std::raise(signal), 0);
  Application::ProcessPendingEvents();
}

// While a request is being handled, the quit that waits is handed over once,
// with the first signal that asked for it: a second signal, whether it came
// with the first before the loop read either or after, does not replace it,
// and a quit sent without a signal takes the number of a signal that comes
// while it waits.
TEST(SystemRequests, AWaitingQuitCarriesTheFirstSignalThatAskedForIt) {
  SignalActions defaults(SIG_DFL);
  struct Case {
    const char* name;
    std::function<void()> during;
  };
  const Case cases[] = {
      {"two signals before the loop reads either",
       [] {
         ASSERT_EQ(std::raise(SIGTERM), 0);
         ASSERT_EQ(std::raise(SIGHUP), 0);
         Application::ProcessPendingEvents();
       }},
      {"two signals, each handed over", [] {
         SignalHandled(SIGTERM);
         SignalHandled(SIGHUP);
       }},
      {"a quit, then a signal", [] {
         SendQuit();
         SignalHandled(SIGTERM);
       }},
      {"a signal, then a quit", [] {
         SignalHandled(SIGTERM);
         SendQuit();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Requests requests;
    requests.during = c.during;
    platform::seams::DeliverSessionCommitRequest("during");
    platform::seams::DeliverSessionSaveRequest("during");
    EXPECT_EQ(requests.seen, (std::vector<SystemRequest>{SystemRequest::SaveState, SystemRequest::Quit}));
    EXPECT_EQ(requests.byWhichSignal, (std::vector<int>{0, SIGTERM}));
  }
}

// An exception from the about-to-quit handler is told on standard error;
// the loop still ends, and the next end calls the handler again.
TEST(SystemRequests, AFaultOfTheAboutToQuitHandlerIsTold) {
  platform::Window host;
  int calls = 0;
  Application::Instance()->SetAboutToQuitHandler([&] {
    ++calls;
    throw std::runtime_error("the end failed");
  });
  StandardErrorCapture err;
  EXPECT_EQ(testenv::RunLoopUntil(host, [] { return true; }), testenv::kLoopDone);
  EXPECT_EQ(testenv::RunLoopUntil(host, [] { return true; }), testenv::kLoopDone);
  const std::string told = err.Take();
  Application::Instance()->SetAboutToQuitHandler(nullptr);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(CountOf(told, "the end failed\n"), 2) << told;
}

}  // namespace
