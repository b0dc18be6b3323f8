#pragma once
// Whether a stored Hexagon puzzle may be played: its header and each cell.
// The settings reader asks here; so will the puzzle-file reader.
#include "play/shared/Validation.h"
#include "records/HexagonRecords.h"

namespace Hexagon {

// The difficulty is 0..2 and the size within the board.
template <class Header>
bool HeaderOk(const Header& h, play::Source) {
  return play::SizedHeaderWithin(h, MaxLastRow, MaxLastCol);
}

// A colour 0..3, a total -1..45, a ring of -1..6, an entry of -1..9, marks
// within -1..9.
template <class Square>
bool SquareOk(const Square& sq, play::Source) {
  return play::Within(sq.Colour, ColourNone, ColourGrey) && play::Within(sq.Number, -1, 45) &&
         play::Within(sq.SeqNr, -1, 6) && play::Within(sq.Value, -1, 9) && play::MarksWithin(sq, -1, 9);
}

}  // namespace Hexagon
