#pragma once
// The geometry of the Hexagon board, the same for the screen and the printed
// page: the cell table (box corner, vertices, inner box, neighbours), the
// hexagon and the digit cell under a point, the two sums of a white hexagon,
// the click point of a hexagon, and the points and lines that the background
// picture and the paint take from a cell. Pure arithmetic: nothing here
// draws, and nothing reads or writes module state.
//
// The board is made of flat-topped hexagons standing in columns. With Q a
// quarter of a hexagon's width and H half its height, a hexagon is 4Q wide and
// 2H high, column c + 1 starts 3Q right of column c, and the cells of even
// columns (0, 2, 4 ...) sit H lower than those of odd columns. Row 0 and
// column 0 are a border that is never drawn; the play cells are rows
// 1..lastRow and columns 1..lastCol.
//
// Vertices 1..6 run clockwise from the top left: 1 top left, 2 top right,
// 3 right, 4 bottom right, 5 bottom left, 6 left. Neighbours 1..6 run
// clockwise from the upper left of a cell in an odd column: 1 (r-1, c-1),
// 2 (r-1, c), 3 (r-1, c+1), 4 (r, c+1), 5 (r+1, c), 6 (r, c-1). The same
// offsets are used for every column; they name the neighbours of the sum
// hexagons, which all stand in odd columns.
//
// Whole-pixel sums and products stay integers; every division and every
// product with Sin60 or Tan60 is made in double precision and truncated
// toward zero once, at the end of its formula.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engines/sums/HexagonLattice.h"
#include "play/hexagon/HexagonBoard.h"

namespace Hexagon {

// sqrt(3) / 2 and sqrt(3) in single precision, widened to double: the values
// every hexagon of the program is computed with (the settings module holds
// the same two values as Preferences::Sin60 and Preferences::Tan60).
inline constexpr double kSin60 = static_cast<float>(0.86602538824);
inline constexpr double kTan60 = static_cast<float>(1.7320507765);

using PosnGrid = records::Grid<TPosnSquare, MaxLastRow + 1, MaxLastCol + 1>;

struct Pixel {
  int x = 0;
  int y = 0;
  bool operator==(const Pixel&) const = default;
};

// A cell (row, col) of the board; the lattice is the engine's.
using Cell = HexagonCreate::Cell;

struct Segment {
  Pixel from;
  Pixel to;
  bool operator==(const Segment&) const = default;
};

// Q and H of one hexagon.
struct HexSize {
  int Q = 0;
  int H = 0;
  bool operator==(const HexSize&) const = default;
};

// ---- Lattice ----------------------------------------------------------
// The lattice functions are the engine's (HexagonLattice.h): Neighbour (any
// k outside 1..6 raises records::OutOfBoundsException) and AcrossDown, the
// two sums of a white hexagon (either may lie beyond lastRow on a damaged
// board: test with OnBoard before reading it).
using HexagonCreate::AcrossDown;
using HexagonCreate::Neighbour;
using HexagonCreate::SumPair;

// True for the odd row and column indexes 1, 3, 5 ... of a board.
inline bool IsOdd(int index) { return HexagonCreate::Odd(index); }

// True when the cell is a play cell of a board of rows 1..lastRow and columns
// 1..lastCol that lies inside the board arrays.
bool OnBoard(Cell cell, int lastRow, int lastCol);

// ---- Cell table -------------------------------------------------------

// The geometry of cell (row, col) for hexagons of Q and H whose board has the
// box of cell (1, 1) at `origin` (the canvas's corner on screen, a puzzle's
// place on paper). Index 0 of the four arrays stays 0.
TPosnSquare CellGeometry(Cell cell, int Q, int H, Pixel origin = {});

// Writes CellGeometry for rows 0..lastRow and columns 0..lastCol (as far as
// the table reaches), origin at the canvas corner. Cells beyond keep what
// they held.
void FillPosns(PosnGrid& posns, int lastRow, int lastCol, int Q, int H);

// The point at which a click on the hexagon is simulated: on its vertical
// centre line, 1.5H below the top of an odd column's box (0.5H below the top
// of an even column's box). HexagonAt returns the cell for it.
Pixel ClickPoint(Cell cell, int Q, int H);

// The play cell under point p of a board whose table `posns` is filled for
// rows 0..lastRow and columns 0..lastCol: the first cell, columns from the
// left and rows from the top, whose box reaches down and right to p, handed
// on to its right-hand neighbour when p lies beyond the upper or lower
// slanted edge of its right tip (a point on an edge stays). Nothing for a
// point that no box reaches, in the right tip of a last-column hexagon, in
// the border row or column, or below the last row; only cells of the board
// arrays are ever read or returned. Whether the cell holds a hexagon
// (its colour) is the caller's test.
std::optional<Cell> HexagonAt(const PosnGrid& posns, int lastRow, int lastCol, Pixel p);

// The digit 1..9 of the digit cell under p in the hexagon `cell`: thirds of
// the inner box across (a point on a third's right end belongs to it; the
// left tip to the first third, the right tip to the last) and thirds of the
// height 2H down (a point on a third's bottom belongs to it).
int DigitAt(const TPosnSquare& cell, Pixel p);

// ---- Drawing positions ------------------------------------------------

// Vertices 1..6 of the hexagon, in that order.
std::array<Pixel, 6> Vertices(const TPosnSquare& cell);

// The column stops x[1..8] and row stops y[1..5] of the 3 x 3 digit grid of a
// white hexagon (index 0 unused): x2 and x7 one pixel inside the inner box,
// x3 and x6 just inside the top and bottom corners, x1 and x8 inside the left
// and right vertices; y2 and y4 a third of the height from the top and the
// bottom, y3 the middle, y1 and y5 inside the top and bottom edges.
struct DigitGrid {
  std::array<int, 9> x{};
  std::array<int, 6> y{};
};
DigitGrid DigitGridOf(const TPosnSquare& cell);

// The polygon of digit cell d (1..9): four or five vertices, the side cells
// reaching out to the left and right vertices, the corner cells running along
// the slanted edges.
std::vector<Pixel> DigitCellPolygon(const DigitGrid& g, int d);

// The four dividing lines of the digit grid: along y2 and y4 from x2 to x7,
// along x4 and x5 from y1 to y5.
std::array<Segment, 4> DigitGridLines(const DigitGrid& g);

// Text measures for the digit labels, taken at the label size: the widths of
// "4", "41", "2" and "1", the line height and the ascent.
struct LabelMetrics {
  double width4 = 0;
  double width41 = 0;
  double width2 = 0;
  double width1 = 0;
  int lineHeight = 0;
  int ascent = 0;
};

// Left end and baseline of the faint label of digit d (1..9) in its digit
// cell.
Pixel DigitLabelAt(const DigitGrid& g, int d, const LabelMetrics& m);

// Left end and baseline of a text of the given width, line height and ascent
// centred in the hexagon whose box corner is (xpos, ypos): across the top
// edge (xpos + Q to xpos + 3Q) and down the full height 2H.
Pixel CentredText(int xpos, int ypos, int Q, int H, double width, double lineHeight, double ascent);

// The second line that doubles the lower-right edge of a sum hexagon in the
// background picture: one pixel left of vertices 3 and 4.
Segment LowerRightEdge(const TPosnSquare& cell);

// The six lines of a check outline, drawn with a 5-pixel pen just inside the
// hexagon's edges.
std::array<Segment, 6> CheckOutline(const TPosnSquare& cell);

// The six lines that ring a white hexagon of the selected sum, a closed
// outline just inside its edges, and the pen they are drawn with.
std::array<Segment, 6> RingOutline(const TPosnSquare& cell);
int RingPenWidth(int Q);

// Left and top, in window coordinates, of a key field of width x height
// centred between the hexagon's inner box edges and in its height, the board
// canvas having its corner at `canvas`.
Pixel KeyFieldPlace(const TPosnSquare& cell, int H, Pixel canvas, int width, int height);

// ---- Printed page -----------------------------------------------------

// Q and H of the hexagons of a board printed in an area of width x height:
// the widest side across, s = width / ((3 lastCol + 1) div 2) in single
// precision, unless the height limit t = height / (2 lastRow) is smaller than
// s x Sin60. Zero for an empty board or area.
HexSize PrintedHexSize(int width, int height, int lastRow, int lastCol);

// Width of a board of columns 1..lastCol: (3 lastCol + 1) Q.
int BoardWidth(int Q, int lastCol);

// The two lines a printed sum hexagon gets just inside its lower-right and
// bottom edges.
std::array<Segment, 2> PrintedInnerEdges(const TPosnSquare& cell);

}  // namespace Hexagon
