/*
 * Fills one constant registry entry for each of the four puzzle kinds, linking each field to that
 * kind's play, creation, file, print and page routines, and offers lookup by index or by screen
 * code. Shared templates adapt the kinds' boards and size tables to the entry's plain function
 * pointers and text records, so most entries differ only in their template arguments. Sudoku uses
 * lambdas instead, because its board size is the fixed Sudoku::LastIdx rather than a header's
 * LastRow and LastCol. The entries are constexpr, so their dialog texts are built at compile time,
 * and Complete lets callers check that an entry supplies every required field.
 */
#include "shell/Kinds.h"

#include "dialogs/futoshiki/FutoshikiMaker.h"
#include "dialogs/hexagon/HexagonMaker.h"
#include "dialogs/kakuro/KakuroMaker.h"
#include "dialogs/sudoku/SudokuMaker.h"
#include "engines/latin/FutoshikiEngine.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuEngine.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "engines/sums/SumRules.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiFile.h"
#include "play/futoshiki/FutoshikiSettings.h"
#include "play/futoshiki/FutoshikiPrint.h"
#include "records/FutoshikiSizes.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonFile.h"
#include "play/hexagon/HexagonSettings.h"
#include "records/HexagonSizes.h"
#include "play/kakuro/Kakuro.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroFile.h"
#include "play/kakuro/KakuroSettings.h"
#include "records/KakuroSizes.h"
#include "play/shared/PrintCommon.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuFile.h"
#include "play/sudoku/SudokuSettings.h"
#include "play/sudoku/SudokuPrint.h"
#include "records/SudokuSizes.h"
#include "shell/pages/wndMainFutoshiki.h"
#include "shell/pages/wndMainHexagon.h"
#include "shell/pages/wndMainKakuro.h"
#include "shell/pages/wndMainSudoku.h"
#include "shell/wndMain.h"

namespace shell {

namespace {

// Whether the user has entered a digit into a square that is not a given.
template <class Board>
bool Filled(const Board& board, int lastRow, int lastCol) {
  // Stops at the first square that is not a given and holds 1 or more; lastRow and lastCol are
  // inclusive and are not checked against the board, so they must lie inside it.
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
  // Both bounds are also capped by the board: rows by Board::Last() and each row's columns by its
  // Count(). A header larger than the board, or a short row, therefore reads nothing beyond it,
  // and only squares of the white colour count.
  for (int r = 0; r <= lastRow && r <= Board::Last(); ++r)
    for (int c = 0; c <= lastCol && c < board[r].Count(); ++c) {
      const auto& sq = board[r][c];
      if (sq.Colour == white && sq.Value >= 1) return true;
    }
  return false;
}

// Printing the current puzzle of a kind whose boards have sizes: the board
// copied to the print buffer and printed one to a page.
template <auto& State, auto& Info, auto Print>
PrintCommon::PrintOutcome PrintCurrent(bool answers, bool partial, const std::string& header) {
  // The row and column that CopyToFirstSlot returns become the print's lastRow and lastCol, with a
  // count of 1 and one puzzle per page.
  const auto [r, c] = PrintCommon::CopyToFirstSlot(State.Puzzle, State.PrintPuzzle, Info.LastRow, Info.LastCol);
  return Print(r, c, 1, 1, answers, partial, header);
}

// Printing the print buffer of such a kind after a print-multiple run,
// without the user's entries.
template <auto Print>
PrintCommon::PrintOutcome PrintBuffer(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count,
                                      std::int32_t perPage, bool answers, const std::string& header) {
  // The signature matches Kind::printBuffer, so a pointer to this instantiation fills the field
  // directly; partial is fixed at false.
  return Print(lastRow, lastCol, count, perPage, answers, false, header);
}

// The create dialog's texts of a kind: the captions of its size table, the
// unused buttons blank.
template <class Table>
constexpr CreateTexts CreateTextsOf(const Table& sizes, const char* create) {
  // Fails to compile if a size table has more create entries than the dialog's four buttons.
  static_assert(Table::kCreateCount <= 4, "the create dialog has four size buttons");
  // All four captions start empty and the second member is the count less one, e.g. 2 for three
  // sizes; buttons beyond the table keep their empty caption.
  CreateTexts t{{"", "", "", ""}, Table::kCreateCount - 1, create};
  for (int i = 0; i < Table::kCreateCount; ++i) t.sizes[i] = sizes.create[static_cast<std::size_t>(i)].caption;
  return t;
}

// The print-multiple dialog's texts of a kind, from its size table.
template <class Table>
constexpr PrintMultTexts PrintMultTextsOf(const Table& sizes, const char* create) {
  static_assert(Table::kPrintCount <= 2, "the print-multiple dialog has two size buttons");
  // if constexpr keeps print[1] from being compiled for a one-entry table, whose second caption is
  // then nullptr; Complete checks only the first.
  if constexpr (Table::kPrintCount == 1)
    return {sizes.print[0].caption, nullptr, create};
  else
    return {sizes.print[0].caption, sizes.print[1].caption, create};
}

// The size buttons that show the current puzzle's board, in the create and
// in the print-multiple dialog, found by its last column.
template <auto& Sizes, auto& Info>
std::int32_t CreateSizeOf() {
  // Each instantiation serves one kind, so a plain function pointer can fill its entry. LastCol is
  // read at each call, not when the entry is built, so the answer follows the current puzzle.
  return Sizes.CreateButtonOfCol(Info.LastCol);
}
template <auto& Sizes, auto& Info>
std::int32_t PrintMultSizeOf() {
  return Sizes.PrintButtonOfCol(Info.LastCol);
}

// Run in array order under the given names; each step's function takes and returns nothing.
constexpr StartupStep kSudokuStartup[] = {
    {"SudokuCreate.CreateSudokuMap", SudokuCreate::CreateSudokuMap},
    {"SudokuCreate.InitCanned", SudokuCreate::InitCanned},
};

// Designated initialisers must follow Kind's declaration order, and any field left out is
// zero-initialised to null, which Complete then reports. Captureless lambdas convert to the plain
// function pointers the fields hold. The brace conversion std::int32_t{...} rejects a narrowing
// Difficulty at compile time.
constexpr Kind kSudoku{
    .index = KindSudoku,
    .screen = ScreenSudoku,
    .name = "Sudoku",
    .title = "  SUDOKU",
    .fileWords = {"Sudoku", "Suduko", "Sudoku", "Sudokus"},
    .startup = kSudokuStartup,
    .playState = &Sudoku::State,
    .elapsed = &SudokuCreate::SudokuInfo.Elapsed,
    .state = &SudokuCreate::SudokuInfo.State,
    .ops = &Sudoku::Ops,
    .difficulty = [] { return std::int32_t{SudokuCreate::SudokuInfo.Difficulty}; },
    .WriteToFile = Sudoku::WriteToFile,
    .ReadFromFile = Sudoku::ReadFromFile,
    .settings = &Sudoku::Settings,
    .page = &kSudokuPage,
    .possPaint = nullptr,
    .highestDigit = [] { return std::int32_t{9}; },
    .picture = SudokuPicture,
    .hints = SudokuHints,
    .createTexts = CreateTextsOf(Sudoku::Sizes, "Create new Sudoku"),
    .printMultTexts = PrintMultTextsOf(Sudoku::Sizes, "Create/print Sudoku puzzles"),
    .createSize = [] { return std::int32_t{Sudoku::Sizes.CreateButtonOfCol(Sudoku::LastIdx)}; },
    .printMultSize = [] { return std::int32_t{Sudoku::Sizes.PrintButtonOfCol(Sudoku::LastIdx)}; },
    .maker = dialogs::SudokuMaker,
    .boardFilled = [] { return Filled(Sudoku::State.Puzzle, Sudoku::LastIdx, Sudoku::LastIdx); },
    .checkForPrint = Sudoku::CheckForPrint,
    .printCurrent =
        [](bool answers, bool partial, const std::string& header) {
          // Sudoku's board is always LastIdx square, so the extent CopyToFirstSlot returns is
          // dropped and its print routine takes no row or column.
          PrintCommon::CopyToFirstSlot(Sudoku::State.Puzzle, Sudoku::State.PrintPuzzle, Sudoku::LastIdx,
                                       Sudoku::LastIdx);
          return Sudoku::PrintPuzzle(1, 1, answers, partial, header);
        },
    .printKindText = " Sudoku puzzle : ",
    .printBuffer = [](std::int32_t, std::int32_t, std::int32_t count, std::int32_t perPage, bool answers,
                      const std::string& header) { return Sudoku::PrintPuzzle(count, perPage, answers, false, header); },
    .printMultKindText = " Sudoku puzzles : ",
    .selectBeforeHints = false,  // the instructions leave the selection alone
};

constexpr StartupStep kKakuroStartup[] = {
    {"KakuroCreate.InitKakuroData", KakuroCreate::InitKakuroData},
    {"KakuroCreate.InitTotalsEasy", KakuroCreate::InitTotalsEasy},
    {"Kakuro.InitPossStrs", Kakuro::InitPossStrs},
};

// boardFilled counts only white squares, so squares of any other colour never count as filled, and
// its bounds come from the header's LastRow and LastCol.
constexpr Kind kKakuro{
    .index = KindKakuro,
    .screen = ScreenKakuro,
    .name = "Kakuro",
    .title = "  KAKURO",
    .fileWords = {"Kakuro", "Kakuro", "Kakuro", "Kakuros"},
    .startup = kKakuroStartup,
    .playState = &Kakuro::State,
    .elapsed = &KakuroCreate::KakuroInfo.Elapsed,
    .state = &KakuroCreate::KakuroInfo.State,
    .ops = &Kakuro::Ops,
    .difficulty = [] { return std::int32_t{KakuroCreate::KakuroInfo.Difficulty}; },
    .WriteToFile = Kakuro::File::WriteToFile,
    .ReadFromFile = Kakuro::File::ReadFromFile,
    .settings = &Kakuro::Settings,
    .page = &kKakuroPage,
    .possPaint =
        [](platform::Graphics& g) {
          // Paints nothing without a main window, since the list's width, height and font are read
          // from it.
          if (!wndMain::Exists()) return;
          const wndMain& w = wndMain::Instance();
          Kakuro::CanvasPossPaint(g, w.CanvasPoss->Width(), w.CanvasPoss->Height(), w.PossFont);
        },
    .highestDigit = [] { return std::int32_t{9}; },
    .picture = KakuroPicture,
    .hints = KakuroHints,
    .createTexts = CreateTextsOf(Kakuro::Sizes, "Create new Kakuro"),
    .printMultTexts = PrintMultTextsOf(Kakuro::Sizes, "Create/print Kakuro puzzles"),
    .createSize = CreateSizeOf<Kakuro::Sizes, KakuroCreate::KakuroInfo>,
    .printMultSize = PrintMultSizeOf<Kakuro::Sizes, KakuroCreate::KakuroInfo>,
    .maker = dialogs::KakuroMaker,
    .boardFilled =
        [] {
          // WhiteFilled caps these header bounds to the board's shape.
          const auto& info = KakuroCreate::KakuroInfo;
          return WhiteFilled(Kakuro::State.Puzzle, info.LastRow, info.LastCol, Kakuro::ColourWhite);
        },
    .checkForPrint = Kakuro::CheckForPrint,
    .printCurrent = PrintCurrent<Kakuro::State, KakuroCreate::KakuroInfo, Kakuro::PrintPuzzle>,
    .printKindText = " Kakuro puzzle : ",
    .printBuffer = PrintBuffer<Kakuro::PrintPuzzle>,
    .printMultKindText = " Kakuro puzzles : ",
    .selectBeforeHints = true,
};

constexpr StartupStep kFutoshikiStartup[] = {
    {"FutoshikiCreate.InitCannedEasy", FutoshikiCreate::InitCannedEasy},
    {"FutoshikiCreate.InitCannedHard", FutoshikiCreate::InitCannedHard},
};

// Its board size follows the current header, so boardFilled reads the header's bounds and
// highestDigit is LastCol + 1, e.g. 5 when LastCol is 4.
constexpr Kind kFutoshiki{
    .index = KindFutoshiki,
    .screen = ScreenFutoshiki,
    .name = "Futoshiki",
    .title = "  FUTOSHIKI",
    .fileWords = {"Futoshiki", "Futoshiki", "Futoshiki", "Futoshikis"},
    .startup = kFutoshikiStartup,
    .playState = &Futoshiki::State,
    .elapsed = &FutoshikiCreate::FutoshikiInfo.Elapsed,
    .state = &FutoshikiCreate::FutoshikiInfo.State,
    .ops = &Futoshiki::Ops,
    .difficulty = [] { return std::int32_t{FutoshikiCreate::FutoshikiInfo.Difficulty}; },
    .WriteToFile = Futoshiki::WriteToFile,
    .ReadFromFile = Futoshiki::ReadFromFile,
    .settings = &Futoshiki::Settings,
    .page = &kFutoshikiPage,
    .possPaint = nullptr,
    // Digits above the board size cannot be on the board.
    .highestDigit = [] { return std::int32_t{FutoshikiCreate::FutoshikiInfo.LastCol + 1}; },
    .picture = FutoshikiPicture,
    .hints = FutoshikiHints,
    .createTexts = CreateTextsOf(Futoshiki::Sizes, "Create new Futoshiki"),
    .printMultTexts = PrintMultTextsOf(Futoshiki::Sizes, "Create/print Futoshiki puzzles"),
    .createSize = CreateSizeOf<Futoshiki::Sizes, FutoshikiCreate::FutoshikiInfo>,
    .printMultSize = PrintMultSizeOf<Futoshiki::Sizes, FutoshikiCreate::FutoshikiInfo>,
    .maker = dialogs::FutoshikiMaker,
    .boardFilled =
        [] {
          // Uses Filled, which skips givens by Fixed rather than by colour and does not cap the
          // bounds.
          const auto& info = FutoshikiCreate::FutoshikiInfo;
          return Filled(Futoshiki::State.Puzzle, info.LastRow, info.LastCol);
        },
    .checkForPrint = Futoshiki::CheckForPrint,
    .printCurrent = PrintCurrent<Futoshiki::State, FutoshikiCreate::FutoshikiInfo, Futoshiki::PrintPuzzle>,
    .printKindText = " Futoshiki puzzle : ",
    .printBuffer = PrintBuffer<Futoshiki::PrintPuzzle>,
    .printMultKindText = " Futoshiki Dodoraz : ",
    .selectBeforeHints = false,  // the instructions leave the selection alone
};

// The empty span gives Hexagon no start-up steps; Complete does not look at startup, so the entry
// still passes.
constexpr Kind kHexagon{
    .index = KindHexagon,
    .screen = ScreenHexagon,
    .name = "Hexagon",
    .title = "  HEXAGONS",
    .fileWords = {"Hexagon", "Hexagon", "Hexagon", "Hexagons"},
    .startup = {},  // its engine needs no tables of its own
    .playState = &Hexagon::State,
    .elapsed = &HexagonCreate::HexagonInfo.Elapsed,
    .state = &HexagonCreate::HexagonInfo.State,
    .ops = &Hexagon::Ops,
    .difficulty = [] { return std::int32_t{HexagonCreate::HexagonInfo.Difficulty}; },
    .WriteToFile = Hexagon::File::WriteToFile,
    .ReadFromFile = Hexagon::File::ReadFromFile,
    .settings = &Hexagon::Settings,
    .page = &kHexagonPage,
    .possPaint =
        [](platform::Graphics& g) {
          // As for Kakuro, nothing is painted without a main window.
          if (!wndMain::Exists()) return;
          const wndMain& w = wndMain::Instance();
          Hexagon::CanvasPossPaint(g, w.CanvasPoss->Width(), w.CanvasPoss->Height(), w.PossFont);
        },
    .highestDigit = [] { return std::int32_t{9}; },
    .picture = HexagonPicture,
    .hints = HexagonHints,
    .createTexts = CreateTextsOf(Hexagon::Sizes, "Create new Hexagon"),
    .printMultTexts = PrintMultTextsOf(Hexagon::Sizes, "Create/print Hexagon puzzles"),
    .createSize = CreateSizeOf<Hexagon::Sizes, HexagonCreate::HexagonInfo>,
    .printMultSize = PrintMultSizeOf<Hexagon::Sizes, HexagonCreate::HexagonInfo>,
    .maker = dialogs::HexagonMaker,
    .boardFilled =
        [] {
          // Like Kakuro, only white squares within the capped bounds count.
          const auto& info = HexagonCreate::HexagonInfo;
          return WhiteFilled(Hexagon::State.Puzzle, info.LastRow, info.LastCol, Hexagon::ColourWhite);
        },
    .checkForPrint = Hexagon::CheckForPrint,
    .printCurrent = PrintCurrent<Hexagon::State, HexagonCreate::HexagonInfo, Hexagon::PrintPuzzle>,
    .printKindText = " Hexagon puzzle : ",
    .printBuffer = PrintBuffer<Hexagon::PrintPuzzle>,
    .printMultKindText = " Hexagon puzzles : ",
    .selectBeforeHints = true,
};

// KindAt returns kAll[index], so an entry's position here is the index it is found by, and
// AllKinds hands out this order.
const Kind* const kAll[kKindCount] = {&kSudoku, &kKakuro, &kFutoshiki, &kHexagon};

}  // namespace

// Negative and too-large indexes both give nullptr, so callers must check the result.
const Kind* KindAt(std::int32_t index) { return index >= 0 && index < kKindCount ? kAll[index] : nullptr; }

// The screen codes must run in the same order as the kinds: ScreenSudoku + 2 gives index 2,
// kFutoshiki, and any code outside the four gives nullptr.
const Kind* KindOfScreen(std::int32_t screen) { return KindAt(screen - ScreenSudoku); }

// The array has kKindCount entries and no terminating null, so callers bound their loops by
// kKindCount.
const Kind* const* AllKinds() { return kAll; }

bool Complete(const Kind& k) {
  // The && chain stops at the first null, so k.page is dereferenced for paint and update only once
  // it is known non-null. Left unchecked are index, screen, startup, possPaint, selectBeforeHints,
  // the create size captions and the second print-multiple caption.
  return k.name && k.title && k.fileWords[0] && k.fileWords[1] && k.fileWords[2] && k.fileWords[3] && k.playState &&
         k.elapsed && k.state && k.ops && k.difficulty && k.WriteToFile && k.ReadFromFile && k.settings && k.page &&
         k.page->paint && k.page->update && k.highestDigit && k.picture && k.hints && k.createTexts.create &&
         k.printMultTexts.size0 && k.printMultTexts.create && k.createSize && k.printMultSize && k.maker &&
         k.boardFilled && k.checkForPrint && k.printCurrent && k.printKindText && k.printBuffer && k.printMultKindText;
}

}  // namespace shell
