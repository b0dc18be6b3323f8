#pragma once
// Whether a stored Futoshiki may be played: its header and each square. The
// puzzle-file reader and the settings reader both ask here.
#include "play/shared/Validation.h"
#include "records/FutoshikiRecords.h"

namespace Futoshiki {

// Puzzle file: a square board of 5, 7 or 9. Settings: the difficulty is
// 0..2 and the size within the board.
template <class Header>
bool HeaderOk(const Header& h, play::Source source) {
  if (source == play::Source::PuzzleFile)
    return h.LastRow == h.LastCol && (h.LastRow == 4 || h.LastRow == 6 || h.LastRow == 8);
  return play::SizedHeaderWithin(h, LastIdx, LastIdx);
}

// Signs 0..2 everywhere. Puzzle file, on a board of rows 0..lastRow and
// columns 0..lastCol: a solution and an entry within the board's digits, no
// sign towards a square beyond the board, and a given that shows its own
// digit. Settings: a solution and an entry of -1..9, marks within -1..9.
template <class Square>
bool SquareOk(const Square& sq, int row, int col, int lastRow, int lastCol, play::Source source) {
  if (!play::Within(sq.AcrossArrow, ArrowNone, ArrowLess) || !play::Within(sq.DownArrow, ArrowNone, ArrowLess))
    return false;
  if (source == play::Source::PuzzleFile) {
    const int n = lastCol + 1;
    return play::Within(sq.Solution, 1, n) && play::Within(sq.Value, -1, n) &&
           (col < lastCol || sq.AcrossArrow == ArrowNone) && (row < lastRow || sq.DownArrow == ArrowNone) &&
           (!sq.Fixed || sq.Value == sq.Solution);
  }
  return play::Within(sq.Solution, -1, 9) && play::Within(sq.Value, -1, 9) && play::MarksWithin(sq, -1, 9);
}

}  // namespace Futoshiki
