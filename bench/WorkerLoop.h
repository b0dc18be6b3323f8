#pragma once
// The create dialog's attempt loop as the benchmarks run it: the engine's
// own plan of a job (thresholds, relaxation, the first attempts thrown away,
// the built-in library after FullTries failed attempts where the row has
// one), with no progress bar and no cancel.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engines/Attempts.h"
#include "platform/core/Threads.h"

namespace benchloop {

// Milliseconds of processor time this thread has used: on a machine shared
// with other work this is what the loop itself costs, which on an idle
// machine is what a user waits.
inline double ThreadMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Outcome {
  int attempts = 0;
  bool fromLibrary = false;
  double ms = 0;
};

// One accepted puzzle of the plan.
inline Outcome Run(const engines::AttemptPlan& plan) {
  const double t0 = ThreadMs();
  Outcome out;
  engines::AttemptUntilAccepted(
      plan, plan.tries.DiscardTries, [] { return false; }, [&](std::int32_t tries) { out.attempts = tries; });
  out.fromLibrary = plan.tries.CannedAllowed && out.attempts - 1 > plan.tries.FullTries;
  out.ms = ThreadMs() - t0;
  return out;
}

// The q-quantile (0..1) of a set of times, by the nearest rank.
inline double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// What a benchmark of the loop reports besides its own counters.
struct Tally {
  std::vector<double> times;
  double attempts = 0, library = 0, below = 0;

  // One accepted puzzle; belowFinishes: the difficulty below finishes it.
  void Add(const Outcome& o, bool belowFinishes) {
    times.push_back(o.ms);
    attempts += o.attempts;
    library += o.fromLibrary ? 1 : 0;
    below += belowFinishes ? 1 : 0;
  }
  double Count() const { return static_cast<double>(times.size()); }

  // median_ms, p90_ms, attempts, library_share, below_share.
  void Report(benchmark::State& state) const {
    state.counters["median_ms"] = Quantile(times, 0.5);
    state.counters["p90_ms"] = Quantile(times, 0.9);
    state.counters["attempts"] = attempts / Count();
    state.counters["library_share"] = library / Count();
    state.counters["below_share"] = below / Count();
  }
};

// A sum kind (Kakuro, Hexagon): the steps of each attempt counted as they
// succeed, one fresh job per accepted puzzle, and the counters
//   patterns  patterns per puzzle that passed their own test and so went to
//             the filling step
//   fill_ok   share of those patterns that the filling step filled
//   solver_ok share of the fillings that the solver accepts
// besides median_ms, p90_ms and attempts (a sum kind has no library, and
// every difficulty is proved by the same logic).
template <class Board, class Engine, class PlanOf>
void RunSumKind(benchmark::State& state, const Engine& real, PlanOf planOf) {
  double patterns = 0, fills = 0, solved = 0;
  Engine counted = real;
  counted.Pattern = [&](auto info, const auto& limits, auto& work) {
    const bool ok = real.Pattern(info, limits, work);
    patterns += ok;
    return ok;
  };
  counted.Fill = [&](auto info, auto& work) {
    const bool ok = real.Fill(info, work);
    fills += ok;
    return ok;
  };
  counted.Solve = [&](auto info, auto& work, auto& play) {
    const bool ok = real.Solve(info, work, play);
    solved += ok;
    return ok;
  };
  const auto play = std::make_shared<Board>();
  Tally tally;
  platform::RunWorker([&] {
    for (auto _ : state) tally.Add(Run(planOf(counted, play)), false);
  });
  tally.Report(state);
  state.counters.erase("library_share");
  state.counters.erase("below_share");
  state.counters["patterns"] = patterns / tally.Count();
  state.counters["fill_ok"] = patterns > 0 ? fills / patterns : 0.0;
  state.counters["solver_ok"] = fills > 0 ? solved / fills : 0.0;
}

}  // namespace benchloop
