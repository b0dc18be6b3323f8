#pragma once
// Cooperative worker threads.
//
// A worker body runs on the GUI thread. Inside a worker body Yield() lets the
// event loop process pending events (at most once per ~15 ms), so a dialog
// stays responsive while an engine loops. Outside a worker body Yield() does
// nothing, so no event handler is ever re-entered from a loop of the program
// and engine loops cost next to nothing.
#include <cstdint>
#include <functional>

namespace platform {

// Runs body as a cooperative worker and returns when it has finished.
// Workers may nest; Yield() processes events while any worker runs.
void RunWorker(const std::function<void()>& body);

// True while a worker body runs.
bool InWorker();

// The yield point every loop of the program passes.
void Yield();

// How many times Yield() actually processed events (for tests).
long YieldProcessCount();

// While one lives, Yield() processes no events: a piece of work that the
// user must see as one step (a new puzzle installed and its page laid out)
// runs whole, and whatever arrived meanwhile is handled after it. Holds nest.
class EventHold {
 public:
  EventHold();
  ~EventHold();
  EventHold(const EventHold&) = delete;
  EventHold& operator=(const EventHold&) = delete;
};

// True while an EventHold lives.
bool EventsHeld();

namespace seams {
// Called at every Yield() inside a worker body, whether or not it processes
// events, held ones included (benchmarks measure how far apart the yields of
// a loop lie); nullptr removes it.
void SetYieldWatch(void (*watch)());
// Makes the next Yield() inside a worker that may process events do so,
// however little time has passed since the last one (tests need not wait
// out the period). A yield under an EventHold processes none all the same,
// and leaves the next one due.
void MakeNextYieldDue();
// Replaces the clock the yields' period is measured by (milliseconds of a
// monotonic clock), so that a test decides when the period has passed;
// nullptr gives the system's clock again.
void SetYieldClock(std::int64_t (*clock)());
}  // namespace seams

}  // namespace platform
