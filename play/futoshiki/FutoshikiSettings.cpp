/*
 * Defines Futoshiki's section of the settings file by instantiating the shared KindSettings
 * template over Futoshiki's file layout, play state, puzzle info, board sizes and demo getter.
 */
#include "play/futoshiki/FutoshikiSettings.h"

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/FutoshikiStarter.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiFile.h"
#include "records/FutoshikiSizes.h"

namespace Futoshiki {

const play::SettingsPart Settings =
    play::KindSettings<FileLayout, State, FutoshikiCreate::FutoshikiInfo, Sizes, FutoshikiCreate::GetDemo>::kPart;

}  // namespace Futoshiki
