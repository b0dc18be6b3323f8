/*
 * Works out the page geometry of the Kakuro board and keeps no state. PlaceCanvas sizes and
 * centres the canvas. CellSize recovers the square size from the canvas width, which the drawing
 * and HitTest both use. HitTest maps a press back to a square, clue half and digit cell. The point
 * functions work the other way, giving a press point that lands in a wanted square or half.
 */
#include "play/kakuro/KakuroLayout.h"

#include <algorithm>

#include "play/shared/BoardGeometry.h"
#include "records/KakuroRecords.h"

namespace Kakuro {

CanvasPlace PlaceCanvas(int w, int h, int l, int t, int lastRow, int lastCol) {
  CanvasPlace c;
  if (lastRow < 0 || lastCol < 0) return c;
  // Example: a 500 x 400 page with lastRow 7 and lastCol 9 gives 480/10 = 48 by width and 380/8 =
  // 47 by height. The cell is 47, the canvas 470 x 376, and the left edge l + 15.
  const int byWidth = play::Trunc((w - 20) / static_cast<double>(lastCol + 1));
  const int byHeight = play::Trunc((h - 20) / static_cast<double>(lastRow + 1));
  const int cell = std::min(byWidth, byHeight);
  if (cell < 1) return c;
  c.cell = cell;
  c.width = cell * (lastCol + 1);
  c.height = cell * (lastRow + 1);
  c.left = play::Trunc(l + (w - c.width) / 2.0);
  c.top = play::Trunc(t + (h - c.height) / 2.0);
  c.laidOut = true;
  return c;
}

Place PlaceKeyField(int canvasLeft, int canvasTop, int cell, int row, int col, int fieldHeight) {
  return {canvasLeft + col * cell + 4, play::Trunc((canvasTop + row * cell) + (cell - fieldHeight) / 2.0)};
}

std::string WindowTitle(int difficulty, int lastRow, int lastCol) {
  const char* word = difficulty == 0   ? "Easy Kakuro  "
                     : difficulty == 1 ? "Medium Kakuro  "
                                       : "Hard Kakuro  ";
  return std::string("Velmor Number Dodoraz : ") + word + "  # rows = " + std::to_string(lastRow + 1) +
         ",  # cols = " + std::to_string(lastCol + 1);
}

int CellSize(int canvasWidth, int lastCol) {
  if (lastCol < 0) return 0;
  return std::max(0, play::Trunc(canvasWidth / static_cast<double>(lastCol + 1)));
}

// The across half needs yr strictly below xr, so points on the diagonal fall in the down half.
// Example: cell 40 and (95, 50) give row 1, column 2, xr 15, yr 10, which is across.
Hit HitTest(int canvasWidth, int lastRow, int lastCol, int x, int y) {
  Hit hit;
  const int cell = CellSize(canvasWidth, lastCol);
  if (cell < 1 || x < 0 || y < 0) return hit;
  hit.col = x / cell;
  hit.row = y / cell;
  if (hit.row > std::min(lastRow, MaxLastRow) || hit.col > std::min(lastCol, MaxLastCol)) return Hit{};
  hit.xr = x - hit.col * cell;
  hit.yr = y - hit.row * cell;
  hit.across = hit.yr < hit.xr;
  hit.digit = play::DigitCellAt(hit.xr, hit.yr, play::Trunc(cell / 3.0));
  hit.onBoard = true;
  return hit;
}

// AcrossPoint has yr 3 and xr about cell/2, and DownPoint the reverse, so each falls in its
// intended half once cell/2 exceeds 3.
Place AcrossPoint(int cell, int row, int col) { return {play::Trunc(cell * (col + 0.5)), row * cell + 3}; }
Place DownPoint(int cell, int row, int col) { return {col * cell + 3, play::Trunc(cell / 2.0 + row * cell)}; }
Place SquarePoint(int cell, int row, int col) { return {col * cell + 3, row * cell + 3}; }
Place KeyMovePoint(int cell, int row, int col) { return {cell * col, cell * row + 3}; }

}  // namespace Kakuro
