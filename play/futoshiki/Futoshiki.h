#pragma once
// Futoshiki play: the operations the main window, the dialogs and the menus
// call on the current Futoshiki. The board and the play state are in
// play/futoshiki/FutoshikiBoard.h; the puzzle file and the print in
// play/futoshiki/FutoshikiFile.h and play/futoshiki/FutoshikiPrint.h.
#include "play/shared/PlayOperations.h"

namespace Futoshiki {

extern const play::PlayOperations Ops;

// N of the current board (LastCol + 1), or 0 when the header does not describe
// a square board of 5, 7 or 9: such a board is neither laid out, painted nor
// played.
int BoardSize();

}  // namespace Futoshiki
