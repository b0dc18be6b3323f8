#include "play/hexagon/HexagonInstall.h"

#include "engines/sums/HexagonInfo.h"
#include "play/hexagon/HexagonBoard.h"

namespace Hexagon {

void InstallCreated(const HexagonCreate::THexagonInfo& engineInfo, const Board& board) {
  HexagonCreate::THexagonInfo info = engineInfo;
  info.LastRow -= 2;
  info.LastCol -= 2;
  info.Elapsed = 0;
  info.State = records::StatePlaying;
  HexagonCreate::HexagonInfo = info;
  HexPaused = false;
  HexagonPuzzle = board;
  SelectedRow = records::SelectNone;
  CheckMode = false;
}

}  // namespace Hexagon
