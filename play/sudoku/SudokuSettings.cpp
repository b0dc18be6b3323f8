#include "play/sudoku/SudokuSettings.h"

#include "engines/latin/SudokuInfo.h"
#include "engines/latin/SudokuStarter.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuFile.h"
#include "play/sudoku/SudokuValidate.h"

namespace Sudoku {

namespace {

struct Section {
  template <typename IO>
  static void Describe(IO& io) {
    play::KindSection<FileLayout>(io, State, SudokuCreate::SudokuInfo, LastIdx, LastIdx);
  }
};

// The header and squares pass the validator the puzzle-file reader uses too:
// a puzzle kept here is one the player can save to a file and load back.
bool Check() {
  return HeaderOk(SudokuCreate::SudokuInfo) &&
         play::EverySquare(State.Puzzle, LastIdx, LastIdx, [](const auto& sq, int, int) { return SquareOk(sq); });
}

void Defaults() { play::InitializeKind(SudokuCreate::SudokuInfo, State, LastIdx, SudokuCreate::GetDemo); }

}  // namespace

const play::SettingsPart Settings = play::SettingsPartOf<Section>(Check, Defaults);

}  // namespace Sudoku
