#pragma once
// The print dialog: prints the current puzzle of any kind, one to the page,
// with or without the solutions and the user's entries.
#include <memory>

#include "platform/gui/Controls.h"
#include "platform/gui/DlgSupport.h"
#include "platform/gui/Window.h"

class wndPrint : public platform::Window {
 public:
  // The one print dialog: made when asked for and none is open; a closed
  // dialog is replaced by a fresh one at the next request. A launcher asks
  // for it, sets cbPartial's visibility (clearing its tick when it hides
  // it), then shows it.
  static wndPrint& Shared();
  // Shows the shared dialog modally within the main window and discards it
  // once it has closed.
  static void ShowShared();
  // Discards the shared dialog unless its job is still running (at the end
  // of the run, before the main window goes).
  static void DiscardShared();

  wndPrint();
  ~wndPrint() override;

  // Shows this dialog modally within the main window.
  void ShowModalWithinMain();

  void Event_Open() override;
  void Event_Close() override;
  void bnPrint_Action();
  void cbAnswers_Action();
  void cbPartial_Action();
  void bnCancel_Action();

  bool IsClosed() const { return closed_; }

  // ---- Controls, in tab order ------------------------------------------------
  platform::PushButton* bnPrint = nullptr;
  platform::CheckBox* cbAnswers = nullptr;
  platform::CheckBox* cbPartial = nullptr;
  platform::Canvas* CanvasSizer = nullptr;
  platform::PushButton* bnCancel = nullptr;

 private:
  void CreateControls();
  std::unique_ptr<platform::DlgKeyGuard> keys_;
  bool closed_ = false;
  bool printing_ = false;
};
