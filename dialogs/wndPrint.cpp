#include "dialogs/wndPrint.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "dialogs/DialogLayout.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/Kakuro.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

namespace {
std::unique_ptr<wndPrint> g_shared;

// Copies rows 0..lastRow and columns 0..lastCol of the board into slot 0 of
// the print buffer, square by square, and gives back the last row and column
// copied (a header beyond the board's shape is held to it).
template <class Board, class Buffer>
std::pair<int, int> CopyToSlot0(const Board& board, Buffer& buffer, int lastRow, int lastCol) {
  const int maxRow = Board::Last();
  const int maxCol = std::remove_cvref_t<decltype(board[0])>::Last();
  lastRow = std::clamp(lastRow, -1, maxRow);
  lastCol = std::clamp(lastCol, -1, maxCol);
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      buffer[0][r][c] = board[r][c];
      platform::Yield();
    }
    platform::Yield();
  }
  return {lastRow, lastCol};
}
}  // namespace

wndPrint& wndPrint::Shared() {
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
  CanvasSizer = Create<Canvas>("CanvasSizer");
  CanvasSizer->SetBounds(28, 149, 49, 36);
  CanvasSizer->SetVisible(false);
  bnCancel = Create<PushButton>("bnCancel", "Cancel");
  bnCancel->SetBounds(127, 247, 110, 20);
  bnCancel->Action = [this] { bnCancel_Action(); };
}

void wndPrint::ShowModalWithinMain() {
  dialogs::PlaceAsSheet(*this);
  ShowModalWithin(wndMain::Instance());
}

void wndPrint::Event_Open() {
  const int W = Width(), H = Height();
  auto half = [](int diff) { return dialogs::Trunc(diff / 2.0); };
  platform::Graphics& g = CanvasSizer->GetGraphics();
  g.SetTextSize(Preferences::MainFont);

  cbAnswers->SetValue(Preferences::PrintAnswers);
  cbAnswers->SetWidth(dialogs::Trunc(g.StringWidth(cbAnswers->Caption()) + 20.0));
  cbAnswers->SetLeft(half(W - cbAnswers->Width()));
  cbPartial->SetValue(Preferences::PrintPartial);
  cbPartial->SetWidth(dialogs::Trunc(g.StringWidth(cbPartial->Caption()) + 20.0));
  cbPartial->SetLeft(half(W - cbPartial->Width()));
  bnPrint->SetWidth(dialogs::Trunc(g.StringWidth("xxx" + bnPrint->Caption()) + 20.0));
  bnPrint->SetLeft(half(W - bnPrint->Width()));
  bnCancel->SetWidth(bnPrint->Width());
  bnCancel->SetLeft(bnPrint->Left());

  constexpr int kGap = 20;
  const int hA = cbAnswers->Height(), hP = cbPartial->Height();
  const int hB = bnPrint->Height(), hC = bnCancel->Height();
  if (cbPartial->Visible()) {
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

void wndPrint::Event_Close() { closed_ = true; }

void wndPrint::cbAnswers_Action() { Preferences::PrintAnswers = cbAnswers->Value(); }

void wndPrint::cbPartial_Action() { Preferences::PrintPartial = cbPartial->Value(); }

void wndPrint::bnPrint_Action() {
  // One print job per showing, however often Print is clicked.
  if (printing_ || closed_) return;
  printing_ = true;
  bnPrint->SetEnabled(false);
  Preferences::PrintAnswers = cbAnswers->Value();
  Preferences::PrintPartial = cbPartial->Value();
  const bool answers = Preferences::PrintAnswers;
  const bool partial = Preferences::PrintPartial;
  const std::int32_t kind = wndMain::Exists() ? wndMain::Instance().ThisScreen : 0;
  if (kind == ScreenSudoku) {
    CopyToSlot0(Sudoku::SudokuPuzzle, Sudoku::PrintSudokuPuzzle, 8, 8);
    Sudoku::PrintPuzzle(1, 1, answers, partial,
                        dialogs::PrintHeader(SudokuCreate::SudokuInfo.Difficulty, " Sudoku puzzle : "));
  } else if (kind == ScreenKakuro) {
    const auto& info = KakuroCreate::KakuroInfo;
    const auto [r, c] = CopyToSlot0(Kakuro::KakuroPuzzle, Kakuro::PrintKakuroPuzzle, info.LastRow, info.LastCol);
    Kakuro::PrintPuzzle(r, c, 1, 1, answers, partial, dialogs::PrintHeader(info.Difficulty, " Kakuro puzzle : "));
  } else if (kind == ScreenFutoshiki) {
    const auto& info = FutoshikiCreate::FutoshikiInfo;
    const auto [r, c] =
        CopyToSlot0(Futoshiki::FutoshikiPuzzle, Futoshiki::PrintFutoshikiPuzzle, info.LastRow, info.LastCol);
    Futoshiki::PrintPuzzle(r, c, 1, 1, answers, partial,
                           dialogs::PrintHeader(info.Difficulty, " Futoshiki puzzle : "));
  } else if (kind == ScreenHexagon) {
    const auto& info = HexagonCreate::HexagonInfo;
    const auto [r, c] =
        CopyToSlot0(Hexagon::HexagonPuzzle, Hexagon::PrintHexagonPuzzle, info.LastRow, info.LastCol);
    Hexagon::PrintPuzzle(r, c, 1, 1, answers, partial, dialogs::PrintHeader(info.Difficulty, " Hexagon puzzle : "));
  }
  Close();
}

void wndPrint::bnCancel_Action() { Close(); }
