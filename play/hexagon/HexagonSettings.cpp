/*
 * Hexagon's settings part comes whole from the shared KindSettings template, bound to its file
 * layout, state, board info, sizes and demo.
 */
#include "play/hexagon/HexagonSettings.h"

#include "engines/sums/HexagonInfo.h"
#include "engines/sums/Starters.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonFile.h"
#include "records/HexagonSizes.h"

namespace Hexagon {

const play::SettingsPart Settings =
    play::KindSettings<FileLayout, State, HexagonCreate::HexagonInfo, Sizes, HexagonCreate::GetDemo>::kPart;

}  // namespace Hexagon
