#pragma once
// Whether a stored Futoshiki may be played: its header and each square. The
// puzzle-file reader and the settings reader both ask here, with the same
// rules, so that a board either of them accepted is written by the other and
// read back again.
#include "records/FutoshikiSizes.h"
#include "play/shared/Validation.h"
#include "records/FutoshikiRecords.h"

namespace Futoshiki {

// The difficulty is 0..2, the board one of the sizes the create dialog
// offers (a square of 5, 7 or 9) and the state playing or revealed.
template <class Header>
bool HeaderOk(const Header& h) {
  return play::SizedHeaderWithin(h, LastIdx, LastIdx) && Sizes.Offers({h.LastRow, h.LastCol}) && play::StateOk(h);
}

// On a board of rows 0..lastRow and columns 0..lastCol: signs 0..2 and none
// towards a square beyond the board, a solution within the board's digits,
// an entry of -1..9, marks within -1..9, and a given that shows its own
// digit. An entry may be any digit 1..9 at every size, as keyboard mode
// takes any.
template <class Square>
bool SquareOk(const Square& sq, int row, int col, int lastRow, int lastCol) {
  return play::Within(sq.AcrossArrow, ArrowNone, ArrowLess) && play::Within(sq.DownArrow, ArrowNone, ArrowLess) &&
         play::Within(sq.Solution, 1, lastCol + 1) && play::Within(sq.Value, -1, 9) && play::MarksWithin(sq, -1, 9) &&
         (col < lastCol || sq.AcrossArrow == ArrowNone) && (row < lastRow || sq.DownArrow == ArrowNone) &&
         (!sq.Fixed || sq.Value == sq.Solution);
}

}  // namespace Futoshiki
