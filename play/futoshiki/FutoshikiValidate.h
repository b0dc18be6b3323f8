#pragma once
// Whether a stored Futoshiki may be played: its header and each square. The
// puzzle-file reader and the settings reader both ask here. A puzzle file
// must pass every test the settings take and a few of its own, so whatever
// a file brings in, the settings written at close bring back at the next
// start.
#include "play/shared/Validation.h"
#include "records/FutoshikiRecords.h"

namespace Futoshiki {

// The difficulty is 0..2 and the size within the board. Puzzle file also: a
// square board of 5, 7 or 9.
template <class Header>
bool HeaderOk(const Header& h, play::Source source) {
  if (!play::SizedHeaderWithin(h, LastIdx, LastIdx)) return false;
  return source != play::Source::PuzzleFile ||
         (h.LastRow == h.LastCol && (h.LastRow == 4 || h.LastRow == 6 || h.LastRow == 8));
}

// Signs 0..2, a solution and an entry of -1..9, marks within -1..9. Puzzle
// file also, on a board of rows 0..lastRow and columns 0..lastCol: a
// solution within the board's digits, no sign towards a square beyond the
// board, and a given that shows its own digit. An entry may be any digit
// 1..9 at every size, as keyboard mode takes any.
template <class Square>
bool SquareOk(const Square& sq, int row, int col, int lastRow, int lastCol, play::Source source) {
  if (!play::Within(sq.AcrossArrow, ArrowNone, ArrowLess) || !play::Within(sq.DownArrow, ArrowNone, ArrowLess) ||
      !play::Within(sq.Solution, -1, 9) || !play::Within(sq.Value, -1, 9) || !play::MarksWithin(sq, -1, 9))
    return false;
  if (source != play::Source::PuzzleFile) return true;
  return play::Within(sq.Solution, 1, lastCol + 1) && (col < lastCol || sq.AcrossArrow == ArrowNone) &&
         (row < lastRow || sq.DownArrow == ArrowNone) && (!sq.Fixed || sq.Value == sq.Solution);
}

}  // namespace Futoshiki
