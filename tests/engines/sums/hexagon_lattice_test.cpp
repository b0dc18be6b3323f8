// The Hexagon lattice: the odd test, the lattice laid on the work grid with
// its rings, and the board-coordinate lattice functions that play shares.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engines/sums/detail/HexagonSteps.h"
#include "tests/engines/sums/HexagonTestSupport.h"

namespace {

using namespace HexagonCreate;
using Hexagon::ColourBlack;
using Hexagon::ColourNone;
using Hexagon::ColourWhite;

// The lattice does not depend on difficulty, so every header here uses 0.
THexagonInfo Header(int lastRow, int lastCol) { return hextest::Header(0, lastRow, lastCol); }

TEST(HexagonLattice, OddIsTrueForExactlyTheTenOddNumbersUpTo19) {
  // Sweeps past both ends of the true range and adds the int extremes, so a result computed from n
  // % 2 alone or from an overflowing bound would fail.
  for (int n = -25; n <= 45; ++n) {
    const bool listed = n == 1 || n == 3 || n == 5 || n == 7 || n == 9 || n == 11 || n == 13 || n == 15 ||
                        n == 17 || n == 19;
    EXPECT_EQ(Odd(n), listed) << n;
  }
  EXPECT_FALSE(Odd(21));
  EXPECT_FALSE(Odd(-1));
  EXPECT_FALSE(Odd(2147483647));
  EXPECT_FALSE(Odd(-2147483647));
}

// Rows 2..10, columns 2..10 of the 11 x 11 work grid: B + ring count, W,
// or "-" for no cell.
const char* const kNineByNine[] = {
    "- W B3 W - W B3 W -",
    "B3 W W W B5 W W W B3",
    "W W B6 W W W B6 W W",
    "B4 W W W B6 W W W B4",
    "W W B6 W W W B6 W W",
    "B4 W W W B6 W W W B4",
    "W W B6 W W W B6 W W",
    "B3 W W W B5 W W W B3",
    "- - B3 - - - B3 - -",
};

// Gives the token the picture uses; "?" marks any other colour, which never matches a picture
// entry and so fails the comparison.
std::string Describe(const TCreateSquare& cell) {
  if (cell.Colour == ColourBlack) return "B" + std::to_string(cell.SeqNr);
  if (cell.Colour == ColourWhite) return "W";
  return cell.Colour == ColourNone ? "-" : "?";
}

// Scans the whole 14 x 16 array: every cell outside rows and columns 2..10 must be "-". The tokens
// of each inner row, joined by single spaces, must equal the picture row exactly.
TEST(HexagonLattice, NineByNineBoardCellForCell) {
  TCreateGrid grid;
  BWInitialize(Header(11, 11), grid);
  for (int r = 0; r <= 13; ++r) {
    std::string row;
    for (int c = 0; c <= 15; ++c) {
      const std::string cell = Describe(grid[r][c]);
      if (r < 2 || r > 10 || c < 2 || c > 10) {
        EXPECT_EQ(cell, "-") << r << "," << c;
        continue;
      }
      row += (row.empty() ? "" : " ") + cell;
    }
    if (r >= 2 && r <= 10) {
      EXPECT_EQ(row, kNineByNine[r - 2]) << "row " << r;
    }
  }
}

TEST(HexagonLattice, EveryWhiteLiesInTwoRingsAndTheCountsMatchBothBoards) {
  struct Case {
    int lastRow, lastCol, blacks, whites;
  } cases[] = {{11, 11, 22, 49}, {13, 15, 38, 91}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.lastRow << " x " << k.lastCol);
    TCreateGrid grid;
    BWInitialize(Header(k.lastRow, k.lastCol), grid);
    int blacks = 0, whites = 0;
    std::map<int, int> ringCounts;
    for (int r = 0; r <= 13; ++r)
      for (int c = 0; c <= 15; ++c) {
        const TCreateSquare& cell = grid[r][c];
        if (cell.Colour == ColourBlack) {
          ++blacks;
          ++ringCounts[cell.SeqNr];
          // A freshly laid cell has no total, no value, and digits 1..9 all possible with slot 0
          // off.
          EXPECT_EQ(cell.Total, 0);
        }
        if (cell.Colour != ColourWhite) continue;
        ++whites;
        EXPECT_EQ(cell.NoBlacks, 2) << r << "," << c;
        EXPECT_EQ(cell.Value, 0);
        EXPECT_EQ(cell.Poss.Get(0), 0);
        for (int d = 1; d <= 9; ++d) EXPECT_EQ(cell.Poss.Get(d), 1);
        // Entry 0 names the black that comes first in row-major order, and
        // both name blacks whose ring holds this white.
        const int r0 = cell.BlacksRow.Get(0), c0 = cell.BlacksCol.Get(0);
        const int r1 = cell.BlacksRow.Get(1), c1 = cell.BlacksCol.Get(1);
        // Blacks are compared as row * 16 + column, the same row-major key the engine grids use.
        EXPECT_LT(r0 * 16 + c0, r1 * 16 + c1);
        for (auto [br, bc] : {std::pair{r0, c0}, std::pair{r1, c1}}) {
          bool inRing = false;
          ForEachRingWhite(grid, br, bc, [&](int wr, int wc) { inRing = inRing || (wr == r && wc == c); });
          EXPECT_TRUE(inRing) << "white " << r << "," << c << " names " << br << "," << bc;
        }
      }
    EXPECT_EQ(blacks, k.blacks);
    EXPECT_EQ(whites, k.whites);
    // Corners and the first and last rows 3; inner blacks of the second and
    // second-last rows 5; the other blacks of the outer columns 4; 6 inside.
    const int across = (k.lastCol - 3) / 4;  // blacks of the first row
    EXPECT_EQ(ringCounts[3], 2 * across + 4);
    EXPECT_EQ(ringCounts[5], 2 * (across - 1));
    EXPECT_EQ(ringCounts[4], 2 * ((k.lastRow - 5) / 2 - 1));
    EXPECT_EQ(ringCounts[3] + ringCounts[4] + ringCounts[5] + ringCounts[6], k.blacks);
  }
}

// One black each with a ring of 3, 5 and 6, so rings cut short by the lattice edge are walked in
// order too. SeqNr must equal the number of whites visited.
TEST(HexagonLattice, RingsAreWalkedInTheEngineOrder) {
  TCreateGrid grid;
  BWInitialize(Header(11, 11), grid);
  using Ring = std::vector<std::pair<int, int>>;
  struct Case {
    int r, c;
    Ring ring;
  } cases[] = {
      {2, 4, {{2, 3}, {3, 4}, {2, 5}}},
      {3, 6, {{2, 5}, {2, 7}, {3, 5}, {4, 6}, {3, 7}}},
      {4, 4, {{3, 3}, {3, 4}, {3, 5}, {4, 3}, {5, 4}, {4, 5}}},
  };
  for (const Case& k : cases) {
    Ring ring;
    ForEachRingWhite(grid, k.r, k.c, [&](int r, int c) { ring.push_back({r, c}); });
    EXPECT_EQ(ring, k.ring) << "ring of " << k.r << "," << k.c;
    EXPECT_EQ(grid[k.r][k.c].SeqNr, static_cast<int>(k.ring.size()));
  }
  // White (2,3) lies in the ring of (2,4) above; its other black, (3,2), comes later in row-major
  // order and so is entry 1.
  const TCreateSquare& white = grid[2][3];
  EXPECT_EQ(white.BlacksRow.Get(0), 2);
  EXPECT_EQ(white.BlacksCol.Get(0), 4);
  EXPECT_EQ(white.BlacksRow.Get(1), 3);
  EXPECT_EQ(white.BlacksCol.Get(1), 2);
  // Both are "-" places in the picture (row 2 column 6, row 10 column 3), inside the lattice's
  // bounding rows and columns.
  EXPECT_EQ(grid[2][6].Colour, ColourNone);
  EXPECT_EQ(grid[10][3].Colour, ColourNone);
  // BlacksRow holds two entries and Poss ten (0..9); reading past either end throws rather than
  // returning a value.
  EXPECT_THROW(white.BlacksRow.Get(2), records::OutOfBoundsException);
  EXPECT_THROW(white.Poss.Get(10), records::OutOfBoundsException);
}

// The used grid is laid for the larger 13 x 15 board, and every field is then overwritten. Laying
// it again for 11 x 11 must equal a fresh grid, so initialisation resets every compared field,
// including cells outside the smaller lattice.
TEST(HexagonLattice, LayingAgainOverAnUsedGridGivesAFreshOne) {
  TCreateGrid fresh, used;
  BWInitialize(Header(11, 11), fresh);
  BWInitialize(Header(13, 15), used);
  for (auto& row : used)
    for (auto& cell : row) {
      cell.Colour = Hexagon::ColourGrey;
      cell.Total = 17;
      cell.Value = 4;
      cell.Fixed = true;
      cell.Spare = 3;
      cell.NoFilled = 2;
    }
  BWInitialize(Header(11, 11), used);
  EXPECT_TRUE(used == fresh);
}

// The work grid is the board lattice one row and one column in: the lattice
// functions in board coordinates name the same cells and the same two rings.
TEST(HexagonLattice, BoardFunctionsAgreeWithTheWorkGrid) {
  for (auto [lastRow, lastCol] : {std::pair{9, 9}, std::pair{11, 13}}) {
    TCreateGrid grid;
    BWInitialize(Header(lastRow + 2, lastCol + 2), grid);
    // Board rows 0..lastRow+1 cover work rows 1..lastRow+2, so the comparison reaches the work
    // grid's last row and column.
    for (int r = 0; r <= lastRow + 1; ++r)
      for (int c = 0; c <= lastCol + 1; ++c) {
        SCOPED_TRACE(testing::Message() << "board cell " << r << "," << c);
        const TCreateSquare& work = grid[r + 1][c + 1];
        const Place place = PlaceAt(r, c, lastRow, lastCol);
        EXPECT_EQ(place == Place::Sum, work.Colour == ColourBlack);
        EXPECT_EQ(place == Place::Open, work.Colour == ColourWhite);
        if (place != Place::Open) continue;
        const SumPair sums = AcrossDown({r, c});
        // Adding 17 (one row of 16 plus one column) moves a board key one row and one column in.
        // For example, board (1,2) has key 18; 18 + 17 = 35 is work (2,3). Min and max mirror
        // entry 0 being the earlier black.
        EXPECT_EQ(work.BlacksRow.Get(0) * 16 + work.BlacksCol.Get(0),
                  std::min(sums.across.row * 16 + sums.across.col, sums.down.row * 16 + sums.down.col) + 17);
        EXPECT_EQ(work.BlacksRow.Get(1) * 16 + work.BlacksCol.Get(1),
                  std::max(sums.across.row * 16 + sums.across.col, sums.down.row * 16 + sums.down.col) + 17);
      }
  }
  EXPECT_EQ(Neighbour({2, 3}, 4), (Cell{2, 4}));
  // Direction 0 lies outside the accepted range and throws instead of naming a cell.
  EXPECT_THROW(Neighbour({2, 3}, 0), records::OutOfBoundsException);
}

}  // namespace
