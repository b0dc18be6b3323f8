#pragma once
// Run heads of the white squares of a Kakuro board, worked out from its
// layout. Used wherever a board arrives from outside (settings, puzzle file).
#include "records/KakuroRecords.h"

namespace Kakuro {

// For every white square of rows 0..lastRow and columns 0..lastCol:
// AcrossClueCol := the column of the nearest clue square to its left in its
// row, DownClueRow := the row of the nearest clue square above it in its
// column; 0 when there is none (only a malformed board has such a square).
// Clue squares are left as they are.
inline void SetRunHeads(Board& board, int lastRow, int lastCol) {
  if (lastRow > MaxLastRow) lastRow = MaxLastRow;
  if (lastCol > MaxLastCol) lastCol = MaxLastCol;
  for (int r = 0; r <= lastRow; ++r) {
    int head = 0;
    for (int c = 0; c <= lastCol; ++c) {
      TSolveSquare& sq = board[r][c];
      if (sq.Colour == ColourBlack)
        head = c;
      else if (sq.Colour == ColourWhite)
        sq.AcrossClueCol = static_cast<std::int8_t>(head);
    }
  }
  for (int c = 0; c <= lastCol; ++c) {
    int head = 0;
    for (int r = 0; r <= lastRow; ++r) {
      TSolveSquare& sq = board[r][c];
      if (sq.Colour == ColourBlack)
        head = r;
      else if (sq.Colour == ColourWhite)
        sq.DownClueRow = static_cast<std::int8_t>(head);
    }
  }
}

}  // namespace Kakuro
