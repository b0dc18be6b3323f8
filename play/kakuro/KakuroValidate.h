#pragma once
// Whether a stored Kakuro may be played: its header and each square. The
// settings reader asks here; so will the puzzle-file reader.
#include "play/shared/Validation.h"
#include "records/KakuroRecords.h"

namespace Kakuro {

// The difficulty is 0..2 and the size within the board.
template <class Header>
bool HeaderOk(const Header& h, play::Source) {
  return play::SizedHeaderWithin(h, MaxLastRow, MaxLastCol);
}

// A clue or white square, totals -1..45, run lengths -1..9, an entry of
// -1..9, marks within -1..9.
template <class Square>
bool SquareOk(const Square& sq, play::Source) {
  return play::Within(sq.Colour, ColourBlack, ColourWhite) && play::Within(sq.Number, -1, 45) &&
         play::Within(sq.DownTotal, -1, 45) && play::Within(sq.AcrossSeqNr, -1, 9) &&
         play::Within(sq.DownSeqNr, -1, 9) && play::Within(sq.Value, -1, 9) && play::MarksWithin(sq, -1, 9);
}

}  // namespace Kakuro
