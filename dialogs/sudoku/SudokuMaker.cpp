#include "dialogs/sudoku/SudokuMaker.h"

#include <memory>
#include <utility>

#include "dialogs/CreationEngines.h"
#include "dialogs/MakerParts.h"
#include "engines/latin/SudokuInfo.h"
#include "play/shared/MakeCurrent.h"
#include "play/sudoku/SudokuBoard.h"

namespace dialogs {

PuzzleMaker SudokuMaker(const JobChoice& choice) {
  const std::int32_t diff = choice.difficulty;
  const auto play = std::make_shared<Sudoku::Board>();
  PuzzleMaker m = MakerOf(SudokuCreate::Plan(diff, choice.multiple, CreationEngines::Slot<SudokuCreate::RealEngine>(), play), play,
                          Sudoku::State.PrintPuzzle, Sudoku::LastIdx, Sudoku::LastIdx);
  m.install = [play, diff] {
    SudokuCreate::TSudokuInfo info{};
    info.Difficulty = static_cast<std::int8_t>(diff);
    play::MakeCurrent(info, SudokuCreate::SudokuInfo, *play, Sudoku::State);
  };
  return m;
}

void seams::SetSudokuEngine(SudokuCreate::TEngine engine) {
  CreationEngines::seams::Set<SudokuCreate::RealEngine>(std::move(engine));
}

}  // namespace dialogs
