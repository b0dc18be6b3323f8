// Time to fill a print-multiple queue of 24 puzzles (four pages of two), made
// the way the print-multiple dialog's job makes them: the kind's maker writes
// the generator inputs, each puzzle is attempted until accepted (relaxation
// and library fallback as the job has them) and copied square by square into
// its slot of the print buffer. Only the progress bar and the dialog are left
// out.
//
// Counters per kind:
//   queue_s, worst_queue_s  processor time to fill one queue: median, worst
//   puzzle_ms               the median queue's time per puzzle
//   max_yield_gap_ms        (BM_YieldGap) the longest processor time between
//                           two yields anywhere in the run: a Cancel pressed
//                           in a queue run is seen at the next yield, so this
//                           bounds how long the dialog takes to answer it
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

#include "WorkerLoop.h"
#include "dialogs/Makers.h"
#include "engines/EngineHooks.h"
#include "engines/latin/FutoshikiCreate.h"
#include "engines/sums/KakuroCreate.h"
#include "platform/core/Threads.h"

namespace {

enum Kind { Kakuro = 0, Hexagon = 1, Futoshiki = 2 };
constexpr int kQueue = 24;

void Tables() {
  static const bool once = [] {
    KakuroCreate::InitKakuroData();
    KakuroCreate::InitTotalsEasy();
    FutoshikiCreate::InitCannedEasy();
    FutoshikiCreate::InitCannedHard();
    engines::SetSettingsWriter([] {});
    return true;
  }();
  (void)once;
}

// Hard, the larger size (two to a page), as the dialog asks for it.
dialogs::PuzzleMaker MakerOf(int kind) {
  const dialogs::JobChoice choice{2, 1, true};
  switch (kind) {
    case Kakuro: return dialogs::KakuroMaker(choice);
    case Hexagon: return dialogs::HexagonMaker(choice);
    default: return dialogs::FutoshikiMaker(choice);
  }
}

// One queue, as the job fills it.
void FillQueue(int kind) {
  const dialogs::PuzzleMaker maker = MakerOf(kind);
  dialogs::FillPrintSlots(
      maker, kQueue, [] { return false; }, [](int, std::int32_t) {}, [](int) {});
}

void BM_PrintQueue(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  Tables();
  platform::Random rnd(1234 + kind);
  engines::SetRnd(&rnd);
  std::vector<double> times;
  platform::RunWorker([&] {
    for (auto _ : state) {
      const double t0 = benchloop::ThreadMs();
      FillQueue(kind);
      times.push_back((benchloop::ThreadMs() - t0) / 1000.0);
    }
  });
  engines::SetRnd(nullptr);
  const double median = benchloop::Quantile(times, 0.5);
  state.counters["queue_s"] = median;
  state.counters["worst_queue_s"] = *std::max_element(times.begin(), times.end());
  state.counters["puzzle_ms"] = median * 1000.0 / kQueue;
}

double g_lastYield = 0;
double g_maxGap = 0;

void WatchYield() {
  const double now = benchloop::ThreadMs();
  g_maxGap = std::max(g_maxGap, now - g_lastYield);
  g_lastYield = now;
}

void BM_YieldGap(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  Tables();
  platform::Random rnd(4321 + kind);
  engines::SetRnd(&rnd);
  g_maxGap = 0;
  platform::RunWorker([&] {
    for (auto _ : state) {
      g_lastYield = benchloop::ThreadMs();
      platform::seams::SetYieldWatch(WatchYield);
      FillQueue(kind);
      platform::seams::SetYieldWatch(nullptr);
    }
  });
  engines::SetRnd(nullptr);
  state.counters["max_yield_gap_ms"] = g_maxGap;
}

BENCHMARK(BM_PrintQueue)->ArgName("kind")->DenseRange(0, 2)->Iterations(7)->Unit(benchmark::kSecond);
BENCHMARK(BM_YieldGap)->ArgName("kind")->DenseRange(0, 2)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
