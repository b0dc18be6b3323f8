/*
 * Builds the Sudoku maker on a board of fixed size: rows and columns 0..Sudoku::LastIdx go to the
 * print buffer, and printLastRow stays -1, so the window's print size is left alone.
 */
#include "dialogs/sudoku/SudokuMaker.h"

#include <memory>

#include "dialogs/CreationEngines.h"
#include "dialogs/MakerParts.h"
#include "engines/latin/SudokuEngine.h"
#include "engines/latin/SudokuInfo.h"
#include "play/shared/MakeCurrent.h"
#include "play/sudoku/SudokuBoard.h"

namespace dialogs {

PuzzleMaker SudokuMaker(const JobChoice& choice) {
  const auto& engine = CreationEngines::Slot<SudokuCreate::RealEngine>();
  const std::int32_t diff = choice.difficulty;
  const auto play = std::make_shared<Sudoku::Board>();
  PuzzleMaker m = MakerOf(SudokuCreate::Plan(diff, choice.multiple, engine, play), play,
                          Sudoku::State.PrintPuzzle, Sudoku::LastIdx, Sudoku::LastIdx);
  m.install = [play, diff] {
    SudokuCreate::TSudokuInfo info{};
    // The raw difficulty is narrowed to int8 for the header.
    info.Difficulty = static_cast<std::int8_t>(diff);
    play::MakeCurrent(info, SudokuCreate::SudokuInfo, *play, Sudoku::State);
  };
  return m;
}

}  // namespace dialogs
