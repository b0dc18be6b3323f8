#pragma once
// The print-multiple dialog: asks for a difficulty, a board size (which also
// fixes six or two puzzles to a page), a page count of 1 to 4 and whether the
// solutions are printed, then runs the print-multiple job of the current
// kind, which fills the kind's print buffer and closes the dialog. The
// launcher prints afterwards only when this dialog's job ran to its end.
#include <array>
#include <cstdint>
#include <memory>

#include "dialogs/JobDialog.h"
#include "platform/gui/Controls.h"
#include "platform/gui/DlgSupport.h"

namespace dialogs {
class DialogKind;
}

class wndPrintMult : public dialogs::JobDialog {
 public:
  // The one print-multiple dialog: made when asked for and none is open; a
  // closed dialog is replaced by a fresh one at the next request.
  static wndPrintMult& Shared();
  // Shows the shared dialog modally within the main window and returns when
  // it has closed and its job (if any) has returned: true when the job ran
  // to its end (the print buffer holds the run), false when cancelled.
  static bool ShowShared();
  // Discards the shared dialog unless its job is still running (at the end
  // of the run, before the main window goes).
  static void DiscardShared();
  // The difficulty that was on when Create was last clicked: the difficulty
  // of the puzzles in the print buffer, for the header line of the pages.
  static std::int32_t RunDifficulty();

  wndPrintMult();
  ~wndPrintMult() override;

  void Event_Open() override;
  void bnCreate_Open();
  void bnCreate_Action() override;
  void spnPages_Up();
  void spnPages_Down();
  void cbAnswers_Action();
  // The print-multiple job of a kind: wndMain.nToCreate new puzzles of the
  // chosen difficulty and size, one after the other, each copied into its
  // slot of the kind's print buffer.
  void CreateMultThread_Run(const dialogs::DialogKind& kind);

  // ---- Controls of its own (see JobDialog) -------------------------------
  std::array<platform::RadioButton*, 2> rbSize{};
  platform::UpDownArrows* spnPages = nullptr;
  platform::StaticText* lblPages = nullptr;
  platform::EditField* edPages = nullptr;
  platform::CheckBox* cbAnswers = nullptr;

 private:
  void CreateControls();
  void ShowPages();
};
