/*
 * Builds Sudoku's settings part from the shared template, given its file layout, state, header
 * record, size table and demo getter.
 */
#include "play/sudoku/SudokuSettings.h"

#include "engines/latin/SudokuInfo.h"
#include "engines/latin/SudokuStarter.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuFile.h"
#include "records/SudokuSizes.h"

namespace Sudoku {

const play::SettingsPart Settings =
    play::KindSettings<FileLayout, State, SudokuCreate::SudokuInfo, Sizes, SudokuCreate::GetDemo>::kPart;

}  // namespace Sudoku
