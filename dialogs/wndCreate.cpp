// The create dialog's design, layout and buttons. The creation jobs that
// its Create button runs are in dialogs/CreateJobs.cpp.
#include "dialogs/wndCreate.h"

#include <string>

#include "dialogs/DialogHost.h"
#include "dialogs/DialogKind.h"
#include "dialogs/DialogLayout.h"
#include "platform/core/Threads.h"
#include "play/shared/FrameCodes.h"
#include "records/Records.h"

// The single instance is kept by SharedJobDialog; these three forward to it.
wndCreate& wndCreate::Shared() { return dialogs::SharedJobDialog<wndCreate>::Get(); }
void wndCreate::ShowShared() { dialogs::SharedJobDialog<wndCreate>::Show(); }
void wndCreate::DiscardShared() { dialogs::SharedJobDialog<wndCreate>::Discard(); }

wndCreate::wndCreate() : JobDialog(dialogs::kCreateWidth, dialogs::kCreateHeight) { CreateControls(); }

wndCreate::~wndCreate() = default;

void wndCreate::CreateControls() {
  // These are design positions; Event_Open moves and resizes most of them to fit the window and
  // the font.
  CreateJobControls({.lineVert = std::nullopt,
                     .create = {154, 259, 92, 20},
                     .cancel = {154, 304, 92, 20},
                     .lineHoriz = {0, 234, 400, 1},
                     .diff = {20, 58, 100, 20},
                     .diffStep = 49,
                     .size = {220, 44, 100, 20},
                     .sizeStep = 42,
                     .groups = {{{1, 30, 198, 349}, {201, 24, 198, 349}}}},
                    rbSize);
}

void wndCreate::Event_Open() {
  dialogs::DialogHost& m = dialogs::Host();
  const dialogs::DialogKind* kind = m.KindOfScreen(m.ThisScreen());
  // A screen of no kind shows the Sudoku texts.
  const dialogs::CreateTexts& text = (kind ? kind : m.KindAt(KindSudoku))->createTexts();
  // A kind of one size shows no size buttons.
  const bool sudoku = kind && text.lastSize < 0;
  const int W = Width(), H = Height();
  using dialogs::Trunc;

  Progress->SetVisible(false);
  // The upper two thirds hold the choices and the lower third holds the buttons; Y is the dividing
  // line.
  const int Y = Trunc(2.0 * H / 3.0);
  LineHoriz->SetBounds(0, Y, W, 1);
  Grouprb[0]->SetHeight(H - 2);
  Grouprb[1]->SetHeight(H - 2);
  if (sudoku) {
    LineVert->SetVisible(false);
  } else {
    LineVert->SetBounds(Trunc(W / 2.0), 0, 1, Y);
    LineVert->SetVisible(true);
  }

  platform::Graphics& g = m.CanvasSizer()->GetGraphics();
  g.SetTextSize(m.MainFont());
  auto SW = [&g](const std::string& t) { return g.StringWidth(t); };

  for (int i = 0; i < 3; ++i) {
    // Every difficulty button takes the width of the word Medium plus 20. It is centred in the
    // full width for one-size kinds and in the left half otherwise.
    const int w = Trunc(SW("Medium") + 20);
    rbDiff[i]->SetWidth(w);
    rbDiff[i]->SetLeft(sudoku ? Trunc((W - w) / 2.0) : Trunc((W / 2.0 - w) / 2.0));
    platform::Yield();
  }

  const int n = text.lastSize;
  if (sudoku) {
    Grouprb[0]->SetLeft(1);
    Grouprb[0]->SetWidth(W - 2);
    for (auto* b : rbSize) {
      b->SetVisible(false);
      platform::Yield();
    }
  } else {
    Grouprb[0]->SetLeft(1);
    Grouprb[0]->SetWidth(Trunc(W / 2.0 - 2));
    Grouprb[1]->SetLeft(Trunc(W / 2.0 + 1));
    Grouprb[1]->SetWidth(Trunc(W / 2.0 - 2));
    for (int i = 0; i <= n; ++i) {
      rbSize[i]->SetCaption(text.sizes[i]);
      rbSize[i]->SetVisible(true);
      // All size buttons share the width of one sample caption and are centred in the right half.
      const int w = Trunc(SW("12 x 14") + 20);
      rbSize[i]->SetWidth(w);
      rbSize[i]->SetLeft(Trunc(W / 2.0 + (W / 2.0 - w) / 2.0));
      platform::Yield();
    }
    // Buttons past lastSize are hidden; with lastSize 1, buttons 2 and 3 go.
    for (int i = n + 1; i <= 3; ++i) {
      rbSize[i]->SetVisible(false);
      platform::Yield();
    }
  }

  // Three buttons and six equal gaps fill the upper part: two gaps above, one between each pair
  // and two below. With Y = 210 and a button height of 20, gap = 25 and the tops are 50, 95 and
  // 140.
  const int gap = Trunc((Y - 3.0 * rbDiff[0]->Height()) / 6.0);
  rbDiff[0]->SetTop(2 * gap);
  rbDiff[1]->SetTop(rbDiff[0]->Top() + rbDiff[0]->Height() + gap);
  rbDiff[2]->SetTop(rbDiff[1]->Top() + rbDiff[1]->Height() + gap);

  if (!sudoku) {
    // The size buttons use the same scheme, with n + 1 buttons and n + 4 gaps; all four tops are
    // set, hidden buttons included.
    const int s = Trunc((Y - (n + 1.0) * rbSize[0]->Height()) / (n + 4.0));
    rbSize[0]->SetTop(2 * s);
    for (int i = 1; i <= 3; ++i) rbSize[i]->SetTop(rbSize[i - 1]->Top() + rbSize[i - 1]->Height() + s);
  }

  // The lower part gets three equal gaps: above Create, between Create and Cancel, and below
  // Cancel.
  const int b = Trunc((H - Y - bnCreate->Height() - bnCancel->Height()) / 3.0);
  bnCreate->SetCaption(text.create);
  const int wc = Trunc(SW(text.create) + 20);
  bnCreate->SetBounds(Trunc((W - wc) / 2.0), Y + b, wc, bnCreate->Height());
  // The progress bar takes Create's place and is shown there when a job starts.
  Progress->SetBounds(bnCreate->Left(), bnCreate->Top(), bnCreate->Width(), Progress->Height());
  Progress->SetMaximum(20);
  bnCancel->SetLeft(Trunc((W - bnCancel->Width()) / 2.0));
  bnCancel->SetTop(bnCreate->Top() + bnCreate->Height() + b);

  // Preselect the current puzzle's difficulty and size.
  const int diff = kind ? kind->difficulty() : 2;
  const int size = kind ? kind->createSize() : -1;
  // records::NormalDifficulty turns the difficulty into the button index; with no kind, 2 is
  // passed.
  rbDiff[records::NormalDifficulty(diff)]->SetValue(true);
  // A size of -1 leaves every size button off.
  if (size >= 0) rbSize[size]->SetValue(true);
}

void wndCreate::bnCreate_Action() {
  if (!CanStartJob()) return;
  dialogs::DialogHost& m = dialogs::Host();
  // A cancel from before is cleared, so it does not end the new job at its first check.
  m.CreateCanceled() = false;
  bnCreate->SetVisible(false);
  Progress->SetVisible(true);
  const dialogs::DialogKind* kind = m.KindOfScreen(m.ThisScreen());
  if (!kind) return;
  RunJob([this, kind] { CreateThread_Run(*kind); });
}

// Returns the first button that is on among 0..2, else 3, which also covers the case where no
// button is on.
std::int32_t wndCreate::ChosenSize() const {
  for (int i = 0; i < 3; ++i)
    if (rbSize[i]->Value()) return i;
  return 3;
}
