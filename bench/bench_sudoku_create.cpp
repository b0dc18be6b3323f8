// Time to an accepted Sudoku per difficulty, made by the create dialog's
// attempt loop (the thrown-away first Medium attempts, the relaxed Hard
// floor, the library after many failures), with how the difficulties
// compare.
//
// Counters per difficulty:
//   median_ms, p90_ms  processor time to one accepted puzzle
//   attempts           attempts per accepted puzzle (thrown-away ones included)
//   library_share      share of puzzles that came from the built-in library
//   below_share        share of puzzles that the level below finishes
//                      (Easy: 0 when singles finish every puzzle)
//   givens             mean givens per puzzle
#include <benchmark/benchmark.h>

#include "WorkerLoop.h"
#include "engines/EngineHooks.h"
#include "engines/latin/SudokuEngine.h"

namespace {

void BM_CreateSudoku(benchmark::State& state) {
  const int difficulty = int(state.range(0));
  static bool once = [] {
    SudokuCreate::CreateSudokuMap();
    SudokuCreate::InitCanned();
    return true;
  }();
  (void)once;
  platform::Random rnd(1234 + difficulty);
  engines::SetRnd(&rnd);
  engines::SetSettingsWriter([] {});
  benchloop::Tally tally;
  double givens = 0;
  const auto accepted = std::make_shared<Sudoku::Board>();
  platform::RunWorker([&] {
    for (auto _ : state) {
      const benchloop::Outcome o =
          benchloop::Run(SudokuCreate::Plan(difficulty, false, SudokuCreate::RealEngine(), accepted));
      const Sudoku::Board& play = *accepted;
      state.PauseTiming();
      SudokuCreate::TCreateGrid again;
      int n = 0;
      for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
          again[r][c].Fixed = play[r][c].Fixed;
          again[r][c].Value = play[r][c].Fixed ? play[r][c].Value : 0;
          n += play[r][c].Fixed ? 1 : 0;
        }
      }
      givens += n;
      tally.Add(o, difficulty > 0 && SudokuCreate::SolvesAt(difficulty - 1, again));
      state.ResumeTiming();
    }
  });
  engines::SetRnd(nullptr);
  engines::SetSettingsWriter(nullptr);
  tally.Report(state);
  state.counters["givens"] = givens / tally.Count();
}

BENCHMARK(BM_CreateSudoku)
    ->ArgName("difficulty")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
