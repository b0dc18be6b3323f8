#pragma once
// Sudoku unit geometry: squares are numbered 9 x row + column; units 0..8 are
// the rows, 9..17 the columns, 18..26 the blocks. Sets of squares are 81-bit
// masks.
#include <cstdint>

namespace SudokuCreate::detail {

using Bits = unsigned __int128;  // one bit per square

struct Geometry {
  int unit[27][9];            // the squares of each unit
  int unitsOf[81][3];         // the row, column and block of each square
  std::uint32_t unitSet[81];  // the same as a set of units (bit u)
  int peers[81][20];          // the squares sharing a unit with each square
  Bits peerBits[81];
  Bits unitBits[27];

  constexpr Geometry() : unit{}, unitsOf{}, unitSet{}, peers{}, peerBits{}, unitBits{} {
    for (int i = 0; i < 9; ++i) {
      for (int k = 0; k < 9; ++k) {
        unit[i][k] = 9 * i + k;
        unit[9 + i][k] = 9 * k + i;
        unit[18 + i][k] = 9 * (3 * (i / 3) + k / 3) + 3 * (i % 3) + k % 3;
      }
    }
    for (int u = 0; u < 27; ++u) {
      for (int k = 0; k < 9; ++k) unitBits[u] |= Bits(1) << unit[u][k];
    }
    for (int s = 0; s < 81; ++s) {
      const int r = s / 9, c = s % 9;
      unitsOf[s][0] = r;
      unitsOf[s][1] = 9 + c;
      unitsOf[s][2] = 18 + 3 * (r / 3) + c / 3;
      unitSet[s] = (1u << unitsOf[s][0]) | (1u << unitsOf[s][1]) | (1u << unitsOf[s][2]);
      Bits p = unitBits[unitsOf[s][0]] | unitBits[unitsOf[s][1]] | unitBits[unitsOf[s][2]];
      p &= ~(Bits(1) << s);
      peerBits[s] = p;
      int n = 0;
      for (int t = 0; t < 81; ++t) {
        if ((p >> t) & 1) peers[s][n++] = t;
      }
    }
  }
};

inline constexpr Geometry kGeometry{};

inline const Geometry& Geo() { return kGeometry; }

inline constexpr unsigned kAllDigits = 0x3FE;  // bits 1..9

inline unsigned Bit(int d) { return 1u << d; }

}  // namespace SudokuCreate::detail
