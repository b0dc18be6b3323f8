#include "play/kakuro/KakuroSettings.h"

#include "engines/sums/KakuroInfo.h"
#include "engines/sums/KakuroRunHeads.h"
#include "engines/sums/Starters.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroFile.h"
#include "play/kakuro/KakuroValidate.h"

namespace Kakuro {

namespace {

struct Section {
  template <typename IO>
  static void Describe(IO& io) {
    auto& info = KakuroCreate::KakuroInfo;
    play::KindSection<FileLayout>(io, State, info, MaxLastRow, MaxLastCol, &info.Symmetric,
                                  [](IO& out, TSolveSquare& sq) {
                                    // The run heads, which a puzzle file leaves out.
                                    out.I8(sq.DownClueRow);
                                    out.I8(sq.AcrossClueCol);
                                  });
  }
};

bool Check() {
  const auto& info = KakuroCreate::KakuroInfo;
  return HeaderOk(info) && play::EverySquare(State.Puzzle, info.LastRow, info.LastCol,
                                             [](const auto& sq, int r, int c) { return SquareOk(sq, r, c); });
}

void Defaults() { play::InitializeKind(KakuroCreate::KakuroInfo, State, 7, KakuroCreate::GetDemo); }

// Play indexes the board by the run heads; work them out from the layout
// rather than trusting the stored ones.
void Kept() { SetRunHeads(State.Puzzle, KakuroCreate::KakuroInfo.LastRow, KakuroCreate::KakuroInfo.LastCol); }

}  // namespace

const play::SettingsPart Settings = play::SettingsPartOf<Section>(Check, Defaults, Kept);

}  // namespace Kakuro
