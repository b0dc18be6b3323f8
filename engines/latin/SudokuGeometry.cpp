/*
 * Builds the fixed unit tables once: the nine squares of every row, column and block, each unit's
 * square mask, and each square's three units and 20 peers.
 */
#include "engines/latin/SudokuGeometry.h"

namespace SudokuCreate::detail {

Geometry::Geometry() {
  for (int i = 0; i < 9; ++i) {
    for (int k = 0; k < 9; ++k) {
      unit[i][k] = 9 * i + k;
      unit[9 + i][k] = 9 * k + i;
      // Block i starts at row 3*(i/3), column 3*(i%3); cell k adds k/3 rows and k%3 columns. For
      // i=4, k=0 that gives square 30.
      unit[18 + i][k] = 9 * (3 * (i / 3) + k / 3) + 3 * (i % 3) + k % 3;
    }
  }
  for (int u = 0; u < 27; ++u) {
    unitBits[u] = 0;
    for (int k = 0; k < 9; ++k) unitBits[u] |= Bits(1) << unit[u][k];
  }
  for (int s = 0; s < 81; ++s) {
    const int r = s / 9, c = s % 9;
    unitsOf[s][0] = r;
    unitsOf[s][1] = 9 + c;
    unitsOf[s][2] = 18 + 3 * (r / 3) + c / 3;
    Bits p = unitBits[unitsOf[s][0]] | unitBits[unitsOf[s][1]] | unitBits[unitsOf[s][2]];
    p &= ~(Bits(1) << s);
    peerBits[s] = p;
    int n = 0;
    for (int t = 0; t < 81; ++t) {
      if ((p >> t) & 1) peers[s][n++] = t;
    }
  }
}

const Geometry& Geo() {
  // Built on the first call and shared after that.
  static const Geometry g;
  return g;
}

}  // namespace SudokuCreate::detail
