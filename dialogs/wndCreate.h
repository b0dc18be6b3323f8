#pragma once
// The create dialog: asks for a difficulty (and a board size for Kakuro,
// Futoshiki and Hexagon) and runs the creation job of the current kind, which
// installs the new puzzle and closes the dialog. Cancel, Escape and the close
// box set wndMain.CreateCanceled and close the dialog; a running job sees
// the flag after its current attempt and ends without installing anything.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/gui/Controls.h"
#include "platform/gui/DlgSupport.h"
#include "platform/gui/Window.h"

class wndCreate : public platform::Window {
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

  // Shows this dialog modally within the main window.
  void ShowModalWithinMain();

  void Event_Open() override;
  void Event_Close() override;
  void bnCreate_Action();
  void bnCancel_Action();
  // The creation jobs, one per kind.
  void SudCreateThread_Run();
  void KakCreateThread_Run();
  void FutCreateThread_Run();
  void HexCreateThread_Run();

  // The dialog has been closed (by Cancel, Escape, the close box or its job).
  bool IsClosed() const { return closed_; }
  // A creation job is running.
  bool JobRunning() const { return running_; }

  // ---- Controls, in creation (tab) order -----------------------------------
  platform::Line* LineVert = nullptr;
  platform::PushButton* bnCreate = nullptr;
  platform::PushButton* bnCancel = nullptr;
  platform::ProgressBar* Progress = nullptr;
  platform::Line* LineHoriz = nullptr;
  std::array<platform::RadioButton*, 3> rbDiff{};
  std::array<platform::RadioButton*, 4> rbSize{};
  std::array<platform::DlgRadioGroup*, 2> Grouprb{};

 private:
  void CreateControls();
  // The choice as a job reads it when it starts.
  std::int32_t ChosenDifficulty() const;
  std::int32_t ChosenSize() const;  // index of the size button that is on
  // True when the job must end now (cancelled, or the dialog is gone).
  bool Cancelled() const;

  std::unique_ptr<platform::DlgKeyGuard> keys_;
  bool closed_ = false;
  bool running_ = false;
  bool jobClosing_ = false;
};
