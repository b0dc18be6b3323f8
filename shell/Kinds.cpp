#include "shell/Kinds.h"

#include "dialogs/Makers.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/Kakuro.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/shared/PrintCommon.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/Pictures.h"
#include "shell/pages/Hints.h"
#include "shell/wndMain.h"

namespace shell {

namespace {

// Whether the user has entered a digit into a square that is not a given.
template <class Board>
bool Filled(const Board& board, int lastRow, int lastCol) {
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastCol; ++c) {
      const auto& sq = board[r][c];
      if (!sq.Fixed && sq.Value >= 1) return true;
    }
  return false;
}

// The same for a board of white squares to fill among others, its header
// held to the board's shape.
template <class Board>
bool WhiteFilled(const Board& board, int lastRow, int lastCol, int white) {
  for (int r = 0; r <= lastRow && r <= Board::Last(); ++r)
    for (int c = 0; c <= lastCol && c < board[r].Count(); ++c) {
      const auto& sq = board[r][c];
      if (sq.Colour == white && sq.Value >= 1) return true;
    }
  return false;
}

// Printing the current puzzle of a kind whose boards have sizes: the board
// copied to the print buffer and printed one to a page.
template <auto& Board, auto& Buffer, auto& Info, auto Print>
void PrintCurrent(bool answers, bool partial, const std::string& header) {
  const auto [r, c] = PrintCommon::CopyToFirstSlot(Board, Buffer, Info.LastRow, Info.LastCol);
  Print(r, c, 1, 1, answers, partial, header);
}

// Printing the print buffer of such a kind after a print-multiple run,
// without the user's entries.
template <auto Print>
void PrintBuffer(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count, std::int32_t perPage, bool answers,
                 const std::string& header) {
  Print(lastRow, lastCol, count, perPage, answers, false, header);
}

const Kind kSudoku{
    KindSudoku, ScreenSudoku, "Sudoku", "  SUDOKU",
    &Sudoku::SudPaused, &Sudoku::KeyboardMode, &Sudoku::SelectedRow, &SudokuCreate::SudokuInfo.Elapsed,
    &SudokuCreate::SudokuInfo.State, Sudoku::Finished,
    [] { return std::int32_t{SudokuCreate::SudokuInfo.Difficulty}; },
    Sudoku::bnModeAction, Sudoku::bnPuzzAction, Sudoku::IncSave, Sudoku::InitClick, Sudoku::InitSave,
    Sudoku::ReClick, Sudoku::SetButtons, Sudoku::WriteToFile, Sudoku::ReadFromFile,
    &wndMain::UpdateSudoku, &wndMain::SudCanvas, &wndMain::SudEdKey, &wndMain::SudbnResume, nullptr,
    [] { return std::int32_t{9}; },
    Pictures::imgSud, SudokuHints,
    true,
    {{"", "", "", ""}, -1, "Create new Sudoku"},
    {" 9 x 9 (6 per page)", nullptr, "Create/print Sudoku puzzles"},
    [] { return std::int32_t{-1}; },
    [] { return std::int32_t{0}; },
    dialogs::SudokuMaker,
    [] { return Filled(Sudoku::SudokuPuzzle, Sudoku::LastIdx, Sudoku::LastIdx); },
    Sudoku::CheckForPrint,
    [](bool answers, bool partial, const std::string& header) {
      PrintCommon::CopyToFirstSlot(Sudoku::SudokuPuzzle, Sudoku::PrintSudokuPuzzle, Sudoku::LastIdx, Sudoku::LastIdx);
      Sudoku::PrintPuzzle(1, 1, answers, partial, header);
    },
    " Sudoku puzzle : ",
    [](std::int32_t, std::int32_t, std::int32_t count, std::int32_t perPage, bool answers,
       const std::string& header) { Sudoku::PrintPuzzle(count, perPage, answers, false, header); },
    " Sudoku puzzles : ",
    false,  // the instructions leave the selection alone
};

const Kind kKakuro{
    KindKakuro, ScreenKakuro, "Kakuro", "  KAKURO",
    &Kakuro::KakPaused, &Kakuro::KeyboardMode, &Kakuro::SelectedRow, &KakuroCreate::KakuroInfo.Elapsed,
    &KakuroCreate::KakuroInfo.State, Kakuro::Finished,
    [] { return std::int32_t{KakuroCreate::KakuroInfo.Difficulty}; },
    Kakuro::bnModeAction, Kakuro::bnPuzzAction, Kakuro::IncSave, Kakuro::InitClick, Kakuro::InitSave,
    Kakuro::ReClick, Kakuro::SetButtons, Kakuro::WriteToFile, Kakuro::ReadFromFile,
    &wndMain::UpdateKakuro, &wndMain::KakCanvas, &wndMain::KakEdKey, &wndMain::KakbnResume,
    [](platform::Graphics& g) {
      if (!wndMain::Exists()) return;
      const wndMain& w = wndMain::Instance();
      Kakuro::CanvasPossPaint(g, w.CanvasPoss->Width(), w.CanvasPoss->Height(), w.PossFont);
    },
    [] { return std::int32_t{9}; },
    Pictures::imgKak, KakuroHints,
    true,
    {{"   8 x   8", " 10 x 10", " 10 x 12", " 12 x 14"}, 3, "Create new Kakuro"},
    {"  8 x   8 (6 per page)", "12 x 14 (2 per page)", "Create/print Kakuro puzzles"},
    [] {
      const int lastCol = KakuroCreate::KakuroInfo.LastCol;
      return std::int32_t{lastCol == 7 ? 0 : lastCol == 9 ? 1 : lastCol == 11 ? 2 : 3};
    },
    [] {
      const int lastCol = KakuroCreate::KakuroInfo.LastCol;
      return std::int32_t{lastCol == 7 || lastCol == 9 ? 0 : 1};
    },
    dialogs::KakuroMaker,
    [] {
      const auto& info = KakuroCreate::KakuroInfo;
      return WhiteFilled(Kakuro::KakuroPuzzle, info.LastRow, info.LastCol, Kakuro::ColourWhite);
    },
    Kakuro::CheckForPrint,
    PrintCurrent<Kakuro::KakuroPuzzle, Kakuro::PrintKakuroPuzzle, KakuroCreate::KakuroInfo, Kakuro::PrintPuzzle>,
    " Kakuro puzzle : ",
    PrintBuffer<Kakuro::PrintPuzzle>,
    " Kakuro puzzles : ",
    true,
};

const Kind kFutoshiki{
    KindFutoshiki, ScreenFutoshiki, "Futoshiki", "  FUTOSHIKI",
    &Futoshiki::FutPaused, &Futoshiki::KeyboardMode, &Futoshiki::SelectedRow,
    &FutoshikiCreate::FutoshikiInfo.Elapsed, &FutoshikiCreate::FutoshikiInfo.State, Futoshiki::Finished,
    [] { return std::int32_t{FutoshikiCreate::FutoshikiInfo.Difficulty}; },
    Futoshiki::bnModeAction, Futoshiki::bnPuzzAction, Futoshiki::IncSave, Futoshiki::InitClick, Futoshiki::InitSave,
    Futoshiki::ReClick, Futoshiki::SetButtons, Futoshiki::WriteToFile, Futoshiki::ReadFromFile,
    &wndMain::UpdateFutoshiki, &wndMain::FutCanvas, &wndMain::FutEdKey, &wndMain::FutbnResume, nullptr,
    // Digits above the board size cannot be on the board.
    [] { return std::int32_t{FutoshikiCreate::FutoshikiInfo.LastCol + 1}; },
    Pictures::imgFut, FutoshikiHints,
    true,
    {{" 5 x 5", " 7 x 7", " 9 x 9", ""}, 2, "Create new Futoshiki"},
    {"5 x 5 (6 per page)", "9 x 9 (2 per page)", "Create/print Futoshiki puzzles"},
    [] {
      const int lastCol = FutoshikiCreate::FutoshikiInfo.LastCol;
      return std::int32_t{lastCol == 4 ? 0 : lastCol == 6 ? 1 : 2};
    },
    [] { return std::int32_t{FutoshikiCreate::FutoshikiInfo.LastCol == 4 ? 0 : 1}; },
    dialogs::FutoshikiMaker,
    [] {
      const auto& info = FutoshikiCreate::FutoshikiInfo;
      return Filled(Futoshiki::FutoshikiPuzzle, info.LastRow, info.LastCol);
    },
    Futoshiki::CheckForPrint,
    PrintCurrent<Futoshiki::FutoshikiPuzzle, Futoshiki::PrintFutoshikiPuzzle, FutoshikiCreate::FutoshikiInfo,
                 Futoshiki::PrintPuzzle>,
    " Futoshiki puzzle : ",
    PrintBuffer<Futoshiki::PrintPuzzle>,
    " Futoshiki Dodoraz : ",
    false,  // the instructions leave the selection alone
};

const Kind kHexagon{
    KindHexagon, ScreenHexagon, "Hexagon", "  HEXAGONS",
    &Hexagon::HexPaused, &Hexagon::KeyboardMode, &Hexagon::SelectedRow, &HexagonCreate::HexagonInfo.Elapsed,
    &HexagonCreate::HexagonInfo.State, Hexagon::Finished,
    [] { return std::int32_t{HexagonCreate::HexagonInfo.Difficulty}; },
    Hexagon::bnModeAction, Hexagon::bnPuzzAction, Hexagon::IncSave, Hexagon::InitClick, Hexagon::InitSave,
    Hexagon::ReClick, Hexagon::SetButtons, Hexagon::WriteToFile, Hexagon::ReadFromFile,
    &wndMain::UpdateHexagon, &wndMain::HexCanvas, &wndMain::HexEdKey, &wndMain::HexbnResume,
    [](platform::Graphics& g) {
      if (!wndMain::Exists()) return;
      const wndMain& w = wndMain::Instance();
      Hexagon::CanvasPossPaint(g, w.CanvasPoss->Width(), w.CanvasPoss->Height(), w.PossFont);
    },
    [] { return std::int32_t{9}; },
    Pictures::imgHex, HexagonHints,
    true,
    {{"   9 x   9", " 11 x 13", "", ""}, 1, "Create new Hexagon"},
    {"  9 x   9 (6 per page)", "11 x 13 (2 per page)", "Create/print Hexagon puzzles"},
    [] { return std::int32_t{HexagonCreate::HexagonInfo.LastCol == 9 ? 0 : 1}; },
    [] { return std::int32_t{HexagonCreate::HexagonInfo.LastCol == 9 ? 0 : 1}; },
    dialogs::HexagonMaker,
    [] {
      const auto& info = HexagonCreate::HexagonInfo;
      return WhiteFilled(Hexagon::HexagonPuzzle, info.LastRow, info.LastCol, Hexagon::ColourWhite);
    },
    Hexagon::CheckForPrint,
    PrintCurrent<Hexagon::HexagonPuzzle, Hexagon::PrintHexagonPuzzle, HexagonCreate::HexagonInfo,
                 Hexagon::PrintPuzzle>,
    " Hexagon puzzle : ",
    PrintBuffer<Hexagon::PrintPuzzle>,
    " Hexagon puzzles : ",
    true,
};

const Kind* const kAll[kKindCount] = {&kSudoku, &kKakuro, &kFutoshiki, &kHexagon};

}  // namespace

const Kind* KindAt(std::int32_t index) { return index >= 0 && index < kKindCount ? kAll[index] : nullptr; }

const Kind* KindOfScreen(std::int32_t screen) { return KindAt(screen - ScreenSudoku); }

const Kind* const* AllKinds() { return kAll; }

}  // namespace shell
