// The Kakuro instructions: row 0 of a section is its heading, an empty text
// starts a new paragraph; rows not listed hold "=" and are skipped. The rows
// every kind shows alike are in SharedHints.cpp.
#include <iterator>

#include "shell/pages/Hints.h"
#include "shell/pages/wndMainKakuro.h"

namespace shell {

namespace {

// Sections 2 and 3 list only what Kakuro adds after the shared rows. Section 2 resumes at row 7,
// after the shared mode rows 0 to 6, and section 3 resumes at row 11, after the shared button rows
// 0 to 10. Section 4 is Kakuro's own possibilities list, starting from its heading at row 0.
const HintRow kKakuroHints[] = {
    {0, 0, "Kakuro puzzle overview"},
    {0, 1, "Kakuro puzzles are number puzzles, solved in a crossword type grid."},
    {0, 2, ""},
    {0, 3, "A number above the diagonal line in a black square represents the total of the numbers in the white squares to the right of it.  The"},
    {0, 4, "white squares can contain any of the digits 1 to 9, but these digits cannot be repeated more than once in a sequence.  e.g. If the"},
    {0, 5, "total is 4 and there are 2 white squares, the digits must be 1 and 3.  Similarly, a number below the diagonal line is the sum of the"},
    {0, 6, "digits in the white squares below it."},
    {0, 7, ""},
    {0, 8, "All puzzles produced by the Velmor Number Dodoraz program have unique solutions and can be solved using logical methods without guessing."},
    {0, 9, ""},
    {0, 10, "The control buttons are shown on the right of the screen.  Click on any control for instructions on the control, or click the kakuro grid"},
    {0, 11, "above for this Kakuro overview"},

    {2, 7, "Right click a small square to toggle the value between yellow and white."},
    {2, 8, "Clicking a number in a black square applies all possible values to the selected combinaton and shows all possible combinatiions"},
    {2, 9, "in the possibilities area on the right of the screen."},
    {2, 10, ""},
    {2, 11, "Keyboard mode allows you to type numbers in the grid.  The selected square is shown in yellow.  You may type the digits 1 to 9 in the square."},
    {2, 12, "The selected square is highlighted and all possible combinatiions for both the across and down combinations are shown "},
    {2, 13, "in the possibilities area on the right of the screen. Use the tab and arrow keys to move between squares in the puzzle."},

    {3, 11, "Pencilmarks -Available in mouse mode only.  Fills pencilmarks, 1 to 9, (in yellow) for all squares that have not yet been filled or partially filled."},
    {3, 12, "Then applies the possible values for each square.  This is the same result as if you had clicked each of the numbers in the black squares."},

    {4, 0, "Show possibilities"},
    {4, 1, "This area shows all possible values for the selected combination.  The program checks each combination against the numbers already filled"},
    {4, 2, "in the puzzle and grays out any combinations which are not feasible."},
    {4, 3, ""},
    {4, 4, "In mouse mode, a single set of values is shown for the selected combination."},
    {4, 5, ""},
    {4, 6, "In keyboard mode, 2 sets of values are shown, corresponding to the across and down combinations for the selected square."},
};

}  // namespace

// The vector is built once on the first call; every later call returns a reference to the same
// vector.
const std::vector<HintRow>& KakuroHints() {
  // Passing false leaves out the shared show-filled rows. Those also number themselves 4,0 to 4,5
  // and would give a second text to each row of this table's own section 4. The result runs: own
  // rows, then sections 1, 5, 2 and 3.
  static const std::vector<HintRow> rows = WithSharedHints(kKakuroHints, false);
  return rows;
}

}  // namespace shell
