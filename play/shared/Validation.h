#pragma once
// What the validators of the kinds share: the range tests. Each kind has one
// validator (play/<kind>/<Kind>Validate.h) that the puzzle-file reader and
// the settings reader both use, with the same rules: whatever a file brings
// in, the settings written at close bring back at the next start, and
// whatever the settings bring back, the player can save to a file and load
// again.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Threads.h"
#include "records/Records.h"

namespace play {

inline bool Within(int v, int lo, int hi) { return lo <= v && v <= hi; }

// The longest text a square keeps (its text field): both readers keep texts
// of up to this many bytes whole.
inline constexpr int kMaxSquareText = 10;

// An entry as either reader takes it from a file: 0, which no entry is and
// neither writer puts there, reads as an empty square (-1), so that play, the
// completion count and the print check never meet it and a board read from
// one file is written to the other and read back unchanged.
template <class T>
T EntryRead(T stored) {
  return stored == 0 ? T(-1) : stored;
}

// Whether a square text holds only the digits 1..9 that typing can put there
// (the empty text too). Both readers clear any other text when a file is
// read: play would take a one-character text for an entry, and any other
// character for the entry 0 that no file holds.
inline bool TextOfDigits(std::string_view text) {
  for (char c : text)
    if (c < '1' || c > '9') return false;
  return true;
}

// A header of difficulty 0..2 whose size lies within a board of rows
// 0..maxLastRow and columns 0..maxLastCol.
template <class Header>
bool SizedHeaderWithin(const Header& h, int maxLastRow, int maxLastCol) {
  return Within(h.Difficulty, 0, 2) && Within(h.LastRow, 0, maxLastRow) && Within(h.LastCol, 0, maxLastCol);
}

// The state of a stored puzzle: playing or revealed.
template <class Header>
bool StateOk(const Header& h) {
  return Within(h.State, records::StateRevealed, records::StatePlaying);
}

// Pencil mark d (1..9) as stored: Marks of a file square, Small of a board
// square.
template <class Square>
int MarkOf(const Square& sq, int d) {
  if constexpr (requires { sq.Marks; })
    return sq.Marks[static_cast<std::size_t>(d - 1)];
  else
    return sq.Small.Get(d);
}

// Every mark 1..9 within lo..hi.
template <class Square>
bool MarksWithin(const Square& sq, int lo, int hi) {
  for (int d = 1; d <= 9; ++d) {
    if (!Within(MarkOf(sq, d), lo, hi)) return false;
    platform::Yield();
  }
  return true;
}

// The typed text as stored: Text of a file square, ThisText of a board
// square.
template <class Square>
std::string TextOf(const Square& sq) {
  if constexpr (requires { sq.Text; })
    return sq.Text;
  else
    return sq.ThisText.Get();
}

// True when every character of the text is a decimal digit.
inline bool DigitsOnly(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Every square of rows 0..lastRow and columns 0..lastCol passes ok(square,
// row, column); the scan yields once per square and once per row.
template <class Board, class SquareOk>
bool EverySquare(const Board& board, int lastRow, int lastCol, SquareOk ok) {
  for (int row = 0; row <= lastRow; ++row) {
    for (int col = 0; col <= lastCol; ++col) {
      if (!ok(board[row][col], row, col)) return false;
      platform::Yield();
    }
    platform::Yield();
  }
  return true;
}

}  // namespace play
