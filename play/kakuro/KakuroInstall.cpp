#include "play/kakuro/KakuroInstall.h"

#include "engines/sums/KakuroInfo.h"
#include "play/kakuro/KakuroBoard.h"

namespace Kakuro {

void InstallCreated(const KakuroCreate::TKakuroInfo& info, const Board& board) {
  KakuroCreate::KakuroInfo = info;
  KakuroCreate::KakuroInfo.Elapsed = 0;
  KakuroCreate::KakuroInfo.State = records::StatePlaying;
  KakPaused = false;
  KakuroPuzzle = board;
  SelectedRow = records::SelectNone;
  CheckMode = false;
}

}  // namespace Kakuro
