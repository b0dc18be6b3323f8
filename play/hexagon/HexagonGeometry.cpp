/*
 * Computes the board's cell table and the positions taken from it. CellGeometry fixes a cell's box
 * corner, vertices, neighbour indexes and inner box from Q, H and an origin, and FillPosns stores
 * it for each cell the arrays hold. HexagonAt, DigitAt, DigitGridOf and the outline functions read
 * those stored values back, so they need a table filled for the current Q and H.
 */
#include "play/hexagon/HexagonGeometry.h"

#include <algorithm>

#include "platform/core/Threads.h"
#include "play/shared/BoardGeometry.h"

namespace Hexagon {

namespace {

using play::Trunc;

// Horizontal run of a hexagon's slanted edge over a third of its height is
// H / D for a regular hexagon (two thirds of Q).
constexpr double kSlantDivisor = kTan60 * 3 / 2;

// The last row and column of the board as far as the arrays reach.
int RowLimit(int lastRow) { return std::min(lastRow, MaxLastRow); }
int ColLimit(int lastCol) { return std::min(lastCol, MaxLastCol); }

// No range test here: HexagonAt only passes rows of at least 0 and columns within the limit.
const TPosnSquare& At(const PosnGrid& posns, Cell c) { return posns[c.row][c.col]; }

}  // namespace

// ---- Lattice ----------------------------------------------------------

bool OnBoard(Cell cell, int lastRow, int lastCol) {
  // Capping by RowLimit and ColLimit makes a cell past the arrays count as off the board even when
  // lastRow or lastCol include it.
  return cell.row >= 1 && cell.col >= 1 && cell.row <= RowLimit(lastRow) && cell.col <= ColLimit(lastCol);
}

// ---- Cell table -------------------------------------------------------

TPosnSquare CellGeometry(Cell cell, int Q, int H, Pixel origin) {
  // With Q 10, H 17 and origin zero, cell (1,1) gets corner (0,0) and vertices (10,0), (30,0),
  // (40,17), (30,34), (10,34), (0,17); cell (1,2), in an even column, starts at (30,17).
  TPosnSquare p;
  const int x = origin.x + (cell.col - 1) * 3 * Q;
  const int y = origin.y + (cell.row - 1) * 2 * H + (IsOdd(cell.col) ? 0 : H);
  p.XPos = x;
  p.YPos = y;
  const int xs[7] = {0, x + Q, x + 3 * Q, x + 4 * Q, x + 3 * Q, x + Q, x};
  const int ys[7] = {0, y, y, y + H, y + 2 * H, y + 2 * H, y + H};
  for (int i = 1; i <= 6; ++i) {
    p.XPoints.Set(i, xs[i]);
    p.YPoints.Set(i, ys[i]);
    const Cell n = Neighbour(cell, i);
    p.WhiteCol.Set(i, static_cast<std::int8_t>(n.col));
    p.WhiteRow.Set(i, static_cast<std::int8_t>(n.row));
  }
  // H / kSlantDivisor is the run of the slant: 17 / 2.598 = 6.54, so cell (1,1) gets BoxRight
  // trunc(37.54) = 37 and BoxLeft trunc(4.46) = 4, an inner box 33 pixels wide.
  p.BoxRight = Trunc(x + 1 + 3 * Q + H / kSlantDivisor);
  p.BoxLeft = Trunc(x + 1 + Q - H / kSlantDivisor);
  return p;
}

void FillPosns(PosnGrid& posns, int lastRow, int lastCol, int Q, int H) {
  for (int r = 0; r <= RowLimit(lastRow); ++r) {
    for (int c = 0; c <= ColLimit(lastCol); ++c) {
      posns[r][c] = CellGeometry({r, c}, Q, H);
      platform::Yield();
    }
    platform::Yield();
  }
}

Pixel ClickPoint(Cell cell, int Q, int H) {
  // With Q 10 and H 17, cell (2,3) gives (60 + 20, trunc(34 + 25.5)) = (80, 59).
  return {(cell.col - 1) * 3 * Q + 2 * Q, Trunc((cell.row - 1) * 2 * H + 1.5 * H)};
}

std::optional<Cell> HexagonAt(const PosnGrid& posns, int lastRow, int lastCol, Pixel p) {
  const int rows = RowLimit(lastRow);
  const int cols = ColLimit(lastCol);
  if (rows < 1 || cols < 1) return std::nullopt;

  // The first box, columns from the left and rows from the top, that reaches
  // right and down to the point. Vertex 3 is the box's right end and vertex 4
  // lies on its bottom.
  std::optional<Cell> scanned;
  // The right ends x + 4Q grow with c; when no row of the first reaching column gets down to p.y,
  // the scan goes on to the next column.
  for (int c = 0; c <= cols && !scanned; ++c) {
    for (int r = 0; r <= rows; ++r) {
      const TPosnSquare& q = posns[r][c];
      if (p.x <= q.XPoints.Get(3) && p.y <= q.YPoints.Get(4)) {
        scanned = Cell{r, c};
        break;
      }
    }
  }
  if (!scanned) return std::nullopt;
  Cell cell = *scanned;

  // Beyond the upper slanted edge of the right tip: the upper right neighbour.
  {
    const TPosnSquare& q = At(posns, cell);
    const double dy = static_cast<double>(p.y) - q.YPoints.Get(2);
    const double dx = static_cast<double>(p.x) - q.XPoints.Get(2);
    // The edge from vertex 2 to vertex 3 drops H over Q, about tan 60, so this test puts p above
    // that edge; an odd column's upper right neighbour is one row up, while an even column's is in
    // the same row.
    if (dy < dx * kTan60) {
      if (cell.col >= cols) return std::nullopt;
      if (IsOdd(cell.col)) --cell.row;
      ++cell.col;
      // A row of -1 would reach the table read in the next block.
      if (cell.row < 0) return std::nullopt;
    }
  }
  // Beyond the lower slanted edge of the right tip: the lower right neighbour.
  {
    const TPosnSquare& q = At(posns, cell);
    const double dy = q.YPoints.Get(4) - static_cast<double>(p.y);
    const double dx = static_cast<double>(p.x) - q.XPoints.Get(4);
    // Below the edge from vertex 3 to vertex 4: a new odd column stands H higher than the even
    // column left behind, so the row goes down by one.
    if (dy < dx * kTan60) {
      if (cell.col >= cols) return std::nullopt;
      ++cell.col;
      if (IsOdd(cell.col)) ++cell.row;
    }
  }
  // With Q 10 and H 17, p = (38,30) is first found in (1,1); it is not above the upper edge (30 >=
  // 13.9) but is below the lower one (4 < 13.9), so the result is (1,2).
  if (cell.row < 1 || cell.col < 1 || cell.row > rows) return std::nullopt;
  return cell;
}

int DigitAt(const TPosnSquare& cell, Pixel p) {
  // For cell (1,1) at Q 10 and H 17, w = trunc(33/3) = 11 and h = trunc(34/3) = 11, so p = (20,20)
  // falls in the middle row (20 <= 22) and the middle column (20 <= 26): digit 5.
  const int w = Trunc((cell.BoxRight - cell.BoxLeft) / 3.0);
  const int h = Trunc((cell.YPoints.Get(4) - cell.YPos) / 3.0);
  const int rowPart = p.y <= cell.YPos + h ? 0 : p.y <= cell.YPos + 2 * h ? 3 : 6;
  const int colPart = p.x <= cell.BoxLeft + w ? 1 : p.x <= cell.BoxLeft + 2 * w ? 2 : 3;
  return rowPart + colPart;
}

// ---- Drawing positions ------------------------------------------------

std::array<Pixel, 6> Vertices(const TPosnSquare& cell) {
  std::array<Pixel, 6> v;
  for (int i = 1; i <= 6; ++i) v[i - 1] = {cell.XPoints.Get(i), cell.YPoints.Get(i)};
  return v;
}

DigitGrid DigitGridOf(const TPosnSquare& cell) {
  // The box corner and the vertices give XPos + Q, + 3Q, + 4Q and YPos + H, + 2H.
  const int xq = cell.XPoints.Get(1);
  const int x3q = cell.XPoints.Get(2);
  const int x4q = cell.XPoints.Get(3);
  const int yh = cell.YPoints.Get(3);
  const int y2h = cell.YPoints.Get(4);
  const int w = Trunc((cell.BoxRight - cell.BoxLeft) / 3.0);
  const int h = Trunc((y2h - cell.YPos) / 3.0);
  // For cell (1,1) at Q 10 and H 17 this gives x = 1, 5, 11, 16, 25, 29, 36, 39 and y = 1, 11, 17,
  // 23, 33.
  DigitGrid g;
  g.x = {0,
         cell.XPos + 1,
         cell.BoxLeft + 1,
         xq + 1,
         cell.BoxLeft + w + 1,
         cell.BoxRight - w - 1,
         x3q - 1,
         cell.BoxRight - 1,
         x4q - 1};
  g.y = {0, cell.YPos + 1, cell.YPos + h, yh, y2h - h, y2h - 1};
  return g;
}

std::vector<Pixel> DigitCellPolygon(const DigitGrid& g, int d) {
  const auto& x = g.x;
  const auto& y = g.y;
  // Any d outside 1..9 gives an empty polygon.
  switch (d) {
    case 1: return {{x[3], y[1]}, {x[4], y[1]}, {x[4], y[2]}, {x[2], y[2]}};
    case 2: return {{x[4], y[1]}, {x[5], y[1]}, {x[5], y[2]}, {x[4], y[2]}};
    case 3: return {{x[5], y[1]}, {x[6], y[1]}, {x[7], y[2]}, {x[5], y[2]}};
    case 4: return {{x[1], y[3]}, {x[2], y[2]}, {x[4], y[2]}, {x[4], y[4]}, {x[2], y[4]}};
    case 5: return {{x[4], y[2]}, {x[5], y[2]}, {x[5], y[4]}, {x[4], y[4]}};
    case 6: return {{x[5], y[2]}, {x[7], y[2]}, {x[8], y[3]}, {x[7], y[4]}, {x[5], y[4]}};
    case 7: return {{x[2], y[4]}, {x[4], y[4]}, {x[4], y[5]}, {x[3], y[5]}};
    case 8: return {{x[4], y[4]}, {x[5], y[4]}, {x[5], y[5]}, {x[4], y[5]}};
    case 9: return {{x[5], y[4]}, {x[7], y[4]}, {x[6], y[5]}, {x[5], y[5]}};
    default: return {};
  }
}

std::array<Segment, 4> DigitGridLines(const DigitGrid& g) {
  const auto& x = g.x;
  const auto& y = g.y;
  return {{{{x[2], y[2]}, {x[7], y[2]}},
           {{x[2], y[4]}, {x[7], y[4]}},
           {{x[4], y[1]}, {x[4], y[5]}},
           {{x[5], y[1]}, {x[5], y[5]}}}};
}

Pixel DigitLabelAt(const DigitGrid& g, int d, const LabelMetrics& m) {
  const auto& x = g.x;
  const auto& y = g.y;
  int left = 0;
  // Left labels end a pixel left of x4, placed by the width of "4" (of "41" for digit 4). Middle
  // labels are centred between x4 and x5. Right labels start to the right of x5. Any other d gives
  // (0,0).
  switch (d) {
    case 1:
    case 7: left = Trunc((x[4] - 1) - m.width4); break;
    case 4: left = Trunc((x[4] - 1) - m.width41); break;
    case 2:
    case 5:
    case 8: left = Trunc(x[4] + ((x[5] - x[4]) - m.width2) / 2 + 1); break;
    case 3:
    case 9: left = x[5] + 2; break;
    case 6: left = Trunc((x[5] + 1) + m.width1); break;
    default: return {};
  }
  int top = 0;
  if (d <= 3) {
    top = y[2] - m.lineHeight - 1;
  } else if (d <= 6) {
    top = Trunc(y[2] + ((y[4] - y[2]) - m.lineHeight) / 2.0);
  } else {
    top = y[4] + 2;
  }
  // For example, digit 5 with the grid above, width2 6, line height 8 and ascent 6: left is
  // trunc(16 + 1.5 + 1) = 18, top is trunc(11 + 2) = 13, and the baseline is 19.
  return {left, top + m.ascent};
}

Pixel CentredText(int xpos, int ypos, int Q, int H, double width, double lineHeight, double ascent) {
  // With Q 10 and H 17, box corner (0,0), width 12, line height 14 and ascent 11, the result is
  // (trunc(10 + 4), trunc(10 + 11)) = (14, 21).
  return {Trunc((xpos + Q) + (2 * Q - width) / 2), Trunc(ypos + (2 * H - lineHeight) / 2 + ascent)};
}

Segment LowerRightEdge(const TPosnSquare& cell) {
  return {{cell.XPoints.Get(3) - 1, cell.YPoints.Get(3)}, {cell.XPoints.Get(4) - 1, cell.YPoints.Get(4)}};
}

std::array<Segment, 6> CheckOutline(const TPosnSquare& cell) {
  const auto X = [&cell](int i) { return cell.XPoints.Get(i); };
  const auto Y = [&cell](int i) { return cell.YPoints.Get(i); };
  // Each pair of neighbouring segments meets one pixel apart in x, for example X(2) - 3 and X(2) -
  // 4.
  return {{{{X(6), Y(6)}, {X(1) - 1, Y(1) + 2}},
           {{X(1), Y(1) + 2}, {X(2) - 3, Y(2) + 2}},
           {{X(2) - 4, Y(2) + 2}, {X(3) - 5, Y(3) - 1}},
           {{X(3) - 4, Y(3) - 1}, {X(4) - 4, Y(4) - 2}},
           {{X(4) - 3, Y(4) - 2}, {X(5) - 1, Y(5) - 2}},
           {{X(5), Y(5) - 2}, {X(6) + 1, Y(6)}}}};
}

std::array<Segment, 6> RingOutline(const TPosnSquare& cell) {
  const auto X = [&cell](int i) { return cell.XPoints.Get(i); };
  const auto Y = [&cell](int i) { return cell.YPoints.Get(i); };
  const Pixel pts[6] = {{X(1), Y(1) + 1},     {X(2) - 1, Y(2) + 1}, {X(3) - 1, Y(3)},
                        {X(4) - 1, Y(4) - 1}, {X(5), Y(5) - 1},     {X(6), Y(6)}};
  std::array<Segment, 6> lines;
  // Segment i runs from the point of the previous vertex to the point of vertex i + 1, so every
  // point ends one segment and starts the next.
  for (int i = 0; i < 6; ++i) lines[i] = {pts[(i + 5) % 6], pts[i]};
  return lines;
}

int RingPenWidth(int Q) { return Q < 20 ? 3 : 4; }

Pixel KeyFieldPlace(const TPosnSquare& cell, int H, Pixel canvas, int width, int height) {
  // With canvas (100,50), cell (1,1) at H 17 and a 20 x 14 field, the result is (trunc(100 + 4 +
  // 6.5), 50 + 10) = (110, 60).
  return {Trunc(canvas.x + cell.BoxLeft + (cell.BoxRight - cell.BoxLeft - width) / 2.0),
          Trunc(canvas.y + cell.YPos + (2 * H - height) / 2.0)};
}

// ---- Printed page -----------------------------------------------------

HexSize PrintedHexSize(int width, int height, int lastRow, int lastCol) {
  // For width 600, height 800 and a 9 x 9 board: n = 14, s = 42.86 and t = 44.44. Since s x Sin60
  // = 37.1 fits, Q = 21 and H = 37, and BoardWidth gives 588.
  if (lastRow < 1 || lastCol < 1 || width <= 0 || height <= 0) return {};
  const int n = (3 * lastCol + 1) / 2;
  const float s = static_cast<float>(static_cast<double>(width) / n);
  const double t = static_cast<double>(height) / (2 * lastRow);
  if (s * kSin60 <= t) return {Trunc(s / 2.0), Trunc(s * kSin60)};
  return {Trunc(static_cast<float>(t) / (2 * kSin60)), Trunc(t)};
}

int BoardWidth(int Q, int lastCol) { return Q * (3 * lastCol + 1); }

std::array<Segment, 2> PrintedInnerEdges(const TPosnSquare& cell) {
  const Pixel right{cell.XPoints.Get(3) - 1, cell.YPoints.Get(3)};
  const Pixel corner{cell.XPoints.Get(4), cell.YPoints.Get(4) - 1};
  const Pixel left{cell.XPoints.Get(5), cell.YPoints.Get(5) - 1};
  return {{{right, corner}, {corner, left}}};
}

}  // namespace Hexagon
