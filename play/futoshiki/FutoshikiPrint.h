#pragma once
// Printed Futoshiki pages and the check before the current puzzle is printed.
#include <string>

#include "play/shared/PrintOutcome.h"

namespace PrintCommon {
class Page;
}

namespace Futoshiki {

// Prints boards 0 to count - 1 of State.PrintPuzzle, rows 0..lastRow and
// columns 0..lastCol, perPage (1, 2 or 6) to a page under the header, the
// user's entries in grey when partial, and the solutions in a second pass
// when answers. Shows the print dialog itself; prints nothing when it is
// cancelled or count is 0. Gives back how the job ended; a failure is not
// told here (PrintCommon::TellPrintOutcome).
PrintCommon::PrintOutcome PrintPuzzle(int lastRow, int lastCol, int count, int perPage, bool answers, bool partial,
                 const std::string& header);

// Draws the pages of one print job (PrintPuzzle without the dialog).
void DrawPrintPages(PrintCommon::Page& page, int lastRow, int lastCol, int count, int perPage, bool answers,
                    bool partial, const std::string& header);

// True when no filled square of the board in use holds a wrong digit (in
// keyboard mode an empty square with a one-digit text counts as filled).
bool CheckForPrint();

}  // namespace Futoshiki
