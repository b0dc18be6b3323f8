/*
 * Wraps each of the three launches in the same pair of helpers, so the board, clock and selector
 * are restored on every way out, including the early return when the print warning is cancelled.
 * Print-multiple takes its outcome from the value the dialog returns, and only then builds the
 * header and fills and prints the buffer.
 */
#include "dialogs/Launchers.h"

#include <string>

#include "dialogs/DialogHost.h"
#include "dialogs/DialogKind.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/wndCreate.h"
#include "dialogs/wndPrint.h"
#include "dialogs/wndPrintMult.h"
#include "platform/gui/Controls.h"
#include "play/shared/FrameCodes.h"
#include "play/shared/Messages.h"
#include "play/shared/PrintOutcome.h"

namespace dialogs {

namespace {

void BeforeLauncherDialog(platform::Canvas* board) {
  DialogHost& w = Host();
  w.StopTimer();
  board->SetVisible(false);
  w.Pages()->Refresh();
}

void AfterLauncherDialog(platform::Canvas* board, int selector) {
  DialogHost& w = Host();
  board->SetVisible(true);
  w.SetTheFocus();
  w.StartTimer();
  // Set before the selector button is refreshed, so the refresh sees the Solve row.
  w.ThisBtnIdx() = RowSolve;
  w.SelectBtn(selector)->Refresh();
}

void ShowPartialBox(platform::CheckBox* box, bool filled) {
  if (!box) return;
  box->SetVisible(filled);
  // Hiding alone would leave an earlier tick in place, so an empty board also unticks the box.
  if (!filled) box->SetValue(false);
}

}  // namespace

void LaunchCreate(const DialogKind& kind) {
  platform::Canvas* board = kind.canvas();
  BeforeLauncherDialog(board);
  wndCreate::ShowShared();
  AfterLauncherDialog(board, kind.index());
}

void LaunchPrint(const DialogKind& kind) {
  platform::Canvas* board = kind.canvas();
  const bool filled = kind.boardFilled();
  BeforeLauncherDialog(board);
  // A false checkForPrint means the board holds a wrong digit; Cancel on the warning restores the
  // frame and no print dialog opens.
  if (!kind.checkForPrint() && !play::OKCancelMessage(kMsgErrorsInPuzzle, kExplErrorsInPuzzle, true)) {
    AfterLauncherDialog(board, kind.index());
    return;
  }
  ShowPartialBox(wndPrint::Shared().cbPartial, filled);
  wndPrint::ShowShared();
  AfterLauncherDialog(board, kind.index());
}

void LaunchPrintMult(const DialogKind& kind) {
  platform::Canvas* board = kind.canvas();
  BeforeLauncherDialog(board);
  // Decided by this dialog's own outcome: the shared cancel flag may have
  // been reset by another dialog while a cancelled run was finishing.
  const bool completed = wndPrintMult::ShowShared();
  // The header names the difficulty the puzzles were made at.
  DialogHost& w = Host();
  // A cancelled run prints nothing; the frame is restored either way.
  if (completed) {
    const PrintCommon::PrintOutcome outcome =
        kind.printBuffer(w.nPrintRows(), w.nPrintCols(), w.nToCreate(), w.nPerPage(), w.PrintAnswers(),
                         PrintHeader(wndPrintMult::RunDifficulty(), kind.printMultKindText()));
    PrintCommon::TellPrintOutcome(outcome, true);
  }
  AfterLauncherDialog(board, kind.index());
}

}  // namespace dialogs
