// Time to an accepted Kakuro for each board size and difficulty, made by the
// create dialog's attempt loop: the generator limits written first (the
// run-shape limits cleared one by one with a yield after each), then
// attempt after attempt of pattern, filling and solving, with the relaxed
// run-shape limits from attempt 52 on (Medium and Hard).
//
// Counters per board and difficulty:
//   median_ms, p90_ms  processor time to one accepted puzzle
//   attempts           attempts (pattern, filling, solving) per puzzle
//   patterns           patterns per puzzle that passed their own test and so
//                      went to the filling step
//   fill_ok            share of those patterns that the filling step filled
//   solver_ok          share of the fillings that the solver accepts
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "WorkerLoop.h"
#include "dialogs/GeneratorSettings.h"
#include "engines/EngineHooks.h"
#include "engines/sums/KakuroCreate.h"

namespace {

using namespace KakuroCreate;

void SetChecks(const std::array<std::int32_t, 10>& row) {
  for (int k = 1; k <= 9; ++k) Checks[k] = row[k];
}

void BM_KakuroCreate(benchmark::State& state) {
  const int lastCol = static_cast<int>(state.range(0));
  const int diff = static_cast<int>(state.range(1));
  static const bool tables = [] {
    InitKakuroData();
    InitTotalsEasy();
    return true;
  }();
  (void)tables;
  platform::Random rnd(2718 + 10 * lastCol + diff);
  engines::SetRnd(&rnd);
  const GeneratorSettings::TKakuroSettings s = GeneratorSettings::ForKakuro(lastCol, diff);
  TKakuroInfo info{};
  info.Difficulty = static_cast<std::int8_t>(diff);
  info.LastRow = static_cast<std::int8_t>(s.LastRow);
  info.LastCol = static_cast<std::int8_t>(s.LastCol);
  info.Symmetric = s.Symmetric;
  auto work = std::make_unique<TWorkGrid>();
  auto play = std::make_unique<TPlayGrid>();
  benchloop::Tally tally;
  double patterns = 0, fills = 0, solved = 0;
  platform::RunWorker([&] {
    for (auto _ : state) {
      for (int k = 1; k <= 9; ++k) {
        Checks[k] = 0;
        platform::Yield();
      }
      SetChecks(s.Checks);
      MinBlack = s.MinBlack;
      MaxBlack = s.MaxBlack;
      std::int32_t err = 0;
      const benchloop::Outcome o = benchloop::Run(
          s.Tries,
          [&](std::int32_t tries) {
            if (s.HasRelaxedChecks && tries > GeneratorSettings::KakuroRelaxAfter) SetChecks(s.RelaxedChecks);
          },
          [&](bool) {
            err = 0;
            BWCreateBlkWht(info, *work, err);
            if (err != 0) return false;
            ++patterns;
            FillGrid(info, *work, err);
            fills += err == 0;
            return err == 0;
          },
          [&] {
            SolveKakuroGrid(info, *work, *play, err);
            solved += err == 0;
            return err == 0;
          });
      tally.Add(o, false);
    }
  });
  engines::SetRnd(nullptr);
  tally.Report(state);
  // Kakuro has no library, and every difficulty is proved by the same logic.
  state.counters.erase("library_share");
  state.counters.erase("below_share");
  state.counters["patterns"] = patterns / tally.Count();
  state.counters["fill_ok"] = patterns > 0 ? fills / patterns : 0.0;
  state.counters["solver_ok"] = fills > 0 ? solved / fills : 0.0;
}

BENCHMARK(BM_KakuroCreate)
    ->ArgNames({"lastcol", "difficulty"})
    ->ArgsProduct({{7, 9, 11, 13}, {0, 1, 2}})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
