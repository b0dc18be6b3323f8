#pragma once
// Printed Kakuro pages and the check before the current puzzle is printed.
#include <string>

namespace PrintCommon {
class Page;
}

namespace Kakuro {

// Draws the pages of one print job: boards 0 to count - 1 of
// State.PrintPuzzle, rows 0..lastRow and columns 0..lastCol, perPage (1, 2
// or 6) to a page under the header; grey clue squares with white diagonals
// and totals, the user's entries in grey when partial, and the solutions in
// a second pass when answers (below the puzzle on its own page when one to a
// page). A board is laid out in squares of lastCol + 1, also downwards.
void DrawPrintPages(PrintCommon::Page& page, int lastRow, int lastCol, int count, int perPage, bool answers,
                    bool partial, const std::string& header);

}  // namespace Kakuro
