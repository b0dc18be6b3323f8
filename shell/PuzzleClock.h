#pragma once
// The puzzle clock's own logic: the time display and what one tick of the
// window's repeating timer does to the timer and the current kind's record.
#include <cstdint>
#include <string>

namespace shell {

inline constexpr std::int32_t kFirstTickMs = 200;
inline constexpr std::int32_t kTickMs = 1000;
inline constexpr std::int8_t kStatePlaying = 2;
inline constexpr std::int8_t kStateRevealed = 1;

// "hh:mm:ss" for a number of seconds; hours take as many digits as they need.
std::string FormatElapsed(std::int32_t seconds);

// The timer as the clock drives it.
struct ClockTimer {
  bool enabled = false;
  std::int32_t mode = 0;        // 0 off, 2 repeating
  std::int32_t periodMs = kTickMs;
};

// Starts the timer with the short first period, unless the kind is paused;
// returns whether it started (a paused kind leaves everything untouched).
bool StartClock(ClockTimer& timer, bool kindPaused);
// Stops the timer.
void StopClock(ClockTimer& timer);

// One tick for the current kind's record. Returns true when the display must
// show `elapsed` (the first tick after a start only switches to the 1000 ms
// period; each later tick counts one second, up to records::ElapsedMost). A
// puzzle revealed with "Solve puzzle" neither counts nor shows.
bool ClockTick(ClockTimer& timer, std::int32_t& elapsed, std::int8_t state);

}  // namespace shell
