// Time to an accepted Hexagon puzzle for each board and difficulty, made by
// the create dialog's attempt loop: the ring limits and the engine header
// (two larger than the board), then attempt after attempt of pattern,
// filling and solving.
//
// Counters per board and difficulty:
//   median_ms, p90_ms  processor time to one accepted puzzle
//   attempts           attempts (pattern, filling, solving) per puzzle
//   patterns, fill_ok, solver_ok  how far the attempts got (WorkerLoop.h);
//                      a pattern passes when its rings keep within the limits
#include <benchmark/benchmark.h>

#include "WorkerLoop.h"
#include "engines/EngineHooks.h"
#include "engines/sums/HexagonEngine.h"
#include "engines/sums/SumRules.h"

namespace {

void BM_HexagonCreate(benchmark::State& state) {
  const int lastRow = static_cast<int>(state.range(0));
  const int diff = static_cast<int>(state.range(1));
  static const bool tables = [] {
    KakuroCreate::InitKakuroData();
    return true;
  }();
  (void)tables;
  platform::Random rnd(1618 + 10 * lastRow + diff);
  engines::SetRnd(&rnd);
  const GeneratorSettings::THexagonSettings s = GeneratorSettings::ForHexagon(lastRow, diff);
  benchloop::RunSumKind<Hexagon::Board>(state, HexagonCreate::RealEngine(), [&](const auto& engine, const auto& play) {
    return HexagonCreate::Plan(s, diff, engine, play);
  });
  engines::SetRnd(nullptr);
}

BENCHMARK(BM_HexagonCreate)
    ->ArgNames({"lastrow", "difficulty"})
    ->ArgsProduct({{9, 11}, {0, 1, 2}})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
