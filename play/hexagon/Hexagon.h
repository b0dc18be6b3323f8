#pragma once
// Hexagon play: the operations the main window, the dialogs and the menus
// call on the current Hexagon puzzle. The board and the play state are in
// play/hexagon/HexagonBoard.h; the puzzle file in play/hexagon/HexagonFile.h.
#include <cstdint>
#include <string>

#include "play/shared/PlayOperations.h"
#include "play/shared/PrintOutcome.h"

namespace platform {
class Graphics;
}

namespace Hexagon {

extern const play::PlayOperations Ops;

// Every cell of the board arrays beyond the current header's rows and
// columns becomes an empty place, so that nothing of a larger board laid
// out before stays beside a smaller one.
void ClearBeyondBoard();

// True when no filled square holds a wrong digit.
bool CheckForPrint();
// Prints puzzles 0..count-1 of the print buffer; gives back how it ended.
PrintCommon::PrintOutcome PrintPuzzle(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count,
                 std::int32_t perPage, bool answers, bool partial, const std::string& header);

// Draws the possibilities list of the selected sum(s) into g, a canvas of
// width x height, starting from the text size possFont.
void CanvasPossPaint(platform::Graphics& g, int width, int height, int possFont);

}  // namespace Hexagon
