/*
 * Runs the attempt loop: AttemptUntilAccepted repeats relax, generate and solve until a candidate
 * is accepted or a cancel is seen, and AttemptSeries runs it once per puzzle.
 */
#include "engines/Attempts.h"

namespace engines {

bool AttemptUntilAccepted(const AttemptPlan& plan, std::int32_t discardTries, const std::function<bool()>& cancelled,
                          const std::function<void(std::int32_t tries)>& progress) {
  const GeneratorSettings::TThresholds& t = plan.tries;
  std::int32_t tries = 0;
  for (;;) {
    plan.relax(tries);
    // tries counts the attempts already made, so with FullTries 100 the 102nd attempt is the first
    // taken from the library.
    bool ok = plan.generate(t.CannedAllowed && tries > t.FullTries);
    if (tries < discardTries) ok = false;
    if (ok) ok = plan.solve();
    ++tries;
    if (cancelled()) return false;
    progress(tries);
    platform::Yield();
    // A cancel during the yield after an accepted attempt keeps nothing.
    if (ok) return !cancelled();
  }
}

bool AttemptSeries(const AttemptPlan& plan, int count, const std::function<bool()>& cancelled,
                   const std::function<void(int k, std::int32_t tries)>& progress,
                   const std::function<void(int k)>& accepted) {
  for (int k = 1; k <= count; ++k) {
    // Each puzzle counts its attempts from zero, so the relaxing and the library switch restart
    // with every puzzle.
    if (!AttemptUntilAccepted(plan, -1, cancelled, [&](std::int32_t tries) { progress(k, tries); })) return false;
    accepted(k);
    platform::Yield();
  }
  return true;
}

}  // namespace engines
