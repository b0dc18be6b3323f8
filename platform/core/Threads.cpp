#include "platform/core/Threads.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdint>
#include <ctime>

namespace platform {
namespace {
int g_depth = 0;
int g_holds = 0;
long g_processed = 0;

// Milliseconds of a monotonic clock. Every Yield() reads it, so it is the
// cheap coarse clock where the system has one (a few milliseconds fine,
// plenty for a 15 ms period).
std::int64_t NowMs() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
#else
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock.elapsed();
#endif
}

std::int64_t (*g_clock)() = nullptr;
std::int64_t Now() { return g_clock ? g_clock() : NowMs(); }

std::int64_t g_last = 0;
void (*g_watch)() = nullptr;
bool g_due = false;
}  // namespace

void RunWorker(const std::function<void()>& body) {
  struct Depth {
    Depth() {
      if (g_depth++ == 0) g_last = Now();
    }
    ~Depth() { --g_depth; }
  } depth;
  body();
}

bool InWorker() { return g_depth > 0; }

void Yield() {
  if (g_depth == 0) return;
  if (g_watch) g_watch();
  if (g_holds > 0) return;
  const std::int64_t now = Now();
  if (now - g_last < 15 && !g_due) return;
  g_due = false;
  g_last = now;
  ++g_processed;
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

long YieldProcessCount() { return g_processed; }

EventHold::EventHold() { ++g_holds; }
EventHold::~EventHold() { --g_holds; }

bool EventsHeld() { return g_holds > 0; }

namespace seams {
void SetYieldWatch(void (*watch)()) { g_watch = watch; }
void MakeNextYieldDue() { g_due = true; }
void SetYieldClock(std::int64_t (*clock)()) { g_clock = clock; }
}  // namespace seams

}  // namespace platform
