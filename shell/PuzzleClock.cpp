/*
 * Formats elapsed seconds and drives the clock's timer. StartClock sets a short first period. The
 * first ClockTick only lengthens it to a second, without counting. Each later tick adds one second
 * until records::ElapsedMost.
 */
#include "shell/PuzzleClock.h"

#include <cmath>

#include "records/Records.h"

namespace shell {

namespace {
std::string TwoDigits(std::int64_t v) {
  std::string s = std::to_string(v);
  if (s.size() < 2) s.insert(0, "0");
  return s;
}
}  // namespace

std::string FormatElapsed(std::int32_t seconds) {
  const std::int64_t s = seconds;
  // For example, 3725 seconds gives h 1, then m 2, then sec 5, which formats as "01:02:05".
  const auto h = static_cast<std::int64_t>(std::trunc(static_cast<double>(s) / 3600.0));
  const auto m = static_cast<std::int64_t>(std::trunc(static_cast<double>(s - 3600 * h) / 60.0));
  const std::int64_t sec = s - 3600 * h - 60 * m;
  return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(sec);
}

bool StartClock(ClockTimer& timer, bool kindPaused) {
  if (kindPaused) return false;
  timer.enabled = true;
  timer.mode = 2;
  timer.periodMs = kFirstTickMs;
  return true;
}

void StopClock(ClockTimer& timer) {
  timer.enabled = false;
  timer.mode = 0;
}

bool ClockTick(ClockTimer& timer, std::int32_t& elapsed, std::int8_t state) {
  if (state == kStateRevealed) return false;
  // A period under 999 ms marks the first tick since StartClock, which set 200.
  if (timer.periodMs < 999) {
    timer.periodMs = kTickMs;
  } else if (elapsed < records::ElapsedMost) {
    // The count stops at the longest time the files keep, so that the time
    // saved is the time shown.
    ++elapsed;
  }
  return true;
}

}  // namespace shell
