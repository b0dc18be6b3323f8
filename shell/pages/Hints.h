#pragma once
// The rows of instructions that the kinds share; each kind's own texts are
// declared beside its page (shell/pages/wndMain<Kind>.h).
#include <span>
#include <vector>

#include "shell/Kinds.h"

namespace shell {

// A kind's own rows followed by the rows every kind with a board of digits
// shows alike: the clock, the input modes and the puzzle buttons (up to what
// each kind says of its own), the show-filled buttons (for kinds that show
// them) and the files.
std::vector<HintRow> WithSharedHints(std::span<const HintRow> own, bool showFilled);
// A kind's own rows followed by the clock and the files rows alone, for a
// kind that tells of its modes and buttons in its own words.
std::vector<HintRow> WithTimerAndFileHints(std::span<const HintRow> own);

}  // namespace shell
