#pragma once
// The instruction texts of the kinds that have them, for the kind registry.
#include <span>
#include <vector>

#include "shell/Kinds.h"

namespace shell {

const std::vector<HintRow>& SudokuHints();
const std::vector<HintRow>& FutoshikiHints();
const std::vector<HintRow>& KakuroHints();
const std::vector<HintRow>& HexagonHints();

// A kind's own rows followed by the rows every kind with a board of digits
// shows alike: the clock, the input modes and the puzzle buttons (up to what
// each kind says of its own), the show-filled buttons (for kinds that show
// them) and the files.
std::vector<HintRow> WithSharedHints(std::span<const HintRow> own, bool showFilled);
// A kind's own rows followed by the clock and the files rows alone, for a
// kind that tells of its modes and buttons in its own words.
std::vector<HintRow> WithTimerAndFileHints(std::span<const HintRow> own);

}  // namespace shell
