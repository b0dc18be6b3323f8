#pragma once
// The print-multiple dialog: asks for a difficulty, a board size (which also
// fixes six or two puzzles to a page), a page count of 1 to 4 and whether the
// solutions are printed, then runs the print-multiple job of the current
// kind, which fills the kind's print buffer and closes the dialog. The
// launcher prints afterwards unless wndMain.CreateCanceled is set.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/gui/Controls.h"
#include "platform/gui/DlgSupport.h"
#include "platform/gui/Window.h"

class wndPrintMult : public platform::Window {
 public:
  // The one print-multiple dialog: made when asked for and none is open; a
  // closed dialog is replaced by a fresh one at the next request.
  static wndPrintMult& Shared();
  // Shows the shared dialog modally within the main window and returns when
  // it has closed and its job (if any) has returned.
  static void ShowShared();
  // Discards the shared dialog unless its job is still running (at the end
  // of the run, before the main window goes).
  static void DiscardShared();
  // The difficulty that was on when Create was last clicked: the difficulty
  // of the puzzles in the print buffer, for the header line of the pages.
  static std::int32_t RunDifficulty();

  wndPrintMult();
  ~wndPrintMult() override;

  // Shows this dialog modally within the main window.
  void ShowModalWithinMain();

  void Event_Open() override;
  void Event_Close() override;
  void bnCreate_Open();
  void bnCreate_Action();
  void bnCancel_Action();
  void spnPages_Up();
  void spnPages_Down();
  void cbAnswers_Action();
  // The print-multiple jobs, one per kind.
  void SudCreateMultThread_Run();
  void KakCreateMultThread_Run();
  void FutCreateMultThread_Run();
  void HexCreateMultThread_Run();

  bool IsClosed() const { return closed_; }
  bool JobRunning() const { return running_; }

  // ---- Controls, in creation (tab) order -----------------------------------
  platform::Line* LineVert = nullptr;
  platform::PushButton* bnCreate = nullptr;
  platform::PushButton* bnCancel = nullptr;
  platform::ProgressBar* Progress = nullptr;
  platform::Line* LineHoriz = nullptr;
  std::array<platform::RadioButton*, 3> rbDiff{};
  std::array<platform::RadioButton*, 2> rbSize{};
  std::array<platform::DlgRadioGroup*, 2> Grouprb{};
  platform::UpDownArrows* spnPages = nullptr;
  platform::StaticText* lblPages = nullptr;
  platform::EditField* edPages = nullptr;
  platform::CheckBox* cbAnswers = nullptr;

 private:
  void CreateControls();
  void ShowPages();
  std::int32_t ChosenDifficulty() const;
  bool Cancelled() const;
  // Closes the dialog at the end of a completed job (unless it is closed).
  void FinishJob();

  std::unique_ptr<platform::DlgKeyGuard> keys_;
  bool closed_ = false;
  bool running_ = false;
  bool jobClosing_ = false;
};
