// The Kakuro page's arithmetic: canvas and button places, the key field, the
// title, and the hit test of a press on the board.
#include <gtest/gtest.h>

#include "play/kakuro/KakuroLayout.h"

namespace {

TEST(KakuroLayoutTest, PageSizeTable) {
  const struct {
    int w, h, l, t, lastRow, lastCol;
    int cell, width, height, left, top;
  } cases[] = {
      // 8 x 8 squares: the height decides (60 against 72).
      {600, 500, 200, 0, 7, 7, 60, 480, 480, 260, 10},
      {601, 501, 200, 0, 7, 7, 60, 480, 480, 260, 10},  // halves are dropped
      // 12 x 14 squares in a wide, low page: (400 - 20) / 12.
      {900, 400, 150, 30, 11, 13, 31, 434, 372, 383, 44},
      // 10 x 12 squares in a narrow, tall page: the width decides.
      {400, 900, 0, 0, 9, 11, 31, 372, 310, 14, 295},
      {30, 30, 5, 5, 7, 7, 1, 8, 8, 16, 16},  // the smallest square
  };
  for (const auto& c : cases) {
    const auto p = Kakuro::PlaceCanvas(c.w, c.h, c.l, c.t, c.lastRow, c.lastCol);
    EXPECT_TRUE(p.laidOut) << c.w << "x" << c.h;
    EXPECT_EQ(p.cell, c.cell) << c.w << "x" << c.h;
    EXPECT_EQ(p.width, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(p.height, c.height) << c.w << "x" << c.h;
    EXPECT_EQ(p.left, c.left) << c.w << "x" << c.h;
    EXPECT_EQ(p.top, c.top) << c.w << "x" << c.h;
  }
  // No room for a square, or no board: nothing is laid out.
  for (auto [w, h, lastRow] : {std::tuple{20, 500, 7}, {500, 10, 7}, {500, 500, -1}}) {
    const auto p = Kakuro::PlaceCanvas(w, h, 0, 0, lastRow, 7);
    EXPECT_FALSE(p.laidOut);
    EXPECT_EQ(p.cell, 0);
    EXPECT_EQ(p.width, 0);
  }
}

TEST(KakuroLayoutTest, KeyFieldAndTitle) {
  // Canvas at (260, 10), squares of 60: square (2, 3), a field 27 high.
  EXPECT_EQ(Kakuro::PlaceKeyField(260, 10, 60, 2, 3, 27), (Kakuro::Place{444, 146}));
  // A field taller than the square sits above its top edge by half the excess.
  EXPECT_EQ(Kakuro::PlaceKeyField(260, 10, 20, 0, 0, 25), (Kakuro::Place{264, 7}));
  EXPECT_EQ(Kakuro::KeyFieldWidth(60), 53);
  EXPECT_EQ(Kakuro::KeyFieldMaxHeight(60), 54);

  EXPECT_EQ(Kakuro::WindowTitle(0, 7, 7), "Velmor Number Dodoraz : Easy Kakuro    # rows = 8,  # cols = 8");
  EXPECT_EQ(Kakuro::WindowTitle(1, 9, 11), "Velmor Number Dodoraz : Medium Kakuro    # rows = 10,  # cols = 12");
  EXPECT_EQ(Kakuro::WindowTitle(2, 11, 13), "Velmor Number Dodoraz : Hard Kakuro    # rows = 12,  # cols = 14");
  EXPECT_EQ(Kakuro::WindowTitle(5, 9, 9), "Velmor Number Dodoraz : Hard Kakuro    # rows = 10,  # cols = 10");
}

TEST(KakuroLayoutTest, HitTestTable) {
  // Canvas 320 wide over 8 x 8 squares: cell 40, thirds of 13.
  const struct {
    int x, y;
    bool on;
    int row, col;
    bool across;
    int digit;
  } cases[] = {
      {0, 0, true, 0, 0, false, 1},      // the diagonal belongs to the down half
      {45, 4, true, 0, 1, true, 1},      // xr 5, yr 4: across
      {44, 5, true, 0, 1, false, 1},     // xr 4, yr 5: down
      {79, 79, true, 1, 1, false, 9},    // bottom-right corner of (1, 1)
      {52, 66, true, 1, 1, false, 7},    // xr 12, yr 26: first column, last row of cells
      {53, 65, true, 1, 1, false, 5},    // xr 13, yr 25: below the diagonal
      {66, 40, true, 1, 1, true, 3},     // xr 26: the last third takes the remainder
      {319, 319, true, 7, 7, false, 9},  // last pixel of the board
      {320, 5, false, 0, 0, false, 0},   // right of the board
      {5, 320, false, 0, 0, false, 0},   // below it
      {-1, 5, false, 0, 0, false, 0},
      {5, -1, false, 0, 0, false, 0},
  };
  for (const auto& c : cases) {
    for (int width : {320, 327}) {  // a canvas a little wider keeps the same squares
      const auto h = Kakuro::HitTest(width, 7, 7, c.x, c.y);
      EXPECT_EQ(h.onBoard, c.on) << c.x << "," << c.y;
      if (!c.on) continue;
      EXPECT_EQ(h.row, c.row) << c.x << "," << c.y;
      EXPECT_EQ(h.col, c.col) << c.x << "," << c.y;
      EXPECT_EQ(h.across, c.across) << c.x << "," << c.y;
      EXPECT_EQ(h.digit, c.digit) << c.x << "," << c.y;
    }
  }
  // No square size, or a damaged header whose rows run past the board array.
  EXPECT_FALSE(Kakuro::HitTest(0, 7, 7, 0, 0).onBoard);
  EXPECT_FALSE(Kakuro::HitTest(7, 7, 7, 0, 0).onBoard);
  EXPECT_FALSE(Kakuro::HitTest(320, 7, -1, 0, 0).onBoard);
  EXPECT_TRUE(Kakuro::HitTest(140, 20, 13, 5, 115).onBoard);
  EXPECT_FALSE(Kakuro::HitTest(140, 20, 13, 5, 125).onBoard);
  EXPECT_TRUE(Kakuro::HitTest(300, 11, 20, 190, 5).onBoard);  // squares of 14
  EXPECT_FALSE(Kakuro::HitTest(300, 11, 20, 200, 5).onBoard);
  EXPECT_EQ(Kakuro::CellSize(320, 7), 40);
  EXPECT_EQ(Kakuro::CellSize(320, -1), 0);
}

TEST(KakuroLayoutTest, SelectionPointsHitWhatTheyAimAt) {
  // The across point lies 3 pixels down at the middle, so it needs a square
  // of 8 pixels or more to fall above the diagonal.
  for (int cell = 8; cell <= 61; ++cell) {
    const int width = cell * 14;
    for (int r = 0; r <= 11; ++r) {
      for (int c = 0; c <= 13; ++c) {
        const struct {
          Kakuro::Place p;
          bool across;
          const char* what;
        } aims[] = {
            {Kakuro::AcrossPoint(cell, r, c), true, "across"},
            {Kakuro::DownPoint(cell, r, c), false, "down"},
            {Kakuro::SquarePoint(cell, r, c), false, "square"},
            {Kakuro::KeyMovePoint(cell, r, c), false, "key move"},
        };
        for (const auto& a : aims) {
          const auto h = Kakuro::HitTest(width, 11, 13, a.p.left, a.p.top);
          ASSERT_TRUE(h.onBoard) << a.what << " cell " << cell;
          ASSERT_EQ(h.row, r) << a.what << " cell " << cell;
          ASSERT_EQ(h.col, c) << a.what << " cell " << cell;
          ASSERT_EQ(h.across, a.across) << a.what << " cell " << cell;
        }
      }
    }
  }
}

}  // namespace
