#pragma once
// The counters of a puzzle kind's undo ring.
//
// Every kind keeps at most 1000 snapshots in slots 1..1000 of 1001-slot
// arrays (slot 0 is only ever cleared). Steps are numbered from 1 upwards
// without wrapping; step k lives in slot ((k - 1) mod 1000) + 1. The four
// counters are module properties of the kind (ThisSaveIdx, IdxSaveIdx,
// MinSaveIdx, MaxSaveIdx); UndoIndexes binds them so that the rules below are
// written once for all kinds.
#include <cstdint>

namespace play {

inline constexpr std::int32_t kUndoSteps = 1000;      // snapshots held at most
inline constexpr std::int32_t kUndoSlotCount = 1001;  // slots 0..1000

// The slot of step k (k >= 1): 1..1000. Steps below 1 give slot 0.
std::int32_t SlotOfStep(std::int32_t step);

struct UndoIndexes {
  std::int32_t& ThisSaveIdx;  // the current step
  std::int32_t& IdxSaveIdx;   // its slot
  std::int32_t& MinSaveIdx;   // the oldest step Undo may reach
  std::int32_t& MaxSaveIdx;   // the newest recorded step (the limit of Redo)
};

// All four counters 0: the ring is empty and the next step recorded is step 1.
void ResetIndexes(const UndoIndexes& ix);

// True when nothing has been recorded since ResetIndexes (the next step is
// then recorded whatever the board holds).
bool RingEmpty(const UndoIndexes& ix);

// Moves the counters to a new step after the current one and returns its slot.
// Steps above the current one (left behind by Undo) can no longer be redone.
// The floor never drops: it becomes max(old floor, step - 999), at least 1, so
// after Undo the floor cannot fall back onto slots that already hold later,
// abandoned steps.
std::int32_t AdvanceStep(const UndoIndexes& ix);

bool CanUndo(const UndoIndexes& ix);  // MinSaveIdx < ThisSaveIdx
bool CanRedo(const UndoIndexes& ix);  // ThisSaveIdx < MaxSaveIdx

// One step back or forward. Each checks its own bound and does nothing (and
// returns false) beyond it, whatever the buttons show; on success the slot of
// the new current step is in IdxSaveIdx.
bool StepBack(const UndoIndexes& ix);
bool StepForward(const UndoIndexes& ix);

}  // namespace play
