#pragma once
// Whether a stored Hexagon puzzle may be played: its header and each cell.
// The puzzle-file reader and the settings reader both ask here, with the same
// rules, so that a board either of them accepted is written by the other and
// read back again.
#include <string>

#include "play/shared/Validation.h"
#include "records/HexagonRecords.h"

namespace Hexagon {

// The difficulty is 0..2, the board has at least one row and one column of
// hexagons and fits the board arrays, and the state is playing or revealed.
template <class Header>
bool HeaderOk(const Header& h) {
  return play::SizedHeaderWithin(h, MaxLastRow, MaxLastCol) && h.LastRow >= 1 && h.LastCol >= 1 &&
         play::StateOk(h);
}

// A colour 0..3, a total -1..45 (a white hexagon's solution digit 1..9), a
// ring of -1..6, an entry of -1..9, marks within -1..9, and a typed text of
// decimal digits only.
template <class Square>
bool SquareOk(const Square& sq) {
  const int lo = sq.Colour == ColourWhite ? 1 : -1;
  const int hi = sq.Colour == ColourWhite ? 9 : 45;
  return play::Within(sq.Colour, ColourNone, ColourGrey) && play::Within(sq.Number, lo, hi) &&
         play::Within(sq.SeqNr, -1, 6) && play::Within(sq.Value, -1, 9) && play::MarksWithin(sq, -1, 9) &&
         play::DigitsOnly(play::TextOf(sq));
}

}  // namespace Hexagon
