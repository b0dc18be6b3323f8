#pragma once
// The Kakuro maker, for the kind registry: it sets the engine up for the chosen
// difficulty and size and says how an accepted puzzle is installed or put
// into the print buffer.
#include "dialogs/PuzzleMaker.h"

namespace dialogs {

PuzzleMaker KakuroMaker(const JobChoice& choice);

}  // namespace dialogs
