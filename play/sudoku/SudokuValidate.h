#pragma once
// Whether a stored Sudoku may be played: its header and each square. The
// puzzle-file reader and the settings reader both ask here, with the same
// rules, so that a board either of them accepted is written by the other and
// read back again.
#include "play/shared/Validation.h"

namespace Sudoku {

// The difficulty is 0..2 and the state playing or revealed.
template <class Header>
bool HeaderOk(const Header& h) {
  return play::Within(h.Difficulty, 0, 2) && play::StateOk(h);
}

// A solution digit 1..9, an entry of -1..9, marks within -1..9, and a given
// that shows its own digit (one without it could never be filled, and the
// puzzle never completed).
template <class Square>
bool SquareOk(const Square& sq) {
  return play::Within(sq.Solution, 1, 9) && play::Within(sq.Value, -1, 9) && play::MarksWithin(sq, -1, 9) &&
         (!sq.Fixed || sq.Value == sq.Solution);
}

}  // namespace Sudoku
