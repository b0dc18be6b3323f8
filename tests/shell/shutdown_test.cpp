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
  Startup::seams::SetSettingsWriterAtClose([&] { ++writes; });
  wndMain& w = wndMain::Instance();
  auto* closer = w.Create<platform::Timer>("closer");
  closer->SetMode(platform::Timer::kModeSingle);
  closer->SetPeriod(20);
  closer->Action = [&w] { w.SimulateCloseBox(); };
  // Should the close not end the loop, this ends it with a telling status.
  auto* guard = w.Create<platform::Timer>("guard");
  guard->SetMode(platform::Timer::kModeSingle);
  guard->SetPeriod(5000);
  guard->Action = [] { platform::Application::Quit(3); };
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
