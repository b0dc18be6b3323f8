/*
 * Checks the frame's pure geometry functions from shell::FrameLayout against worked numbers, with
 * no window opened. PlaceWindow and CheckResize fit a wanted rectangle into the screen's available
 * area and to size floors. ComputeTopLayout splits the width into the left selectors, the page
 * panel and the right rectangle, and that rectangle feeds ComputeRightColumn through
 * RightColumnInput. The selector helpers map a y to a row and plan a click, and
 * ComputeInstructionsLayout places the help page inside the page panel. Each expectation is a
 * traced value, so a change to any rounding step shows up here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/FrameLayout.h"

using shell::Rect;

namespace {

// One table row: a label for SCOPED_TRACE, then the three rectangles of a placement.
struct PlacementCase {
  const char* what;
  Rect wanted;     // settings: left, top, width, height
  Rect available;  // available area of the main screen
  Rect expected;   // window after the placement
};

TEST(FramePlacement, ClampsToTheAvailableAreaAndTheFloors) {
  // The rows trace the rules: left rises to the available left; width is cut to the available
  // width and height to the available height less 22, neither below the floors 660 and 560; when
  // top + height + 22 passes the available bottom, top becomes that bottom less the height. Row
  // four: 900 becomes 768 - 22 = 746, and 30 + 746 + 22 > 790 gives top 790 - 746 = 44. Row eight:
  // 559 loses to the floor 560, and the top becomes 603 - 560 = 43.
  const std::vector<PlacementCase> cases = {
      {"left below the available left", {0, 100, 800, 600}, {64, 22, 1280, 800}, {64, 100, 800, 600}},
      {"left inside stays", {100, 100, 800, 600}, {64, 22, 1280, 800}, {100, 100, 800, 600}},
      {"too wide, no move left", {500, 100, 1200, 600}, {0, 22, 1024, 800}, {500, 100, 1024, 600}},
      {"too high and top too small", {0, 30, 800, 900}, {0, 22, 1024, 768}, {0, 44, 800, 746}},
      {"bottom edge meets exactly", {0, 200, 800, 600}, {0, 22, 1024, 800}, {0, 200, 800, 600}},
      {"one pixel too low", {0, 201, 800, 600}, {0, 22, 1024, 800}, {0, 222, 800, 600}},
      {"far too low", {0, 300, 800, 600}, {0, 22, 1024, 800}, {0, 222, 800, 600}},
      {"tiny screen: the height floor wins", {0, 100, 800, 900}, {0, 22, 1024, 581}, {0, 43, 800, 560}},
      {"narrow screen: the width floor wins", {0, 100, 900, 600}, {0, 22, 600, 800}, {0, 100, 660, 600}},
  };
  for (const auto& c : cases) {
    // Labels any failure with the row's text, since every row reports from the same lines.
    SCOPED_TRACE(c.what);
    const Rect r = shell::PlaceWindow(c.wanted, c.available);
    // The streamed geometry prints the whole rectangle when the comparison fails.
    EXPECT_EQ(r, c.expected) << r.left << "," << r.top << " " << r.width << "x" << r.height;
    // A second pass with the window's own geometry changes nothing.
    EXPECT_EQ(shell::PlaceWindow(r, c.available), r);
  }
}

// A window system that refuses heights above 650 and widths below 700.
class RefusingWindow : public shell::PlacedWindow {
 public:
  // The geometry as this window system holds it; setters clamp into it and getters read it back.
  Rect r;
  // One letter per setter call, in call order, so the order of CheckResize's writes can be
  // checked.
  std::vector<char> writes;
  std::int32_t Left() const override { return r.left; }
  std::int32_t Top() const override { return r.top; }
  std::int32_t Width() const override { return r.width; }
  std::int32_t Height() const override { return r.height; }
  void SetLeft(std::int32_t v) override { r.left = v; writes.push_back('L'); }
  void SetTop(std::int32_t v) override { r.top = v; writes.push_back('T'); }
  // Widths under 700 are raised, so a write of 680 reads back as 700.
  void SetWidth(std::int32_t v) override { r.width = v < 700 ? 700 : v; writes.push_back('W'); }
  // Heights over 650 are cut, so a write of 778 reads back as 650.
  void SetHeight(std::int32_t v) override { r.height = v > 650 ? 650 : v; writes.push_back('H'); }
};

TEST(FramePlacement, UsesWhatTheWindowReallyTookAndAsksTheScreenAtEveryStep) {
  RefusingWindow w;
  int asked = 0;
  const Rect avail{0, 22, 1024, 800};
  // The lambda counts each request for the available area and always answers the same area,
  // 1024x800 from top 22.
  shell::CheckResize(Rect{0, 100, 680, 790}, [&] { ++asked; return avail; }, w);
  // Width 680 became 700 and height 778 became 650; with the height read back
  // the bottom rule finds 822 >= 100 + 650 + 22 and keeps the top.
  EXPECT_EQ(w.r, (Rect{0, 100, 700, 650}));
  // Top is written last, after the height has been set and read back, so the bottom rule works on
  // the 650 the window took and not on the 778 asked for.
  EXPECT_EQ(std::string(w.writes.begin(), w.writes.end()), "LWHT");
  // Five queries for four writes: the area is fetched again as the steps go, not once up front.
  EXPECT_EQ(asked, 5);
}

TEST(FrameTopLayout, SelectorsPagesAndRightRect) {
  struct Case { std::int32_t H; std::int32_t unit; std::int32_t selHeight; };
  // Each row pairs a page height with its row unit and selector height: 132 = 6 * 20 + 12 and 156
  // = 6 * 24 + 12.
  for (const Case c : {Case{560, 20, 132}, Case{678, 24, 156}}) {
    SCOPED_TRACE(c.H);
    // A measured text width of 130.7 gives a selector column 130 wide.
    const auto t = shell::ComputeTopLayout(715, c.H, 130.7);
    EXPECT_EQ(t.unit, c.unit);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.selector[i], (Rect{0, i * c.selHeight, 130, c.selHeight}));
    // The page panel starts one pixel right of the column and ends where the right rectangle
    // starts: 556 - 131 = 425.
    EXPECT_EQ(t.pages, (Rect{131, 0, 425, c.H}));
    // The right rectangle starts at 715 - 159 = 556, is 160 wide and overhangs the top and bottom
    // by a pixel each, hence -1 and H + 2.
    EXPECT_EQ(t.rightRect, (Rect{556, -1, 160, c.H + 2}));
  }
  // Only the text size widens the column: the page panel narrows by as much.
  const auto wide = shell::ComputeTopLayout(715, 560, 150);
  // A column 150 wide moves the panel to 151 and leaves it 556 - 151 = 405 wide.
  EXPECT_EQ(wide.pages, (Rect{151, 0, 405, 560}));
  EXPECT_EQ(wide.rightRect.left, 556);
}

TEST(FrameLeftColumn, MapsYToRowsOfA150PixelSelector) {
  // 150 / 6 gives rows of 25: a title row and five item rows.
  const std::int32_t u = shell::SelectorRowHeight(150);
  ASSERT_EQ(u, 25);
  EXPECT_TRUE(shell::InSelectorTitle(150, 0));
  EXPECT_TRUE(shell::InSelectorTitle(150, 24));
  EXPECT_FALSE(shell::InSelectorTitle(150, 25));
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(shell::SelectorRowAt(u, row * 25), row);
    EXPECT_EQ(shell::SelectorRowAt(u, row * 25 + 24), row);
    // SelectorRowY returns a y inside its row, so it maps back to the same row.
    EXPECT_EQ(shell::SelectorRowAt(u, shell::SelectorRowY(150, row)), row);
  }
  // The title test is not truncated: with a height of 155 (u 25), y 25 is
  // still below 25.83 and belongs to the title.
  EXPECT_TRUE(shell::InSelectorTitle(155, 25));
  // With a row height of zero, any y must give RowNone.
  EXPECT_EQ(shell::SelectorRowAt(0, 40), RowNone);
}

TEST(FrameLeftColumn, PlansClicks) {
  // A repeated click on the highlighted item changes nothing.
  auto p = shell::PlanLeftClick(0, 1, 0, 30, 25);
  // The arguments read as the highlighted kind and row, then the clicked kind, the y and the row
  // height: y 30 over rows of 25 falls in row 1 of kind 0, which is the highlighted item itself.
  EXPECT_FALSE(p.kindChanged);
  EXPECT_FALSE(p.rowChanged);
  // Another row of the same kind.
  p = shell::PlanLeftClick(0, 1, 0, 130, 25);
  EXPECT_FALSE(p.kindChanged);
  EXPECT_TRUE(p.rowChanged);
  // 130 / 25 = 5.2, so the click lands in row 5.
  EXPECT_EQ(p.row, 5);
  // The same row of another kind always runs the item.
  p = shell::PlanLeftClick(0, 1, 2, 30, 25);
  EXPECT_TRUE(p.kindChanged);
  // The plan reports the kind being left as well as the new one.
  EXPECT_EQ(p.oldKind, 0);
  EXPECT_TRUE(p.rowChanged);
  EXPECT_EQ(p.row, 1);
}

TEST(FrameLeftColumn, SelectorTextsAndPaintPlaces) {
  // The title keeps its two leading spaces.
  EXPECT_STREQ(shell::SelectorTitle(3), "  HEXAGONS");
  EXPECT_STREQ(shell::SelectorItem(4), "Print Multiple");
  EXPECT_STREQ(shell::KindMenuCaption(2), "Futoshiki");
  // Column width 130 and selector height 132; 17 enters the baselines and 101 the item left, as
  // traced below.
  const auto g = shell::ComputeSelectorPaint(130, 132, 17.0, 101.0);
  // 132 / 6 = 22.
  EXPECT_EQ(g.rowHeight, 22);
  EXPECT_EQ(g.titleBaseline, 19);  // trunc((22 - 17) / 2 + 17) = trunc(19.5)
  EXPECT_EQ(g.itemLeft, 14);       // trunc(29 / 2)
  // Item baselines are row * 22 + 17: row 1 at 39 and row 5 at 127.
  EXPECT_EQ(g.itemBaseline[1], 39);
  EXPECT_EQ(g.itemBaseline[5], 127);
}

TEST(FrameRightColumn, GapByPageHeight) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {560, 10}, {643, 10}, {644, 11}, {697, 19}, {698, 20}, {2000, 20}};
  // The gap is 10 up to a page height of 643, climbs between 644 and 697 and holds at 20 from 698
  // on.
  for (auto [h, g] : cases) EXPECT_EQ(shell::RightColumnGap(h), g) << h;
}

// Builds the right-column input that ComputeTopLayout yields for a 715x560 window, with a measured
// width of 130.4 that ends up as a 130-wide column.
shell::RightColumnInput Input715x560(std::int32_t screen, bool keyboard) {
  shell::RightColumnInput in;
  in.rightRect = Rect{556, -1, 160, 562};
  in.pagesHeight = 560;
  in.measuredColumnWidth = 130.4;
  in.screen = screen;
  in.keyboardMode = keyboard;
  return in;
}

TEST(FrameRightColumn, CommonControlsAt715x560) {
  for (int screen = 2; screen <= 5; ++screen) {
    SCOPED_TRACE(screen);
    const auto L = shell::ComputeRightColumn(Input715x560(screen, false));
    // The column is centred in the right rectangle after the width is truncated: 556 + (160 - 130)
    // / 2 = 571.
    EXPECT_EQ(L.columnLeft, 571);
    EXPECT_EQ(L.gap, 10);
    // Clock and Pause share one 22-high row at y 8: 578 + 67 = 645.
    EXPECT_EQ(L.edTimer, (Rect{578, 8, 67, 22}));
    EXPECT_EQ(L.bnPause, (Rect{645, 8, 48, 22}));
    // The completed marker takes Pause's place.
    EXPECT_EQ(L.completed.left, 645);
    EXPECT_EQ(L.completed.top, 8);
    EXPECT_EQ(L.mode[0], (Rect{589, 42, 40, 40}));
    EXPECT_EQ(L.mode[1], (Rect{643, 42, 40, 40}));
    // The highlight frames the selected mode button with two pixels on each side; without keyboard
    // mode it surrounds mode[0].
    EXPECT_EQ(L.modeRect, (Rect{587, 40, 44, 44}));
    // The first top is 8 + 22 + gap + 44 + gap = 94 with a gap of 10; each 20-high button is
    // followed by 8 pixels.
    const std::int32_t tops[6] = {94, 122, 150, 178, 206, 234};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(L.puzz[i], (Rect{571, tops[i], 130, 20}));
    // Load sits 36 above the bottom of the right rectangle (562 - 36 = 526), and Save sits 28
    // above Load.
    EXPECT_EQ(L.save, (Rect{571, 498, 130, 20}));
    EXPECT_EQ(L.load, (Rect{571, 526, 130, 20}));
  }
  // In keyboard mode the highlight moves to 643 - 2 = 641, around the second mode button.
  EXPECT_EQ(shell::ComputeRightColumn(Input715x560(3, true)).modeRect.left, 641);
}

TEST(FrameRightColumn, ShowGroupForSudokuAndFutoshiki) {
  for (int screen : {2, 4}) {
    const auto L = shell::ComputeRightColumn(Input715x560(screen, false));
    ASSERT_TRUE(L.showGroup);
    EXPECT_FALSE(L.possPlaced);
    EXPECT_EQ(L.lblShowFilled, (Rect{598, 284, 75, 20}));
    const std::int32_t rowTop[3] = {308, 332, 356};
    const std::int32_t colLeft[3] = {580, 617, 654};
    // Digits fill a 3 x 3 grid row by row, columns 37 apart and rows 24 apart, so digit 5 lands at
    // 617, 332.
    for (int d = 1; d <= 9; ++d)
      EXPECT_EQ(L.rbShow[d], (Rect{colLeft[(d - 1) % 3], rowTop[(d - 1) / 3], 37, 20})) << d;
    EXPECT_EQ(L.clear, (Rect{596, 380, 80, 20}));
    // The frame starts a pixel left of the column and is one pixel wider than it.
    EXPECT_EQ(L.rectShow, (Rect{570, 274, 131, 136}));
  }
}

TEST(FrameRightColumn, PossibilitiesListForKakuroAndHexagon) {
  for (int screen : {3, 5}) {
    const auto L = shell::ComputeRightColumn(Input715x560(screen, false));
    EXPECT_FALSE(L.showGroup);
    ASSERT_TRUE(L.possPlaced);
    // The list fills from one gap below the last puzzle button to one gap above Save: 254 + 10 =
    // 264, and 264 + 224 = 488 = 498 - 10.
    EXPECT_EQ(L.canvasPoss, (Rect{571, 264, 130, 224}));
  }
}

TEST(FrameRightColumn, WideCaptionReachesLeftOfTheRectangle) {
  auto in = Input715x560(2, false);
  // A caption wider than the 160-pixel rectangle makes the centring offset negative: (160 - 171) /
  // 2 = -5.5.
  in.measuredColumnWidth = 171;
  const auto L = shell::ComputeRightColumn(in);
  EXPECT_EQ(L.columnLeft, 550);  // trunc(556 - 5.5), not 551
  EXPECT_EQ(L.puzz[0].width, 171);
}

TEST(FrameInstructions, CentresPictureAndFillsTheText) {
  const Rect pages{131, 0, 419, 560};
  // A 419-wide panel holding an 86x58 picture and a 100x20 header.
  const auto L = shell::ComputeInstructionsLayout(pages, Rect{0, 0, 86, 58}, Rect{0, 0, 100, 20});
  // Centring truncates: (419 - 86) / 2 = 166.5 gives 166.
  EXPECT_EQ(L.picture, (Rect{131 + 166, 6, 86, 58}));
  // (419 - 100) / 2 = 159.5 gives 159, and the header sits 12 below the picture.
  EXPECT_EQ(L.header, (Rect{131 + 159, 6 + 58 + 12, 100, 20}));
  // The text is inset 6 from the left and 6 below the header, takes the panel width less 6, and
  // loses the picture, the header and 30 from the height.
  EXPECT_EQ(L.text, (Rect{137, 76 + 20 + 6, 413, 560 - 58 - 20 - 30}));
  // The text ends 6 pixels above the panel's bottom.
  EXPECT_EQ(L.text.top + L.text.height, pages.top + pages.height - 6);
}

}  // namespace
