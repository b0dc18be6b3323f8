// Time to an accepted Kakuro for each board size and difficulty, made by the
// create dialog's attempt loop: the job's generator limits, then attempt
// after attempt of pattern, filling and solving, with the relaxed run-shape
// limits from attempt 52 on (Medium and Hard).
//
// Counters per board and difficulty:
//   median_ms, p90_ms  processor time to one accepted puzzle
//   attempts           attempts (pattern, filling, solving) per puzzle
//   patterns, fill_ok, solver_ok  how far the attempts got (WorkerLoop.h)
#include <benchmark/benchmark.h>

#include "WorkerLoop.h"
#include "engines/EngineHooks.h"
#include "engines/sums/KakuroEngine.h"
#include "engines/sums/SumRules.h"

namespace {

void BM_KakuroCreate(benchmark::State& state) {
  const int lastCol = static_cast<int>(state.range(0));
  const int diff = static_cast<int>(state.range(1));
  static const bool tables = [] {
    KakuroCreate::InitKakuroData();
    KakuroCreate::InitTotalsEasy();
    return true;
  }();
  (void)tables;
  platform::Random rnd(2718 + 10 * lastCol + diff);
  engines::SetRnd(&rnd);
  const GeneratorSettings::TKakuroSettings s = GeneratorSettings::ForKakuro(lastCol, diff);
  benchloop::RunSumKind<Kakuro::Board>(state, KakuroCreate::RealEngine(), [&](const auto& engine, const auto& play) {
    return KakuroCreate::Plan(s, diff, engine, play);
  });
  engines::SetRnd(nullptr);
}

BENCHMARK(BM_KakuroCreate)
    ->ArgNames({"lastcol", "difficulty"})
    ->ArgsProduct({{7, 9, 11, 13}, {0, 1, 2}})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
