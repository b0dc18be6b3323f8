/*
 * Builds the suggested file name, counting the clue row and column, and rebuilds the run heads
 * after a load.
 */
#include "play/kakuro/KakuroFile.h"

#include "engines/sums/KakuroRunHeads.h"

namespace Kakuro {

std::string FileName(int difficulty, int lastRow, int lastCol, std::int32_t fileSaveId) {
  return PuzzleFile::RowsColsFileName("Kakuro", difficulty, lastRow + 1, lastCol + 1, fileSaveId);
}

void AfterLoad() { SetRunHeads(State.Puzzle, KakuroCreate::KakuroInfo.LastRow, KakuroCreate::KakuroInfo.LastCol); }

}  // namespace Kakuro
