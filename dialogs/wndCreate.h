#pragma once
// The create dialog: asks for a difficulty (and a board size for Kakuro,
// Futoshiki and Hexagon) and runs the creation job of the current kind, which
// installs the new puzzle and closes the dialog. Cancel, Escape and the close
// box set wndMain.CreateCanceled and close the dialog; a running job sees
// the flag after its current attempt and ends without installing anything.
#include <array>
#include <cstdint>
#include <memory>

#include "dialogs/JobDialog.h"
#include "platform/gui/Controls.h"
#include "platform/gui/DlgSupport.h"

namespace dialogs {
class DialogKind;
}

class wndCreate : public dialogs::JobDialog {
 public:
  // The one create dialog: made when asked for and none is open. A closed
  // dialog is replaced by a fresh one at the next request, so every showing
  // starts from the design.
  static wndCreate& Shared();
  // Shows the shared dialog modally within the main window and returns when
  // it has closed and its job (if any) has returned.
  static void ShowShared();
  // Discards the shared dialog unless its job is still running (at the end
  // of the run, before the main window goes).
  static void DiscardShared();

  wndCreate();
  ~wndCreate() override;

  void Event_Open() override;
  void bnCreate_Action() override;
  // The creation job of a kind: attempts with the kind's engines until one
  // is accepted, which becomes the current puzzle with a fresh clock and
  // undo history.
  void CreateThread_Run(const dialogs::DialogKind& kind);

  // ---- Controls of its own (see JobDialog) -------------------------------
  std::array<platform::RadioButton*, 4> rbSize{};

 private:
  void CreateControls();
  // The board size as a job reads it when it starts: the index of the size
  // button that is on.
  std::int32_t ChosenSize() const;
};
