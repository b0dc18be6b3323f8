#pragma once
// The Kakuro page of the main window and its instructions, for the kind registry.
#include <vector>

#include "shell/Kinds.h"
#include "shell/pages/BoardPage.h"

namespace shell {

extern const BoardPageDesign kKakuroPage;
const std::vector<HintRow>& KakuroHints();

}  // namespace shell
