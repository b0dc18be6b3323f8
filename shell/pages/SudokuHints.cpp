// The Sudoku instructions: row 0 of a section is its heading, an empty text
// starts a new paragraph; rows not listed hold "=" and are skipped. The rows
// every kind shows alike are in SharedHints.cpp.
#include <iterator>

#include "shell/pages/Hints.h"
#include "shell/pages/wndMainSudoku.h"

namespace shell {

namespace {

const HintRow kSudokuHints[] = {
    {0, 0, "Sudoku puzzle overview"},
    {0, 1, "Sudoku puzzles are number puzzles, solved in a 9 by 9 grid."},
    {0, 2, ""},
    {0, 3, "Each row, each column and each small 3 by 3 outlined block must contain the digits 1 to 9."},
    {0, 4, ""},
    {0, 5, "Some numbers are filled in initially,  These numbers are shown in red as they cannot be changed in the puzzle."},
    {0, 6, ""},
    {0, 7, "All puzzles produced by the Velmor Number Dodoraz program have unique solutions and can be solved using logical methods without guessing."},
    {0, 8, ""},
    {0, 9, "The control buttons are shown on the right of the screen.  Click on any control for instructions on the control, or click the sudoku grid"},
    {0, 10, "above for this Sudoku overview"},

    {2, 7, "Right click a small square to toggle the value between yellow and white."},
    {2, 8, ""},
    {2, 9, "Keyboard mode allows you to type numbers in the grid.  The selected square is shown in yellow.  You may type the digits 1 to 9 in the square."},
    {2, 10, "Use the tab and arrow keys to move between squares in the puzzle."},

    {3, 11, "Pencilmarks -Available in mouse mode only.  Fills pencilmarks, 1 to 9, (in yellow) for all squares that have not yet been filled or partially filled."},
    {3, 12, "Then removes the pencilmarks from a square if there are any fixed or filled values within the row, column or 3x3 block."},
};

}  // namespace

const std::vector<HintRow>& SudokuHints() {
  static const std::vector<HintRow> rows = WithSharedHints(kSudokuHints, true);
  return rows;
}

}  // namespace shell
