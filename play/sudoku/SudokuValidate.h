#pragma once
// Whether a stored Sudoku may be played: its header and each square. The
// puzzle-file reader and the settings reader both ask here.
#include "play/shared/Validation.h"

namespace Sudoku {

// Settings: the difficulty is 0..2. The puzzle file's header is not checked.
template <class Header>
bool HeaderOk(const Header& h, play::Source source) {
  return source == play::Source::PuzzleFile || play::Within(h.Difficulty, 0, 2);
}

// A solution digit 1..9 and an entry of -1..9. Puzzle file: a given shows
// its own digit (one without it could never be filled, and the puzzle never
// completed). Settings: marks within -1..9.
template <class Square>
bool SquareOk(const Square& sq, play::Source source) {
  if (!play::Within(sq.Solution, 1, 9) || !play::Within(sq.Value, -1, 9)) return false;
  if (source == play::Source::PuzzleFile) return !sq.Fixed || sq.Value == sq.Solution;
  return play::MarksWithin(sq, -1, 9);
}

}  // namespace Sudoku
