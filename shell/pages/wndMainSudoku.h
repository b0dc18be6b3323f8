#pragma once
// The Sudoku page of the main window and its instructions, for the kind registry.
#include <vector>

#include "shell/Kinds.h"
#include "shell/pages/BoardPage.h"

namespace shell {

extern const BoardPageDesign kSudokuPage;
const std::vector<HintRow>& SudokuHints();

}  // namespace shell
