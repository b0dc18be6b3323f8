/*
 * Records, as each engine slot is first used, how to restore its real engine; Reset restores them
 * all.
 */
#include "dialogs/CreationEngines.h"

#include <vector>

namespace CreationEngines {

namespace {
std::vector<void (*)()>& Resets() {
  // A local static, so the list exists whenever a slot first registers.
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

void detail::OnReset(void (*reset)()) { Resets().push_back(reset); }

void seams::Reset() {
  for (void (*reset)() : Resets()) reset();
}

}  // namespace CreationEngines
