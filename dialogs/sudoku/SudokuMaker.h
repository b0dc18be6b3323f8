#pragma once
// The Sudoku maker, for the kind registry: it sets the engine up for the chosen
// difficulty and size and says how an accepted puzzle is installed or put
// into the print buffer.
#include "dialogs/PuzzleMaker.h"
#include "engines/latin/SudokuEngine.h"

namespace dialogs {

PuzzleMaker SudokuMaker(const JobChoice& choice);

namespace seams {
// Puts another Sudoku engine in the real one's place until
// CreationEngines::seams::Reset() (an empty entry counts as a failure).
void SetSudokuEngine(SudokuCreate::TEngine engine);
}  // namespace seams

}  // namespace dialogs
