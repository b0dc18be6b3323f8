#include "play/kakuro/KakuroPrint.h"

#include "engines/sums/KakuroInfo.h"
#include "play/kakuro/Kakuro.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/shared/PrintCommon.h"

namespace Kakuro {

bool CheckForPrint() {
  const auto& info = KakuroCreate::KakuroInfo;
  return PrintCommon::DigitsRight(KakuroPuzzle, info.LastRow, info.LastCol, KeyboardMode,
                                  [](const TSolveSquare& sq) { return sq.Colour == ColourWhite ? int(sq.Number) : -1; });
}

}  // namespace Kakuro
