// Time to an accepted Hexagon puzzle for each board and difficulty, made by
// the create dialog's attempt loop: the ring limits and the engine header
// (two larger than the board) written first, then attempt after attempt of
// pattern, filling and solving.
//
// Counters per board and difficulty:
//   median_ms, p90_ms  processor time to one accepted puzzle
//   attempts           attempts (pattern, filling, solving) per puzzle
//   patterns           patterns per puzzle that kept their rings within the
//                      limits and so went to the filling step
//   fill_ok            share of those patterns that the filling step filled
//   solver_ok          share of the fillings that the solver accepts
#include <benchmark/benchmark.h>

#include <memory>

#include "WorkerLoop.h"
#include "dialogs/GeneratorSettings.h"
#include "engines/EngineHooks.h"
#include "engines/sums/HexagonCreate.h"
#include "engines/sums/SumRules.h"

namespace {

using namespace HexagonCreate;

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
  THexagonInfo info{};
  info.Difficulty = diff;
  info.LastRow = s.EngineLastRow;
  info.LastCol = s.EngineLastCol;
  auto work = std::make_unique<TCreateGrid>();
  auto play = std::make_unique<Hexagon::Board>();
  benchloop::Tally tally;
  double patterns = 0, fills = 0, solved = 0;
  platform::RunWorker([&] {
    for (auto _ : state) {
      MinSeqNr = s.MinSeqNr;
      MaxSeqNr = s.MaxSeqNr;
      std::int32_t err = 0;
      const benchloop::Outcome o = benchloop::Run(
          s.Tries, [](std::int32_t) {},
          [&](bool) {
            err = 0;
            BWCreateBW(info, *work, err);
            if (err != 0) return false;
            ++patterns;
            FillGrid(info, *work, err);
            fills += err == 0;
            return err == 0;
          },
          [&] {
            SolveHexGrid(info, *work, *play, err);
            solved += err == 0;
            return err == 0;
          });
      tally.Add(o, false);
    }
  });
  engines::SetRnd(nullptr);
  tally.Report(state);
  // Hexagon has no library, and every difficulty is proved by the same logic.
  state.counters.erase("library_share");
  state.counters.erase("below_share");
  state.counters["patterns"] = patterns / tally.Count();
  state.counters["fill_ok"] = patterns > 0 ? fills / patterns : 0.0;
  state.counters["solver_ok"] = fills > 0 ? solved / fills : 0.0;
}

BENCHMARK(BM_HexagonCreate)
    ->ArgNames({"lastrow", "difficulty"})
    ->ArgsProduct({{9, 11}, {0, 1, 2}})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
