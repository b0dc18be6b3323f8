#pragma once
// The hexagon lattice that every Hexagon board obeys, as pure functions:
// the odd test, a cell's six neighbours, where sum hexagons and hexagons to
// fill stand, and the two sums of a hexagon to fill.
//
// Board coordinates are those of the play board: row 0 and column 0 are a
// border, the hexagons lie in rows 1..lastRow and columns 1..lastCol.
// Hexagons are flat-topped and stand in columns; the odd columns stand half a
// hexagon higher than the even ones, and every sum hexagon stands in an odd
// column. The engine's work grid is the same lattice moved one row and one
// column in (work cell (r, c) is board cell (r - 1, c - 1)), so there the
// even columns are the raised ones; Neighbour serves both grids.
#include <array>
#include <cstdint>

#include "records/Records.h"

namespace HexagonCreate {

// True for exactly 1, 3, 5, ..., 19; false for 0, every negative number and
// everything from 20 on.
constexpr bool Odd(std::int32_t n) { return n >= 1 && n <= 19 && n % 2 == 1; }

struct Cell {
  int row = 0;
  int col = 0;
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// Neighbour k (1..6) of a cell in a raised column, clockwise from the upper
// left: 1 (r-1, c-1), 2 (r-1, c), 3 (r-1, c+1), 4 (r, c+1), 5 (r+1, c),
// 6 (r, c-1). The same offsets serve every column; for a cell of a lowered
// column they do not name its neighbours. Any other k raises
// records::OutOfBoundsException. The result may lie outside any board.
constexpr Cell Neighbour(Cell cell, int k) {
  constexpr std::array<int, 7> dr = {0, -1, -1, -1, 0, 1, 0};
  constexpr std::array<int, 7> dc = {0, -1, 0, 1, 1, 0, -1};
  if (k < 1 || k > 6) throw records::OutOfBoundsException();
  return {cell.row + dr[static_cast<unsigned>(k)], cell.col + dc[static_cast<unsigned>(k)]};
}

// Board cell (r, c), both from 1, is a place of a sum hexagon: c mod 4 = 3 in
// odd rows, c mod 4 = 1 in even rows.
constexpr bool SumPlace(int r, int c) {
  if (r < 1 || c < 1) return false;
  return r % 2 == 1 ? c % 4 == 3 : c % 4 == 1;
}

// What the lattice of a board of rows 1..lastRow and columns 1..lastCol
// holds at board cell (r, c): no hexagon (the border, the gaps of the first
// row, the last row between its sums, everything beyond the board), a sum
// hexagon, or a hexagon to fill (white, or grey once blocked).
enum class Place { None, Sum, Open };

constexpr Place PlaceAt(int r, int c, int lastRow, int lastCol) {
  if (r < 1 || c < 1 || r > lastRow || c > lastCol) return Place::None;
  if (SumPlace(r, c)) return Place::Sum;
  if (r == lastRow || (r == 1 && c % 4 == 1)) return Place::None;
  return Place::Open;
}

// The two sum hexagons whose rings hold the hexagon to fill (row, col): in an
// odd column the one above (Across) and the one below (Down); in an even
// column the lower left and upper right one when col mod 4 = 2 on an odd row
// or col mod 4 = 0 on an even row, else the upper left and lower right one.
struct SumPair {
  Cell across;
  Cell down;
};

constexpr SumPair AcrossDown(Cell open) {
  const int r = open.row, c = open.col;
  if (c % 2 == 1) return {{r - 1, c}, {r + 1, c}};
  if ((c % 4 == 2) == (r % 2 == 1)) return {{r + 1, c - 1}, {r, c + 1}};
  return {{r, c - 1}, {r + 1, c + 1}};
}

}  // namespace HexagonCreate
