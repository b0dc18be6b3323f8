// Time to make one accepted Sudoku the way the create dialog's worker does
// (generator attempts, the thrown-away first Medium attempts, the relaxed Hard
// floor, the library after many failures), per difficulty; with the share of
// puzzles the level below cannot finish and the mean number of givens.
//
// Counters: median_ms (one accepted puzzle), real_share (Medium: singles
// alone fail; Hard: level 3 fails; Easy: always 1), givens (mean), attempts
// (mean), library_share (puzzles that came from the built-in library).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/latin/SudokuCreate.h"
#include "engines/latin/SudokuLibrary.h"
#include "platform/core/Threads.h"

namespace {

struct Thresholds {
  int minToFill, relaxed, halfTries, fullTries, discardTries;
  bool canned;
};

constexpr Thresholds kSudoku[3] = {
    {32, 32, 50, 100, -1, true},
    {26, 26, 10, 20, 10, false},
    {22, 23, 20, 40, -1, true},
};

struct Outcome {
  int attempts = 0;
  bool fromLibrary = false;
};

// One run of the create worker's loop until an attempt is accepted.
Outcome CreateLikeTheWorker(int difficulty, SudokuCreate::TCreateGrid& work,
                            Sudoku::Board& play) {
  const Thresholds& t = kSudoku[difficulty];
  SudokuCreate::MinToFill = t.minToFill;
  Outcome out;
  int tries = 0;
  while (true) {
    if (difficulty == 2 && tries > t.halfTries) SudokuCreate::MinToFill = t.relaxed;
    bool ok;
    const bool library = t.canned && tries > t.fullTries;
    if (library) {
      ok = SudokuCreate::GetCannedSudoku(difficulty, work);
    } else {
      ok = SudokuCreate::CreateSudoku(difficulty, work);
    }
    if (tries < t.discardTries) ok = false;
    if (ok) ok = SudokuCreate::SolveSudoku(difficulty, work, play);
    ++tries;
    platform::Yield();
    if (ok) {
      out.attempts = tries;
      out.fromLibrary = library;
      return out;
    }
  }
}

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
  std::vector<double> ms;
  double givens = 0, attempts = 0, real = 0, library = 0;
  platform::RunWorker([&] {
    for (auto _ : state) {
      SudokuCreate::TCreateGrid work;
      Sudoku::Board play;
      const auto t0 = std::chrono::steady_clock::now();
      const Outcome o = CreateLikeTheWorker(difficulty, work, play);
      const auto t1 = std::chrono::steady_clock::now();
      ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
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
      attempts += o.attempts;
      library += o.fromLibrary ? 1 : 0;
      if (difficulty == 0 || !SudokuCreate::SolvesAtLevel(again, difficulty == 1 ? 1 : 3)) real += 1;
      state.ResumeTiming();
    }
  });
  engines::SetRnd(nullptr);
  const double count = double(ms.size());
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
  state.counters["real_share"] = real / count;
  state.counters["givens"] = givens / count;
  state.counters["attempts"] = attempts / count;
  state.counters["library_share"] = library / count;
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
