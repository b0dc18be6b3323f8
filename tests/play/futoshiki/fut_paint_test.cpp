// The Futoshiki board drawn into an off-screen picture: signs, check
// outlines, pencil marks and their cells at the pixels the geometry gives.
#include <gtest/gtest.h>

#include "support/TestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "play/futoshiki/FutoshikiPaint.h"
#include "play/futoshiki/fut_fixture.h"
#include "platform/core/Threads.h"
#include "support/EventLoop.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Picture.h"
#include "shell/wndMain.h"

using namespace Futoshiki;

namespace {

PaintFonts Fonts() {
  PaintFonts f;
  f.fullFont = 30;
  f.thirdFont = 11;
  f.mainFont = 14;
  f.showNo = 0;
  return f;
}

std::unique_ptr<platform::Picture> Render(int w, int h, const PaintFonts& fonts = Fonts()) {
  auto pic = std::make_unique<platform::Picture>(w, h);
  PaintBoard(pic->GetGraphics(), w, h, fonts);
  return pic;
}

// Pixels of the rectangle that are not the window background.
int Ink(const platform::Picture& pic, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (pic.Pixel(x, y) != play::kColBack) ++n;
  return n;
}

int Count(const platform::Picture& pic, platform::Color c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (pic.Pixel(x, y) == c) ++n;
  return n;
}

class FutoshikiPaintTest : public ::testing::Test {
 protected:
  void SetUp() override { View::SetDetached(true); }
  void TearDown() override { View::SetDetached(false); }
};

TEST_F(FutoshikiPaintTest, SignsMarksAndOutlinesAtPitch50) {
  futtest::InstallBoard(5);
  // (0, 0): open with mark 5, ">" across and "V" below.
  TSolveSquare& a = State.Puzzle[0][0];
  a.AcrossArrow = ArrowGreater;
  a.DownArrow = ArrowGreater;
  a.Small.Set(5, 1);
  // (0, 2): "<" across; (2, 2) given; (2, 3) wrong entry, (3, 2) right entry
  // under Check; (0, 4) an edge sign from a damaged file.
  State.Puzzle[0][2].AcrossArrow = ArrowLess;
  State.Puzzle[0][1].AcrossArrow = ArrowNone;
  State.Puzzle[1][0].DownArrow = ArrowNone;
  State.Puzzle[0][4].AcrossArrow = ArrowGreater;
  State.Puzzle[4][1].DownArrow = ArrowLess;
  TSolveSquare& wrong = State.Puzzle[2][3];
  wrong.Value = static_cast<std::int8_t>(wrong.Solution % 5 + 1);
  TSolveSquare& right = State.Puzzle[3][2];
  right.Value = right.Solution;
  State.CheckMode = true;
  auto pic = Render(250, 250);
  const platform::Picture& p = *pic;

  // Mark 5 fills the middle cell (13, 13) .. (25, 25) yellow.
  EXPECT_EQ(p.Pixel(14, 14), play::kColMarked);
  EXPECT_EQ(p.Pixel(14, 24), play::kColMarked);
  EXPECT_EQ(p.Pixel(25, 25), play::kColMarked);
  EXPECT_NE(p.Pixel(30, 16), play::kColMarked);
  // The grey lines between the cells at x + 13, x + 26, y + 13, y + 26.
  for (auto [x, y] : {std::pair{13, 8}, {26, 8}, {8, 13}, {8, 26}, {26, 33}})
    EXPECT_EQ(p.Pixel(x, y), play::kColPencil) << x << "," << y;
  // ">" across: (41, 13) to (49, 20) and back to (41, 26).
  for (auto [x, y] : {std::pair{41, 13}, {49, 20}, {41, 26}})
    EXPECT_EQ(p.Pixel(x, y), platform::kBlack) << x << "," << y;
  EXPECT_EQ(p.Pixel(42, 20), play::kColBack);
  // "V" below: (13, 41) to (20, 49) and back to (26, 41).
  for (auto [x, y] : {std::pair{13, 41}, {20, 49}, {26, 41}})
    EXPECT_EQ(p.Pixel(x, y), platform::kBlack) << x << "," << y;
  // "<" across (0, 2): (149, 13) to (141, 20) and back to (149, 26).
  for (auto [x, y] : {std::pair{149, 13}, {141, 20}, {149, 26}})
    EXPECT_EQ(p.Pixel(x, y), platform::kBlack) << x << "," << y;
  // No sign: the gap stays empty.
  EXPECT_EQ(Ink(p, 91, 1, 99, 39), 0);
  EXPECT_EQ(Ink(p, 1, 91, 39, 99), 0);
  // Edge signs that point off the board draw nothing.
  EXPECT_EQ(Ink(p, 241, 0, 249, 39), 0);
  EXPECT_EQ(Ink(p, 50, 241, 89, 249), 0);
  // Box outlines: (x, y, 40, 40) in black.
  EXPECT_EQ(p.Pixel(100, 120), platform::kBlack);
  EXPECT_EQ(p.Pixel(139, 120), platform::kBlack);
  EXPECT_EQ(p.Pixel(120, 139), platform::kBlack);

  // Check outlines at the same insets on every square: wrong (2, 3) at
  // (150, 100) red, right (3, 2) at (100, 150) green.
  struct Stroke {
    int dx, dy;
  } strokes[] = {{18, 2}, {18, 37}, {35, 20}, {1, 20}};
  for (const Stroke& s : strokes) {
    EXPECT_EQ(p.Pixel(150 + s.dx, 100 + s.dy), play::kColGiven) << s.dx << "," << s.dy;
    EXPECT_EQ(p.Pixel(100 + s.dx, 150 + s.dy), play::kColRight) << s.dx << "," << s.dy;
  }
  // The given (2, 2) is right; an open square without marks gets no outline.
  EXPECT_EQ(p.Pixel(118, 102), play::kColRight);
  EXPECT_EQ(Count(p, play::kColGiven, 200, 50, 239, 89) + Count(p, play::kColRight, 200, 50, 239, 89), 0);
  // The open square with mark 5 (solution 1) is outlined red.
  EXPECT_EQ(p.Pixel(18, 2), play::kColGiven);
}

TEST_F(FutoshikiPaintTest, FiveByFiveDrawsNoDigitsAboveFive) {
  futtest::InstallBoard(5);
  for (int d = 1; d <= 9; ++d) State.Puzzle[0][0].Small.Set(d, 1);
  auto pic = Render(250, 250);
  // Cells of 1..5 hold a digit on yellow; 6..9 stay empty inside their lines.
  for (int d = 1; d <= 9; ++d) {
    const int cx = ((d - 1) % 3) * 13, cy = ((d - 1) / 3) * 13;
    const int x0 = cx + 2, y0 = cy + 2, x1 = cx + 11, y1 = cy + 11;
    if (d <= 5) {
      EXPECT_GT(Count(*pic, play::kColMarked, x0, y0, x1, y1), 10) << d;
      EXPECT_GT(Ink(*pic, x0, y0, x1, y1) - Count(*pic, play::kColMarked, x0, y0, x1, y1), 3) << d;
    } else {
      EXPECT_EQ(Ink(*pic, x0, y0, x1, y1), 0) << d;
    }
  }
  // A 9 x 9 board shows all nine.
  futtest::InstallBoard(9);
  auto nine = Render(450, 450);
  for (int d = 1; d <= 9; ++d) {
    const int cx = ((d - 1) % 3) * 13, cy = ((d - 1) / 3) * 13;
    EXPECT_GT(Ink(*nine, cx + 2, cy + 2, cx + 11, cy + 11), 3) << d;
  }
}

TEST_F(FutoshikiPaintTest, KeyboardModeCheckAndHighlight) {
  futtest::InstallBoard(5);
  State.KeyboardMode = true;
  // "7" typed on a 5 x 5 board: a value 7, red under Check.
  State.Puzzle[0][1].Value = 7;
  State.Puzzle[0][1].ThisText.Set("7");
  State.Puzzle[0][3].ThisText.Set("135");
  State.SelectedRow = 1;
  State.SelectedCol = 0;
  State.CheckMode = true;
  PaintFonts fonts = Fonts();
  fonts.showNo = 7;
  auto pic = Render(250, 250, fonts);
  EXPECT_EQ(pic->Pixel(50 + 18, 2), play::kColGiven);
  // ShowNo 7 fills the box of the 7 blue; the selected square is the key
  // field's yellow; a typed text is drawn in black.
  EXPECT_GT(Count(*pic, play::kColShown, 51, 5, 88, 35), 200);
  EXPECT_EQ(pic->Pixel(20, 70), play::kColKeyField);
  EXPECT_GT(Count(*pic, platform::kBlack, 151, 5, 188, 35), 5);
  // Keyboard mode draws no pencil-mark lines.
  EXPECT_EQ(Count(*pic, play::kColPencil, 201, 1, 238, 38), 0);
}

TEST_F(FutoshikiPaintTest, PausedOrUnplayableBoardShowsNoSquares) {
  futtest::InstallBoard(5);
  State.Puzzle[0][0].AcrossArrow = ArrowGreater;
  State.CheckMode = true;
  State.Paused = true;
  auto paused = Render(250, 250);
  EXPECT_EQ(paused->Pixel(0, 0), play::kColBack);
  EXPECT_EQ(paused->Pixel(45, 13), play::kColBack);
  EXPECT_GT(Ink(*paused, 0, 100, 249, 150), 10);  // "Puzzle Paused"
  EXPECT_EQ(Ink(*paused, 0, 0, 249, 60), 0);
  State.Paused = false;
  FutoshikiCreate::FutoshikiInfo.LastRow = 6;  // rows and columns disagree
  auto odd = Render(250, 250);
  EXPECT_EQ(Ink(*odd, 0, 0, 249, 249), 0);
  FutoshikiCreate::FutoshikiInfo.LastRow = 4;
  // A canvas too small for boxes of 3 pixels shows the ground alone; from
  // there on every box is outlined.
  for (int w : {1, 3, 12, 19, 20}) {
    SCOPED_TRACE(w);
    std::vector<platform::DrawCall> log;
    auto g = platform::Graphics::Recording(w, w, &log);
    EXPECT_NO_THROW(PaintBoard(*g, w, w, Fonts()));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].kind, platform::DrawCall::FillRect);
    EXPECT_EQ(log[0].x2, w);
    EXPECT_EQ(log[0].color, play::kColBack);
    const int p = w / 5, side = 4 * p / 5;
    int boxes = 0;
    for (const platform::DrawCall& d : log)
      if (d.kind == platform::DrawCall::Rect && d.color == platform::kBlack && d.x2 == side && d.y2 == side &&
          d.x1 % p == 0 && d.y1 % p == 0)
        ++boxes;
    if (side < 3) {
      EXPECT_EQ(log.size(), 1u);
    } else {
      EXPECT_EQ(boxes, 25);
    }
  }
}

TEST_F(FutoshikiPaintTest, PaintNeverYields) {
  // Inside a worker a yield may process events.
  futtest::InstallBoard(9);
  State.Puzzle[2][3].Small.Set(4, 1);
  State.CheckMode = true;
  for (bool keyboard : {false, true}) {
    State.KeyboardMode = keyboard;
    EXPECT_EQ(testenv::YieldsDuring([&] { Render(450, 450); }), 0) << "keyboard " << keyboard;
  }
  State.KeyboardMode = false;
}

// The lines between the pencil-mark cells stay inside their square's
// outline: with no signs on the board, nothing is drawn in the gaps between
// the squares, at every size and at pitches whose thirds are not whole.
TEST_F(FutoshikiPaintTest, MarkCellDividersStayInsideTheOutline) {
  for (int n : {5, 7, 9}) {
    for (int width : {9 * 50, 9 * 50 + 7, 9 * 56 + 4}) {
      SCOPED_TRACE(testing::Message() << n << " x " << n << ", width " << width);
      futtest::InstallBoard(n);
      for (auto& row : State.Puzzle)
        for (auto& sq : row) sq.AcrossArrow = sq.DownArrow = 0;
      State.KeyboardMode = false;
      State.CheckMode = false;
      auto pic = Render(width, width);
      const int p = width / n, s = 4 * p / 5;
      int outside = 0;
      for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x) {
          const bool inBox = x % p < s && y % p < s && x / p < n && y / p < n;
          if (!inBox && pic->Pixel(x, y) != play::kColBack) ++outside;
        }
      EXPECT_EQ(outside, 0);
      // The dividers still reach the outline.
      const int t = static_cast<int>(static_cast<float>(s) / 3.0f);
      EXPECT_EQ(pic->Pixel(t, s - 2), play::kColPencil);
      EXPECT_EQ(pic->Pixel(s - 2, t), play::kColPencil);
    }
  }
}

TEST_F(FutoshikiPaintTest, ScreenshotsOfFiveAndNine) {
  const std::string dir = testenv::ShotDir();
  std::filesystem::create_directories(dir);
  for (int n : {5, 9}) {
    futtest::InstallBoard(n);
    const int pitch = n == 5 ? 104 : 56;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if ((r * 3 + c) % 4 == 1) State.Puzzle[r][c].Value = State.Puzzle[r][c].Solution;
        if ((r + c) % 3 == 2) State.Puzzle[r][c].Small.Set((r + 2 * c) % n + 1, 1);
      }
    PaintFonts f;
    f.fullFont = n == 5 ? 40 : 30;
    f.thirdFont = n == 5 ? 18 : 11;
    auto pic = Render(pitch * n, pitch * n, f);
    EXPECT_TRUE(pic->SavePNG(std::string(dir) + "/futoshiki_board_" + std::to_string(n) + ".png"));
    // Each entry or given stands in its box, and each mark of an empty
    // square is yellow in its cell.
    const int s = 4 * pitch / 5, t = s / 3;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        SCOPED_TRACE(testing::Message() << n << " x " << n << " at " << r << "," << c);
        const TSolveSquare& sq = State.Puzzle[r][c];
        const int x = c * pitch, y = r * pitch;
        if (sq.Value >= 0) {
          EXPECT_GT(Ink(*pic, x + 3, y + 3, x + s - 4, y + s - 4), 20);
          EXPECT_EQ(Count(*pic, play::kColMarked, x + 3, y + 3, x + s - 4, y + s - 4), 0);
        } else if ((r + c) % 3 == 2) {
          const int d = (r + 2 * c) % n + 1;
          const int cx = x + (d - 1) % 3 * t, cy = y + (d - 1) / 3 * t;
          EXPECT_GT(Count(*pic, play::kColMarked, cx + 2, cy + 2, cx + t - 2, cy + t - 2), t);
        }
      }
  }
}

}  // namespace
