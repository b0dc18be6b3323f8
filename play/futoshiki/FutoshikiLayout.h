#pragma once
// The numbers of the Futoshiki page layout that need no window: the pitch
// and place of the board canvas, the place of the "Resume Puzzle" button and
// the window title.
#include <string>

namespace Futoshiki {

// The smallest pitch that is laid out: below it a box has no room for its
// digit cells, and the board is left hidden.
inline constexpr int kMinPitch = 10;

struct CanvasPlace {
  int p = 0;       // pitch: from one square to the next
  int s = 0;       // box side, trunc(4p / 5)
  int width = 0;   // p x N
  int height = 0;  // p x N
  int left = 0;
  int top = 0;
  bool laidOut = false;  // false: the page is too small for a board
};

// The board canvas inside a page of w x h at (l, t), for a board of rows
// 0..lastRow and columns 0..lastCol: the largest whole pitch whose boxes fit
// with 10 pixels to spare on each side, centred on the boxes rather than on
// the canvas.
CanvasPlace PlaceCanvas(int w, int h, int l, int t, int lastRow, int lastCol);

// "Velmor Number Dodoraz : Easy Futoshiki    Grid Size = 5".
std::string WindowTitle(int difficulty, int lastRow);

}  // namespace Futoshiki
