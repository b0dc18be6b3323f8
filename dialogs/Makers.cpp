/*
 * Builds one PuzzleMaker per puzzle kind from the user's JobChoice. Each maker makes a fresh board
 * held by shared_ptr. That board is handed to the engine's plan and captured by the install and
 * toPrintSlot lambdas, so all three work on the same board. MakerOf fills in the plan and the
 * print copy. SumMaker adds the install and the print size for the sum kinds, while the Sudoku and
 * Futoshiki makers fill a header and hand it to play::MakeCurrent. The lambdas live on in the
 * returned maker, so everything they use is captured by value except the print buffer.
 */
#include "dialogs/Makers.h"

#include <memory>

#include "dialogs/CreationEngines.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonInstall.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroInstall.h"
#include "play/shared/MakeCurrent.h"
#include "play/sudoku/SudokuBoard.h"
#include "records/FutoshikiSizes.h"
#include "records/HexagonSizes.h"
#include "records/KakuroSizes.h"
#include "records/Records.h"

namespace dialogs {

namespace {

// A maker over the engine's plan: an accepted board is copied rows and
// columns 0..lastRow, 0..lastCol into a print slot.
template <class Board>
PuzzleMaker MakerOf(engines::AttemptPlan plan, const std::shared_ptr<Board>& play,
                    records::Array<Board, 24>& printBuffer, int lastRow, int lastCol) {
  PuzzleMaker m;
  // Moves the plan into the maker's AttemptPlan base; the PuzzleMaker fields stay at their
  // defaults until they are set below or by the caller.
  static_cast<engines::AttemptPlan&>(m) = std::move(plan);
  // The buffer is captured by reference, so it must outlive the maker; it holds 24 boards, so a
  // slot must lie in 0..23.
  m.toPrintSlot = [play, &printBuffer, lastRow, lastCol](int slot) {
    engines::CopyBoard(*play, printBuffer[slot], lastRow, lastCol);
  };
  return m;
}

// A sum kind's maker (Kakuro, Hexagon): the engine's plan for the settings,
// an accepted board installed with the engine's header or copied into a
// print slot at the board's size.
template <class Settings, class Engine, class Info, class Board, class Install>
PuzzleMaker SumMaker(const Settings& s, std::int32_t diff, const Engine& engine, const Info& info,
                     records::Array<Board, 24>& printBuffer, Install install) {
  const auto play = std::make_shared<Board>();
  PuzzleMaker m = MakerOf(Plan(s, diff, engine, play), play, printBuffer, s.LastRow, s.LastCol);
  m.install = [play, info, install] { install(info, *play); };
  // The board size is stored so the print-multiple job can set the window's print rows and columns
  // to it; the Sudoku maker leaves these at -1.
  m.printLastRow = s.LastRow;
  m.printLastCol = s.LastCol;
  return m;
}

}  // namespace

PuzzleMaker SudokuMaker(const JobChoice& choice) {
  const std::int32_t diff = choice.difficulty;
  const auto play = std::make_shared<Sudoku::Board>();
  PuzzleMaker m = MakerOf(SudokuCreate::Plan(diff, choice.multiple, CreationEngines::SudokuEngine(), play), play,
                          Sudoku::State.PrintPuzzle, Sudoku::LastIdx, Sudoku::LastIdx);
  m.install = [play, diff] {
    SudokuCreate::TSudokuInfo info{};
    // The header carries only the difficulty; its other fields stay value-initialized by the
    // braces.
    info.Difficulty = static_cast<std::int8_t>(diff);
    play::MakeCurrent(info, SudokuCreate::SudokuInfo, *play, Sudoku::State);
  };
  return m;
}

PuzzleMaker FutoshikiMaker(const JobChoice& choice) {
  const std::int32_t diff = choice.difficulty;
  // n is the side of the square board: a chosen board whose last column is 4 gives n = 5, cells
  // 0..4 copied to print, and LastRow = LastCol = 4 in the header.
  const int n = Futoshiki::Sizes.ChosenBoard(choice.sizeIndex, choice.multiple).lastCol + 1;
  const auto play = std::make_shared<Futoshiki::Board>();
  PuzzleMaker m =
      MakerOf(FutoshikiCreate::Plan(n, diff, choice.multiple, CreationEngines::FutoshikiEngine(), play), play,
              Futoshiki::State.PrintPuzzle, n - 1, n - 1);
  m.install = [play, n, diff] {
    FutoshikiCreate::TFutoshikiInfo info{};
    info.Difficulty = static_cast<std::int8_t>(diff);
    info.LastRow = static_cast<std::int8_t>(n - 1);
    info.LastCol = static_cast<std::int8_t>(n - 1);
    play::MakeCurrent(info, FutoshikiCreate::FutoshikiInfo, *play, Futoshiki::State);
  };
  m.printLastRow = n - 1;
  m.printLastCol = n - 1;
  return m;
}

PuzzleMaker KakuroMaker(const JobChoice& choice) {
  // Kakuro and Hexagon pass the difficulty through NormalDifficulty before it reaches the
  // settings, the plan and the job header; Sudoku and Futoshiki use the raw choice.
  const std::int32_t diff = GeneratorSettings::NormalDifficulty(choice.difficulty);
  const int lastCol = Kakuro::Sizes.ChosenBoard(choice.sizeIndex, choice.multiple).lastCol;
  const GeneratorSettings::TKakuroSettings s = GeneratorSettings::ForKakuro(lastCol, diff);
  return SumMaker(s, diff, CreationEngines::KakuroEngine(), KakuroCreate::JobInfo(s, diff), Kakuro::State.PrintPuzzle,
                  Kakuro::InstallCreated);
}

PuzzleMaker HexagonMaker(const JobChoice& choice) {
  const std::int32_t diff = GeneratorSettings::NormalDifficulty(choice.difficulty);
  const int lastRow = Hexagon::Sizes.ChosenBoard(choice.sizeIndex, choice.multiple).lastRow;
  const GeneratorSettings::THexagonSettings s = GeneratorSettings::ForHexagon(lastRow, diff);
  return SumMaker(s, diff, CreationEngines::HexagonEngine(), HexagonCreate::JobInfo(s, diff),
                  Hexagon::State.PrintPuzzle, Hexagon::InstallCreated);
}

}  // namespace dialogs
