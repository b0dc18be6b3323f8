#include "dialogs/JobDialog.h"

#include "dialogs/DialogLayout.h"
#include "platform/core/Threads.h"
#include "shell/wndMain.h"

namespace dialogs {

JobDialog::JobDialog(int width, int height) {
  SetTitle("Untitled");
  SetWidth(width);
  SetHeight(height);
  SetMinSize(width, height);
  SetMaxSize(width, height);
  SetBackColor(0xF2F2F2);
  keys_ = std::make_unique<platform::DlgKeyGuard>(*this, [this] { bnCancel_Action(); });
}

JobDialog::~JobDialog() = default;

void JobDialog::ShowModalWithinMain() {
  PlaceAsSheet(*this);
  ShowModalWithin(wndMain::Instance());
}

void JobDialog::Event_Close() {
  closed_ = true;
  // Escape and the close box cancel as the Cancel button does.
  if (!jobClosing_ && wndMain::Exists()) wndMain::Instance().CreateCanceled = true;
}

void JobDialog::bnCancel_Action() {
  if (wndMain::Exists()) wndMain::Instance().CreateCanceled = true;
  Close();
}

std::int32_t JobDialog::ChosenDifficulty() const {
  if (rbDiff[0]->Value()) return 0;
  if (rbDiff[1]->Value()) return 1;
  return 2;
}

bool JobDialog::Cancelled() const {
  return closed_ || !wndMain::Exists() || wndMain::Instance().CreateCanceled;
}

void JobDialog::RunJob(const std::function<void()>& job) {
  if (running_ || closed_ || !job) return;
  running_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{running_};
  platform::RunWorker(job);
}

void JobDialog::CloseAfterJob() {
  if (closed_) return;
  jobClosing_ = true;
  Close();
}

}  // namespace dialogs
