#pragma once
// How a creation job makes puzzles of one kind, whatever the kind: the
// engine's plan of attempts for the chosen difficulty and size
// (engines/Attempts.h), and what the job does with an accepted puzzle. The
// create dialog (one puzzle, made current) and the print-multiple dialog
// (one puzzle after the other, into the print buffer) share it. A kind adds
// its creation by giving a maker (dialogs/<kind>/<Kind>Maker.h) to its entry of the kind
// registry, which the dialogs see through dialogs/DialogKind.h.
#include <cstdint>
#include <functional>

#include "engines/Attempts.h"

namespace dialogs {

// What the user chose in the dialog.
struct JobChoice {
  std::int32_t difficulty = 0;
  std::int32_t sizeIndex = 0;  // the size button that is on
  bool multiple = false;       // print-multiple (true) or create (false)
};

struct PuzzleMaker : engines::AttemptPlan {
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

}  // namespace dialogs
