// The elements of the Kakuro board drawn one routine each: the clue square
// with its diagonal and totals as the screen and the paper draw it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>


#include "KakuroFixture.h"
#include "platform/core/Threads.h"
#include "support/EventLoop.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Picture.h"
#include "play/kakuro/KakuroDraw.h"
#include "play/shared/BoardColours.h"
#include "play/shared/BoardFonts.h"
#include "play/shared/BoardGeometry.h"

namespace {

using platform::DrawCall;

std::vector<DrawCall> Of(const std::vector<DrawCall>& log, DrawCall::Kind kind) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : log)
    if (c.kind == kind) out.push_back(c);
  return out;
}

TEST(KakuroClueSquare, FillDiagonalAndTotalsByLook) {
  // A square of 40 at (100, 200). Screen: half 20, totals centred on 20, the
  // down total 2 higher; paper: half 20, centred on 19.
  struct Case {
    const char* name;
    bool paper;
    int across, down;
  };
  const Case cases[] = {
      {"no run", false, 0, 0},    {"across only", false, 16, 0}, {"down only", false, 0, 7},
      {"both, two digits", false, 45, 23}, {"paper, both", true, 4, 38}, {"paper, none", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DrawCall> log;
    auto g = platform::Graphics::Recording(400, 400, &log);
    const Kakuro::ClueLook look = c.paper ? Kakuro::PaperClueLook(40, 12) : Kakuro::ScreenClueLook(40, 12);
    Kakuro::DrawClueSquare(*g, 100, 200, 40, c.across, c.down, look);

    const auto fills = Of(log, DrawCall::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ((std::vector<int>{fills[0].x1, fills[0].y1, fills[0].x2, fills[0].y2}),
              (std::vector<int>{100, 200, 40, 40}));
    EXPECT_EQ(fills[0].color, c.paper ? 0x817B80u : 0x000000u);

    const auto lines = Of(log, DrawCall::Line);
    if (c.across + c.down > 0) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ((std::vector<int>{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
                (std::vector<int>{100, 200, 140, 240}));
      EXPECT_EQ(lines[0].color, 0xFFFFFFu);
    } else {
      EXPECT_TRUE(lines.empty()) << "a clue square heading no run has no diagonal";
    }

    // The totals, centred by their measured width and the whole text height.
    g->SetTextSize(12);
    const double th = play::Trunc(g->TextHeight() + 0.5);
    const double box = c.paper ? 19 : 20;
    std::vector<std::string> want;
    if (c.across > 0) want.push_back(std::to_string(c.across));
    if (c.down > 0) want.push_back(std::to_string(c.down));
    const auto texts = Of(log, DrawCall::Text);
    ASSERT_EQ(texts.size(), want.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const DrawCall& t = texts[i];
      EXPECT_EQ(t.text, want[i]);
      EXPECT_EQ(t.color, 0xFFFFFFu);
      EXPECT_EQ(t.textSize, 12);
      const double w = g->StringWidth(t.text);
      const bool across = c.across > 0 && i == 0;
      if (across) {
        EXPECT_EQ(t.x1, play::Trunc(100 + 20 + (20 - w) / 2));
        EXPECT_EQ(t.y1, play::Trunc(200 + th + (box - th) / 2));
      } else {
        EXPECT_EQ(t.x1, play::Trunc(100 + 1 + (20 - w) / 2));
        EXPECT_EQ(t.y1, play::Trunc(200 + 20 + th - (c.paper ? 0 : 2) + (box - th) / 2));
      }
    }
  }
}

TEST(KakuroClueSquare, TheSelectedHalfIsShadedUnderTheTotals) {
  for (const bool across : {true, false}) {
    std::vector<DrawCall> log;
    auto g = platform::Graphics::Recording(400, 400, &log);
    Kakuro::ClueLook look = Kakuro::ScreenClueLook(40, 12);
    look.shaded = across ? Kakuro::ClueHalf::Across : Kakuro::ClueHalf::Down;
    Kakuro::DrawClueSquare(*g, 0, 0, 40, 12, 9, look);
    const auto polys = Of(log, DrawCall::FillPolygon);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].color, Kakuro::kColSelected);
    const std::vector<platform::Point>& p = polys[0].points;
    ASSERT_EQ(p.size(), 3u);
    // Across: the corner above the diagonal (40, 0); down: below it (0, 40).
    EXPECT_EQ(p[1].x, across ? 40 : 40);
    EXPECT_EQ(p[1].y, across ? 0 : 40);
    EXPECT_EQ(p[2].x, across ? 40 : 0);
    EXPECT_EQ(p[2].y, 40);
    // The shade goes under the diagonal and the totals.
    std::size_t polyAt = 0, firstText = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
      if (log[i].kind == DrawCall::FillPolygon) polyAt = i;
      if (log[i].kind == DrawCall::Text && firstText == 0) firstText = i;
    }
    EXPECT_LT(polyAt, firstText);
  }
}

TEST(KakuroClueSquare, NoSquareSideDrawsNothing) {
  std::vector<DrawCall> log;
  auto g = platform::Graphics::Recording(10, 10, &log);
  Kakuro::DrawClueSquare(*g, 0, 0, 0, 16, 7, Kakuro::ScreenClueLook(0, 3));
  EXPECT_TRUE(log.empty());
}

// The totals of a clue square drawn on screen, at the text size the page
// measures for the square size, stay inside their halves: every white pixel
// of the across total lies above the diagonal, every one of the down total
// below it, and each total is drawn (crisp white on black) at every size.
TEST(KakuroClueSquare, TotalsStayInTheirHalvesAtEverySquareSize) {
  platform::Picture sizer(10, 10);
  for (int cell : {16, 22, 30, 41, 57, 80, 120}) {
    SCOPED_TRACE(cell);
    const int halfFont = play::MeasureBoardFonts(sizer.GetGraphics(), cell).half;
    for (const auto& [across, down] : {std::pair{45, 0}, std::pair{0, 45}, std::pair{38, 17}}) {
      platform::Picture pic(cell, cell);
      platform::Graphics& g = pic.GetGraphics();
      g.SetTextFont(play::kBoardFont);
      Kakuro::DrawClueSquare(g, 0, 0, cell, across, down, Kakuro::ScreenClueLook(cell, halfFont));
      int above = 0, below = 0, misplaced = 0;
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          if (pic.Pixel(x, y) == 0x000000) continue;
          if (x == y || x == y + 1 || x + 1 == y) continue;  // the diagonal and its smoothing
          (x > y ? above : below)++;
          if (x > y ? across == 0 : down == 0) ++misplaced;
        }
      EXPECT_EQ(misplaced, 0) << across << "/" << down;
      if (across > 0) {
        EXPECT_GT(above, cell / 2) << "the across total is drawn";
      }
      if (down > 0) {
        EXPECT_GT(below, cell / 2) << "the down total is drawn";
      }
    }
  }
}

// Tiny, large and damaged boards paint in both modes, and neither the board
// nor the list ever yields: inside a worker a yield may process events.
TEST(KakuroBoardPaint, AnyBoardPaintsWithoutYielding) {
  using Kakuro::State;
  kakurotest::InstallSmallBoard();
  Kakuro::State.Paused = false;
  Kakuro::State.CheckMode = true;
  Kakuro::State.SelectedRow = 1;
  Kakuro::State.SelectedCol = 0;
  Kakuro::State.SelectedAcross = true;
  State.Puzzle[1][1].Number = 45;  // a solution no mark can be
  State.Puzzle[1][1].Small.Set(1, 1);
  State.Puzzle[2][2].Small.Set(3, 7);
  State.Puzzle[2][2].ThisText.Set("123456789012");
  State.Puzzle[1][0].AcrossSeqNr = 9;  // past the last column
  State.Puzzle[3][3].Colour = 0;       // neither colour
  Kakuro::State.HeaderA = "45 in 3";   // a list without sets
  Kakuro::State.PossStrsA.clear();
  const long yields = testenv::YieldsDuring([&] {
    for (const bool keyboard : {false, true}) {
      Kakuro::State.KeyboardMode = keyboard;
      for (int side : {1, 3, 9, 160, 1200}) {
        platform::Picture pic(side, side);
        Kakuro::PaintBoard(pic.GetGraphics(), side, side, Kakuro::BoardLook{}, nullptr);
        Kakuro::CanvasPossPaint(pic.GetGraphics(), side, side, 14);
      }
    }
  });
  EXPECT_EQ(yields, 0);
  Kakuro::State.KeyboardMode = false;
  Kakuro::State.CheckMode = false;
}

}  // namespace
