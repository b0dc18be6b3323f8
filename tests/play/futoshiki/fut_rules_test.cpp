// The Futoshiki rules that need no window: page numbers, press areas, sign
// pruning, completion, Restart, Solve, Pencilmarks and the
// keyboard moves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "play/futoshiki/FutoshikiLayout.h"
#include "play/futoshiki/FutoshikiRules.h"

using namespace Futoshiki;

namespace {

// A board of n x n whose solution is the Latin square (r + c) mod n + 1, all
// squares open and empty.
Board EmptyBoard(int n) {
  Board b;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      TSolveSquare& sq = b[r][c];
      sq.Solution = static_cast<std::int8_t>(r < n && c < n ? (r + c) % n + 1 : 0);
      sq.Value = records::ValueEmpty;
    }
  }
  return b;
}

void Given(Board& b, int r, int c) {
  b[r][c].Fixed = true;
  b[r][c].Value = b[r][c].Solution;
}

void Marks(TSolveSquare& sq, std::initializer_list<int> ds) {
  for (int d = 0; d <= 9; ++d) sq.Small.Set(d, 0);
  for (int d : ds) sq.Small.Set(d, 1);
}

std::set<int> MarksOf(const TSolveSquare& sq) {
  std::set<int> out;
  for (int d = 1; d <= 9; ++d)
    if (sq.Small.Get(d) == 1) out.insert(d);
  return out;
}

}  // namespace

TEST(FutoshikiLayout, WorkedPagesOf700By520) {
  struct Case {
    int last, p, size, left, top, s;
  } cases[] = {
      {4, 104, 520, 100, 10, 83},
      {6, 73, 511, 101, 11, 58},
      {8, 56, 504, 103, 13, 44},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.last);
    const CanvasPlace c = PlaceCanvas(700, 520, 0, 0, k.last, k.last);
    EXPECT_TRUE(c.laidOut);
    EXPECT_EQ(c.p, k.p);
    EXPECT_EQ(c.width, k.size);
    EXPECT_EQ(c.height, k.size);
    EXPECT_EQ(c.left, k.left);
    EXPECT_EQ(c.top, k.top);
    EXPECT_EQ(c.s, k.s);
    // The boxes, (N - 1)p + s across, stay inside the page less 10 px a side.
    EXPECT_LE(k.last * c.p + c.s, 700 - 20);
    EXPECT_LE(k.last * c.p + c.s, 520 - 20);
  }
  // The page's own offset moves the canvas with it.
  const CanvasPlace moved = PlaceCanvas(700, 520, 30, 40, 4, 4);
  EXPECT_EQ(moved.left, 130);
  EXPECT_EQ(moved.top, 50);
}

TEST(FutoshikiLayout, TinyOrEmptyPageIsNotLaidOut) {
  for (auto [w, h] : {std::pair{0, 0}, {20, 20}, {10, 500}, {500, 30}, {-50, -50}}) {
    const CanvasPlace c = PlaceCanvas(w, h, 0, 0, 8, 8);
    EXPECT_FALSE(c.laidOut) << w << "x" << h;
    EXPECT_EQ(c.p, 0);
  }
  EXPECT_TRUE(PlaceCanvas(120, 120, 0, 0, 8, 8).laidOut);
  EXPECT_FALSE(PlaceCanvas(100, 100, 0, 0, 8, 8).laidOut);
}

TEST(FutoshikiLayout, TitleWithItsBlanks) {
  EXPECT_EQ(WindowTitle(0, 4), "Velmor Number Dodoraz : Easy Futoshiki    Grid Size = 5");
  EXPECT_EQ(WindowTitle(1, 6), "Velmor Number Dodoraz : Medium Futoshiki    Grid Size = 7");
  EXPECT_EQ(WindowTitle(2, 8), "Velmor Number Dodoraz : Hard Futoshiki    Grid Size = 9");
  EXPECT_EQ(WindowTitle(5, 8), "Velmor Number Dodoraz : Hard Futoshiki    Grid Size = 9");
  EXPECT_EQ(WindowTitle(-1, 4), "Velmor Number Dodoraz : Hard Futoshiki    Grid Size = 5");
}

TEST(FutoshikiRules, BoardSizeGuard) {
  EXPECT_TRUE(BoardSizeOk(4, 4));
  EXPECT_TRUE(BoardSizeOk(6, 6));
  EXPECT_TRUE(BoardSizeOk(8, 8));
  for (auto [r, c] : {std::pair{4, 6}, {5, 5}, {3, 3}, {9, 9}, {0, 0}, {-1, -1}, {8, 4}, {10, 10}})
    EXPECT_FALSE(BoardSizeOk(r, c)) << r << "," << c;
}

TEST(FutoshikiRules, PressAreasAtPitch50) {
  // Canvas 250 wide for 5 x 5: p = 50, s = 40, thirds of 13.
  struct Case {
    int x, y;
    PressArea area;
    int row, col, digit;
  } cases[] = {
      {0, 0, PressArea::Box, 0, 0, 1},
      {12, 12, PressArea::Box, 0, 0, 1},
      {13, 0, PressArea::Box, 0, 0, 2},
      {26, 0, PressArea::Box, 0, 0, 3},
      {39, 0, PressArea::Box, 0, 0, 3},
      {0, 13, PressArea::Box, 0, 0, 4},
      {13, 13, PressArea::Box, 0, 0, 5},
      {25, 25, PressArea::Box, 0, 0, 5},
      {26, 26, PressArea::Box, 0, 0, 9},
      {39, 39, PressArea::Box, 0, 0, 9},
      {50 + 13, 100 + 26, PressArea::Box, 2, 1, 8},
      {40, 0, PressArea::RightGap, 0, 0, 0},
      {49, 39, PressArea::RightGap, 0, 0, 0},
      {0, 40, PressArea::GapBelow, 0, 0, 0},
      {39, 49, PressArea::GapBelow, 0, 0, 0},
      {40, 40, PressArea::Corner, 0, 0, 0},
      {249, 249, PressArea::Corner, 4, 4, 0},
      {250, 10, PressArea::Outside, -1, -1, 0},
      {10, 250, PressArea::Outside, -1, -1, 0},
      {-1, 10, PressArea::Outside, -1, -1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
    const PressSpot s = LocatePress(k.x, k.y, 250, 5);
    EXPECT_EQ(s.area, k.area);
    EXPECT_EQ(s.row, k.row);
    EXPECT_EQ(s.col, k.col);
    EXPECT_EQ(s.digit, k.digit);
  }
  // A canvas too narrow for a box takes no press, and nothing divides by 0.
  EXPECT_EQ(LocatePress(0, 0, 0, 5).area, PressArea::Outside);
  EXPECT_EQ(LocatePress(1, 1, 4, 5).area, PressArea::Outside);
  EXPECT_EQ(LocatePress(1, 1, 100, 0).area, PressArea::Outside);
}

TEST(FutoshikiRules, SignPruningWorkedExamples) {
  // Across ">" at (1, 1): this square larger than its right neighbour.
  {  // Both empty and marked.
    Board b = EmptyBoard(5);
    b[1][1].AcrossArrow = ArrowGreater;
    Marks(b[1][1], {2, 4});
    Marks(b[1][2], {1, 3, 4});
    ASSERT_EQ(SignCode(b, 5, 1, 1, true), CodeAcrossGreater);
    ASSERT_TRUE(PruneSign(b, 5, 1, 1, CodeAcrossGreater));
    EXPECT_EQ(MarksOf(b[1][1]), (std::set<int>{2, 4}));
    EXPECT_EQ(MarksOf(b[1][2]), (std::set<int>{1, 3}));
    EXPECT_EQ(b[1][1].ThisText.Get(), "24");
    EXPECT_EQ(b[1][2].ThisText.Get(), "13");
  }
  {  // The larger square filled with 3: the smaller one loses 3..N only.
    Board b = EmptyBoard(5);
    b[1][1].AcrossArrow = ArrowGreater;
    b[1][1].Value = 3;
    Marks(b[1][1], {1, 5});
    Marks(b[1][2], {1, 2, 3, 4, 5});
    ASSERT_TRUE(PruneSign(b, 5, 1, 1, CodeAcrossGreater));
    EXPECT_EQ(MarksOf(b[1][1]), (std::set<int>{1, 5}));
    EXPECT_EQ(b[1][1].Value, 3);
    EXPECT_EQ(MarksOf(b[1][2]), (std::set<int>{1, 2}));
    EXPECT_EQ(b[1][1].ThisText.Get(), "3");
  }
  {  // The larger square empty and unmarked: every mark of the smaller goes.
    Board b = EmptyBoard(5);
    b[1][1].AcrossArrow = ArrowGreater;
    Marks(b[1][2], {1, 3, 4});
    ASSERT_TRUE(PruneSign(b, 5, 1, 1, CodeAcrossGreater));
    EXPECT_TRUE(MarksOf(b[1][2]).empty());
    EXPECT_EQ(b[1][2].ThisText.Get(), "");
  }
  {  // The smaller square empty and unmarked: the larger keeps every mark.
    Board b = EmptyBoard(5);
    b[1][1].AcrossArrow = ArrowGreater;
    Marks(b[1][1], {1, 2, 5});
    ASSERT_TRUE(PruneSign(b, 5, 1, 1, CodeAcrossGreater));
    EXPECT_EQ(MarksOf(b[1][1]), (std::set<int>{1, 2, 5}));
  }
}

TEST(FutoshikiRules, SignPruningDirectionsGivensAndMarksAboveN) {
  // "^" below (2, 3): this square smaller than the one below, which is a given.
  Board b = EmptyBoard(5);
  b[2][3].DownArrow = ArrowLess;
  Given(b, 3, 3);  // solution (3 + 3) mod 5 + 1 = 2
  Marks(b[2][3], {1, 2, 3, 7});
  Marks(b[3][3], {5});  // marks of a given are never changed
  ASSERT_EQ(SignCode(b, 5, 2, 3, false), CodeDownLess);
  ASSERT_TRUE(PruneSign(b, 5, 2, 3, CodeDownLess));
  // Below 2 leaves only 1; the mark 7 lies above N and stays stored.
  EXPECT_EQ(MarksOf(b[2][3]), (std::set<int>{1, 7}));
  EXPECT_EQ(MarksOf(b[3][3]), (std::set<int>{5}));
  EXPECT_EQ(b[3][3].ThisText.Get(), "2");

  // "<" across: the right neighbour is the larger.
  Board c = EmptyBoard(7);
  c[0][0].AcrossArrow = ArrowLess;
  Marks(c[0][0], {3, 5, 6});
  Marks(c[0][1], {2, 4, 5});
  ASSERT_TRUE(PruneSign(c, 7, 0, 0, CodeAcrossLess));
  EXPECT_EQ(MarksOf(c[0][0]), (std::set<int>{3}));      // below 5
  EXPECT_EQ(MarksOf(c[0][1]), (std::set<int>{4, 5}));   // above 3

  // "V" down: this square larger than the one below.
  Board d = EmptyBoard(9);
  d[4][4].DownArrow = ArrowGreater;
  Marks(d[4][4], {1, 2, 8});
  Marks(d[5][4], {3, 9});
  ASSERT_TRUE(PruneSign(d, 9, 4, 4, CodeDownGreater));
  EXPECT_EQ(MarksOf(d[4][4]), (std::set<int>{8}));
  EXPECT_EQ(MarksOf(d[5][4]), (std::set<int>{3}));
}

TEST(FutoshikiRules, EdgeSignsPointingOffTheBoardDoNothing) {
  for (int n : {5, 7, 9}) {
    SCOPED_TRACE(n);
    Board b = EmptyBoard(n);
    const int last = n - 1;
    b[2][last].AcrossArrow = ArrowGreater;
    b[last][2].DownArrow = ArrowLess;
    Marks(b[2][last], {1, 2, 3});
    Marks(b[last][2], {1, 2, 3});
    const Board before = b;
    EXPECT_EQ(SignCode(b, n, 2, last, true), 0);
    EXPECT_EQ(SignCode(b, n, last, 2, false), 0);
    EXPECT_FALSE(PruneSign(b, n, 2, last, CodeAcrossGreater));
    EXPECT_FALSE(PruneSign(b, n, last, 2, CodeDownLess));
    EXPECT_FALSE(PruneSign(b, n, 0, 0, 7));
    EXPECT_EQ(b, before);
    EXPECT_FALSE(SignOnBoard(n, 2, last, true));
    EXPECT_TRUE(SignOnBoard(n, 2, last, false));
    EXPECT_FALSE(SignOnBoard(n, last, 2, false));
  }
}

TEST(FutoshikiRules, CountEmptyAndCompletion) {
  Board b = EmptyBoard(5);
  // Fill everything right, then open three squares.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) b[r][c].Value = b[r][c].Solution;
  EXPECT_EQ(CountEmpty(b, 5, false).empty, 0);
  EXPECT_TRUE(CountEmpty(b, 5, false).allRight);
  b[4][4].Value = static_cast<std::int8_t>(b[4][4].Solution % 5 + 1);
  EXPECT_FALSE(CountEmpty(b, 5, false).allRight);
  b[0][0].Value = b[1][1].Value = b[2][2].Value = b[3][3].Value = -1;
  EXPECT_EQ(CountEmpty(b, 5, false).empty, 3);  // counted up to 3 only
  // Keyboard mode: a one-character text becomes the value; longer texts don't.
  b[0][0].ThisText.Set(std::to_string(b[0][0].Solution));
  b[1][1].ThisText.Set("12");
  b[2][2].ThisText.Set("7");
  b[3][3].ThisText.Set("");
  b[4][4].Value = b[4][4].Solution;
  FillCount fc = CountEmpty(b, 5, true);
  EXPECT_EQ(fc.empty, 2);
  EXPECT_EQ(b[0][0].Value, b[0][0].Solution);
  EXPECT_EQ(b[2][2].Value, 7);
  EXPECT_EQ(b[1][1].Value, -1);
  EXPECT_FALSE(fc.allRight);
  // Squares beyond N are never read: a damaged 9 x 9 part changes nothing.
  Board full = EmptyBoard(5);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) full[r][c].Value = full[r][c].Solution;
  full[7][7].Value = -1;
  EXPECT_EQ(CountEmpty(full, 5, false).empty, 0);
}

TEST(FutoshikiRules, SolveButtonFollowsOpenSquares) {
  Board b = EmptyBoard(5);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) Given(b, r, c);
  EXPECT_TRUE(AllOpenFilled(b, 5));  // givens never count as empty
  b[2][2].Fixed = false;
  b[2][2].Value = -1;
  EXPECT_FALSE(AllOpenFilled(b, 5));
  b[2][2].Value = static_cast<std::int8_t>(b[2][2].Solution % 5 + 1);  // wrong still counts
  EXPECT_TRUE(AllOpenFilled(b, 5));
  b[2][2].Value = 0;
  EXPECT_FALSE(AllOpenFilled(b, 5));
}

TEST(FutoshikiRules, RestartAndSolveTouchOpenSquaresOnly) {
  Board b = EmptyBoard(5);
  Given(b, 0, 0);
  b[0][0].ThisText.Set("x");
  Marks(b[0][0], {2});
  b[1][1].Value = 2;
  b[1][1].ThisText.Set("2");
  Marks(b[2][2], {1, 4});
  b[2][2].ThisText.Set("14");
  RestartBoard(b, 5);
  EXPECT_EQ(b[0][0].Value, b[0][0].Solution);
  EXPECT_EQ(b[0][0].ThisText.Get(), "x");
  EXPECT_EQ(MarksOf(b[0][0]), (std::set<int>{2}));
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (!b[r][c].Fixed) {
        EXPECT_EQ(b[r][c].Value, -1);
        EXPECT_EQ(b[r][c].ThisText.Get(), "");
        EXPECT_TRUE(MarksOf(b[r][c]).empty());
      }
  Marks(b[3][3], {1, 5});
  SolveBoard(b, 5);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(b[r][c].Value, b[r][c].Solution);
      if (!b[r][c].Fixed) {
        EXPECT_EQ(b[r][c].ThisText.Get(), std::to_string(b[r][c].Solution));
      }
    }
  EXPECT_EQ(MarksOf(b[3][3]), (std::set<int>{1, 5}));  // marks stay stored
}

TEST(FutoshikiRules, PencilmarksEqualsRowColumnElimination) {
  for (int n : {5, 7, 9}) {
    SCOPED_TRACE(n);
    Board b = EmptyBoard(n);
    // Some givens, some entries (one of them wrong), some marked squares.
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const int k = (r * 7 + c * 3) % 5;
        if (k == 0) Given(b, r, c);
        if (k == 1) b[r][c].Value = b[r][c].Solution;
      }
    b[n - 1][0].Fixed = false;
    b[n - 1][0].Value = static_cast<std::int8_t>(b[n - 1][0].Solution % n + 1);
    // A square whose only marks lie above N counts as unmarked (9 x 9 has none
    // above N, so it takes mark 2 there, which is kept as it is).
    int mr = -1, mc = -1;
    for (int r = 0; r < n && mr < 0; ++r)
      for (int c = 0; c < n; ++c)
        if (!b[r][c].Fixed && b[r][c].Value < 0) {
          mr = r;
          mc = c;
          break;
        }
    ASSERT_GE(mr, 0);
    if (n < 9) Marks(b[mr][mc], {n + 1});

    // Independent: 1..N less every digit standing in the row or the column.
    std::set<int> expected[9][9];
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if (b[r][c].Fixed || b[r][c].Value >= 1) continue;
        for (int d = 1; d <= n; ++d) expected[r][c].insert(d);
        for (int k = 0; k < n; ++k) {
          for (const TSolveSquare* o : {&b[r][k], &b[k][c]}) {
            const int v = o->Fixed ? o->Solution : o->Value;
            if (v >= 1) expected[r][c].erase(v);
          }
        }
      }
    const Board before = b;
    PencilmarkBoard(b, n);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
        if (b[r][c].Fixed || b[r][c].Value >= 1) {
          EXPECT_EQ(b[r][c], before[r][c]);
          continue;
        }
        std::set<int> got = MarksOf(b[r][c]);
        if (n < 9 && r == mr && c == mc) {
          EXPECT_TRUE(got.count(n + 1));
          got.erase(n + 1);
        }
        EXPECT_EQ(got, expected[r][c]);
        for (int d = n + 1; d <= 9; ++d)
          if (!(r == mr && c == mc)) {
            EXPECT_EQ(b[r][c].Small.Get(d), 0);
          }
      }
    // Nothing outside the N x N part is touched.
    for (int r = n; r < 9; ++r)
      for (int c = 0; c < 9; ++c) EXPECT_EQ(b[r][c], before[r][c]);
  }
}

TEST(FutoshikiRules, PencilmarksKeepsExistingMarksAndRefillsEmptiedSquares) {
  Board b = EmptyBoard(5);
  Given(b, 0, 1);  // solution 2 in row 0
  Marks(b[0][0], {2, 4});
  PencilmarkBoard(b, 5);
  EXPECT_EQ(MarksOf(b[0][0]), (std::set<int>{4}));  // kept its own, less 2
  Marks(b[0][0], {2});
  PencilmarkBoard(b, 5);
  EXPECT_TRUE(MarksOf(b[0][0]).empty());
  PencilmarkBoard(b, 5);  // now unmarked: 1..5 less 2 (row) and column 0 holds nothing
  EXPECT_EQ(MarksOf(b[0][0]), (std::set<int>{1, 3, 4, 5}));
}

TEST(FutoshikiRules, TabAndArrowMoves) {
  Board b = EmptyBoard(5);
  struct Case {
    play::Move move;
    int row, col, toRow, toCol;
  } cases[] = {
      {play::Move::Tab, 2, 4, 3, 0},
      {play::Move::Tab, 4, 4, 0, 0},
      {play::Move::Down, 4, 2, 4, 2},
      {play::Move::Up, 0, 2, 0, 2},
      {play::Move::Right, 1, 4, 1, 4},
      {play::Move::Left, 1, 3, 1, 2},
  };
  for (const Case& k : cases) {
    int r = k.row, c = k.col;
    MoveSelection(b, 5, 3, k.move, r, c);
    EXPECT_EQ(r, k.toRow);
    EXPECT_EQ(c, k.toCol);
  }
  // With two or more empty squares, givens and filled squares are skipped;
  // with one, every square that is not a given qualifies.
  Given(b, 3, 0);
  b[3][1].Value = 1;
  int r = 2, c = 4;
  MoveSelection(b, 5, 2, play::Move::Tab, r, c);
  EXPECT_EQ(r, 3);
  EXPECT_EQ(c, 2);
  r = 2, c = 4;
  MoveSelection(b, 5, 1, play::Move::Tab, r, c);
  EXPECT_EQ(r, 3);
  EXPECT_EQ(c, 1);
  // Nothing selected: nothing moves.
  r = -1, c = 0;
  MoveSelection(b, 5, 3, play::Move::Tab, r, c);
  EXPECT_EQ(r, -1);
}
