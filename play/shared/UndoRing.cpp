/*
 * Keeps the four undo counters of a kind consistent. AdvanceStep records a new step and drops any
 * redo. StepBack and StepForward move only within MinSaveIdx..MaxSaveIdx. Every move recomputes
 * IdxSaveIdx through SlotOfStep. The counters are references, so a const UndoIndexes still writes
 * the kind's own properties.
 */
#include "play/shared/UndoRing.h"

#include <algorithm>

namespace play {

std::int32_t SlotOfStep(std::int32_t step) {
  if (step < 1) return 0;
  // Step 1000 gives slot 1000, and step 1001 wraps to slot 1.
  return ((step - 1) % kUndoSteps) + 1;
}

void ResetIndexes(const UndoIndexes& ix) {
  ix.ThisSaveIdx = 0;
  ix.IdxSaveIdx = 0;
  ix.MaxSaveIdx = 0;
  ix.MinSaveIdx = 0;
}

bool RingEmpty(const UndoIndexes& ix) { return ix.ThisSaveIdx == 0; }

std::int32_t AdvanceStep(const UndoIndexes& ix) {
  ix.ThisSaveIdx += 1;
  ix.IdxSaveIdx = SlotOfStep(ix.ThisSaveIdx);
  ix.MaxSaveIdx = ix.ThisSaveIdx;
  // At step 1500 the floor becomes 501, the oldest step whose slot has not been overwritten.
  ix.MinSaveIdx = std::max({ix.MinSaveIdx, ix.ThisSaveIdx - (kUndoSteps - 1), std::int32_t{1}});
  return ix.IdxSaveIdx;
}

bool CanUndo(const UndoIndexes& ix) { return ix.MinSaveIdx < ix.ThisSaveIdx; }
bool CanRedo(const UndoIndexes& ix) { return ix.ThisSaveIdx < ix.MaxSaveIdx; }

bool StepBack(const UndoIndexes& ix) {
  if (!CanUndo(ix)) return false;
  ix.ThisSaveIdx -= 1;
  ix.IdxSaveIdx = SlotOfStep(ix.ThisSaveIdx);
  return true;
}

bool StepForward(const UndoIndexes& ix) {
  if (!CanRedo(ix)) return false;
  ix.ThisSaveIdx += 1;
  ix.IdxSaveIdx = SlotOfStep(ix.ThisSaveIdx);
  return true;
}

}  // namespace play
