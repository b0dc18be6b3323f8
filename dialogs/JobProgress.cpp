/*
 * Computes progress-bar values for creation jobs: a two-piece straight-line curve for a single
 * puzzle, and a running total across puzzles for print-multiple, each clamped to the bar's range.
 */
#include "dialogs/JobProgress.h"

#include <algorithm>

namespace GeneratorSettings {

std::int32_t SingleProgress(std::int32_t tries, std::int32_t halfTries, std::int32_t fullTries) {
  if (fullTries <= 0) return 0;
  const double half = fullTries / 2.0;
  double v;
  if (tries <= halfTries || fullTries == halfTries) {
    v = halfTries > 0 ? tries * half / halfTries : fullTries;
  } else {
    v = half + (tries - halfTries) * half / (fullTries - halfTries);
  }
  const auto whole = static_cast<std::int64_t>(v);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(whole, 0, fullTries));
}

std::int32_t MultiProgress(std::int32_t k, std::int32_t tries, std::int32_t fullTries,
                           std::int32_t maximum) {
  // Example: puzzle 2, full 50 and tries 10 give 60.
  const std::int64_t v = static_cast<std::int64_t>(k - 1) * fullTries + tries;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::max(0, maximum)));
}

}  // namespace GeneratorSettings
