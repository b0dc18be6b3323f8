#pragma once
// Whether a stored Sudoku may be played: its header and each square. The
// puzzle-file reader and the settings reader both ask here. A puzzle file
// must pass every test the settings take and a few of its own, so whatever
// a file brings in, the settings written at close bring back at the next
// start.
#include "play/shared/Validation.h"

namespace Sudoku {

// The difficulty is 0..2.
template <class Header>
bool HeaderOk(const Header& h, play::Source) {
  return play::Within(h.Difficulty, 0, 2);
}

// A solution digit 1..9, an entry of -1..9, marks within -1..9. Puzzle file
// also: a given shows its own digit (one without it could never be filled,
// and the puzzle never completed).
template <class Square>
bool SquareOk(const Square& sq, play::Source source) {
  if (!play::Within(sq.Solution, 1, 9) || !play::Within(sq.Value, -1, 9) || !play::MarksWithin(sq, -1, 9))
    return false;
  return source != play::Source::PuzzleFile || !sq.Fixed || sq.Value == sq.Solution;
}

}  // namespace Sudoku
