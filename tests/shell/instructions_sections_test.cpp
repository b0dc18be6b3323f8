// The Kakuro and Hexagon instructions as the page shows them, section by
// section.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/gui/Controls.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "shell/Instructions.h"
#include "shell/Pictures.h"
#include "shell/wndMain.h"
#include "shell/pages/wndMainKakuro.h"
#include "shell/pages/wndMainHexagon.h"
#include "support/FreshRun.h"

namespace {

// The section as the page shows it: the heading and the text joined from
// the rows (one blank after a row, two after a full stop, a paragraph break
// after an empty row).
struct Section {
  // A string literal, so it lives for the whole run and the tables can hold it without owning it.
  const char* heading;
  std::string text;
};

// The six Kakuro sections, indexed 0 to 5 as the page indexes Lines. As a worked case, a row
// ending "grid." gives "grid.  " and the empty row after it adds " \r\r", which makes the ".
// \r\r" seen at each paragraph end. A text that ends in one blank ends on a row with no full stop.
// kHexagonSections copies entries 1 and 5, so this table must stay defined above it, because
// namespace-scope objects in one file are initialized in the order they are defined.
const Section kKakuroSections[6] = {
    {"Kakuro puzzle overview",
     "Kakuro puzzles are number puzzles, solved in a crossword type grid.   \r\r"
     "A number above the diagonal line in a black square represents the total of the numbers in the white squares to "
     "the right of it.  The white squares can contain any of the digits 1 to 9, but these digits cannot be repeated "
     "more than once in a sequence.  e.g. If the total is 4 and there are 2 white squares, the digits must be 1 and "
     "3.  Similarly, a number below the diagonal line is the sum of the digits in the white squares below it.   \r\r"
     "All puzzles produced by the Velmor Number Dodoraz program have unique solutions and can be solved using logical "
     "methods without guessing.   \r\r"
     "The control buttons are shown on the right of the screen.  Click on any control for instructions on the "
     "control, or click the kakuro grid above for this Kakuro overview "},
    {"Timer",
     "The timer box shows the total time that the puzzle has been displayed on the screen, and includes the solving "
     "time from all program runs for this puzzle.  The pause button hides the puzzle and stops the timer.  You may "
     "then resume the puzzle at any time with the 'resume' button displayed on the screen.   \r\r"
     "Note that the timer is stopped automatically whenever the puzzle is not displayed e.g. when you are creating a "
     "puzzle, viewing these instructions, or when you move to a different puzzle type "},
    {"Mouse and Keyboard",
     "The 2 square buttons underneath the timer, allow you to toggle between mouse and keyboard mode.   \r\r"
     "Mouse mode allows you to solve the puzzle using only mouse clicks.  The digits 1 to 9 are shown for each "
     "square.  Yellow means that the digit has been pencilled as a possible answer for that square.   \r\r"
     "Left click a small white square to fill the square with the clicked value 1 to 9.  Left click a filled digit to "
     "erase the value and show the previous 1 to 9 grid.  Right click a small square to toggle the value between "
     "yellow and white.  Clicking a number in a black square applies all possible values to the selected combinaton "
     "and shows all possible combinatiions in the possibilities area on the right of the screen.   \r\r"
     "Keyboard mode allows you to type numbers in the grid.  The selected square is shown in yellow.  You may type "
     "the digits 1 to 9 in the square.  The selected square is highlighted and all possible combinatiions for both "
     "the across and down combinations are shown in the possibilities area on the right of the screen. Use the tab "
     "and arrow keys to move between squares in the puzzle.  "},
    {"Control buttons",
     "Restart : Clears the puzzle.  The timer is reset to allow you to restart the puzzle.   \r\r"
     "Solve puzzle : Fills the correct answers in the puzzle.   \r\r"
     "Check puzzle : Checks all filled or partially filled squares and outlines the squares in red or green.   \r\r"
     "Undo last move : Sets the puzzle back one move.   \r\r"
     "Redo move : Sets the puzzle forward one move.   \r\r"
     "Pencilmarks -Available in mouse mode only.  Fills pencilmarks, 1 to 9, (in yellow) for all squares that have "
     "not yet been filled or partially filled.  Then applies the possible values for each square.  This is the same "
     "result as if you had clicked each of the numbers in the black squares.  "},
    {"Show possibilities",
     "This area shows all possible values for the selected combination.  The program checks each combination against "
     "the numbers already filled in the puzzle and grays out any combinations which are not feasible.   \r\r"
     "In mouse mode, a single set of values is shown for the selected combination.   \r\r"
     "In keyboard mode, 2 sets of values are shown, corresponding to the across and down combinations for the "
     "selected square.  "},
    {"File management",
     "Save to file : Saves your puzzle so that you can solve it at a later time.   \r\r"
     "Load from file : Gets a previously saved puzzle from file.  "},
};

// The overview skips its row 6, so its second paragraph ends at row 5; the
// possibilities run rows 1 to 3 into one paragraph.
const Section kHexagonSections[6] = {
    {"Hexagon puzzle overview",
     "Hexagon puzzles are number puzzles, similar to Kakuro, but solved in a grid of hexagons.   \r\r"
     "A number in a black hexagon represents the total of the numbers in the surrounding white hexagons.  The white "
     "hexagons can contain any of the digits 1 to 9, but these digits cannot be repeated more than once in a "
     "sequence. e.g. If the total is 4 and there are 2 white squares, the digits must be 1 and 3.   \r\r"
     "All puzzles produced by the Velmor Number Dodoraz program have unique solutions and can be solved using logical "
     "methods without guessing.   \r\r"
     "The control buttons are shown on the right of the screen.  Click on any control for instructions on the "
     "control, or click the hexagon grid above for this Hexagon overview "},
    kKakuroSections[1],
    {"Mouse and Keyboard",
     "The 2 square buttons underneath the timer, allow you to toggle between mouse and keyboard mode.   \r\r"
     "Mouse mode allows you to solve the puzzle using only mouse clicks.  The digits 1 to 9 are shown for each "
     "hexagon.  Yellow means that the digit has been pencilled as a possible answer for that hexagon.   \r\r"
     "Left click a small white box to fill the hexagon with the clicked value 1 to 9.  Left click a filled digit to "
     "erase the value and show the previous 1 to 9 grid.  Right click a small box to toggle the value between yellow "
     "and white.  Clicking a black hexagon applies all possible values to the selected combinaton and shows all "
     "possible combinatiions in the possibilities area on the right of the screen.   \r\r"
     "Keyboard mode allows you to type numbers in the grid.  The selected hexagon is shown in yellow.  You may type "
     "the digits 1 to 9 in the hexagon.  The selected hexagon is highlighted and all possible combinatiions for both "
     "the across and down combinations are shown in the possibilities area on the right of the screen.  Use the tab "
     "and arrow keys to move between squares in the puzzle.  "},
    {"Control buttons",
     "Restart : Clears the puzzle.  The timer is reset to allow you to restart the puzzle.   \r\r"
     "Solve puzzle : Fills the correct answers in the puzzle.   \r\r"
     "Check puzzle : Checks all filled or partially filled hexagons and outlines the hexagons in red or green.   \r\r"
     "Undo last move : Sets the puzzle back one move.   \r\r"
     "Redo move : Sets the puzzle forward one move.   \r\r"
     "Pencilmarks -Available in mouse mode only.  Fills pencilmarks, 1 to 9, (in yellow) for all hexagons that have "
     "not yet been filled or partially filled.  Then applies the possible values for each square.  This is the same "
     "result as if you had clicked each of the numbers in the black hexagons.  "},
    {"Show possibilities",
     "This area shows all possible values for the selected combination.  The program checks each combination against "
     "the numbers already filled in the puzzle and grays out any combinations which are not feasible.  In mouse mode, "
     "a single set of values is shown for the selected combination.   \r\r"
     "In keyboard mode, 2 sets of values are shown, corresponding to the combinations for the 2 adjacent hexagons.  "},
    kKakuroSections[5],
};

// Shows the kind's instructions twice, after another kind's, and compares
// every section as the page shows it, in the main window of the run the test
// started.
void ExpectSections(const std::function<void(wndMain&)>& hints, const platform::Picture& picture,
                    const Section (&sections)[6]) {
  // The one window that wndMain::Instance returns for the run the test started; every step below
  // reads or changes its shared Lines, LinesIdx, canvas and header label.
  wndMain& w = wndMain::Instance();
  // Another kind's rows first: none of them may be left over.
  w.ShowKindHints(KindFutoshiki);
  // A nonzero index, so the check after hints() shows that showing a kind's instructions resets
  // the selected section to 0 rather than keeping the old one.
  w.LinesIdx = 3;
  // The second pass starts with LinesIdx left at 5 by the inner loop. It checks that showing the
  // same kind again rebuilds the same rows and index instead of appending to, or keeping, the
  // first display.
  for (int twice = 0; twice < 2; ++twice) {
    // hints is the kind's ShowKindHints call, passed in so the Kakuro and Hexagon tests share this
    // body.
    hints(w);
    EXPECT_EQ(w.LinesIdx, 0);
    // The instructions canvas must take the size of this kind's picture, not the size left from
    // the Futoshiki display before.
    EXPECT_EQ(w.CanvasInstruct->Width(), picture.Width());
    EXPECT_EQ(w.CanvasInstruct->Height(), picture.Height());
    // Six sections, matching the size of the expected tables and of the first index of Lines.
    for (int s = 0; s < 6; ++s) {
      // Tags any failure below with the section number.
      SCOPED_TRACE(s);
      // Copies section s's rows into a vector, the form the shell helpers take; they read row 0 as
      // the heading and the rows after it as text.
      const std::vector<std::string> rows(std::begin(w.Lines[s]), std::end(w.Lines[s]));
      // Heading and text are derived here from the raw rows, apart from the page. The row table
      // and the joining rules are both held to the written text.
      EXPECT_EQ(shell::TopicHeading(rows), sections[s].heading);
      EXPECT_EQ(shell::AssembleTopicText(rows), sections[s].text);
      // Selecting a section and showing it must put the same heading in the header label as the
      // rows give, for each of the six sections.
      w.LinesIdx = s;
      w.ShowHints();
      EXPECT_EQ(w.lblHeader->Text(), sections[s].heading);
    }
  }
}

// Starts the run whose main window ExpectSections and the checks after it use.
TEST(KakuroInstructions, EverySectionReadsAsWritten) {
  testenv::StartRun();
  // Passes a lambda that shows the Kakuro instructions, together with the Kakuro picture and
  // table.
  ExpectSections([](wndMain& w) { w.ShowKindHints(KindKakuro); }, shell::KakuroPicture(), kKakuroSections);
  // Lines still holds the Kakuro rows, since the last display in ExpectSections was the Kakuro
  // one.
  wndMain& w = wndMain::Instance();
  // A row keeps its trailing blank: the page drops it, the table does not.
  EXPECT_EQ(w.Lines[2][12],
            "The selected square is highlighted and all possible combinatiions for both the across and down "
            "combinations are shown ");
  // Row 12 of the overview is an "=" row. AssembleTopicText skips it, so it adds nothing to the
  // overview text.
  EXPECT_EQ(w.Lines[0][12], "=");
}

TEST(HexagonInstructions, EverySectionReadsAsWritten) {
  // Starts the run whose main window the Hexagon checks use.
  testenv::StartRun();
  // Same checks against the Hexagon picture and table, so sections 1 and 5 must read exactly as
  // they do for Kakuro.
  ExpectSections([](wndMain& w) { w.ShowKindHints(KindHexagon); }, shell::HexagonPicture(), kHexagonSections);
  wndMain& w = wndMain::Instance();
  // The same row of the mouse and keyboard section, here speaking of a hexagon, keeps its trailing
  // blank as in Kakuro.
  EXPECT_EQ(w.Lines[2][12],
            "The selected hexagon is highlighted and all possible combinatiions for both the across and down "
            "combinations are shown ");
  // The skipped row 6 is why the overview has no extra paragraph break there: an "=" row adds
  // nothing, while an empty row would add " \r\r".
  EXPECT_EQ(w.Lines[0][6], "=");
  // Row 12 is an "=" row here too, as in the Kakuro overview.
  EXPECT_EQ(w.Lines[0][12], "=");
}

}  // namespace
