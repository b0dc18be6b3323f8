// The Hexagon page layout: hexagon size and canvas for a page, the window
// title, and the text sizes fitted in an off-screen drawing context.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/Picture.h"
#include "play/hexagon/HexagonGeometry.h"
#include "play/hexagon/HexagonLayout.h"
#include "play/shared/BoardColours.h"

using namespace Hexagon;

// Each case gives the page rectangle and the board's last row and column, then the expected H, Q,
// canvas size and corner. The corner centres the canvas in the page with truncation toward zero:
// (500 - 397) / 2 = 51.5 gives left 51, (0 - 5) / 2 = -2.5 gives -2, and with no rows or columns
// (500 - 5) / 2 = 247.5 gives 247.
TEST(HexagonLayout, SizingTable) {
  struct Case {
    int pageLeft, pageTop, pageWidth, pageHeight, lastRow, lastCol;
    int H, Q, width, height, left, top;
  } cases[] = {
      {0, 0, 500, 480, 9, 9, 25, 14, 397, 455, 51, 12},  // the height decides
      {0, 0, 500, 900, 9, 9, 29, 17, 481, 527, 9, 186},  // the width decides
      {0, 0, 700, 560, 11, 13, 24, 13, 525, 533, 87, 13},
      {0, 0, 700, 598, 9, 9, 32, 18, 509, 581, 95, 8},
      {0, 0, 700, 598, 11, 13, 26, 15, 605, 577, 47, 10},
      {120, 40, 500, 480, 9, 9, 25, 14, 397, 455, 171, 52},  // placed in the page
      {0, 0, 10, 10, 9, 9, 0, 0, 5, 5, 2, 2},                // no room inside the margins
      {0, 0, 0, 0, 9, 9, 0, 0, 5, 5, -2, -2},                // nothing negative comes of it
      {0, 0, 500, 480, 0, 9, 0, 0, 5, 5, 247, 237},          // no rows: nothing to divide by
      {0, 0, 500, 480, 9, 0, 0, 0, 5, 5, 247, 237},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.pageWidth << " x " << k.pageHeight << " at " << k.pageLeft << "," << k.pageTop
                                    << ", board " << k.lastRow << " x " << k.lastCol);
    // A page offset moves only the corner: 120 + 51 = 171 and 40 + 12 = 52 against the first case.
    const BoardPlace b = PlaceBoard(k.pageLeft, k.pageTop, k.pageWidth, k.pageHeight, k.lastRow, k.lastCol);
    EXPECT_EQ(b.size.H, k.H);
    EXPECT_EQ(b.size.Q, k.Q);
    EXPECT_EQ(b.width, k.width);
    EXPECT_EQ(b.height, k.height);
    EXPECT_EQ(b.left, k.left);
    EXPECT_EQ(b.top, k.top);
  }
  // On the same page, sides follows the board's shape: 14 for 9 by 9 and 20 for 11 by 13.
  EXPECT_EQ(PlaceBoard(0, 0, 500, 480, 9, 9).sides, 14);
  EXPECT_EQ(PlaceBoard(0, 0, 500, 480, 11, 13).sides, 20);
}

TEST(HexagonLayout, WindowTitle) {
  EXPECT_EQ(WindowTitle(0, 9, 9), "Velmor Number Dodoraz : Easy Hexagon    # rows = 9,  # cols = 9");
  EXPECT_EQ(WindowTitle(1, 11, 13), "Velmor Number Dodoraz : Medium Hexagon    # rows = 11,  # cols = 13");
  EXPECT_EQ(WindowTitle(2, 9, 9), "Velmor Number Dodoraz : Hard Hexagon    # rows = 9,  # cols = 9");
  // Level indexes past 2 or below 0 give the same title as level 2.
  EXPECT_EQ(WindowTitle(5, 9, 9), WindowTitle(2, 9, 9));
  EXPECT_EQ(WindowTitle(-1, 9, 9), WindowTitle(2, 9, 9));
}

TEST(HexagonLayout, BoardTextSizesFitTheirHexagons) {
  platform::Picture pic(50, 50);
  platform::Graphics& g = pic.GetGraphics();
  g.SetTextFont(play::kBoardFont);
  auto widthAt = [&g](const char* text, int size) {
    g.SetTextSize(size);
    return g.StringWidth(text);
  };
  // For each Q, full must be the largest size at which "33" stays narrower than 2 * Q. The test
  // checks both sides of that bound, but only away from the ends at 3 and 40.
  for (int Q : {6, 14, 18, 30}) {
    SCOPED_TRACE(testing::Message() << "Q " << Q);
    // The other arguments are the largest size allowed for the possibilities list (14) and the
    // width its line must fit in (160).
    const BoardFontSizes f = FitBoardFonts(g, Q, 14, 160);
    EXPECT_EQ(f.half, f.full);
    if (f.full > 3) {
      EXPECT_LT(widthAt("33", f.full), 2 * Q);
    }
    if (f.full < 40) {
      EXPECT_GE(widthAt("33", f.full + 1), 2 * Q);
    }
    EXPECT_LE(f.third, f.full);
    g.SetTextSize(f.third);
    if (f.third > 3) {
      // The text height is rounded to the nearest pixel before it is compared with 7 * Q / 8; at Q
      // 14 the limit is 12.
      EXPECT_LT(static_cast<int>(g.TextHeight() + 0.5), 7 * Q / 8);
    }
    EXPECT_LT(widthAt("xx1,2,3,4,5,6,7,8,9xx", f.poss), 160);
    EXPECT_LE(f.poss, 14);
  }
  // A hexagon too small for any text, and a list too narrow for its line.
  const BoardFontSizes tiny = FitBoardFonts(g, 0, 14, 0);
  EXPECT_EQ(tiny.full, 3);
  EXPECT_EQ(tiny.half, 3);
  EXPECT_EQ(tiny.third, 3);
  EXPECT_EQ(tiny.poss, 3);
}

TEST(HexagonLayout, KeyFieldTables) {
  platform::Picture pic(50, 50);
  platform::Graphics& g = pic.GetGraphics();
  struct Case {
    int Q, H;
  } cases[] = {{14, 25}, {18, 32}, {60, 104}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "Q " << k.Q << " H " << k.H);
    const TPosnSquare cell = CellGeometry({1, 1}, k.Q, k.H);
    // The limit is the cell's box width plus Q / 5, truncated; at Q 14 that makes 49.
    const int limit = static_cast<int>((cell.BoxRight - cell.BoxLeft) + k.Q / 5.0);
    if (k.Q == 14) {
      EXPECT_EQ(limit, 49);
    }
    const int full = FitBoardFonts(g, k.Q, 14, 200).full;
    KeySizeTable numFont, edHeight;
    KeyWidthTable edWidth;
    FitKeyField(g, full, cell, k.Q, numFont, edHeight, edWidth);
    EXPECT_EQ(g.TextFont(), play::kBoardFont);
    for (int n = 0; n <= 10; ++n) {
      SCOPED_TRACE(n);
      // The field's text is one point below the size its sample fits at.
      const std::string sample = " " + std::string(std::max(n, 2), '9') + (n <= 6 ? "  " : " ");
      g.SetTextSize(numFont[n] + 1);
      if (numFont[n] + 1 > 3) {
        EXPECT_LT(g.StringWidth(sample), limit);
      }
      EXPECT_GT(edHeight[n], 0);
      EXPECT_GT(edWidth[n], 0);
      if (n > 0) {
        // Sizes never grow as n rises. From n = 3 on, where the size stays the same the field must
        // be wider.
        EXPECT_LE(numFont[n], numFont[n - 1]);
        if (n > 2 && numFont[n] == numFont[n - 1]) {
          EXPECT_GT(edWidth[n], edWidth[n - 1]);
        }
      }
    }
    // Even the shortest field text stays at least one point below the board's full size.
    EXPECT_LE(numFont[0], full - 1);
    // Widths beyond one byte are kept whole.
    if (k.Q == 60) {
      EXPECT_GT(edWidth[10], 127);
    }
  }
}
