// The Hexagon board geometry without a window: cell table, lattice sums,
// click points, the hexagon and the digit cell under a point, the drawing
// positions taken from a cell, and the printed hexagon size.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "play/hexagon/HexagonGeometry.h"
#include "play/hexagon/HexagonLayout.h"

using namespace Hexagon;

namespace {

std::vector<Pixel> VerticesOf(const TPosnSquare& p) {
  const auto v = Vertices(p);
  return {v.begin(), v.end()};
}

PosnGrid Table(int lastRow, int lastCol, int Q, int H) {
  PosnGrid posns;
  FillPosns(posns, lastRow, lastCol, Q, H);
  return posns;
}

// The sum hexagons of every board the program makes: c mod 4 = 1 on even
// rows and c mod 4 = 3 on odd rows.
bool IsSum(int r, int c, int lastRow, int lastCol) {
  if (r < 1 || c < 1 || r > lastRow || c > lastCol) return false;
  return (r % 2 == 0 && c % 4 == 1) || (r % 2 == 1 && c % 4 == 3);
}

// The white (or grey) places: every other cell above the last row, except
// the places of row 1 with c mod 4 = 1.
bool IsWhitePlace(int r, int c, int lastRow, int lastCol) {
  if (r < 1 || c < 1 || r >= lastRow || c > lastCol) return false;
  if (IsSum(r, c, lastRow, lastCol)) return false;
  return !(r == 1 && c % 4 == 1);
}

const std::pair<int, int> kBoards[] = {{9, 9}, {11, 13}};

// Hexagon sizes the program reaches: pages from small to large, and the
// printed sizes of the worked pages.
std::vector<HexSize> Scales(int lastRow, int lastCol) {
  std::vector<HexSize> out;
  const std::pair<int, int> pages[] = {{240, 220}, {500, 480}, {700, 560}, {1200, 600}, {1900, 1400}};
  for (auto [w, h] : pages) out.push_back(PlaceBoard(0, 0, w, h, lastRow, lastCol).size);
  out.push_back({6, 12});
  out.push_back({10, 18});
  return out;
}

}  // namespace

TEST(HexagonGeometry, CellTableOfTheWorkedBoards) {
  struct Case {
    int Q, H, r, c;
    int xpos, ypos, boxLeft, boxRight;
    std::vector<Pixel> vertices;  // empty: not checked
  } cases[] = {
      {14, 25, 1, 1, 0, 0, 5, 52, {{14, 0}, {42, 0}, {56, 25}, {42, 50}, {14, 50}, {0, 25}}},
      {14, 25, 1, 2, 42, 25, 47, 94, {}},
      {14, 25, 0, 0, -42, -25, -36, 10, {}},  // -36.6 truncated toward zero
      {18, 32, 1, 1, 0, 0, 6, 67, {{18, 0}, {54, 0}, {72, 32}, {54, 64}, {18, 64}, {0, 32}}},
      {18, 32, 1, 2, 54, 32, 60, 121, {}},
      {18, 32, 0, 1, 0, -64, 6, 67, {}},
      {18, 32, 1, 0, -54, 32, -47, 13, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "Q " << k.Q << " H " << k.H << " cell " << k.r << "," << k.c);
    const TPosnSquare p = CellGeometry({k.r, k.c}, k.Q, k.H);
    EXPECT_EQ(p.XPos, k.xpos);
    EXPECT_EQ(p.YPos, k.ypos);
    EXPECT_EQ(p.BoxLeft, k.boxLeft);
    EXPECT_EQ(p.BoxRight, k.boxRight);
    if (!k.vertices.empty()) {
      EXPECT_EQ(VerticesOf(p), k.vertices);
    }
    EXPECT_EQ(p.XPoints.Get(0), 0);
    EXPECT_EQ(p.WhiteRow.Get(0), 0);
  }
}

TEST(HexagonGeometry, PrintedCellsAreTheScreenCellsAtThePuzzlesPlace) {
  // Six to a page, 9 x 9, q 6 and h 12: the puzzle of the left column stands
  // at (60, 42).
  const TPosnSquare p11 = CellGeometry({1, 1}, 6, 12, {60, 42});
  EXPECT_EQ(VerticesOf(p11), (std::vector<Pixel>{{66, 42}, {78, 42}, {84, 54}, {78, 66}, {66, 66}, {60, 54}}));
  const TPosnSquare p32 = CellGeometry({3, 2}, 6, 12, {60, 42});
  EXPECT_EQ(p32.XPos, 60 + 18);
  EXPECT_EQ(p32.YPos, 42 + 4 * 12 + 12);  // even columns stand h lower
  EXPECT_EQ(BoardWidth(6, 9), 168);
  EXPECT_EQ(BoardWidth(8, 13), 320);

  const auto edges = PrintedInnerEdges(p11);
  EXPECT_EQ(edges[0], (Segment{{83, 54}, {78, 65}}));
  EXPECT_EQ(edges[1], (Segment{{78, 65}, {66, 65}}));
}

TEST(HexagonGeometry, NeighbourListsIncludingCellsOutsideTheBoard) {
  struct Case {
    int r, c;
    std::vector<Cell> neighbours;
  } cases[] = {
      {2, 3, {{1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 3}, {2, 2}}},
      {2, 1, {{1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 1}, {2, 0}}},
      {0, 0, {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}}},
      {2, 13, {{1, 12}, {1, 13}, {1, 14}, {2, 14}, {3, 13}, {2, 12}}},
      {11, 3, {{10, 2}, {10, 3}, {10, 4}, {11, 4}, {12, 3}, {11, 2}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << k.r << "," << k.c);
    const TPosnSquare p = CellGeometry({k.r, k.c}, 14, 25);
    std::vector<Cell> listed;
    for (int i = 1; i <= 6; ++i) {
      listed.push_back({p.WhiteRow.Get(i), p.WhiteCol.Get(i)});
      EXPECT_EQ(Neighbour({k.r, k.c}, i), listed.back());
    }
    EXPECT_EQ(listed, k.neighbours);
  }
  EXPECT_THROW(Neighbour({2, 3}, 0), records::OutOfBoundsException);
  EXPECT_THROW(Neighbour({2, 3}, 7), records::OutOfBoundsException);
}

TEST(HexagonGeometry, AcrossAndDownSums) {
  struct Case {
    Cell white, across, down;
  } cases[] = {
      {{2, 3}, {1, 3}, {3, 3}},  // odd column: above and below
      {{1, 2}, {2, 1}, {1, 3}},  // c mod 4 = 2, odd row: lower left, upper right
      {{2, 2}, {2, 1}, {3, 3}},  // c mod 4 = 2, even row: upper left, lower right
      {{2, 4}, {3, 3}, {2, 5}},  // c mod 4 = 0, even row
      {{1, 4}, {1, 3}, {2, 5}},  // c mod 4 = 0, odd row
      {{10, 12}, {11, 11}, {10, 13}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "white " << k.white.row << "," << k.white.col);
    const SumPair s = AcrossDown(k.white);
    EXPECT_EQ(s.across, k.across);
    EXPECT_EQ(s.down, k.down);
  }
}

TEST(HexagonGeometry, AcrossAndDownAreTheTwoSumsWhoseNeighbourListsHoldTheWhite) {
  for (auto [lastRow, lastCol] : kBoards) {
    int whites = 0;
    for (int r = 1; r <= lastRow; ++r) {
      for (int c = 1; c <= lastCol; ++c) {
        if (!IsWhitePlace(r, c, lastRow, lastCol)) continue;
        SCOPED_TRACE(testing::Message() << lastRow << "x" << lastCol << " white " << r << "," << c);
        ++whites;
        // Every sum whose neighbour list names the white.
        std::vector<Cell> rings;
        for (int sr = 1; sr <= lastRow; ++sr)
          for (int sc = 1; sc <= lastCol; ++sc)
            if (IsSum(sr, sc, lastRow, lastCol))
              for (int k = 1; k <= 6; ++k)
                if (Neighbour({sr, sc}, k) == Cell{r, c}) rings.push_back({sr, sc});
        const SumPair s = AcrossDown({r, c});
        ASSERT_EQ(rings.size(), 2u);
        EXPECT_NE(s.across, s.down);
        for (Cell sum : {s.across, s.down}) {
          EXPECT_TRUE(OnBoard(sum, lastRow, lastCol));
          EXPECT_TRUE(sum == rings[0] || sum == rings[1]) << sum.row << "," << sum.col;
        }
      }
    }
    EXPECT_EQ(whites, lastRow == 9 ? 49 : 91);
  }
}

TEST(HexagonGeometry, TableKeepsCellsBeyondASmallerBoard) {
  PosnGrid posns = Table(11, 13, 13, 24);
  const TPosnSquare old = posns[11][13];
  const TPosnSquare oldRow = posns[10][4];
  FillPosns(posns, 9, 9, 14, 25);
  EXPECT_EQ(posns[11][13], old);
  EXPECT_EQ(posns[10][4], oldRow);
  EXPECT_EQ(posns[9][9], CellGeometry({9, 9}, 14, 25));
  EXPECT_EQ(posns[0][0], CellGeometry({0, 0}, 14, 25));

  // A damaged size fills as much as the table holds.
  EXPECT_NO_THROW(FillPosns(posns, 40, 40, 14, 25));
  EXPECT_EQ(posns[11][13], CellGeometry({11, 13}, 14, 25));
}

TEST(HexagonGeometry, ClickPoints) {
  struct Case {
    int Q, H, r, c, x, y;
  } cases[] = {
      {14, 25, 1, 1, 28, 37},  // 1.5 x 25 = 37.5, truncated
      {14, 25, 1, 2, 70, 37},
      {14, 25, 2, 3, 112, 87},
      {18, 32, 9, 9, 468, 560},
      {13, 24, 11, 13, 494, 516},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(ClickPoint({k.r, k.c}, k.Q, k.H), (Pixel{k.x, k.y})) << k.r << "," << k.c;
  }
}

TEST(HexagonGeometry, HitTestOfEveryClickPointReturnsItsCell) {
  for (auto [lastRow, lastCol] : kBoards) {
    for (HexSize s : Scales(lastRow, lastCol)) {
      SCOPED_TRACE(testing::Message() << lastRow << "x" << lastCol << " Q " << s.Q << " H " << s.H);
      ASSERT_GT(s.Q, 0);
      const PosnGrid posns = Table(lastRow, lastCol, s.Q, s.H);
      for (int r = 1; r <= lastRow; ++r)
        for (int c = 1; c <= lastCol; ++c)
          EXPECT_EQ(HexagonAt(posns, lastRow, lastCol, ClickPoint({r, c}, s.Q, s.H)), (Cell{r, c}))
              << "cell " << r << "," << c;
    }
  }
}

TEST(HexagonGeometry, HitTestBoundaries) {
  struct Case {
    int lastRow, lastCol, x, y;
    std::optional<Cell> cell;
    const char* what;
  } cases[] = {
      {9, 9, 28, 50, Cell{1, 1}, "bottom edge belongs to the upper hexagon"},
      {9, 9, 28, 51, Cell{2, 1}, "one pixel lower"},
      {9, 9, 56, 25, Cell{1, 1}, "right vertex: the box's right end"},
      {9, 9, 57, 25, std::nullopt, "just right of it: the top edge of (1, 2), so the border cell above"},
      {9, 9, 57, 26, Cell{1, 2}, "one pixel lower"},
      {9, 9, 46, 56, Cell{1, 2}, "beyond the upper slanted edge"},
      {9, 9, 46, 57, Cell{2, 1}, "inside the upper slanted edge"},
      {9, 9, 46, 44, Cell{1, 2}, "beyond the lower slanted edge"},
      {9, 9, 46, 43, Cell{1, 1}, "inside the lower slanted edge"},
      {9, 9, 10, 60, Cell{2, 1}, "border column's tip handed to column 1"},
      {9, 9, 5, 60, std::nullopt, "border column"},
      {9, 9, 28, 0, std::nullopt, "border row"},
      {9, 9, 28, 1, Cell{1, 1}, "first row"},
      {9, 9, 390, 25, Cell{1, 9}, "last column's right tip"},
      {9, 9, 390, 5, std::nullopt, "last column, beyond the upper edge"},
      {9, 9, 390, 45, std::nullopt, "last column, beyond the lower edge"},
      {9, 9, 349, 474, std::nullopt, "bottom right tip below the last row"},
      {11, 13, 517, 574, std::nullopt, "bottom right tip of an even column below row 11"},
      {11, 13, 506, 560, Cell{11, 12}, "inside that tip"},
      {9, 9, 10000, 10, std::nullopt, "right of every box"},
      {9, 9, 28, 10000, std::nullopt, "below every box"},
      {9, 9, -3, -3, std::nullopt, "above and left of the board"},
  };
  const PosnGrid small = Table(9, 9, 14, 25);
  const PosnGrid large = Table(11, 13, 14, 25);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const PosnGrid& posns = k.lastRow == 9 ? small : large;
    EXPECT_EQ(HexagonAt(posns, k.lastRow, k.lastCol, {k.x, k.y}), k.cell) << k.x << "," << k.y;
  }
}

TEST(HexagonGeometry, HitTestNeverLeavesTheBoardArrays) {
  // Damaged sizes, a zero hexagon and points all over and around the canvas:
  // nothing outside rows 1..11 and columns 1..13 is read or returned.
  struct Case {
    int lastRow, lastCol, Q, H;
  } cases[] = {{11, 13, 13, 24}, {40, 40, 13, 24}, {11, 13, 0, 0}, {-1, 5, 13, 24}, {0, 0, 13, 24}, {9, 9, 2, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.lastRow << "x" << k.lastCol << " Q " << k.Q << " H " << k.H);
    const PosnGrid posns = Table(k.lastRow, k.lastCol, k.Q, k.H);
    for (int y = -30; y <= 620; y += 2) {
      for (int x = -30; x <= 560; x += 3) {
        std::optional<Cell> hit;
        ASSERT_NO_THROW(hit = HexagonAt(posns, k.lastRow, k.lastCol, {x, y})) << x << "," << y;
        if (!hit) continue;
        ASSERT_TRUE(OnBoard(*hit, k.lastRow, k.lastCol)) << x << "," << y << " gave " << hit->row << "," << hit->col;
      }
    }
    // Points as far out as a press can report: differences with the cell's
    // corners are taken without overflow.
    constexpr int kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    for (int x : {kLow, -1, 0, kHigh})
      for (int y : {kLow, -1, 0, kHigh}) {
        std::optional<Cell> hit;
        ASSERT_NO_THROW(hit = HexagonAt(posns, k.lastRow, k.lastCol, {x, y})) << x << "," << y;
        if (hit) { ASSERT_TRUE(OnBoard(*hit, k.lastRow, k.lastCol)) << x << "," << y; }
      }
  }
}

TEST(HexagonGeometry, DigitUnderPoint) {
  // Cell (1, 1) with Q 14 and H 25: inner box 5..52, thirds 15 wide and 16
  // high.
  struct Case {
    int x, y, digit;
  } cases[] = {
      {20, 16, 1},  // both ends of the first third count as the first third
      {21, 16, 2}, {20, 17, 4}, {35, 32, 5}, {36, 32, 6}, {36, 33, 9}, {28, 0, 2}, {28, 50, 8},
      {2, 25, 4},   // left tip
      {55, 25, 6},  // right tip
      {5, 40, 7},  {50, 10, 3},
  };
  const TPosnSquare p = CellGeometry({1, 1}, 14, 25);
  for (const Case& k : cases) EXPECT_EQ(DigitAt(p, {k.x, k.y}), k.digit) << k.x << "," << k.y;

  // In an even column the thirds start from the lower box.
  const TPosnSquare q = CellGeometry({1, 2}, 14, 25);
  EXPECT_EQ(DigitAt(q, {q.BoxLeft, q.YPos + 16}), 1);
  EXPECT_EQ(DigitAt(q, {q.BoxRight, q.YPos + 17}), 6);

  // A hexagon of size zero still names a digit.
  EXPECT_EQ(DigitAt(CellGeometry({1, 1}, 0, 0), {0, 0}), 1);
}

TEST(HexagonGeometry, ClickInTheMiddleOfADrawnDigitCellEntersItsDigit) {
  for (auto [lastRow, lastCol] : kBoards) {
    for (HexSize s : Scales(lastRow, lastCol)) {
      if (s.Q < 8) continue;  // the printed sizes have no digit grid
      for (Cell cell : {Cell{1, 2}, Cell{2, 3}, Cell{lastRow - 1, lastCol - 1}}) {
        SCOPED_TRACE(testing::Message() << "Q " << s.Q << " H " << s.H << " cell " << cell.row << "," << cell.col);
        const TPosnSquare p = CellGeometry(cell, s.Q, s.H);
        const DigitGrid g = DigitGridOf(p);
        for (int d = 1; d <= 9; ++d) {
          const std::vector<Pixel> poly = DigitCellPolygon(g, d);
          ASSERT_GE(poly.size(), 4u);
          Pixel mid;
          for (Pixel v : poly) mid = {mid.x + v.x, mid.y + v.y};
          mid = {mid.x / static_cast<int>(poly.size()), mid.y / static_cast<int>(poly.size())};
          EXPECT_EQ(DigitAt(p, mid), d);
        }
      }
    }
  }
}

TEST(HexagonGeometry, DrawingPositionsStayInsideTheirHexagonsBox) {
  // Every stop, digit cell, label, grid line, check outline and ring line of
  // a cell lies inside its box, and the ring is a closed outline.
  const LabelMetrics m{6.0, 12.0, 6.0, 6.0, 12, 10};
  for (auto [lastRow, lastCol] : kBoards) {
    for (HexSize s : Scales(lastRow, lastCol)) {
      if (s.Q < 14) continue;  // the labels need a readable hexagon
      for (Cell cell : {Cell{1, 1}, Cell{1, 2}, Cell{lastRow, lastCol}, Cell{lastRow - 1, lastCol - 1}}) {
        SCOPED_TRACE(testing::Message() << "Q " << s.Q << " H " << s.H << " cell " << cell.row << "," << cell.col);
        const TPosnSquare p = CellGeometry(cell, s.Q, s.H);
        auto inside = [&](Pixel v) {
          return v.x >= p.XPos && v.x <= p.XPos + 4 * s.Q && v.y >= p.YPos && v.y <= p.YPos + 2 * s.H;
        };
        std::vector<Pixel> points;
        const DigitGrid g = DigitGridOf(p);
        for (int d = 1; d <= 9; ++d) {
          for (Pixel v : DigitCellPolygon(g, d)) points.push_back(v);
          points.push_back(DigitLabelAt(g, d, m));
        }
        for (const Segment& l : DigitGridLines(g)) points.insert(points.end(), {l.from, l.to});
        for (const Segment& l : CheckOutline(p)) points.insert(points.end(), {l.from, l.to});
        const auto ring = RingOutline(p);
        for (int i = 0; i < 6; ++i) {
          points.insert(points.end(), {ring[i].from, ring[i].to});
          EXPECT_EQ(ring[i].to, ring[(i + 1) % 6].from);
        }
        const Segment edge = LowerRightEdge(p);
        points.insert(points.end(), {edge.from, edge.to});
        for (Pixel v : points) EXPECT_TRUE(inside(v)) << v.x << "," << v.y;
        // Stops run left to right and top to bottom.
        for (int i = 1; i < 8; ++i) EXPECT_LE(g.x[i], g.x[i + 1]) << "x" << i;
        for (int i = 1; i < 5; ++i) EXPECT_LT(g.y[i], g.y[i + 1]) << "y" << i;
      }
    }
  }
}

TEST(HexagonGeometry, KeyFieldIsCentredOverTheInnerBox) {
  const TPosnSquare p = CellGeometry({2, 4}, 14, 25);  // inner box 131..178, box top 75
  EXPECT_EQ(KeyFieldPlace(p, 25, {100, 30}, 30, 21), (Pixel{100 + 131 + 8, 30 + 75 + 14}));
  EXPECT_EQ(RingPenWidth(19), 3);
  EXPECT_EQ(RingPenWidth(20), 4);
}

TEST(HexagonGeometry, PrintedHexagonSize) {
  struct Case {
    int aw, ah, lastRow, lastCol, q, h;
  } cases[] = {
      {288, 216, 9, 9, 6, 12},     // six to a page: the height decides
      {548, 332, 11, 13, 8, 15},   // two to a page
      {548, 398, 11, 13, 10, 18},  // one to a page, the puzzle
      {548, 265, 11, 13, 6, 12},   // one to a page, the answer below it
      {286, 570, 9, 9, 10, 17},    // the width decides
      {0, 216, 9, 9, 0, 0},        // no area
      {288, 216, 0, 9, 0, 0},      // no rows: nothing to divide by
      {288, 216, 9, 0, 0, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(PrintedHexSize(k.aw, k.ah, k.lastRow, k.lastCol), (HexSize{k.q, k.h}))
        << k.aw << " x " << k.ah << ", " << k.lastRow << " x " << k.lastCol;
  }
}
