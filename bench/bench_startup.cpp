// Start-up to the first painted window, and the memory the idle program then
// holds. The settings folder is a fresh temporary one, so every round is a
// very first start (no settings file: the default puzzles).
//
// The first round is the program's own start: its figures are taken once and
// shown as counters on every row.
//   process_start_to_first_paint_ms  wall time from this program's static
//                                    data being set up to the first paint
//   cpu_to_first_paint_ms            processor time of the process (all its
//                                    threads, dynamic linking included) at
//                                    the first paint: on a busy machine a
//                                    steadier figure than the wall time
//   idle_rss_mib                     resident memory (VmRSS, MiB) once the
//                                    first window is painted and no event
//                                    is pending
//   undo_setup_ms                    processor time of the four kinds' undo
//                                    histories being set up at the opening
//   print_library_loaded             1 when the print system's library was
//                                    loaded by then (it should be loaded only
//                                    when something is printed)
// Later rounds close the window and open it again; their time is the
// window's opening to its first paint, without the process's own start.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gui/Application.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point g_processStart = Clock::now();

struct FirstStart {
  bool taken = false;
  double wallMs = 0;
  double cpuMs = 0;
  double rssMib = 0;
  double undoSetupMs = 0;
  bool printLibraryLoaded = false;
};
FirstStart g_first;

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// VmRSS of this process in MiB; 0 where unknown.
double ResidentMib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  return 0;
}

// Whether a library whose file name holds `name` is mapped into this process.
bool LibraryLoaded(const char* name) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(name) != std::string::npos) return true;
  return false;
}

// Makes the main window and handles events until its board has been painted
// once.
void OpenAndPaint() {
  wndMain::Release();
  wndMain& w = wndMain::Instance();
  bool painted = false;
  auto paint = w.Boards[KindSudoku].canvas->Paint;
  w.Boards[KindSudoku].canvas->Paint = [&painted, paint](platform::Graphics& g) {
    if (paint) paint(g);
    painted = true;
  };
  for (int i = 0; i < 10000 && !painted; ++i) platform::Application::ProcessPendingEvents();
  if (!painted) std::abort();
}

// The program's first window, with the figures of the first start.
void TakeFirstStart() {
  // The processor time of each opening step runs from the previous step's
  // end; the undo histories are the steps named "<kind>.InitSave".
  double stepStart = ProcessCpuMs();
  wndMainSeams::SetStartupProbe([&stepStart](const char* step) {
    const double now = ProcessCpuMs();
    const std::size_t n = std::strlen(step);
    if (n > 9 && std::strcmp(step + n - 9, ".InitSave") == 0) g_first.undoSetupMs += now - stepStart;
    stepStart = now;
  });
  Startup::TheMenuBar();
  OpenAndPaint();
  g_first.cpuMs = ProcessCpuMs();
  g_first.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - g_processStart).count();
  wndMainSeams::SetStartupProbe(nullptr);
  // Idle: whatever the first paint left queued has been handled.
  for (int i = 0; i < 100; ++i) platform::Application::ProcessPendingEvents();
  g_first.rssMib = ResidentMib();
  g_first.printLibraryLoaded = LibraryLoaded("libQt6PrintSupport");
  g_first.taken = true;
}

void BM_StartupToFirstPaint(benchmark::State& state) {
  if (!g_first.taken) TakeFirstStart();
  for (auto _ : state) OpenAndPaint();
  state.counters["process_start_to_first_paint_ms"] = g_first.wallMs;
  state.counters["cpu_to_first_paint_ms"] = g_first.cpuMs;
  state.counters["idle_rss_mib"] = g_first.rssMib;
  state.counters["undo_setup_ms"] = g_first.undoSetupMs;
  state.counters["print_library_loaded"] = g_first.printLibraryLoaded ? 1 : 0;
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
