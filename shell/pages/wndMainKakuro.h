#pragma once
// The Kakuro page of the main window and its instructions, for the kind registry.
#include <vector>

#include "platform/gui/Picture.h"
#include "shell/Kinds.h"
#include "shell/pages/BoardPage.h"

namespace shell {

extern const BoardPageDesign kKakuroPage;
const std::vector<HintRow>& KakuroHints();
// Its picture at the top of its instructions.
const platform::Picture& KakuroPicture();

}  // namespace shell
