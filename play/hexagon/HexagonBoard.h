#pragma once
// The module state of Hexagon play: the current board, cell geometry,
// selection, input mode, undo ring, print buffer and the combination lists.
// The records are in records/HexagonRecords.h; the size of the current
// puzzle is HexagonCreate::HexagonInfo's.
#include <cstdint>
#include <string>
#include <vector>

#include "play/shared/PlayState.h"
#include "play/shared/SumCombinations.h"
#include "records/HexagonRecords.h"

namespace Hexagon {

// Screen geometry of one cell of the board canvas.
struct TPosnSquare {
  std::int32_t XPos = 0;
  std::int32_t YPos = 0;
  records::Array<std::int32_t, 7> XPoints;  // vertices 1..6; 0 unused
  records::Array<std::int32_t, 7> YPoints;
  std::int32_t BoxRight = 0;
  std::int32_t BoxLeft = 0;
  records::Array<std::int8_t, 7> WhiteCol;  // neighbours 1..6; 0 unused
  records::Array<std::int8_t, 7> WhiteRow;

  bool operator==(const TPosnSquare&) const = default;
};

// The lists of the selected across / down ring (play::SumLists).
struct HexagonState : play::PlayState<Board, SaveBoard>, play::SumLists {
  // The key field's width for a keyboard text of n characters.
  records::Array<std::int32_t, 11> EdWidth;
  // The cells' places on the board canvas, and the quarter width and half
  // height of a hexagon, as the page was last laid out.
  records::Grid<TPosnSquare, 12, 14> Posns;
  std::int32_t QuarterW = 0;
  std::int32_t HalfH = 0;
};

inline constinit HexagonState State;

}  // namespace Hexagon
