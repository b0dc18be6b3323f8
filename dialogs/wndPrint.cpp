/*
 * Shows the print dialog for the current screen's puzzle. One instance lives in g_shared; Shared
 * makes a fresh one whenever the last has closed. Event_Open centres the check boxes and buttons
 * from text widths measured on a hidden canvas. Print copies the boxes into the host settings,
 * asks the screen's kind to print, closes, and then reports the outcome.
 */
#include "dialogs/wndPrint.h"

#include <string>

#include "dialogs/DialogHost.h"
#include "dialogs/DialogKind.h"
#include "dialogs/DialogLayout.h"
#include "platform/core/Threads.h"
#include "play/shared/PrintOutcome.h"

namespace {
// Holds the shared dialog between requests; it is reset when a showing ends or the dialog is
// discarded.
std::unique_ptr<wndPrint> g_shared;

}  // namespace

wndPrint& wndPrint::Shared() {
  // A dialog whose Event_Close has run is replaced, so each showing starts from the design.
  if (!g_shared || g_shared->IsClosed()) g_shared = std::make_unique<wndPrint>();
  return *g_shared;
}

void wndPrint::ShowShared() {
  wndPrint& d = Shared();
  d.ShowModalWithinMain();
  if (g_shared.get() == &d) g_shared.reset();
}

void wndPrint::DiscardShared() { g_shared.reset(); }

wndPrint::wndPrint() {
  SetTitle("Untitled");
  SetWidth(dialogs::kPrintWidth);
  SetHeight(dialogs::kPrintHeight);
  SetMinSize(dialogs::kPrintWidth, dialogs::kPrintHeight);
  SetMaxSize(dialogs::kPrintWidth, dialogs::kPrintHeight);
  SetBackColor(0xF2F2F2);
  CreateControls();
  // The key guard is given Cancel's action as its callback.
  keys_ = std::make_unique<platform::DlgKeyGuard>(*this, [this] { bnCancel_Action(); });
}

wndPrint::~wndPrint() = default;

void wndPrint::CreateControls() {
  using namespace platform;
  bnPrint = Create<PushButton>("bnPrint", "Print");
  bnPrint->SetBounds(127, 208, 110, 21);
  bnPrint->Action = [this] { bnPrint_Action(); };
  cbAnswers = Create<CheckBox>("cbAnswers", "Print solutions to puzzle");
  cbAnswers->SetBounds(106, 55, 188, 20);
  cbAnswers->Action = [this] { cbAnswers_Action(); };
  cbPartial = Create<CheckBox>("cbPartial", "Include partially completed answers");
  cbPartial->SetBounds(71, 87, 259, 20);
  cbPartial->Action = [this] { cbPartial_Action(); };
  // The hidden canvas exists for its Graphics, which Event_Open uses to measure captions in the
  // main font.
  CanvasSizer = Create<Canvas>("CanvasSizer");
  CanvasSizer->SetBounds(28, 149, 49, 36);
  CanvasSizer->SetVisible(false);
  bnCancel = Create<PushButton>("bnCancel", "Cancel");
  bnCancel->SetBounds(127, 247, 110, 20);
  bnCancel->Action = [this] { bnCancel_Action(); };
}

void wndPrint::ShowModalWithinMain() {
  dialogs::PlaceAsSheet(*this);
  ShowModalWithin(dialogs::Host().MainWindow());
}

void wndPrint::Event_Open() {
  const int W = Width(), H = Height();
  auto half = [](int diff) { return dialogs::Trunc(diff / 2.0); };
  dialogs::DialogHost& m = dialogs::Host();
  platform::Graphics& g = CanvasSizer->GetGraphics();
  g.SetTextSize(m.MainFont());

  cbAnswers->SetValue(m.PrintAnswers());
  cbAnswers->SetWidth(dialogs::Trunc(g.StringWidth(cbAnswers->Caption()) + 20.0));
  cbAnswers->SetLeft(half(W - cbAnswers->Width()));
  cbPartial->SetValue(m.PrintPartial());
  cbPartial->SetWidth(dialogs::Trunc(g.StringWidth(cbPartial->Caption()) + 20.0));
  cbPartial->SetLeft(half(W - cbPartial->Width()));
  // Print is measured with three extra characters, and Cancel copies its width and left so the two
  // buttons line up.
  bnPrint->SetWidth(dialogs::Trunc(g.StringWidth("xxx" + bnPrint->Caption()) + 20.0));
  bnPrint->SetLeft(half(W - bnPrint->Width()));
  bnCancel->SetWidth(bnPrint->Width());
  bnCancel->SetLeft(bnPrint->Left());

  constexpr int kGap = 20;
  const int hA = cbAnswers->Height(), hP = cbPartial->Height();
  const int hB = bnPrint->Height(), hC = bnCancel->Height();
  if (cbPartial->Visible()) {
    // The visible block is four control heights plus four gaps (one, two, one), centred in H. With
    // heights 20, 20, 21 and 20 and H = 301, the tops are 70, 110, 170 and 211.
    cbAnswers->SetTop(half(H - hA - hP - hB - hC - 4 * kGap));
    cbPartial->SetTop(cbAnswers->Top() + hA + kGap);
    bnPrint->SetTop(cbPartial->Top() + hP + 2 * kGap);
  } else {
    // The hidden box's height still counts, as in the shown layout.
    cbAnswers->SetTop(half(H - hA - hP - hB - hC - 3 * kGap));
    bnPrint->SetTop(cbAnswers->Top() + hA + 2 * kGap);
  }
  bnCancel->SetTop(bnPrint->Top() + hB + kGap);
}

// closed_ is what Shared and bnPrint_Action read to treat this dialog as done.
void wndPrint::Event_Close() { closed_ = true; }

void wndPrint::cbAnswers_Action() { dialogs::Host().PrintAnswers() = cbAnswers->Value(); }

void wndPrint::cbPartial_Action() { dialogs::Host().PrintPartial() = cbPartial->Value(); }

void wndPrint::bnPrint_Action() {
  // One print job per showing, however often Print is clicked.
  if (printing_ || closed_) return;
  printing_ = true;
  bnPrint->SetEnabled(false);
  dialogs::DialogHost& m = dialogs::Host();
  // The boxes are written back to the host before printing, so the choice outlasts the dialog.
  m.PrintAnswers() = cbAnswers->Value();
  m.PrintPartial() = cbPartial->Value();
  const bool answers = m.PrintAnswers();
  const bool partial = m.PrintPartial();
  // When the host does not exist, the screen is taken as 0. A screen of no kind prints nothing,
  // and the outcome stays default-constructed.
  const std::int32_t screen = m.Exists() ? m.ThisScreen() : 0;
  PrintCommon::PrintOutcome outcome;
  if (const dialogs::DialogKind* kind = m.KindOfScreen(screen))
    outcome = kind->printCurrent(answers, partial, dialogs::PrintHeader(kind->difficulty(), kind->printKindText()));
  Close();
  // A job that could not print is told once the dialog has gone.
  PrintCommon::TellPrintOutcome(outcome, false);
}

void wndPrint::bnCancel_Action() { Close(); }
