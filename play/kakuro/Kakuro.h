#pragma once
// Kakuro play: the operations the main window, the dialogs and the menus
// call on the current Kakuro puzzle. The board and the play state are in
// play/kakuro/KakuroBoard.h; the puzzle file in play/kakuro/KakuroFile.h.
#include <cstdint>
#include <string>

#include "play/shared/PlayOperations.h"
#include "play/shared/PrintOutcome.h"

namespace platform {
class Graphics;
}

namespace Kakuro {

extern const play::PlayOperations Ops;

// False when the header describes no board that can be laid out and played.
bool Playable();

// True when no filled square holds a wrong digit.
bool CheckForPrint();
// Prints puzzles 0..count-1 of the print buffer; gives back how it ended.
PrintCommon::PrintOutcome PrintPuzzle(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count,
                 std::int32_t perPage, bool answers, bool partial, const std::string& header);

// Fills the combination table once at start-up.
void InitPossStrs();
// Draws the possibilities list of the selected run(s) into g, a canvas of
// width x height, the text starting at possFont.
void CanvasPossPaint(platform::Graphics& g, int width, int height, int possFont);

}  // namespace Kakuro
