#pragma once
// A newly created Kakuro becomes the current puzzle.
#include "records/KakuroRecords.h"

namespace Kakuro {

// The header (with a fresh clock, in play) and the board become the current
// puzzle's; the puzzle is not paused, nothing is selected and no check shows.
// The caller lays out the page and restarts the undo history.
void InstallCreated(const KakuroCreate::TKakuroInfo& info, const Board& board);

}  // namespace Kakuro
