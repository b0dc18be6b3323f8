#include "dialogs/JobDialog.h"

#include "dialogs/DialogLayout.h"
#include "records/Records.h"
#include "platform/core/Threads.h"
#include "platform/gui/Application.h"
#include "dialogs/DialogHost.h"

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

void JobDialog::CreateJobControls(const Design& d, std::span<platform::RadioButton*> rbSize) {
  using namespace platform;
  const auto place = [](Control* c, const Bounds& b) { c->SetBounds(b.left, b.top, b.width, b.height); };
  LineVert = Create<Line>("LineVert");
  if (d.lineVert)
    place(LineVert, *d.lineVert);
  else
    LineVert->SetVisible(false);
  bnCreate = Create<PushButton>("bnCreate", "");
  place(bnCreate, d.create);
  bnCreate->Action = [this] { bnCreate_Action(); };
  bnCancel = Create<PushButton>("bnCancel", "Cancel");
  place(bnCancel, d.cancel);
  bnCancel->Action = [this] { bnCancel_Action(); };
  Progress = Create<ProgressBar>("Progress");
  place(Progress, d.create);
  Progress->SetValue(0);
  LineHoriz = Create<Line>("LineHoriz");
  place(LineHoriz, d.lineHoriz);
  for (int i = 0; i < 3; ++i) {
    rbDiff[i] = Create<RadioButton>("rbDiff", records::DifficultyName(i), i);
    rbDiff[i]->SetBounds(d.diff.left, d.diff.top + d.diffStep * i, d.diff.width, d.diff.height);
  }
  for (int i = 0; i < static_cast<int>(rbSize.size()); ++i) {
    rbSize[i] = Create<RadioButton>("rbSize", "", i);
    rbSize[i]->SetBounds(d.size.left, d.size.top + d.sizeStep * i, d.size.width, d.size.height);
  }
  for (int i = 0; i < 2; ++i) {
    Grouprb[i] = Create<DlgRadioGroup>("Grouprb", i);
    place(Grouprb[i], d.groups[i]);
  }
  for (auto* b : rbDiff) b->SetContainer(Grouprb[0]);
  for (auto* b : rbSize) b->SetContainer(Grouprb[1]);
}

void JobDialog::ShowModalWithinMain() {
  PlaceAsSheet(*this);
  ShowModalWithin(Host().MainWindow());
}

namespace {
// Dialogs whose cancelled jobs are still finishing their attempt.
int g_mainHolds = 0;
// Dialogs whose jobs are running, and what runs once the last has returned.
std::vector<JobDialog*> g_running;
std::vector<std::function<void()>> g_afterJobs;
}  // namespace

void EndJobsThen(std::function<void()> then) {
  if (g_running.empty()) {
    if (then) then();
    return;
  }
  g_afterJobs.push_back(std::move(then));
  for (JobDialog* d : std::vector<JobDialog*>(g_running)) d->bnCancel_Action();
}

void JobDialog::Event_Close() {
  closed_ = true;
  if (jobClosing_ || committed_ || !MainExists()) return;
  // Escape and the close box cancel as the Cancel button does.
  Host().CreateCanceled() = true;
  // The dialog goes at once, but its job ends only after the attempt it is
  // in; until then the main window (whose board is hidden) takes no
  // command, so that no other dialog or action runs in between.
  if (running_ && !holdsMain_) {
    holdsMain_ = true;
    if (g_mainHolds++ == 0) Host().MainWindow().SetInputEnabled(false);
  }
}

void JobDialog::bnCancel_Action() {
  // A closed dialog has nothing left to cancel; a committed job finishes.
  if (closed_ || committed_) return;
  if (MainExists()) Host().CreateCanceled() = true;
  Close();
}

std::int32_t JobDialog::ChosenDifficulty() const {
  if (rbDiff[0]->Value()) return 0;
  if (rbDiff[1]->Value()) return 1;
  return 2;
}

bool JobDialog::Cancelled() const {
  return closed_ || !MainExists() || Host().CreateCanceled();
}

void JobDialog::RunJob(const std::function<void()>& job) {
  if (running_ || closed_ || !job) return;
  running_ = true;
  g_running.push_back(this);
  struct Done {
    JobDialog& d;
    ~Done() {
      d.running_ = false;
      std::erase(g_running, &d);
      if (d.holdsMain_) {
        d.holdsMain_ = false;
        if (--g_mainHolds == 0 && MainExists()) Host().MainWindow().SetInputEnabled(true);
      }
      if (!g_running.empty()) return;
      const std::vector<std::function<void()>> after = std::move(g_afterJobs);
      g_afterJobs.clear();
      // Run also when the job ended by an exception: a fault of theirs goes
      // where a handler's would.
      for (const auto& f : after) {
        try {
          if (f) f();
        } catch (...) {
          platform::Application::ReportCurrentException();
        }
      }
    }
  } done{*this};
  platform::RunWorker(job);
}

void JobDialog::CloseAfterJob() {
  if (closed_ && !committed_) return;
  jobClosing_ = true;
  completed_ = true;
  Close();
}

}  // namespace dialogs
