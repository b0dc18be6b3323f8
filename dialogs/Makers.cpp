#include "dialogs/Makers.h"

#include <memory>

#include "dialogs/CreationEngines.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiSizes.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonInstall.h"
#include "play/hexagon/HexagonSizes.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroInstall.h"
#include "play/kakuro/KakuroSizes.h"
#include "play/shared/MakeCurrent.h"
#include "play/sudoku/SudokuBoard.h"
#include "records/Records.h"

namespace dialogs {

namespace {

// Copies rows and columns 0..last of the play grid into a slot, square by
// square, yielding after each square and each row.
template <class Board>
void CopyToSlot(const Board& play, Board& slot, int lastRow, int lastCol) {
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      slot[r][c] = play[r][c];
      platform::Yield();
    }
    platform::Yield();
  }
}

// A sum kind's maker (Kakuro, Hexagon): one attempt is the engine's pattern,
// filling and solving steps, each run while the error code is still 0; an
// accepted board is installed by the play module or copied rows and columns
// 0..lastRow, 0..lastCol into a print slot.
template <class Engine, class Info, class Work, class Board, class Install>
PuzzleMaker SumMaker(const Engine& entries, const Info& info, const GeneratorSettings::TThresholds& tries,
                     Install install, records::Array<Board, 24>& printBuffer, int lastRow, int lastCol) {
  const auto engine = std::make_shared<const Engine>(entries);
  const auto work = std::make_shared<Work>();
  const auto play = std::make_shared<Board>();
  const auto err = std::make_shared<std::int32_t>(0);
  PuzzleMaker m;
  m.tries = tries;
  m.generate = [engine, work, err, info](bool) {
    *err = 0;
    CreationEngines::Step(engine->Pattern, *err, info, *work);
    CreationEngines::Step(engine->Fill, *err, info, *work);
    return *err == 0;
  };
  m.solve = [engine, work, play, err, info] {
    CreationEngines::Step(engine->Solve, *err, info, *work, *play);
    return *err == 0;
  };
  m.install = [play, info, install] { install(info, *play); };
  m.toPrintSlot = [play, &printBuffer, lastRow, lastCol](int slot) {
    CopyToSlot(*play, printBuffer[slot], lastRow, lastCol);
  };
  m.printLastRow = lastRow;
  m.printLastCol = lastCol;
  return m;
}

}  // namespace

PuzzleMaker SudokuMaker(const JobChoice& choice) {
  const std::int32_t diff = choice.difficulty;
  const GeneratorSettings::TSudokuSettings s = GeneratorSettings::ForSudoku(diff);
  GeneratorSettings::ApplySudoku(s);
  const auto engine = std::make_shared<const CreationEngines::TSudokuEngine>(CreationEngines::SudokuEngine());
  const auto work = std::make_shared<SudokuCreate::TCreateGrid>();
  const auto play = std::make_shared<Sudoku::Board>();

  PuzzleMaker m;
  m.tries = s.Tries;
  // Hard relaxes its fewest givens after half the attempts; the
  // print-multiple job never does.
  if (!choice.multiple)
    m.relax = [s, diff](std::int32_t tries) {
      if (diff == records::DiffHard && tries > s.Tries.HalfTries) GeneratorSettings::ApplySudoku(s, true);
    };
  m.generate = [engine, work, diff](bool fromLibrary) {
    return CreationEngines::Call(fromLibrary ? engine->Canned : engine->Create, diff, *work);
  };
  m.solve = [engine, work, play, diff] { return CreationEngines::Call(engine->Solve, diff, *work, *play); };
  m.install = [play, diff] {
    SudokuCreate::TSudokuInfo info{};
    info.Difficulty = static_cast<std::int8_t>(diff);
    play::MakeCurrent(info, SudokuCreate::SudokuInfo, *play, Sudoku::State);
  };
  m.toPrintSlot = [play](int slot) {
    CopyToSlot(*play, Sudoku::State.PrintPuzzle[slot], Sudoku::LastIdx, Sudoku::LastIdx);
  };
  return m;
}

PuzzleMaker FutoshikiMaker(const JobChoice& choice) {
  const std::int32_t diff = choice.difficulty;
  const int n = Futoshiki::Sizes.ChosenBoard(choice.sizeIndex, choice.multiple).lastCol + 1;
  const GeneratorSettings::TFutoshikiSettings s = GeneratorSettings::ForFutoshiki(n, diff);
  GeneratorSettings::ApplyFutoshiki(s);
  const auto engine =
      std::make_shared<const CreationEngines::TFutoshikiEngine>(CreationEngines::FutoshikiEngine());
  const auto work = std::make_shared<FutoshikiCreate::TCreateGrid>();
  const auto play = std::make_shared<Futoshiki::Board>();

  PuzzleMaker m;
  m.tries = s.Tries;
  // Hard relaxes its clue weight: a single puzzle after half the attempts,
  // a print-multiple run once the library could stand in, and from then on
  // for the rest of the run.
  m.relax = [s, diff, multiple = choice.multiple](std::int32_t tries) {
    const std::int32_t after = multiple ? s.Tries.FullTries : s.Tries.HalfTries;
    if (diff == records::DiffHard && tries > after) GeneratorSettings::ApplyFutoshiki(s, true);
  };
  m.generate = [engine, work, n, diff](bool fromLibrary) {
    return CreationEngines::Call(fromLibrary ? engine->Canned : engine->Create, n, diff, *work);
  };
  m.solve = [engine, work, play, n, diff] { return CreationEngines::Call(engine->Solve, n, diff, *work, *play); };
  m.install = [play, n, diff] {
    FutoshikiCreate::TFutoshikiInfo info{};
    info.Difficulty = static_cast<std::int8_t>(diff);
    info.LastRow = static_cast<std::int8_t>(n - 1);
    info.LastCol = static_cast<std::int8_t>(n - 1);
    play::MakeCurrent(info, FutoshikiCreate::FutoshikiInfo, *play, Futoshiki::State);
  };
  m.toPrintSlot = [play, n](int slot) { CopyToSlot(*play, Futoshiki::State.PrintPuzzle[slot], n - 1, n - 1); };
  m.printLastRow = n - 1;
  m.printLastCol = n - 1;
  return m;
}

PuzzleMaker KakuroMaker(const JobChoice& choice) {
  const std::int32_t diff = GeneratorSettings::NormalDifficulty(choice.difficulty);
  const int lastCol = Kakuro::Sizes.ChosenBoard(choice.sizeIndex, choice.multiple).lastCol;
  const GeneratorSettings::TKakuroSettings s = GeneratorSettings::ForKakuro(lastCol, diff);
  GeneratorSettings::ApplyKakuro(s);
  KakuroCreate::TKakuroInfo info{};
  info.Difficulty = static_cast<std::int8_t>(diff);
  info.LastRow = static_cast<std::int8_t>(s.LastRow);
  info.LastCol = static_cast<std::int8_t>(s.LastCol);
  info.Symmetric = s.Symmetric;
  PuzzleMaker m = SumMaker<CreationEngines::TKakuroEngine, KakuroCreate::TKakuroInfo, KakuroCreate::TWorkGrid>(
      CreationEngines::KakuroEngine(), info, s.Tries, Kakuro::InstallCreated, Kakuro::State.PrintPuzzle, s.LastRow,
      s.LastCol);
  // Medium and Hard loosen their run shapes after many failed attempts, and
  // keep them loose for the rest of the job.
  m.relax = [s](std::int32_t tries) {
    if (tries > GeneratorSettings::KakuroRelaxAfter) GeneratorSettings::ApplyKakuro(s, true);
  };
  return m;
}

PuzzleMaker HexagonMaker(const JobChoice& choice) {
  const std::int32_t diff = GeneratorSettings::NormalDifficulty(choice.difficulty);
  const int lastRow = Hexagon::Sizes.ChosenBoard(choice.sizeIndex, choice.multiple).lastRow;
  const GeneratorSettings::THexagonSettings s = GeneratorSettings::ForHexagon(lastRow, diff);
  GeneratorSettings::ApplyHexagon(s);
  // The engine works on a grid with a border: its header is two larger in
  // each size than the board.
  HexagonCreate::THexagonInfo info{};
  info.Difficulty = diff;
  info.LastRow = s.EngineLastRow;
  info.LastCol = s.EngineLastCol;
  return SumMaker<CreationEngines::THexagonEngine, HexagonCreate::THexagonInfo, HexagonCreate::TCreateGrid>(
      CreationEngines::HexagonEngine(), info, s.Tries, Hexagon::InstallCreated, Hexagon::State.PrintPuzzle, s.LastRow,
      s.LastCol);
}

}  // namespace dialogs
