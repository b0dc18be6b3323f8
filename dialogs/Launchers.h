#pragma once
// The dialog items of a kind's column in the left selector: create, print
// and print multiple, each within the frame every launcher shares. Before
// the dialog the clock stops, the board is hidden and the page panel
// repainted; after it the board shows again with the focus, the clock
// restarts and the row "Solve" of the kind's selector is selected again.
namespace dialogs {

class DialogKind;

// The warning before printing a board that holds a wrong digit.
inline constexpr const char* kMsgErrorsInPuzzle = "WARNING : Errors in puzzle.";
inline constexpr const char* kExplErrorsInPuzzle =
    "One or more of the numbers which have been filled in this puzzle are incorrect. \r\r"
    "Press 'O.K.' to continue\rPress 'Cancel' to cancel the print request.";

// The create dialog.
void LaunchCreate(const DialogKind& kind);
// When the board holds a wrong digit the warning asks first, and its Cancel
// ends the request; then the print dialog, its box "Include partially
// completed answers" shown when the board holds entries (and hidden and
// unticked otherwise).
void LaunchPrint(const DialogKind& kind);
// The print-multiple dialog; when its run went to the end, the print buffer is
// printed under the header: the difficulty word of the run, the kind's text
// and the address.
void LaunchPrintMult(const DialogKind& kind);

}  // namespace dialogs
