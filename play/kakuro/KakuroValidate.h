#pragma once
// Whether a stored Kakuro may be played: its header and each square. The
// puzzle-file reader and the settings reader both ask here, with the same
// rules, so that a board either of them accepted is written by the other and
// read back again.
#include "play/shared/Validation.h"
#include "records/KakuroRecords.h"

namespace Kakuro {

// The size fits the board arrays.
template <class Header>
bool SizeOk(const Header& h) {
  return play::Within(h.LastRow, 0, MaxLastRow) && play::Within(h.LastCol, 0, MaxLastCol);
}

// The size fits, the difficulty is 0..2 and the state playing or revealed.
template <class Header>
bool HeaderOk(const Header& h) {
  return play::SizedHeaderWithin(h, MaxLastRow, MaxLastCol) && play::StateOk(h);
}

// A run length: none, or 2 to 9 squares.
inline bool RunLengthOk(int n) { return n == 0 || play::Within(n, 2, 9); }

// A clue square with totals 0..45 and run lengths 0 or 2..9, or a white
// square with a solution digit 1..9 away from the clue row 0 and the clue
// column 0; an entry of -1..9, marks within -1..9, a typed text of decimal
// digits only.
template <class Square>
bool SquareOk(const Square& sq, int row, int col) {
  if (sq.Colour == ColourWhite) {
    if (row == 0 || col == 0 || !play::Within(sq.Number, 1, 9)) return false;
  } else if (sq.Colour != ColourBlack) {
    return false;
  }
  return play::Within(sq.Number, 0, 45) && play::Within(sq.DownTotal, 0, 45) && RunLengthOk(sq.AcrossSeqNr) &&
         RunLengthOk(sq.DownSeqNr) && play::Within(sq.Value, -1, 9) && play::MarksWithin(sq, -1, 9) &&
         play::DigitsOnly(play::TextOf(sq));
}

}  // namespace Kakuro
