#include "play/kakuro/KakuroSettings.h"

#include "engines/sums/KakuroInfo.h"
#include "engines/sums/Starters.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroFile.h"
#include "records/KakuroSizes.h"

namespace Kakuro {

namespace {

// Kakuro keeps its symmetry flag, and each square's run heads, which a
// puzzle file leaves out.
struct Extras {
  static bool* Symmetric() { return &KakuroCreate::KakuroInfo.Symmetric; }
  template <typename IO>
  static void Fields(IO& io, TSolveSquare& sq) {
    io.I8(sq.DownClueRow);
    io.I8(sq.AcrossClueCol);
  }
  // Play indexes the board by the run heads; they are worked out from the
  // layout rather than trusted.
  static void Kept() { AfterLoad(); }
};

}  // namespace

const play::SettingsPart Settings =
    play::KindSettings<FileLayout, State, KakuroCreate::KakuroInfo, Sizes, KakuroCreate::GetDemo, Extras>::kPart;

}  // namespace Kakuro
