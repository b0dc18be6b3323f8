// The print-multiple dialog's design, layout and controls. Its jobs are in
// dialogs/PrintMultJobs.cpp.
#include "dialogs/wndPrintMult.h"

#include <string>
#include <vector>

#include "dialogs/DialogHost.h"
#include "dialogs/DialogKind.h"
#include "dialogs/DialogLayout.h"
#include "platform/core/Threads.h"
#include "play/shared/FrameCodes.h"
#include "records/Records.h"

namespace {
// The difficulty of the last print-multiple job started, read through RunDifficulty; it is 2 until
// a job starts.
std::int32_t g_runDifficulty = 2;
}  // namespace

wndPrintMult& wndPrintMult::Shared() { return dialogs::SharedJobDialog<wndPrintMult>::Get(); }
bool wndPrintMult::ShowShared() { return dialogs::SharedJobDialog<wndPrintMult>::Show(); }
void wndPrintMult::DiscardShared() { dialogs::SharedJobDialog<wndPrintMult>::Discard(); }

std::int32_t wndPrintMult::RunDifficulty() { return g_runDifficulty; }

wndPrintMult::wndPrintMult() : JobDialog(dialogs::kPrintMultWidth, dialogs::kPrintMultHeight) { CreateControls(); }

wndPrintMult::~wndPrintMult() = default;

void wndPrintMult::CreateControls() {
  using namespace platform;
  // These are design positions; Event_Open moves most controls to fit the window and the font.
  CreateJobControls({.lineVert = Bounds{225, 0, 1, 200},
                     .create = {150, 290, 150, 20},
                     .cancel = {179, 345, 92, 20},
                     .lineHoriz = {0, 200, 450, 1},
                     .diff = {70, 46, 90, 20},
                     .diffStep = 43,
                     .size = {260, 46, 160, 20},
                     .sizeStep = 43,
                     .groups = {{{1, 11, 223, 398}, {226, 25, 223, 398}}}},
                    rbSize);
  // Create's Open event sets the answers box from the host's PrintAnswers.
  bnCreate->Open = [this] { bnCreate_Open(); };
  spnPages = Create<UpDownArrows>("spnPages");
  spnPages->SetBounds(360, 132, 13, 23);
  spnPages->Up = [this] { spnPages_Up(); };
  spnPages->Down = [this] { spnPages_Down(); };
  lblPages = Create<StaticText>("lblPages", "# pages");
  lblPages->SetBounds(280, 132, 55, 20);
  lblPages->SetAlignment(Align::Left);
  lblPages->SetTextColor(kBlack);
  edPages = Create<EditField>("edPages");
  edPages->SetBounds(335, 132, 25, 22);
  // The field is read-only and one character wide; only the arrows change the page count, which
  // stays in 1..4.
  edPages->SetReadOnly(true);
  edPages->SetLimitText(1);
  edPages->SetBackColor(kWhite);
  edPages->SetTextColor(kBlack);
  edPages->SetBorder(true);
  cbAnswers = Create<CheckBox>("cbAnswers", "Print solutions to puzzles");
  cbAnswers->SetBounds(131, 235, 188, 20);
  cbAnswers->Action = [this] { cbAnswers_Action(); };
}

void wndPrintMult::Event_Open() {
  dialogs::DialogHost& m = dialogs::Host();
  const dialogs::DialogKind* kind = m.KindOfScreen(m.ThisScreen());
  // A screen of no kind shows the Sudoku texts.
  const dialogs::PrintMultTexts& text = (kind ? kind : m.KindAt(KindSudoku))->printMultTexts();
  // A kind of one size shows one size button.
  const bool sudoku = kind && !text.size1;
  const int W = Width(), H = Height();
  using dialogs::Trunc;

  // The cancel flag is cleared here, since bnCreate_Action does not clear it.
  m.CreateCanceled() = false;
  Progress->SetVisible(false);
  // Y splits the window in half: the choices sit above it, and the answers box and the buttons sit
  // below.
  const int Y = Trunc(H / 2.0);
  LineHoriz->SetBounds(0, Y, W, 1);
  Grouprb[0]->SetHeight(H - 2);
  Grouprb[1]->SetHeight(H - 2);
  const int xV = Trunc(W / 2.0);
  LineVert->SetBounds(xV, 0, 1, Y);

  platform::Graphics& g = m.CanvasSizer()->GetGraphics();
  g.SetTextSize(m.MainFont());
  auto SW = [&g](const std::string& t) { return g.StringWidth(t); };

  const int hD = rbDiff[0]->Height();
  // Three buttons share six gaps: two above, one between each pair and two below. With Y = 210 and
  // a button height of 20, gD = 25 and the tops are 50, 95 and 140.
  const int gD = Trunc((Y - 3.0 * hD) / 6.0);
  rbDiff[0]->SetTop(2 * gD);
  rbDiff[1]->SetTop(rbDiff[0]->Top() + rbDiff[0]->Height() + gD);
  rbDiff[2]->SetTop(rbDiff[1]->Top() + rbDiff[1]->Height() + gD);
  const int wD = Trunc(SW("Medium") + 20);
  for (auto* b : rbDiff) {
    b->SetWidth(wD);
    // Each difficulty button has the width of Medium plus 20 and is centred in the left half.
    b->SetLeft(Trunc((xV - wD) / 2.0));
    platform::Yield();
  }

  Grouprb[0]->SetLeft(1);
  Grouprb[0]->SetWidth(xV - 2);
  Grouprb[1]->SetLeft(xV + 1);
  Grouprb[1]->SetWidth(W - xV - 2);

  rbSize[0]->SetCaption(text.size0);
  if (text.size1) rbSize[1]->SetCaption(text.size1);
  rbSize[1]->SetVisible(!sudoku);
  // Every size button takes the width of the first caption and is centred in the right half.
  const int wS = Trunc(SW(rbSize[0]->Caption()) + 20);
  for (auto* b : rbSize) {
    b->SetWidth(wS);
    b->SetLeft(Trunc(xV + (W - xV - wS) / 2.0));
    platform::Yield();
  }

  const int wL = Trunc(SW(lblPages->Text()));
  // The page field is as wide as one digit with spaces; the label, field and arrows are then
  // centred together in the right half.
  const int wE = Trunc(SW(" 4 "));
  lblPages->SetWidth(wL);
  lblPages->SetLeft(Trunc(xV + (W - xV - wL - wE - spnPages->Width()) / 2.0));
  edPages->SetWidth(wE);
  edPages->SetLeft(lblPages->Left() + lblPages->Width());
  spnPages->SetLeft(edPages->Left() + edPages->Width());

  const int hS = rbSize[0]->Height(), hL = lblPages->Height();
  if (sudoku) {
    // One size button and the page row share five gaps: two above, one between and two below.
    const int gS = Trunc((Y - hS - hL) / 5.0);
    rbSize[0]->SetTop(2 * gS);
    lblPages->SetTop(rbSize[0]->Top() + hS + gS);
  } else {
    // Two size buttons and the page row share six gaps: two above, one between each pair and two
    // below.
    const int gS = Trunc((Y - 2.0 * hS - hL) / 6.0);
    rbSize[0]->SetTop(2 * gS);
    rbSize[1]->SetTop(rbSize[0]->Top() + hS + gS);
    lblPages->SetTop(rbSize[1]->Top() + rbSize[1]->Height() + gS);
  }
  edPages->SetTop(lblPages->Top());
  spnPages->SetTop(lblPages->Top());

  bnCreate->SetCaption(text.create);
  const int wC = Trunc(SW(text.create) + 20);
  bnCreate->SetWidth(wC);

  // Four equal gaps below the line: above the answers box, between it and Create, between Create
  // and Cancel, and below Cancel.
  const int gB = Trunc((H - Y - bnCreate->Height() - bnCancel->Height() - cbAnswers->Height()) / 4.0);
  cbAnswers->SetLeft(Trunc((W - cbAnswers->Width()) / 2.0));
  cbAnswers->SetTop(Y + gB);
  bnCreate->SetLeft(Trunc((W - wC) / 2.0));
  bnCreate->SetTop(cbAnswers->Top() + cbAnswers->Height() + gB);
  // The progress bar takes Create's place and width.
  Progress->SetBounds(bnCreate->Left(), bnCreate->Top(), wC, Progress->Height());
  Progress->SetMaximum(20);
  bnCancel->SetLeft(Trunc((W - bnCancel->Width()) / 2.0));
  bnCancel->SetTop(bnCreate->Top() + bnCreate->Height() + gB);

  // A stored page count outside 1..4 is reset to one page.
  if (m.nPrintPages() < 1 || m.nPrintPages() > 4) m.nPrintPages() = 1;
  ShowPages();

  const int diff = kind ? kind->difficulty() : 2;
  // With no kind, the first size button is selected.
  const int size = kind ? kind->printMultSize() : 0;
  rbDiff[records::NormalDifficulty(diff)]->SetValue(true);
  rbSize[size]->SetValue(true);
}

void wndPrintMult::bnCreate_Open() { cbAnswers->SetValue(dialogs::Host().PrintAnswers()); }

void wndPrintMult::ShowPages() { edPages->SetText(std::to_string(dialogs::Host().nPrintPages())); }

void wndPrintMult::spnPages_Up() {
  std::int32_t& pages = dialogs::Host().nPrintPages();
  // Up and Down stop at 4 pages and 1 page.
  if (pages < 4) ++pages;
  ShowPages();
}

void wndPrintMult::spnPages_Down() {
  std::int32_t& pages = dialogs::Host().nPrintPages();
  if (pages > 1) --pages;
  ShowPages();
}

void wndPrintMult::cbAnswers_Action() { dialogs::Host().PrintAnswers() = cbAnswers->Value(); }

void wndPrintMult::bnCreate_Action() {
  if (!CanStartJob()) return;
  dialogs::DialogHost& m = dialogs::Host();
  bnCreate->SetVisible(false);
  Progress->SetVisible(true);
  // The first size prints six puzzles to a page and the other prints two. The second size with 3
  // pages gives nToCreate = 6, and the first size with 4 pages gives 24, the most the print buffer
  // takes.
  m.nPerPage() = rbSize[0]->Value() ? 6 : 2;
  // The field shows the page count; a text that is no count of 1 to 4
  // (which the field never shows) is read as one page.
  int pages = 1;
  try {
    pages = std::stoi(edPages->Text());
  } catch (...) {
    pages = 1;
  }
  if (pages < 1 || pages > 4) pages = 1;
  m.nToCreate() = m.nPerPage() * pages;
  m.PrintAnswers() = cbAnswers->Value();
  // Stored before the job runs, so RunDifficulty reports this job's difficulty while it runs.
  g_runDifficulty = ChosenDifficulty();
  const dialogs::DialogKind* kind = m.KindOfScreen(m.ThisScreen());
  if (!kind) return;
  RunJob([this, kind] { CreateMultThread_Run(*kind); });
}
