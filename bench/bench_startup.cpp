// Start-up time: from the process start (or, for later rounds, from the
// request for the main window) to the first painted window. The settings
// folder is a fresh temporary one, so every round is a very first start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gui/Application.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point g_processStart = Clock::now();
double g_firstWindowMs = -1;

// Makes the main window and handles events until its left column and its
// board have been painted once.
void OpenAndPaint() {
  wndMain::Release();
  wndMain& w = wndMain::Instance();
  bool painted = false;
  auto paint = w.SudCanvas->Paint;
  w.SudCanvas->Paint = [&painted, paint](platform::Graphics& g) {
    if (paint) paint(g);
    painted = true;
  };
  for (int i = 0; i < 10000 && !painted; ++i) platform::Application::ProcessPendingEvents();
  if (!painted) std::abort();
}

void BM_StartupToFirstPaint(benchmark::State& state) {
  if (g_firstWindowMs < 0) {
    Startup::TheMenuBar();
    OpenAndPaint();
    g_firstWindowMs = std::chrono::duration<double, std::milli>(Clock::now() - g_processStart).count();
  }
  for (auto _ : state) OpenAndPaint();
  state.counters["process_start_to_first_paint_ms"] = g_firstWindowMs;
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string dir = (std::filesystem::temp_directory_path() / "velmor-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) return 1;
  setenv("HOME", dir.c_str(), 1);
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  platform::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Startup::Finalize();
  std::filesystem::remove_all(dir);
  return 0;
}
