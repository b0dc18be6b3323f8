#pragma once
// The page of a kind whose play is not built yet.
#include "shell/Kinds.h"

class wndMain;

namespace shell {

// The page keeps the frame's right-hand column, shows none of the board's
// own controls and counts no time; the title names the kind.
void ShowPlaceholderPage(wndMain& w, const Kind& kind);

}  // namespace shell
