#pragma once
// The Sudoku maker, for the kind registry: it sets the engine up for the chosen
// difficulty and size and says how an accepted puzzle is installed or put
// into the print buffer.
#include "dialogs/PuzzleMaker.h"

namespace dialogs {

PuzzleMaker SudokuMaker(const JobChoice& choice);

}  // namespace dialogs
