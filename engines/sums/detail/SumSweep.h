#pragma once
// Inside the sum engines: what the Kakuro and Hexagon solvers share.
#include <cstdint>

#include "platform/core/Threads.h"

namespace sums {

// Runs sweep(changed, err) until a sweep removes no candidate (changed
// false) or fails (err not 0), yielding after each sweep.
template <class Sweep>
void SweepUntilSettled(std::int32_t& err, Sweep sweep) {
  bool changed = false;
  do {
    sweep(changed, err);
    platform::Yield();
  } while (changed && err == 0);
}

// Starts a solve: err 0, or 1 (and false) when the grid breaks the solver's
// contract and must not be read further.
inline bool StartSolve(bool keepsContract, std::int32_t& err) {
  err = keepsContract ? 0 : 1;
  return keepsContract;
}

// A square about to be fixed, with count candidates left, the highest of
// them highest: err 1 when none is left; nothing to do for a square already
// fixed; otherwise changed, and the digit to fix when one is left. Returns
// that digit, or 0 when there is none to fix.
inline int DigitToFix(int count, int highest, bool fixed, bool& changed, std::int32_t& err) {
  if (count == 0) {
    err = 1;
    return 0;
  }
  if (fixed) return 0;
  changed = true;
  return count == 1 ? highest : 0;
}

}  // namespace sums
