// Time to an accepted Futoshiki puzzle for each size and difficulty, made by
// the create dialog's attempt loop (thrown-away attempts, the relaxed Hard
// setting and the library fallback included), and how the difficulties
// compare.
//
// Counters per size and difficulty:
//   median_ms, p90_ms  processor time to one accepted puzzle
//   attempts           attempts per accepted puzzle (thrown-away ones included)
//   library_share      share of puzzles that came from the built-in library
//   below_share        share of puzzles that the difficulty below finishes
//                      (Easy: 0 when the Easy grade finishes every puzzle)
//   givens, signs      mean clues per puzzle
#include <benchmark/benchmark.h>

#include "WorkerLoop.h"
#include "engines/EngineHooks.h"
#include "engines/latin/FutoshikiEngine.h"

namespace {

using namespace FutoshikiCreate;

void BM_FutoshikiCreate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int diff = static_cast<int>(state.range(1));
  static const bool libraries = [] {
    InitCannedEasy();
    InitCannedHard();
    return true;
  }();
  (void)libraries;
  platform::Random rnd(4242 + 10 * n + diff);
  engines::SetRnd(&rnd);
  engines::SetSettingsWriter([] {});
  // The candidate of the accepted attempt, as the generator gave it.
  TCreateGrid candidate{};
  const TEngine real = RealEngine();
  TEngine engine = real;
  engine.Create = [&](int size, int d, const TInputs& in, TCreateGrid& work) {
    const bool ok = real.Create(size, d, in, work);
    candidate = work;
    return ok;
  };
  engine.Canned = [&](int size, int d, TCreateGrid& work) {
    const bool ok = real.Canned(size, d, work);
    candidate = work;
    return ok;
  };
  const auto play = std::make_shared<Futoshiki::Board>();
  benchloop::Tally tally;
  double givens = 0, signs = 0;
  platform::RunWorker([&] {
    for (auto _ : state) {
      const benchloop::Outcome o = benchloop::Run(Plan(n, diff, false, engine, play));
      state.PauseTiming();
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
          givens += candidate[r][c].Fixed ? 1 : 0;
          signs += (candidate[r][c].AcrossArrow ? 1 : 0) + (candidate[r][c].DownArrow ? 1 : 0);
        }
      bool belowFinishes = false;
      if (diff > 0) {
        Futoshiki::Board scratch{};
        belowFinishes = SolveFutoshiki(n, InputsOf(::GeneratorSettings::ForFutoshiki(n, diff - 1)), candidate, scratch);
      }
      tally.Add(o, belowFinishes);
      state.ResumeTiming();
    }
  });
  engines::SetRnd(nullptr);
  engines::SetSettingsWriter(nullptr);
  tally.Report(state);
  state.counters["givens"] = givens / tally.Count();
  state.counters["signs"] = signs / tally.Count();
}

BENCHMARK(BM_FutoshikiCreate)
    ->ArgNames({"N", "difficulty"})
    ->ArgsProduct({{5, 7, 9}, {0, 1, 2}})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
