// The Hexagon board drawn off-screen: the background layer's ground, fills,
// totals and doubled edges, and the paint's selection colours, pencil marks,
// check outlines, sum ring and pause, at the pixels and strokes the geometry
// gives.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Threads.h"
#include "support/EventLoop.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Picture.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonDraw.h"
#include "play/hexagon/hex_fixture.h"
#include "play/shared/sum_texts.h"

namespace {

using namespace Hexagon;
using platform::DrawCall;

// Q = 20 and H = 35: the canvas of a 9 x 9 board is 565 x 635.
constexpr int kQ = 20, kH = 35, kW = 565, kHt = 635;

BoardLook Look() {
  BoardLook look;
  look.fullFont = 30;
  look.halfFont = 30;
  look.thirdFont = 12;
  look.mainFont = 14;
  return look;
}

std::unique_ptr<platform::Picture> Paint(const platform::Picture* back = nullptr) {
  auto pic = std::make_unique<platform::Picture>(kW, kHt);
  PaintBoard(pic->GetGraphics(), kW, kHt, back, Look());
  return pic;
}

// The calls of the background layer, or of the paint over a background
// picture (the live state alone).
std::vector<DrawCall> Record(bool background) {
  std::vector<DrawCall> log;
  auto g = platform::Graphics::Recording(kW, kHt, &log);
  if (background) {
    DrawBackground(*g, kW, kHt, Look());
  } else {
    platform::Picture back(kW, kHt);
    PaintBoard(*g, kW, kHt, &back, Look());
  }
  return log;
}

// Lines of the given colour and pen width.
int LinesOf(const std::vector<DrawCall>& log, platform::Color colour, int pen) {
  int n = 0;
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Line && c.color == colour && c.penWidth == pen) ++n;
  return n;
}

class HexagonDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hextest::InstallStarter();
    hextest::LayOut(kQ, kH);
  }
};

TEST_F(HexagonDrawTest, BackgroundHoldsTheGroundTheFillsAndTheTotals) {
  platform::Picture back(kW, kHt);
  DrawBackground(back.GetGraphics(), kW, kHt, Look());
  struct Sample {
    const char* what;
    int x, y;
    platform::Color colour;
  };
  const Sample samples[] = {
      {"ground beside the board", 2, 2, play::kColBack},
      {"ground of the empty place (1, 1)", 40, 30, play::kColBack},
      {"sum (1, 3) above its total", 160, 6, kColSumFill},
      {"grey (2, 3)", 160, 76, kColGreyFill},
      {"white (1, 2), its first digit cell", 86, 38, kColWhiteFill},
      {"white (1, 2), its middle digit cell's corner", 92, 60, kColWhiteFill},
  };
  for (const Sample& s : samples) EXPECT_EQ(back.Pixel(s.x, s.y), s.colour) << s.what;

  // Every sum shows its total in white, every white hexagon its nine faint
  // digits, and every sum's lower-right edge is drawn again after all fills.
  const std::vector<DrawCall> log = Record(true);
  std::map<std::string, int> whiteTexts;
  int labels = 0, lastFill = -1, firstEdge = -1, edges = 0;
  for (int i = 0; i < static_cast<int>(log.size()); ++i) {
    const DrawCall& c = log[std::size_t(i)];
    if (c.kind == DrawCall::Text && c.color == kColWhiteFill) ++whiteTexts[c.text];
    if (c.kind == DrawCall::Text && c.color == kColLabel) ++labels;
    if (c.kind == DrawCall::FillPolygon) lastFill = i;
    if (c.kind == DrawCall::Line) {
      if (firstEdge < 0) firstEdge = i;
      ++edges;
    }
  }
  int sums = 0, whites = 0;
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) {
      sums += State.Puzzle[r][c].Colour == ColourBlack;
      whites += State.Puzzle[r][c].Colour == ColourWhite;
    }
  int totals = 0;
  for (const auto& [text, n] : whiteTexts) totals += n;
  EXPECT_EQ(whiteTexts["22"], 1);
  EXPECT_EQ(whiteTexts["20"], 1);
  EXPECT_EQ(totals, sums);
  EXPECT_EQ(labels, 9 * whites);
  EXPECT_EQ(edges, sums);
  EXPECT_GT(firstEdge, lastFill);
  const TPosnSquare& sum = State.Posns[1][3];
  const Segment e = LowerRightEdge(sum);
  bool found = false;
  for (const DrawCall& c : log)
    found = found || (c.kind == DrawCall::Line && c.x1 == e.from.x && c.y1 == e.from.y && c.x2 == e.to.x &&
                      c.y2 == e.to.y && c.color == kColSumFill);
  EXPECT_TRUE(found) << "the doubled edge of (1, 3) one pixel left of vertices 3 and 4";
}

TEST_F(HexagonDrawTest, PaintOverThePictureEqualsThePaintOfTheLayer) {
  State.Puzzle[1][2].Value = 5;
  State.Puzzle[1][4].Small.Set(5, 1);
  State.SelectedRow = 2;
  State.SelectedCol = 1;
  platform::Picture back(kW, kHt);
  DrawBackground(back.GetGraphics(), kW, kHt, Look());
  const auto over = Paint(&back);
  const auto fresh = Paint();
  int differ = 0;
  for (int y = 0; y < kHt; y += 3)
    for (int x = 0; x < kW; x += 3) differ += over->Pixel(x, y) != fresh->Pixel(x, y);
  EXPECT_EQ(differ, 0);
}

TEST_F(HexagonDrawTest, MouseModeSelectionMarksAndRing) {
  // The sum 22 in 3 at (2, 1) selected: its ring holds the whites (1, 2),
  // (2, 2) and (3, 1). A 5 pencilled in (1, 4).
  State.SelectedRow = 2;
  State.SelectedCol = 1;
  State.Puzzle[1][4].Small.Set(5, 1);
  State.Puzzle[1][6].Small.Set(5, 2);  // not a mark: only 1 is
  State.Puzzle[1][2].Value = 5;
  const auto pic = Paint();
  EXPECT_EQ(pic->Pixel(40, 76), kColSelectedSum) << "selected sum filled";
  EXPECT_EQ(pic->Pixel(212, 60), play::kColMarked) << "digit cell 5 of (1, 4)";
  EXPECT_EQ(pic->Pixel(212, 40), kColWhiteFill) << "digit cell 2 of (1, 4)";
  EXPECT_EQ(pic->Pixel(332, 60), kColWhiteFill) << "digit cell 5 of (1, 6), flag 2";

  const std::vector<DrawCall> log = Record(false);
  EXPECT_EQ(LinesOf(log, kColSelectedSum, RingPenWidth(kQ)), 18) << "six lines round each of three whites";
  State.QuarterW = 19;
  FillPosns(State.Posns, 9, 9, 19, kH);
  EXPECT_EQ(LinesOf(Record(false), kColSelectedSum, 3), 18);
}

TEST_F(HexagonDrawTest, KeyboardModeSelectionAndTexts) {
  State.KeyboardMode = true;
  State.SelectedRow = 1;
  State.SelectedCol = 2;
  State.Puzzle[1][2].ThisText.Set("37");
  State.Puzzle[1][4].ThisText.Set("29");
  const auto pic = Paint();
  EXPECT_EQ(pic->Pixel(100, 45), play::kColKeyField) << "selected white";
  std::vector<std::string> grey;
  for (const DrawCall& c : Record(false))
    if (c.kind == DrawCall::Text && c.color == kColLabel) grey.push_back(c.text);
  EXPECT_EQ(grey, std::vector<std::string>({"29"})) << "the selected text is in the key field, not on the board";
  EXPECT_EQ(LinesOf(Record(false), kColSelectedSum, RingPenWidth(kQ)), 0) << "no ring in keyboard mode";
}

TEST_F(HexagonDrawTest, CheckOutlines) {
  State.CheckMode = true;
  State.Puzzle[1][2].Value = 5;        // right
  State.Puzzle[1][4].Value = 2;        // wrong: 1 belongs there
  State.Puzzle[1][6].Small.Set(3, 1);  // marks hold the solution 3
  State.Puzzle[1][6].Small.Set(4, 1);
  State.Puzzle[1][8].Small.Set(7, 1);   // marks miss the solution 8
  State.Puzzle[2][2].Small.Set(9, -1);  // not a mark: no outline
  State.Puzzle[3][1].Number = 12;       // a damaged solution: no mark can hold it
  State.Puzzle[3][1].Small.Set(1, 1);
  const std::vector<DrawCall> log = Record(false);
  EXPECT_EQ(LinesOf(log, play::kColRight, 5), 12);
  EXPECT_EQ(LinesOf(log, play::kColGiven, 5), 18);
  const auto pic = Paint();
  EXPECT_EQ(pic->Pixel(100, 37), play::kColRight) << "top edge of (1, 2)";
  EXPECT_EQ(pic->Pixel(220, 37), play::kColGiven) << "top edge of (1, 4)";
}

TEST_F(HexagonDrawTest, PausedOrUnfitBoardShowsNoHexagon) {
  State.Paused = true;
  State.SelectedRow = 2;
  State.SelectedCol = 1;
  State.CheckMode = true;
  std::vector<DrawCall> log = Record(false);
  std::vector<std::string> texts;
  for (const DrawCall& c : log) {
    EXPECT_NE(c.kind, DrawCall::FillPolygon);
    EXPECT_NE(c.kind, DrawCall::Polygon);
    EXPECT_NE(c.kind, DrawCall::Line);
    EXPECT_NE(c.kind, DrawCall::Picture);
    if (c.kind == DrawCall::Text) texts.push_back(c.text);
  }
  EXPECT_EQ(texts, std::vector<std::string>({"Puzzle Paused"}));

  // A header the arrays cannot hold, or no hexagon size: the ground only.
  State.Paused = false;
  for (auto [rows, cols, q] : {std::tuple{12, 9, kQ}, std::tuple{9, 14, kQ}, std::tuple{0, 9, kQ}, std::tuple{9, 9, 0}}) {
    HexagonCreate::HexagonInfo.LastRow = rows;
    HexagonCreate::HexagonInfo.LastCol = cols;
    State.QuarterW = q;
    std::vector<DrawCall> paint;
    auto g = platform::Graphics::Recording(kW, kHt, &paint);
    PaintBoard(*g, kW, kHt, nullptr, Look());
    for (const DrawCall& c : paint) EXPECT_EQ(c.kind, DrawCall::FillRect) << rows << " " << cols << " " << q;
    for (const DrawCall& c : Record(true)) EXPECT_EQ(c.kind, DrawCall::FillRect) << rows << " " << cols << " " << q;
  }
}

TEST_F(HexagonDrawTest, PaintNeverYields) {
  // Inside a worker a yield may process events.
  State.SelectedRow = 2;
  State.SelectedCol = 1;
  State.CheckMode = true;
  State.Puzzle[1][2].Value = 3;
  State.HeaderA = "22 in 3";
  State.PossStrsA = {SetOf({5, 8, 9}), SetOf({6, 7, 9})};
  for (bool keyboard : {false, true}) {
    State.KeyboardMode = keyboard;
    const long yields = testenv::YieldsDuring([&] {
      Paint();
      platform::Picture list(150, 200);
      CanvasPossPaint(list.GetGraphics(), 150, 200, 14);
    });
    EXPECT_EQ(yields, 0) << "keyboard " << keyboard;
  }
}

// Hexagons of a few pixels: the board is still drawn whole, each hexagon
// filled at its own cell's vertices, every total written, and the selected
// sum's ring and the check outline of a wrong entry drawn.
TEST_F(HexagonDrawTest, TinyHexagonsAreDrawnWholeAtTheirPlaces) {
  for (int q : {1, 2, 3}) {
    SCOPED_TRACE(q);
    SetUp();
    hextest::LayOut(q, q);
    State.SelectedRow = 2;  // the sum 22 in 3: a ring round three whites
    State.SelectedCol = 1;
    State.CheckMode = true;
    State.Puzzle[1][2].Value = 3;  // wrong: 5 belongs there
    std::set<std::pair<int, int>> drawable;
    int sums = 0;
    for (int r = 1; r <= 9; ++r)
      for (int c = 1; c <= 9; ++c) {
        const TSolveSquare& sq = State.Puzzle[r][c];
        if (sq.Number >= 1 || sq.Colour == ColourGrey) drawable.insert({r, c});
        sums += sq.Colour == ColourBlack;
      }
    std::vector<DrawCall> log;
    {
      auto g = platform::Graphics::Recording(28 * q + 5, 19 * q + 5, &log);
      PaintBoard(*g, 28 * q + 5, 19 * q + 5, nullptr, Look());
    }
    std::set<std::pair<int, int>> filled;
    int totals = 0;
    for (const DrawCall& call : log) {
      if (call.kind == DrawCall::Text && call.color == kColWhiteFill) ++totals;
      if (call.kind != DrawCall::FillPolygon || call.points.size() != 6) continue;
      for (auto [r, c] : drawable) {
        const TPosnSquare& cell = State.Posns[r][c];
        bool same = true;
        for (int k = 1; k <= 6; ++k)
          same = same && call.points[std::size_t(k - 1)].x == cell.XPoints[k] &&
                 call.points[std::size_t(k - 1)].y == cell.YPoints[k];
        if (same) filled.insert({r, c});
      }
    }
    EXPECT_EQ(filled, drawable);
    EXPECT_EQ(totals, sums + 1) << "the selected sum's total is written again over its fill";
    EXPECT_EQ(LinesOf(log, kColSelectedSum, RingPenWidth(q)), 18);
    EXPECT_EQ(LinesOf(log, play::kColGiven, 5), 6);
  }
}

}  // namespace
