/*
 * Runs a maker's attempts: AttemptUntilAccepted loops relax, generate and solve until one attempt
 * succeeds or the job is cancelled, and FillPrintSlots repeats that once per print slot.
 */
#include "dialogs/PuzzleMaker.h"

#include "platform/core/Threads.h"

namespace dialogs {

bool AttemptUntilAccepted(const PuzzleMaker& maker, std::int32_t discardTries,
                          const std::function<bool()>& cancelled,
                          const std::function<void(std::int32_t tries)>& progress) {
  const GeneratorSettings::TThresholds& t = maker.tries;
  std::int32_t tries = 0;
  for (;;) {
    maker.relax(tries);
    // Canned boards are allowed only past FullTries: with FullTries 20, the first attempt that may
    // use one is made with tries = 21.
    bool ok = maker.generate(t.CannedAllowed && tries > t.FullTries);
    // Attempts below discardTries count but never succeed; FillPrintSlots passes -1, so none is
    // thrown away.
    if (tries < discardTries) ok = false;
    if (ok) ok = maker.solve();
    ++tries;
    if (cancelled()) return false;
    progress(tries);
    platform::Yield();
    // A cancel during the yield after an accepted attempt keeps nothing.
    if (ok) return !cancelled();
  }
}

bool FillPrintSlots(const PuzzleMaker& maker, int count, const std::function<bool()>& cancelled,
                    const std::function<void(int k, std::int32_t tries)>& progress,
                    const std::function<void(int k)>& accepted) {
  for (int k = 1; k <= count; ++k) {
    if (!AttemptUntilAccepted(maker, -1, cancelled, [&](std::int32_t tries) { progress(k, tries); })) return false;
    accepted(k);
    maker.toPrintSlot(k - 1);
    platform::Yield();
  }
  return true;
}

}  // namespace dialogs
