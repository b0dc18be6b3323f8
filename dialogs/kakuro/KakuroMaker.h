#pragma once
// The Kakuro maker, for the kind registry: it sets the engine up for the chosen
// difficulty and size and says how an accepted puzzle is installed or put
// into the print buffer.
#include "dialogs/PuzzleMaker.h"
#include "engines/sums/KakuroEngine.h"

namespace dialogs {

PuzzleMaker KakuroMaker(const JobChoice& choice);

namespace seams {
// Puts another Kakuro engine in the real one's place until
// CreationEngines::seams::Reset() (an empty entry counts as a failure).
void SetKakuroEngine(KakuroCreate::TEngine engine);
}  // namespace seams

}  // namespace dialogs
