#include "play/hexagon/HexagonSettings.h"

#include "engines/sums/HexagonInfo.h"
#include "engines/sums/Starters.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonFile.h"
#include "play/hexagon/HexagonValidate.h"

namespace Hexagon {

namespace {

struct Section {
  template <typename IO>
  static void Describe(IO& io) {
    play::KindSection<FileLayout>(io, State, HexagonCreate::HexagonInfo, MaxLastRow, MaxLastCol);
  }
};

bool Check() {
  const auto& info = HexagonCreate::HexagonInfo;
  return HeaderOk(info) && play::EverySquare(State.Puzzle, info.LastRow, info.LastCol,
                                             [](const auto& sq, int, int) { return SquareOk(sq); });
}

void Defaults() { play::InitializeKind(HexagonCreate::HexagonInfo, State, 9, HexagonCreate::GetDemo); }

}  // namespace

const play::SettingsPart Settings = play::SettingsPartOf<Section>(Check, Defaults);

}  // namespace Hexagon
