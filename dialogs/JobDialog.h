#pragma once
// What the create and print-multiple dialogs share: their common controls
// (lines, a progress bar, two groups of buttons), a column of difficulty
// buttons, a Create button that runs a cooperative job on the dialog, and a
// Cancel button that sets wndMain.CreateCanceled and closes the dialog.
// Escape and the close box cancel as the Cancel button does; Return presses
// nothing. A job tests Cancelled() wherever it would touch the dialog after a
// yield, and the dialog object lives on until its job has returned. A job
// that has passed its last cancel check commits: from then on it finishes
// without handling any event, and closes the dialog as completed.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/gui/Controls.h"
#include "platform/gui/DlgSupport.h"
#include "platform/gui/Window.h"

namespace dialogs {

class JobDialog : public platform::Window {
 public:
  ~JobDialog() override;

  // Shows this dialog modally within the main window.
  void ShowModalWithinMain();

  void Event_Close() override;
  void bnCancel_Action();

  // The dialog has been closed (by Cancel, Escape, the close box or its job).
  bool IsClosed() const { return closed_; }
  // A job is running.
  bool JobRunning() const { return running_; }
  // The dialog's own outcome: its job ran to the end and closed it. A
  // Cancel (or Escape, or the close box) before that leaves it false,
  // whatever happens to the shared flag meanwhile.
  bool Completed() const { return completed_; }

  // ---- Controls both dialogs have, in creation (tab) order -----------------
  platform::Line* LineVert = nullptr;
  platform::PushButton* bnCreate = nullptr;
  platform::PushButton* bnCancel = nullptr;
  platform::ProgressBar* Progress = nullptr;  // in Create's place while a job runs
  platform::Line* LineHoriz = nullptr;
  std::array<platform::RadioButton*, 3> rbDiff{};
  // (the dialog's own size buttons, rbSize, are made here)
  std::array<platform::DlgRadioGroup*, 2> Grouprb{};  // of the difficulty and of the size buttons

  // Create pressed: the dialog starts its job.
  virtual void bnCreate_Action() = 0;

 protected:
  // A fixed-size dialog of the given design size.
  JobDialog(int width, int height);

  struct Bounds {
    int left, top, width, height;
  };
  // Where a dialog's shared controls stand in its design; a column of
  // buttons steps down from its first button.
  struct Design {
    std::optional<Bounds> lineVert;  // none: made hidden, placed when the dialog opens
    Bounds create;                   // and the progress bar
    Bounds cancel;
    Bounds lineHoriz;
    Bounds diff;
    int diffStep;
    Bounds size;
    int sizeStep;
    std::array<Bounds, 2> groups;
  };
  // Makes the shared controls and the dialog's size buttons in their order,
  // each column of buttons in its group.
  void CreateJobControls(const Design& d, std::span<platform::RadioButton*> rbSize);

  // The difficulty chosen: Easy, else Medium, else Hard.
  std::int32_t ChosenDifficulty() const;
  // True when the job must end now (cancelled, or the dialog is gone).
  bool Cancelled() const;
  // Create may start a job: none is running and the dialog is open.
  bool CanStartJob() const { return !running_ && !closed_; }
  // Runs the job to its end unless one is running or the dialog is closed.
  void RunJob(const std::function<void()>& job);
  // The job has passed its last cancel check and will finish: from here no
  // Cancel, Escape or close box cancels it (none can come while it holds the
  // events, as it does from now on).
  void CommitJob() { committed_ = true; }
  // Closes the dialog at the end of a completed job, unless it was closed
  // before the job committed.
  void CloseAfterJob();

 private:
  std::unique_ptr<platform::DlgKeyGuard> keys_;
  bool closed_ = false;
  bool running_ = false;
  bool jobClosing_ = false;
  bool completed_ = false;
  bool committed_ = false;
  // This dialog keeps the main window from taking commands while its
  // cancelled job finishes the attempt it is in.
  bool holdsMain_ = false;
};

// Ends every running job as its Cancel button would (a committed job just
// finishes) and runs `then` once the last of them has returned; at once when
// none runs. Closing the main window goes through here, so that no job goes
// on working behind a window that has gone and the settings hold what the
// jobs left.
void EndJobsThen(std::function<void()> then);

// The one shown instance of a job dialog class: made when asked for and none
// is open. A closed dialog is replaced by a fresh one at the next request, so
// every showing starts from the design; a replaced dialog whose job still
// runs is kept until the job has returned.
template <class Dialog>
class SharedJobDialog {
 public:
  static Dialog& Get() {
    DropRetired();
    if (shared_ && !shared_->IsClosed()) return *shared_;
    if (shared_ && shared_->JobRunning()) retired_.push_back(std::move(shared_));
    shared_ = std::make_unique<Dialog>();
    return *shared_;
  }

  // Shows the shared dialog modally within the main window; returns when it
  // has closed and its job (if any) has returned, with the dialog's own
  // outcome (true: its job ran to the end).
  static bool Show() {
    Dialog& d = Get();
    d.ShowModalWithinMain();
    const bool completed = d.Completed();
    if (shared_.get() == &d && !d.JobRunning()) shared_.reset();
    DropRetired();
    return completed;
  }

  // Discards the shared dialog unless its job is still running.
  static void Discard() {
    if (shared_ && !shared_->JobRunning()) shared_.reset();
    DropRetired();
  }

 private:
  static void DropRetired() {
    std::erase_if(retired_, [](const std::unique_ptr<Dialog>& d) { return !d->JobRunning(); });
  }

  static inline std::unique_ptr<Dialog> shared_;
  static inline std::vector<std::unique_ptr<Dialog>> retired_;
};

}  // namespace dialogs
