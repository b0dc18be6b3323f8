#pragma once
// The arithmetic of the Kakuro page that needs no window: the square size
// and the place of the board canvas in the page, the places of the "Resume
// Puzzle" button and of the key field, the window title, and the hit test of
// a press on the board with the points that select a square or a clue half.
//
// Square (r, c) covers canvas pixels c x cell .. c x cell + cell - 1 across
// and r x cell .. r x cell + cell - 1 down; a clue square's across half is
// the triangle above its diagonal from the top-left to the bottom-right
// corner, its down half the rest (the diagonal included).
#include <string>

namespace Kakuro {

struct CanvasPlace {
  int cell = 0;    // side of a square
  int width = 0;   // cell x (lastCol + 1)
  int height = 0;  // cell x (lastRow + 1)
  int left = 0;
  int top = 0;
  bool laidOut = false;  // false: no room for a square of one pixel; all else is 0
};

// The board canvas for rows 0..lastRow and columns 0..lastCol inside a page
// of w x h at (l, t): the largest whole square size that leaves 10 pixels on
// each side, the canvas centred in the page.
CanvasPlace PlaceCanvas(int w, int h, int l, int t, int lastRow, int lastCol);

struct Place {
  int left = 0;
  int top = 0;
  bool operator==(const Place&) const = default;
};

// The key field of fieldHeight over square (row, col) of a canvas at
// (canvasLeft, canvasTop): 4 pixels right of the square's left edge and
// centred on it vertically.
Place PlaceKeyField(int canvasLeft, int canvasTop, int cell, int row, int col, int fieldHeight);

// The width of the key field for a square size.
inline int KeyFieldWidth(int cell) { return cell - 7; }
// The key field's height never exceeds this.
inline int KeyFieldMaxHeight(int cell) { return cell - 6; }

// "Velmor Number Dodoraz : Easy Kakuro    # rows = 8,  # cols = 8": the
// counts take in the clue row and column.
std::string WindowTitle(int difficulty, int lastRow, int lastCol);

// The square size of a canvas canvasWidth wide that shows columns
// 0..lastCol; 0 when there is no board to press on.
int CellSize(int canvasWidth, int lastCol);

// A press on the board canvas.
struct Hit {
  bool onBoard = false;  // false: outside the squares in use, or no square size
  int row = 0;
  int col = 0;
  int xr = 0;            // the point inside its square
  int yr = 0;
  bool across = false;   // on a clue square: the across half was hit
  int digit = 0;         // on a white square: the digit cell 1..9 hit
};

// The square, clue half and digit cell under (x, y) on a canvas
// canvasWidth wide showing rows 0..lastRow and columns 0..lastCol. Rows and
// columns beyond the board array are never returned.
Hit HitTest(int canvasWidth, int lastRow, int lastCol, int x, int y);

// Points that select by a simulated press, for square (row, col):
// the across half of a clue square: top middle, 3 pixels below the top edge;
Place AcrossPoint(int cell, int row, int col);
// the down half of a clue square: left middle, 3 pixels right of the left edge;
Place DownPoint(int cell, int row, int col);
// a white square: 3 pixels in from its top-left corner;
Place SquarePoint(int cell, int row, int col);
// a white square reached by a key move: on its left edge, 3 pixels down.
Place KeyMovePoint(int cell, int row, int col);

}  // namespace Kakuro
