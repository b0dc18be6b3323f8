#pragma once
// Sudoku unit geometry: squares are numbered 9 x row + column; units 0..8 are
// the rows, 9..17 the columns, 18..26 the blocks. Sets of squares are 81-bit
// masks.
#include <cstdint>

namespace SudokuCreate::detail {

using Bits = unsigned __int128;  // one bit per square

struct Geometry {
  int unit[27][9];       // the squares of each unit
  int unitsOf[81][3];    // the row, column and block of each square
  int peers[81][20];     // the squares sharing a unit with each square
  Bits peerBits[81];
  Bits unitBits[27];
  Geometry();
};

const Geometry& Geo();

inline constexpr unsigned kAllDigits = 0x3FE;  // bits 1..9

inline unsigned Bit(int d) { return 1u << d; }

}  // namespace SudokuCreate::detail
