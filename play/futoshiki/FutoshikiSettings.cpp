#include "play/futoshiki/FutoshikiSettings.h"

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/FutoshikiStarter.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiFile.h"
#include "play/futoshiki/FutoshikiValidate.h"

namespace Futoshiki {

namespace {

struct Section {
  template <typename IO>
  static void Describe(IO& io) {
    play::KindSection<FileLayout>(io, State, FutoshikiCreate::FutoshikiInfo, LastIdx, LastIdx);
  }
};

bool Check() {
  const auto& info = FutoshikiCreate::FutoshikiInfo;
  return HeaderOk(info) && play::EverySquare(State.Puzzle, info.LastRow, info.LastCol, [&](const auto& sq, int r, int c) {
           return SquareOk(sq, r, c, info.LastRow, info.LastCol);
         });
}

void Defaults() { play::InitializeKind(FutoshikiCreate::FutoshikiInfo, State, 4, FutoshikiCreate::GetDemo); }

}  // namespace

const play::SettingsPart Settings = play::SettingsPartOf<Section>(Check, Defaults);

}  // namespace Futoshiki
