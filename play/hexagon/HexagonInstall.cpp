/*
 * Copies the engine's header, takes two off its last row and column, and hands header, board and
 * module state to the shared install routine.
 */
#include "play/hexagon/HexagonInstall.h"

#include "engines/sums/HexagonInfo.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/shared/MakeCurrent.h"

namespace Hexagon {

void InstallCreated(const HexagonCreate::THexagonInfo& engineInfo, const Board& board) {
  HexagonCreate::THexagonInfo info = engineInfo;
  info.LastRow -= 2;
  info.LastCol -= 2;
  play::MakeCurrent(info, HexagonCreate::HexagonInfo, board, State);
}

}  // namespace Hexagon
