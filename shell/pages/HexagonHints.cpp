// The Hexagon instructions: row 0 of a section is its heading, an empty text
// starts a new paragraph; rows not listed hold "=" and are skipped. The clock
// and the files are told as for every kind (SharedHints.cpp); the modes and
// the buttons in the words of hexagons.
#include <iterator>

#include "shell/pages/Hints.h"
#include "shell/pages/wndMainHexagon.h"

namespace shell {

namespace {

// Unlike the Kakuro, Futoshiki and Sudoku tables, this table gives sections 2 and 3 whole, from
// heading row 0, because their texts speak of hexagons. Their row numbers follow the shared mode
// and button tables one for one, with rows 2,7 to 2,13 and 3,11 to 3,12 added after them. Section
// 4 is the kind's own possibilities list. Row 6 of section 0 is not listed, so the paragraph break
// at row 7 comes straight after the worked total at row 5.
const HintRow kHexagonHints[] = {
    {0, 0, "Hexagon puzzle overview"},
    {0, 1, "Hexagon puzzles are number puzzles, similar to Kakuro, but solved in a grid of hexagons."},
    {0, 2, ""},
    {0, 3, "A number in a black hexagon represents the total of the numbers in the surrounding white hexagons.  The white hexagons can contain any"},
    {0, 4, "of the digits 1 to 9, but these digits cannot be repeated more than once in a sequence. e.g. If the"},
    {0, 5, "total is 4 and there are 2 white squares, the digits must be 1 and 3."},
    {0, 7, ""},
    {0, 8, "All puzzles produced by the Velmor Number Dodoraz program have unique solutions and can be solved using logical methods without guessing."},
    {0, 9, ""},
    {0, 10, "The control buttons are shown on the right of the screen.  Click on any control for instructions on the control, or click the hexagon grid"},
    {0, 11, "above for this Hexagon overview"},

    {2, 0, "Mouse and Keyboard"},
    {2, 1, "The 2 square buttons underneath the timer, allow you to toggle between mouse and keyboard mode."},
    {2, 2, ""},
    {2, 3, "Mouse mode allows you to solve the puzzle using only mouse clicks.  The digits 1 to 9 are"},
    {2, 4, "shown for each hexagon.  Yellow means that the digit has been pencilled as a possible answer for that hexagon."},
    {2, 5, ""},
    {2, 6, "Left click a small white box to fill the hexagon with the clicked value 1 to 9.  Left click a filled digit to erase the value and show the previous"},
    {2, 7, "1 to 9 grid.  Right click a small box to toggle the value between yellow and white."},
    {2, 8, "Clicking a black hexagon applies all possible values to the selected combinaton and shows all possible combinatiions"},
    {2, 9, "in the possibilities area on the right of the screen."},
    {2, 10, ""},
    {2, 11, "Keyboard mode allows you to type numbers in the grid.  The selected hexagon is shown in yellow.  You may type the digits 1 to 9 in the hexagon."},
    {2, 12, "The selected hexagon is highlighted and all possible combinatiions for both the across and down combinations are shown "},
    {2, 13, "in the possibilities area on the right of the screen.  Use the tab and arrow keys to move between squares in the puzzle."},

    {3, 0, "Control buttons"},
    {3, 1, "Restart : Clears the puzzle.  The timer is reset to allow you to restart the puzzle."},
    {3, 2, ""},
    {3, 3, "Solve puzzle : Fills the correct answers in the puzzle."},
    {3, 4, ""},
    {3, 5, "Check puzzle : Checks all filled or partially filled hexagons and outlines the hexagons in red or green."},
    {3, 6, ""},
    {3, 7, "Undo last move : Sets the puzzle back one move."},
    {3, 8, ""},
    {3, 9, "Redo move : Sets the puzzle forward one move."},
    {3, 10, ""},
    {3, 11, "Pencilmarks -Available in mouse mode only.  Fills pencilmarks, 1 to 9, (in yellow) for all hexagons that have not yet been filled or partially filled."},
    {3, 12, "Then applies the possible values for each square.  This is the same result as if you had clicked each of the numbers in the black hexagons."},

    {4, 0, "Show possibilities"},
    {4, 1, "This area shows all possible values for the selected combination.  The program checks each combination against the numbers already filled"},
    {4, 2, "in the puzzle and grays out any combinations which are not feasible."},
    {4, 3, "In mouse mode, a single set of values is shown for the selected combination."},
    {4, 4, ""},
    {4, 5, "In keyboard mode, 2 sets of values are shown, corresponding to the combinations for the 2 adjacent hexagons."},
};

}  // namespace

// The rows are built once, on the first call, and each later call returns the same vector by
// reference. C++ initialises a function-local static only once, even when several threads call at
// the same time.
const std::vector<HintRow>& HexagonHints() {
  // Only the clock (section 1) and the files (section 5) come from the shared rows.
  // WithSharedHints would also append the shared sections 2 and 3, giving a second text to numbers
  // such as 2,0 and 3,1 that this table already fills. The result holds the own rows first, then
  // section 1, then section 5.
  static const std::vector<HintRow> rows = WithTimerAndFileHints(kHexagonHints);
  return rows;
}

}  // namespace shell
