#pragma once
// Driving the event loop in tests to a condition, never for a time: a busy
// machine may let any number of milliseconds pass between two rounds of the
// loop, so a test that runs the loop "for 60 ms" sees a different number of
// rounds on every run.
#include <functional>
#include <string>

#include "platform/core/Threads.h"
#include "platform/gui/Application.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Window.h"

namespace testenv {

// Run's status when RunLoopUntil's condition came true, and when the loop
// went round `rounds` times without it.
inline constexpr int kLoopDone = 3;
inline constexpr int kLoopGaveUp = 4;

// Runs the event loop until `done()` holds, asked once every round of the
// loop (by a timer of `host` that ticks every round), and returns Run's
// status: kLoopDone, or kLoopGaveUp after `rounds` rounds without it (a loop
// that has stopped doing its work). Any other status is another Quit's.
// Between two rounds the loop waits for events, so the idle handling (the
// menu-enabling pass) runs in every round.
inline int RunLoopUntil(platform::Window& host, const std::function<bool()>& done, int rounds = 2000) {
  static int serial = 0;
  auto* round = host.Create<platform::Timer>("testRound" + std::to_string(serial++));
  int seen = 0;
  round->SetPeriod(1);
  round->SetMode(platform::Timer::kModeMultiple);
  round->Action = [&] {
    if (done())
      platform::Application::Quit(kLoopDone);
    else if (++seen >= rounds)
      platform::Application::Quit(kLoopGaveUp);
  };
  const int status = platform::Application::Instance()->Run();
  round->SetMode(platform::Timer::kModeOff);
  round->Action = nullptr;
  return status;
}

// Runs the event loop for `rounds` rounds (each with its idle handling).
inline int RunLoopRounds(platform::Window& host, int rounds) {
  int seen = 0;
  return RunLoopUntil(host, [&] { return ++seen > rounds; }, rounds + 1);
}

// How many times `body`, run as a worker, asks to yield: every Yield() it
// reaches, whether or not that one would process events.
inline long YieldsDuring(const std::function<void()>& body) {
  static long calls = 0;
  calls = 0;
  struct Watch {
    Watch() { platform::seams::SetYieldWatch([] { ++calls; }); }
    ~Watch() { platform::seams::SetYieldWatch(nullptr); }
  } watch;
  platform::RunWorker(body);
  return calls;
}

}  // namespace testenv
