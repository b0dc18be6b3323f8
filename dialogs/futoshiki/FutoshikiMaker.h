#pragma once
// The Futoshiki maker, for the kind registry: it sets the engine up for the chosen
// difficulty and size and says how an accepted puzzle is installed or put
// into the print buffer.
#include "dialogs/PuzzleMaker.h"
#include "engines/latin/FutoshikiEngine.h"

namespace dialogs {

PuzzleMaker FutoshikiMaker(const JobChoice& choice);

namespace seams {
// Puts another Futoshiki engine in the real one's place until
// CreationEngines::seams::Reset() (an empty entry counts as a failure).
void SetFutoshikiEngine(FutoshikiCreate::TEngine engine);
}  // namespace seams

}  // namespace dialogs
