/*
 * Tests of the clock's text and of its tick logic on a shell::ClockTimer. StartClock enables the
 * timer in mode 2 with a 200 ms period; the first ClockTick while playing shows the stored time
 * without counting and lengthens the period to 1000 ms, and each later tick adds one second.
 * StopClock disables it and sets mode 0, so the next start again takes the short first tick. A
 * revealed state freezes both count and period, and the count stops at the 16-bit most of the
 * records.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "records/Records.h"
#include "shell/PuzzleClock.h"

namespace {

// Each field is padded to two digits, and hours grow past two: 360000 s is 100 hours, so
// "100:00:00".
TEST(ClockDisplay, FormatsHoursMinutesSeconds) {
  const std::vector<std::pair<std::int32_t, const char*>> cases = {
      {0, "00:00:00"},      {59, "00:00:59"},      {60, "00:01:00"},
      {3599, "00:59:59"},   {3600, "01:00:00"},    {360000, "100:00:00"},
      {3661, "01:01:01"},
  };
  for (auto [s, text] : cases) EXPECT_EQ(shell::FormatElapsed(s), text) << s;
  // No stored value makes the display fail.
  EXPECT_EQ(shell::FormatElapsed(std::numeric_limits<std::int32_t>::max()), "596523:14:07");
  EXPECT_FALSE(shell::FormatElapsed(std::numeric_limits<std::int32_t>::min()).empty());
}

TEST(ClockTicks, FirstTickShowsTheStoredTimeThenEachTickCounts) {
  shell::ClockTimer t;
  std::int32_t elapsed = 59;
  ASSERT_TRUE(shell::StartClock(t, false));
  EXPECT_TRUE(t.enabled);
  EXPECT_EQ(t.mode, 2);
  EXPECT_EQ(t.periodMs, 200);

  EXPECT_TRUE(shell::ClockTick(t, elapsed, shell::kStatePlaying));
  EXPECT_EQ(elapsed, 59);
  EXPECT_EQ(t.periodMs, 1000);
  EXPECT_TRUE(shell::ClockTick(t, elapsed, shell::kStatePlaying));
  EXPECT_EQ(elapsed, 60);
  EXPECT_TRUE(shell::ClockTick(t, elapsed, shell::kStatePlaying));
  EXPECT_EQ(elapsed, 61);

  // A restart goes through the short first tick again.
  shell::StopClock(t);
  EXPECT_FALSE(t.enabled);
  EXPECT_EQ(t.mode, 0);
  shell::StartClock(t, false);
  EXPECT_TRUE(shell::ClockTick(t, elapsed, shell::kStatePlaying));
  EXPECT_EQ(elapsed, 61);
}

TEST(ClockTicks, RevealedPuzzleFreezesAndPausedKindIgnoresStart) {
  shell::ClockTimer t;
  std::int32_t elapsed = 10;
  shell::StartClock(t, false);
  // A revealed puzzle makes the tick return false, leaving the count and the 200 ms period
  // untouched.
  EXPECT_FALSE(shell::ClockTick(t, elapsed, shell::kStateRevealed));
  EXPECT_EQ(t.periodMs, 200);  // the period stays too
  EXPECT_EQ(elapsed, 10);

  shell::ClockTimer stopped;
  shell::StopClock(stopped);
  const shell::ClockTimer before = stopped;
  // With its flag true, StartClock refuses and leaves every field of the stopped timer as it was.
  EXPECT_FALSE(shell::StartClock(stopped, true));
  EXPECT_EQ(stopped.enabled, before.enabled);
  EXPECT_EQ(stopped.mode, before.mode);
  EXPECT_EQ(stopped.periodMs, before.periodMs);
}

// The count stops at the longest time the files keep (16 bits), and still
// shows; a larger value is never counted on.
TEST(ClockTicks, CountStopsAtTheLongestTimeTheFilesKeep) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {65534, 65535},
      {65535, 65535},
      {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
  };
  for (auto [before, after] : cases) {
    shell::ClockTimer t;
    // A period already at 1000 ms makes this a counting tick, not the short first one.
    t.periodMs = 1000;
    std::int32_t elapsed = before;
    EXPECT_TRUE(shell::ClockTick(t, elapsed, shell::kStatePlaying)) << before;
    EXPECT_EQ(elapsed, after) << before;
  }
  EXPECT_EQ(records::ElapsedMost, 65535);
}

}  // namespace
