// The instruction texts that every kind with a board of digits shows alike.
#include <iterator>

#include "shell/pages/Hints.h"

namespace shell {

namespace {

// The clock and the pause button.
const HintRow kTimerHints[] = {
    {1, 0, "Timer"},
    {1, 1, "The timer box shows the total time that the puzzle has been displayed on the screen, and includes the solving time"},
    {1, 2, "from all program runs for this puzzle."},
    {1, 3, "The pause button hides the puzzle and stops the timer."},
    {1, 4, "You may then resume the puzzle at any time with the 'resume' button displayed on the screen."},
    {1, 5, ""},
    {1, 6, "Note that the timer is stopped automatically whenever the puzzle is not displayed e.g. when you are creating a puzzle, viewing these"},
    {1, 7, "instructions, or when you move to a different puzzle type"},
};

// The two input modes, up to what each kind says of its own clicks.
const HintRow kModeHints[] = {
    {2, 0, "Mouse and Keyboard"},
    {2, 1, "The 2 square buttons underneath the timer, allow you to toggle between mouse and keyboard mode."},
    {2, 2, ""},
    {2, 3, "Mouse mode allows you to solve the puzzle using only mouse clicks.  The digits 1 to 9 are"},
    {2, 4, "shown for each square.  Yellow means that the digit has been pencilled as a possible answer for that square."},
    {2, 5, ""},
    {2, 6, "Left click a small white square to fill the square with the clicked value 1 to 9.  Left click a filled digit to erase the value and show the previous 1 to 9 grid."},
};

// The puzzle buttons, up to what each kind says of its Pencilmarks.
const HintRow kButtonHints[] = {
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
};

// The show-filled buttons.
const HintRow kShowFilledHints[] = {
    {4, 0, "Show filled"},
    {4, 1, "Clicking these radio buttons highlights all filled squares which correspond to the clicked button value (1 to 9)."},
    {4, 2, ""},
    {4, 3, "This gives a visual overview of the filled numbers and helps to narrow down possibilities in the remaining squares."},
    {4, 4, ""},
    {4, 5, "The clear button clears the highlights."},
};

// Saving and loading.
const HintRow kFileHints[] = {
    {5, 0, "File management"},
    {5, 1, "Save to file : Saves your puzzle so that you can solve it at a later time."},
    {5, 2, ""},
    {5, 3, "Load from file : Gets a previously saved puzzle from file."},
};

}  // namespace

// Copies the kind's rows unchanged, then appends the timer rows and the file rows, so the result
// is own rows, then section 1, then section 5. With an empty own span the result is just these
// twelve shared rows: eight for the timer and four for the files.
std::vector<HintRow> WithTimerAndFileHints(std::span<const HintRow> own) {
  std::vector<HintRow> rows(own.begin(), own.end());
  rows.insert(rows.end(), std::begin(kTimerHints), std::end(kTimerHints));
  rows.insert(rows.end(), std::begin(kFileHints), std::end(kFileHints));
  return rows;
}

// This builds on WithTimerAndFileHints and only then appends the modes and buttons, so the
// sections run own, 1, 5, 2, 3 and, if asked, 4. The order follows the appends, not the section
// numbers. The mode rows stop at 2,6 and the button rows at 3,10, leaving the later rows of those
// sections to each kind.
std::vector<HintRow> WithSharedHints(std::span<const HintRow> own, bool showFilled) {
  std::vector<HintRow> rows = WithTimerAndFileHints(own);
  rows.insert(rows.end(), std::begin(kModeHints), std::end(kModeHints));
  rows.insert(rows.end(), std::begin(kButtonHints), std::end(kButtonHints));
  // The show-filled rows take section 4, rows 0 to 5. A kind whose own table already fills section
  // 4 must pass false, as Kakuro does; otherwise each of those numbers would carry two texts.
  if (showFilled) rows.insert(rows.end(), std::begin(kShowFilledHints), std::end(kShowFilledHints));
  // The vector is returned by value; each kind keeps its copy in a function-local static.
  return rows;
}

}  // namespace shell
