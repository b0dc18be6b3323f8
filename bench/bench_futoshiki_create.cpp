// Time to an accepted Futoshiki puzzle for each size and difficulty, made as
// the creation worker makes it (generator, then solver, until accepted), and
// how the difficulties compare.
//
// Counters per size and difficulty:
//   median_ms    median time to one accepted puzzle
//   tries        generator attempts per accepted puzzle
//   easy_share   share of accepted puzzles that the Easy grade of the same
//                size finishes as well (a Hard puzzle should not be one)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/latin/FutoshikiCreate.h"

namespace {

using namespace FutoshikiCreate;

void BM_FutoshikiCreate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int diff = static_cast<int>(state.range(1));
  static platform::Random rnd(4242);
  engines::SetRnd(&rnd);
  TCreateGrid grid{};
  Futoshiki::Board play{};
  std::vector<double> times;
  long tries = 0, easySolvable = 0;
  const int easyGrade = GeneratorSettings(n, 0).MaxPoss;
  for (auto _ : state) {
    SetGeneratorParameters(n, diff);
    const auto t0 = std::chrono::steady_clock::now();
    TCreateGrid candidate;
    for (;;) {
      ++tries;
      if (!CreateFutoshiki(n, diff, grid)) continue;
      candidate = grid;
      if (SolveFutoshiki(n, diff, grid, play)) break;
    }
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    state.PauseTiming();
    MaxPoss = easyGrade;
    Futoshiki::Board scratch{};
    if (SolveFutoshiki(n, 0, candidate, scratch)) ++easySolvable;
    state.ResumeTiming();
  }
  std::sort(times.begin(), times.end());
  const double count = static_cast<double>(times.size());
  state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
  state.counters["tries"] = times.empty() ? 0.0 : static_cast<double>(tries) / count;
  state.counters["easy_share"] = times.empty() ? 0.0 : static_cast<double>(easySolvable) / count;
  engines::SetRnd(nullptr);
}

BENCHMARK(BM_FutoshikiCreate)
    ->ArgNames({"N", "difficulty"})
    ->ArgsProduct({{5, 7, 9}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
