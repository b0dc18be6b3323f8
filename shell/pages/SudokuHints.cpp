// The Sudoku instructions: row 0 of a section is its heading, an empty text
// starts a new paragraph; rows not listed hold "=" and are skipped.
#include <iterator>

#include "shell/pages/Hints.h"

namespace shell {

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

    {1, 0, "Timer"},
    {1, 1, "The timer box shows the total time that the puzzle has been displayed on the screen, and includes the solving time"},
    {1, 2, "from all program runs for this puzzle."},
    {1, 3, "The pause button hides the puzzle and stops the timer."},
    {1, 4, "You may then resume the puzzle at any time with the 'resume' button displayed on the screen."},
    {1, 5, ""},
    {1, 6, "Note that the timer is stopped automatically whenever the puzzle is not displayed e.g. when you are creating a puzzle, viewing these"},
    {1, 7, "instructions, or when you move to a different puzzle type"},

    {2, 0, "Mouse and Keyboard"},
    {2, 1, "The 2 square buttons underneath the timer, allow you to toggle between mouse and keyboard mode."},
    {2, 2, ""},
    {2, 3, "Mouse mode allows you to solve the puzzle using only mouse clicks.  The digits 1 to 9 are"},
    {2, 4, "shown for each square.  Yellow means that the digit has been pencilled as a possible answer for that square."},
    {2, 5, ""},
    {2, 6, "Left click a small white square to fill the square with the clicked value 1 to 9.  Left click a filled digit to erase the value and show the previous 1 to 9 grid."},
    {2, 7, "Right click a small square to toggle the value between yellow and white."},
    {2, 8, ""},
    {2, 9, "Keyboard mode allows you to type numbers in the grid.  The selected square is shown in yellow.  You may type the digits 1 to 9 in the square."},
    {2, 10, "Use the tab and arrow keys to move between squares in the puzzle."},

    {3, 0, "Control buttons"},
    {3, 1, "Restart : Clears the puzzle.  The timer is reset to allow you to restart the puzzle."},
    {3, 2, ""},
    {3, 3, "Solve puzzle : Fills the correct answers in the puzzle."},
    {3, 4, ""},
    {3, 5, "Check puzzle : Checks all filled or partially filled squares and outlines the squares in red or green."},
    {3, 6, ""},
    {3, 7, "Undo last move : Sets the puzzle back one move."},
    {3, 8, ""},
    {3, 9, "Redo move : Sets the puzzle forward one move."},
    {3, 10, ""},
    {3, 11, "Pencilmarks -Available in mouse mode only.  Fills pencilmarks, 1 to 9, (in yellow) for all squares that have not yet been filled or partially filled."},
    {3, 12, "Then removes the pencilmarks from a square if there are any fixed or filled values within the row, column or 3x3 block."},

    {4, 0, "Show filled"},
    {4, 1, "Clicking these radio buttons highlights all filled squares which correspond to the clicked button value (1 to 9)."},
    {4, 2, ""},
    {4, 3, "This gives a visual overview of the filled numbers and helps to narrow down possibilities in the remaining squares."},
    {4, 4, ""},
    {4, 5, "The clear button clears the highlights."},

    {5, 0, "File management"},
    {5, 1, "Save to file : Saves your puzzle so that you can solve it at a later time."},
    {5, 2, ""},
    {5, 3, "Load from file : Gets a previously saved puzzle from file."},
};

const HintRow* SudokuHints() { return kSudokuHints; }
std::size_t SudokuHintCount() { return std::size(kSudokuHints); }

}  // namespace shell
