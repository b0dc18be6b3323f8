/*
 * Passes a newly created header and board to play::MakeCurrent, which makes them the current
 * Kakuro puzzle.
 */
#include "play/kakuro/KakuroInstall.h"

#include "engines/sums/KakuroInfo.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/shared/MakeCurrent.h"

namespace Kakuro {

void InstallCreated(const KakuroCreate::TKakuroInfo& info, const Board& board) {
  play::MakeCurrent(info, KakuroCreate::KakuroInfo, board, State);
}

}  // namespace Kakuro
