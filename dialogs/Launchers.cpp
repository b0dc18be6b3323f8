#include "dialogs/Launchers.h"

#include <string>

#include "dialogs/DialogLayout.h"
#include "dialogs/wndCreate.h"
#include "dialogs/wndPrint.h"
#include "dialogs/wndPrintMult.h"
#include "platform/gui/Controls.h"
#include "play/shared/Messages.h"
#include "shell/Kinds.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

namespace dialogs {

namespace {

void BeforeLauncherDialog(platform::Canvas* board) {
  wndMain& w = wndMain::Instance();
  w.StopTimer();
  board->SetVisible(false);
  w.Pages->Refresh();
}

void AfterLauncherDialog(platform::Canvas* board, int selector) {
  wndMain& w = wndMain::Instance();
  board->SetVisible(true);
  w.SetTheFocus();
  w.StartTimer();
  w.ThisBtnIdx = RowSolve;
  w.SelectBtn[std::size_t(selector)]->Refresh();
}

void ShowPartialBox(platform::CheckBox* box, bool filled) {
  if (!box) return;
  box->SetVisible(filled);
  if (!filled) box->SetValue(false);
}

platform::Canvas* BoardOf(const shell::Kind& kind) { return wndMain::Instance().*kind.canvas; }

}  // namespace

void LaunchCreate(const shell::Kind& kind) {
  platform::Canvas* board = BoardOf(kind);
  BeforeLauncherDialog(board);
  wndCreate::ShowShared();
  AfterLauncherDialog(board, kind.index);
}

void LaunchPrint(const shell::Kind& kind) {
  platform::Canvas* board = BoardOf(kind);
  const bool filled = kind.boardFilled();
  BeforeLauncherDialog(board);
  if (!kind.checkForPrint() && !play::OKCancelMessage(kMsgErrorsInPuzzle, kExplErrorsInPuzzle, true)) {
    AfterLauncherDialog(board, kind.index);
    return;
  }
  ShowPartialBox(wndPrint::Shared().cbPartial, filled);
  wndPrint::ShowShared();
  AfterLauncherDialog(board, kind.index);
}

void LaunchPrintMult(const shell::Kind& kind) {
  platform::Canvas* board = BoardOf(kind);
  BeforeLauncherDialog(board);
  // Decided by this dialog's own outcome: the shared cancel flag may have
  // been reset by another dialog while a cancelled run was finishing.
  const bool completed = wndPrintMult::ShowShared();
  // The header names the difficulty the puzzles were made at.
  wndMain& w = wndMain::Instance();
  if (completed)
    kind.printBuffer(w.nPrintRows, w.nPrintCols, w.nToCreate, w.nPerPage, Preferences::PrintAnswers,
                     PrintHeader(wndPrintMult::RunDifficulty(), kind.printMultKindText));
  AfterLauncherDialog(board, kind.index);
}

}  // namespace dialogs
