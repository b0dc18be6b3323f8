#pragma once
// The puzzle makers of the kinds, for the kind registry: each sets the
// engines up for the chosen difficulty and size (the generator inputs are
// written when the maker is made) and says how an accepted puzzle is
// installed or put into the print buffer.
#include "dialogs/PuzzleMaker.h"

namespace dialogs {

PuzzleMaker SudokuMaker(const JobChoice& choice);
PuzzleMaker FutoshikiMaker(const JobChoice& choice);
PuzzleMaker KakuroMaker(const JobChoice& choice);
PuzzleMaker HexagonMaker(const JobChoice& choice);

}  // namespace dialogs
