#pragma once
// How a creation job makes puzzles of one kind, whatever the kind: the
// engines of the chosen difficulty and size behind a few calls, and the one
// attempt loop that the create dialog (one puzzle, made current) and the
// print-multiple dialog (one puzzle after the other, into the print buffer)
// share. A kind adds its creation by giving a maker (dialogs/Makers.h) to
// its entry of the kind registry, which the dialogs see through
// dialogs/DialogKind.h.
#include <cstdint>
#include <functional>

#include "dialogs/GeneratorSettings.h"

namespace dialogs {

// What the user chose in the dialog.
struct JobChoice {
  std::int32_t difficulty = 0;
  std::int32_t sizeIndex = 0;  // the size button that is on
  bool multiple = false;       // print-multiple (true) or create (false)
};

struct PuzzleMaker {
  // The job's thresholds (the bar, discarded attempts, the library).
  GeneratorSettings::TThresholds tries;
  // Before each attempt, with the attempts made so far.
  std::function<void(std::int32_t tries)> relax = [](std::int32_t) {};
  // One candidate (from the built-in library when fromLibrary); true when
  // the engine gave one.
  std::function<bool(bool fromLibrary)> generate;
  // Judges the candidate; true when it is accepted.
  std::function<bool()> solve;
  // Create: the accepted puzzle becomes the kind's current one (header,
  // board, clock, pause, selection and check of the play module).
  std::function<void()> install;
  // Print-multiple: the accepted puzzle goes into a slot of the print buffer.
  std::function<void(int slot)> toPrintSlot;
  // Print-multiple: the last row and column of the boards in the buffer,
  // for kinds whose boards have sizes (-1: the window's are left alone).
  std::int32_t printLastRow = -1;
  std::int32_t printLastCol = -1;
};

// Attempts until one is accepted: relax, generate (from the library once
// more than tries.FullTries attempts have failed, when the library is
// allowed), attempts below discardTries thrown away, solve; after each
// attempt the count goes to progress and the job yields. Returns true for an
// accepted puzzle; false as soon as cancelled() holds after an attempt or
// after the yield that follows the accepted one.
bool AttemptUntilAccepted(const PuzzleMaker& maker, std::int32_t discardTries,
                          const std::function<bool()>& cancelled,
                          const std::function<void(std::int32_t tries)>& progress);

// Puzzles 1..count of a print-multiple run, each made by AttemptUntilAccepted
// (no attempt thrown away) with progress(k, tries) after its attempts; once
// puzzle k is accepted, accepted(k) runs, the puzzle is copied whole into
// slot k - 1 and the job yields. Returns false as soon as a cancel is seen.
bool FillPrintSlots(const PuzzleMaker& maker, int count, const std::function<bool()>& cancelled,
                    const std::function<void(int k, std::int32_t tries)>& progress,
                    const std::function<void(int k)>& accepted);

}  // namespace dialogs
