#pragma once
// The instruction texts of the kinds that have them, for the kind registry.
#include <cstddef>

#include "shell/Kinds.h"

namespace shell {

const HintRow* SudokuHints();
std::size_t SudokuHintCount();
const HintRow* FutoshikiHints();
std::size_t FutoshikiHintCount();

}  // namespace shell
