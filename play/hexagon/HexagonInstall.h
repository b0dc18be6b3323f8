#pragma once
// A newly created Hexagon puzzle becomes the current puzzle.
#include "records/HexagonRecords.h"

namespace Hexagon {

// engineInfo is the header the engine worked with, two larger in each size
// than the board; the installed header is the board's own, with a fresh clock,
// in play. The board becomes the current one; the puzzle is not paused,
// nothing is selected and no check shows. The caller lays out the page and
// restarts the undo history.
void InstallCreated(const HexagonCreate::THexagonInfo& engineInfo, const Board& board);

}  // namespace Hexagon
