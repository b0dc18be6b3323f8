// Closing the main window writes the settings once and ends the run with
// status 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/gui/Application.h"
#include "platform/gui/Controls.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"

namespace {
// Runs the program's event loop with the main window open, lets the close
// box close it, and ends the process with the loop's status.
[[noreturn]] void RunAndCloseByTheCloseBox() {
  int writes = 0;
  Startup::seams::SetSettingsWriterAtClose([&](std::string&) {
    ++writes;
    return true;
  });
  wndMain& w = wndMain::Instance();
  // Should the close not end the loop, the guard ends it with a telling
  // status; it starts only as the close box is pressed, so a busy machine
  // cannot let it go off first.
  auto* guard = w.Create<platform::Timer>("guard");
  guard->SetMode(platform::Timer::kModeOff);
  guard->SetPeriod(5000);
  guard->Action = [] { platform::Application::Quit(3); };
  auto* closer = w.Create<platform::Timer>("closer");
  closer->SetMode(platform::Timer::kModeSingle);
  closer->SetPeriod(1);
  closer->Action = [&w, guard] {
    guard->SetMode(platform::Timer::kModeSingle);
    w.SimulateCloseBox();
  };
  int status = App().Run();
  std::fprintf(stderr, "settings written %d times, visible %d\n", writes, w.IsVisible() ? 1 : 0);
  std::fflush(stderr);
  std::_Exit(status);
}
}  // namespace

TEST(ShutdownDeathTest, CloseWritesSettingsOnceAndQuitsWithZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunAndCloseByTheCloseBox(), testing::ExitedWithCode(0), "settings written 1 times, visible 0");
}
