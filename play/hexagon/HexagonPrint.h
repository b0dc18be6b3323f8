#pragma once
// Printed Hexagon pages: one, two or six boards of the print buffer to a
// page under a header line, and with answers the same boards solved after
// them. The hexagons are laid out by the board geometry and drawn by the
// board's own drawing routines, as on screen.
#include <string>

#include "play/shared/PrintOutcome.h"

namespace PrintCommon {
class Page;
}

namespace Hexagon {

// Prints boards 0 to count - 1 of State.PrintPuzzle, rows 1..lastRow and
// columns 1..lastCol, perPage (1, 2 or 6) to a page under the header, the
// user's entries in grey when partial, and the solutions in a second pass
// when answers. Shows the print dialog itself; prints nothing when it is
// cancelled or count is 0. Gives back how the job ended; a failure is not
// told here (PrintCommon::TellPrintOutcome). (Declared for the frame in
// Hexagon.h.)
PrintCommon::PrintOutcome PrintPuzzle(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count, std::int32_t perPage, bool answers,
                 bool partial, const std::string& header);

// Draws the pages of one print job (PrintPuzzle without the dialog).
void DrawPrintPages(PrintCommon::Page& page, int lastRow, int lastCol, int count, int perPage, bool answers,
                    bool partial, const std::string& header);

}  // namespace Hexagon
