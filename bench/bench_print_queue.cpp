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
//   max_yield_gap_ms        (BM_YieldGap) the longest stretch between two
//                           yields anywhere in the queue, each stretch the
//                           least of five runs of the same seeded queue: a
//                           Cancel pressed in a queue run is seen at the next
//                           yield, so this bounds how long the dialog takes
//                           to answer it, on a machine doing nothing else
//   yields, runs_agree      yields per queue; 1 when every run yielded as
//                           often (the same work)
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "WorkerLoop.h"
#include "engines/EngineHooks.h"
#include "engines/latin/FutoshikiEngine.h"
#include "engines/sums/HexagonEngine.h"
#include "engines/sums/KakuroEngine.h"
#include "engines/sums/SumRules.h"
#include "platform/core/Threads.h"
#include "records/FutoshikiSizes.h"
#include "records/HexagonSizes.h"
#include "records/KakuroSizes.h"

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

// Puzzles 1..kQueue of a plan, each copied into its slot of a print buffer.
template <class Board>
void FillSlots(const engines::AttemptPlan& plan, const std::shared_ptr<Board>& accepted, int lastRow, int lastCol) {
  static records::Array<Board, kQueue> buffer;
  engines::AttemptSeries(
      plan, kQueue, [] { return false; }, [](int, std::int32_t) {},
      [&](int k) { engines::CopyBoard(*accepted, buffer[k - 1], lastRow, lastCol); });
}

// One queue, as the job fills it: Hard, the larger size of the
// print-multiple dialog (two to a page).
void FillQueue(int kind) {
  constexpr int kHard = 2;
  switch (kind) {
    case Kakuro: {
      const auto s = GeneratorSettings::ForKakuro(Kakuro::Sizes.PrintBoard(1).lastCol, kHard);
      const auto board = std::make_shared<Kakuro::Board>();
      FillSlots(KakuroCreate::Plan(s, kHard, KakuroCreate::RealEngine(), board), board, s.LastRow, s.LastCol);
      break;
    }
    case Hexagon: {
      const auto s = GeneratorSettings::ForHexagon(Hexagon::Sizes.PrintBoard(1).lastRow, kHard);
      const auto board = std::make_shared<Hexagon::Board>();
      FillSlots(HexagonCreate::Plan(s, kHard, HexagonCreate::RealEngine(), board), board, s.LastRow, s.LastCol);
      break;
    }
    default: {
      const int n = Futoshiki::Sizes.PrintBoard(1).lastCol + 1;
      const auto board = std::make_shared<Futoshiki::Board>();
      FillSlots(FutoshikiCreate::Plan(n, kHard, true, FutoshikiCreate::RealEngine(), board), board, n - 1, n - 1);
      break;
    }
  }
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

// The stretches between yields of one queue run, in microseconds of the
// monotonic clock: the least over the runs so far, by the yield's place in
// the run. Every run does the same seeded work, so the n-th stretch is the
// same work in each, and its least leaves out whatever the machine did
// meanwhile (other programs, a stall of the virtual machine). The clock is
// the cheap one every yield reads anyway, so the measuring adds little to
// the stretches.
constexpr int kGapRuns = 5;
std::vector<float> g_gaps;
std::size_t g_index = 0;
bool g_firstRun = true;
double g_lastYield = 0;

double NowUs() {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WatchYield() {
  const double now = NowUs();
  const auto gap = static_cast<float>(now - g_lastYield);
  g_lastYield = now;
  if (g_firstRun)
    g_gaps.push_back(gap);
  else if (g_index < g_gaps.size())
    g_gaps[g_index] = std::min(g_gaps[g_index], gap);
  ++g_index;
}

void BM_YieldGap(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  Tables();
  platform::Random rnd;
  engines::SetRnd(&rnd);
  bool agree = true;
  std::size_t yields = 0;
  platform::RunWorker([&] {
    for (auto _ : state) {
      g_gaps.clear();
      for (int run = 0; run < kGapRuns; ++run) {
        rnd.Seed(4321 + kind);
        g_firstRun = run == 0;
        g_index = 0;
        g_lastYield = NowUs();
        platform::seams::SetYieldWatch(WatchYield);
        FillQueue(kind);
        platform::seams::SetYieldWatch(nullptr);
        if (run == 0) yields = g_index;
        agree = agree && g_index == yields;
      }
    }
  });
  engines::SetRnd(nullptr);
  state.counters["max_yield_gap_ms"] = g_gaps.empty() ? 0.0 : *std::max_element(g_gaps.begin(), g_gaps.end()) / 1000.0;
  state.counters["yields"] = static_cast<double>(yields);
  // 0 when the runs did not yield the same number of times (not the same
  // work): the least stretches then mean nothing.
  state.counters["runs_agree"] = agree ? 1 : 0;
}

BENCHMARK(BM_PrintQueue)->ArgName("kind")->DenseRange(0, 2)->Iterations(7)->Unit(benchmark::kSecond);
BENCHMARK(BM_YieldGap)->ArgName("kind")->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
