// The Futoshiki instructions: row 0 of a section is its heading, an empty text
// starts a new paragraph; rows not listed hold "=" and are skipped. The rows
// every kind shows alike are in SharedHints.cpp.
#include <iterator>

#include "shell/pages/Hints.h"
#include "shell/pages/wndMainFutoshiki.h"

namespace shell {

namespace {

// Each row is {section, row, text}. Section 2 starts at row 7 and section 3 at row 11 because the
// shared mode rows end at 2,6 and the shared button rows at 3,10. These rows carry on those
// numbers rather than reuse them, since a reused number would give that row a second text.
// Futoshiki has no section 4 of its own; the shared show-filled rows supply it.
const HintRow kFutoshikiHints[] = {
    {0, 0, "Futoshiki puzzle overview"},
    {0, 1, "Futoshiki puzzles are number puzzles, solved in a square grid."},
    {0, 2, ""},
    {0, 3, "Each row and column must contain the digits 1 to 5 for a 5x5 grid, 1 to 7 for a 7x7 grid, or 1 to 9 for a 9x9 grid."},
    {0, 4, ""},
    {0, 5, "Some numbers are filled in initially,  These numbers are shown in red as they cannot be changed in the puzzle."},
    {0, 6, ""},
    {0, 7, "In addition, the puzzle has > and < symbols between some rows and columns, which"},
    {0, 8, "means that the digit in the square must be greater than or less than the digit in the adjacent square."},
    {0, 9, ""},
    {0, 10, "All puzzles produced by the Velmor Number Dodoraz program have unique solutions and can be solved using logical methods without guessing."},
    {0, 11, ""},
    {0, 12, "The control buttons are shown on the right of the screen.  Click on any control for instructions on the control, or click the futoshiki grid"},
    {0, 13, "above for this Futoshiki overview"},

    {2, 7, "Right click a small square to toggle the value between yellow and white.  Clicking on an arrow reduces the values in the 2 squares next"},
    {2, 8, "to the arrow so that they are correct with respect to the arrow."},
    {2, 9, ""},
    {2, 10, "Keyboard mode allows you to type numbers in the grid.  The selected square is shown in yellow.  You may type the digits 1 to 9 in the square."},
    {2, 11, "Use the tab and arrow keys to move between squares in the puzzle."},

    {3, 11, "Pencilmarks -Available in mouse mode only.  Fills pencilmarks, in yellow, for all squares that have not yet been filled or partially filled."},
    {3, 12, "Then removes the pencilmarks from a square if there are any fixed or filled values within the row or column."},
};

}  // namespace

// The vector is built on the first call and kept in a function-local static, so every call returns
// a reference to the same vector.
const std::vector<HintRow>& FutoshikiHints() {
  // Passing true appends the shared show-filled rows, which fill the section 4 that this table
  // leaves empty. The result runs: own rows, then sections 1, 5, 2, 3 and 4.
  static const std::vector<HintRow> rows = WithSharedHints(kFutoshikiHints, true);
  return rows;
}

}  // namespace shell
