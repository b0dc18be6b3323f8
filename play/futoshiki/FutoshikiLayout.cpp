/*
 * Computes the canvas place and the window title from plain numbers, with no window involved.
 */
#include "play/futoshiki/FutoshikiLayout.h"

#include <algorithm>

#include "play/shared/BoardGeometry.h"

namespace Futoshiki {

CanvasPlace PlaceCanvas(int w, int h, int l, int t, int lastRow, int lastCol) {
  CanvasPlace c;
  if (lastRow < 0 || lastCol < 0) return c;
  // Each side must hold N - 1 whole pitches plus one box of 0.8p. For example, w = 500 and lastCol
  // = 4 give 480 / 4.8 = 100; the smaller of the two fits wins.
  const int byWidth = play::Trunc((w - 20) / (lastCol + 0.8));
  const int byHeight = play::Trunc((h - 20) / (lastRow + 0.8));
  c.p = std::min(byWidth, byHeight);
  if (c.p < kMinPitch) {
    c.p = 0;
    return c;
  }
  c.s = play::Trunc(4.0 * c.p / 5.0);
  c.width = c.p * (lastCol + 1);
  c.height = c.p * (lastRow + 1);
  // The boxes span Np - 0.2p, so centring the canvas and then adding p / 10 centres the boxes.
  // With w = 500 and p = 100, left is l + 10.
  c.left = play::Trunc(l + c.p / 10.0 + (w - c.width) / 2.0);
  c.top = play::Trunc(t + c.p / 10.0 + (h - c.height) / 2.0);
  c.laidOut = true;
  return c;
}

std::string WindowTitle(int difficulty, int lastRow) {
  const char* word = difficulty == 0   ? "Easy Futoshiki  "
                     : difficulty == 1 ? "Medium Futoshiki  "
                                       : "Hard Futoshiki  ";
  return std::string("Velmor Number Dodoraz : ") + word + "  Grid Size = " + std::to_string(lastRow + 1);
}

}  // namespace Futoshiki
