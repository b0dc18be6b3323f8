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
    bool ok = maker.generate(t.CannedAllowed && tries > t.FullTries);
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

}  // namespace dialogs
