#pragma once
// The Futoshiki page of the main window and its instructions, for the kind registry.
#include <vector>

#include "shell/Kinds.h"
#include "shell/pages/BoardPage.h"

namespace shell {

extern const BoardPageDesign kFutoshikiPage;
const std::vector<HintRow>& FutoshikiHints();

}  // namespace shell
