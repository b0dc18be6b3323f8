#pragma once
// The create dialog's attempt loop as the benchmarks run it: the thresholds
// and relaxation come from the dialogs' own settings table, the results of
// the first attempts are thrown away, and after FullTries failed attempts
// the built-in library stands in where the row has one. Only the progress
// bar and the cancel test are left out.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "dialogs/GeneratorSettings.h"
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

// relax(tries) runs before every attempt, generate(fromLibrary) makes a
// candidate, solve() judges it.
inline Outcome Run(const GeneratorSettings::TThresholds& t, const std::function<void(std::int32_t)>& relax,
                   const std::function<bool(bool)>& generate, const std::function<bool()>& solve) {
  const double t0 = ThreadMs();
  Outcome out;
  std::int32_t tries = 0;
  for (;;) {
    relax(tries);
    const bool library = t.CannedAllowed && tries > t.FullTries;
    bool ok = generate(library);
    if (tries < t.DiscardTries) ok = false;
    if (ok) ok = solve();
    ++tries;
    platform::Yield();
    if (ok) {
      out.attempts = tries;
      out.fromLibrary = library;
      out.ms = ThreadMs() - t0;
      return out;
    }
  }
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

}  // namespace benchloop
