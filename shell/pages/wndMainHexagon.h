#pragma once
// The Hexagon page of the main window and its instructions, for the kind registry.
#include <vector>

#include "shell/Kinds.h"
#include "shell/pages/BoardPage.h"

namespace shell {

extern const BoardPageDesign kHexagonPage;
const std::vector<HintRow>& HexagonHints();

}  // namespace shell
