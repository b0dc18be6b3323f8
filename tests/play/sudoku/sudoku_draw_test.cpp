// The Sudoku board drawn into an off-screen picture.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "SudokuFixture.h"
#include "platform/core/Threads.h"
#include "support/EventLoop.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Picture.h"
#include "play/sudoku/SudokuDraw.h"

namespace sudokutest {
namespace {

class DrawTest : public SudokuPlayTest {
 protected:
  static constexpr int kSide = 451;  // squares of 50 pixels, thirds of 16.67
  std::unique_ptr<platform::Picture> Draw(int side = kSide) {
    auto pic = std::make_unique<platform::Picture>(side, side);
    Sudoku::DrawBoard(pic->GetGraphics(), side, side, look);
    return pic;
  }
  // How many pixels of the colour lie inside the square (r, c), inset by 4.
  static int Count(const platform::Picture& p, int r, int c, platform::Color colour) {
    int n = 0;
    for (int y = r * 50 + 4; y < r * 50 + 46; ++y)
      for (int x = c * 50 + 4; x < c * 50 + 46; ++x) n += p.Pixel(x, y) == colour;
    return n;
  }
  // The calls of a drawing of the board on a canvas of side x side.
  void Record(int side, std::vector<platform::DrawCall>& log) {
    auto g = platform::Graphics::Recording(side, side, &log);
    Sudoku::DrawBoard(*g, side, side, look);
  }
  static int Count(const std::vector<platform::DrawCall>& log, platform::DrawCall::Kind kind) {
    int n = 0;
    for (const auto& d : log) n += d.kind == kind;
    return n;
  }
  static bool HasLine(const std::vector<platform::DrawCall>& log, int x1, int y1, int x2, int y2,
                      platform::Color colour) {
    for (const auto& d : log)
      if (d.kind == platform::DrawCall::Line && d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2 &&
          d.color == colour)
        return true;
    return false;
  }
  Sudoku::BoardLook look{30, 12, 0, 14};
};

TEST_F(DrawTest, GridLinesLieOnTheSquareEdgesThickEveryThird) {
  auto pic = Draw();
  for (int i = 0; i <= 9; ++i) {
    const int at = i * 50;
    EXPECT_EQ(pic->Pixel(at, 75), play::kColInk) << "vertical line " << i;
    EXPECT_EQ(pic->Pixel(75, at), play::kColInk) << "horizontal line " << i;
  }
  // A wide pen lies to the right of and below its line.
  for (int i : {3, 6}) {
    EXPECT_EQ(pic->Pixel(i * 50 + 2, 75), play::kColInk) << "thick line " << i;
    EXPECT_EQ(pic->Pixel(75, i * 50 + 2), play::kColInk) << "thick line " << i;
  }
  for (int i : {1, 2, 4}) {
    EXPECT_NE(pic->Pixel(i * 50 - 2, 75), play::kColInk) << "thin line " << i;
    EXPECT_NE(pic->Pixel(i * 50 + 2, 75), play::kColInk) << "thin line " << i;
  }
}

TEST_F(DrawTest, GivensRedEntriesBlackPencilGreyMarksYellow) {
  Sq(1, 1).Value = 4;
  Sq(2, 2).Small.Set(1, 1);
  Sq(2, 2).Small.Set(9, 1);
  auto pic = Draw();
  EXPECT_GT(Count(*pic, 0, 0, play::kColGiven), 10);
  EXPECT_EQ(Count(*pic, 0, 0, play::kColInk), 0);
  EXPECT_GT(Count(*pic, 1, 1, play::kColInk), 10);
  EXPECT_EQ(Count(*pic, 1, 1, play::kColGiven), 0);
  EXPECT_GT(Count(*pic, 1, 2, play::kColPencil), 10);
  EXPECT_EQ(Count(*pic, 1, 2, play::kColMarked), 0);
  EXPECT_EQ(pic->Pixel(100 + 2, 100 + 2), play::kColMarked);   // mark 1: top left
  EXPECT_EQ(pic->Pixel(100 + 47, 100 + 47), play::kColMarked); // mark 9: bottom right
  EXPECT_NE(pic->Pixel(100 + 25, 100 + 2), play::kColMarked);  // mark 2 is off
}

TEST_F(DrawTest, CheckOutlinesGreenForRightRedForWrong) {
  Sq(1, 1).Value = Sq(1, 1).Solution;
  Sq(1, 2).Value = Sq(1, 2).Solution % 9 + 1;
  Sq(4, 4).Small.Set(Sq(4, 4).Solution, 1);
  Sq(4, 5).Small.Set(Sq(4, 5).Solution % 9 + 1, 1);
  Sudoku::State.CheckMode = true;
  auto pic = Draw();
  // Top stroke 2 pixels below a square's top (row 1 is no block's top row).
  EXPECT_EQ(pic->Pixel(50 + 25, 50 + 2), play::kColRight);
  EXPECT_EQ(pic->Pixel(100 + 25, 50 + 2), play::kColGiven);
  EXPECT_EQ(pic->Pixel(200 + 25, 200 + 2), play::kColRight);
  EXPECT_EQ(pic->Pixel(250 + 25, 200 + 2), play::kColGiven);
  // A given is right; an empty square without marks has no outline.
  EXPECT_EQ(pic->Pixel(25, 3 + 1), play::kColRight);
  EXPECT_EQ(Count(*pic, 2, 1, play::kColRight) + Count(*pic, 2, 1, play::kColGiven), 0);
  // Right stroke of column 8 lies 6 pixels inside its right side.
  Sq(1, 8).Value = Sq(1, 8).Solution;
  pic = Draw();
  EXPECT_EQ(pic->Pixel(450 - 6, 75), play::kColRight);
}

TEST_F(DrawTest, ShowNoHighlightsFilledSquaresOfThatDigitButNotTheKeyboardSelection) {
  const int digit = Sq(0, 0).Solution;
  Sq(1, 4).Value = static_cast<std::int8_t>(digit);
  look.showNo = digit;
  auto pic = Draw();
  EXPECT_EQ(pic->Pixel(3, 3), play::kColShown);
  EXPECT_EQ(pic->Pixel(200 + 3, 50 + 3), play::kColShown);
  EXPECT_NE(pic->Pixel(50 + 3, 50 + 3), play::kColShown);
  Sudoku::State.KeyboardMode = true;
  Sudoku::State.SelectedRow = 1, Sudoku::State.SelectedCol = 4;
  Sq(2, 2).ThisText.Set("37");
  pic = Draw();
  EXPECT_EQ(pic->Pixel(200 + 25, 50 + 25), play::kColKeyField);
  EXPECT_EQ(pic->Pixel(3, 3), play::kColShown);
  EXPECT_GT(Count(*pic, 2, 2, play::kColInk), 10);
  EXPECT_EQ(Count(*pic, 2, 3, play::kColInk), 0) << "an empty text shows only the background";
}

TEST_F(DrawTest, PausedShowsNoBoard) {
  Sudoku::State.Paused = true;
  Sudoku::State.CheckMode = true;
  auto pic = Draw();
  EXPECT_EQ(pic->Pixel(0, 100), play::kColInk);  // the thin frame
  EXPECT_EQ(pic->Pixel(50, 75), play::kColBack);
  EXPECT_EQ(pic->Pixel(150, 75), play::kColBack);
  EXPECT_EQ(Count(*pic, 0, 0, play::kColGiven), 0);
  int ink = 0;  // "Puzzle Paused" stands above the middle
  for (int y = 150; y < 226; ++y)
    for (int x = 100; x < 350; ++x) ink += (pic->Pixel(x, y) & 0xC0C0C0) == 0;
  EXPECT_GT(ink, 20);
}

TEST_F(DrawTest, TinyLargeAndDamagedBoardsDrawWithoutFault) {
  Sudoku::State.CheckMode = true;
  Sq(4, 4).Solution = 42;
  Sq(4, 4).Small.Set(3, 1);
  Sq(4, 4).ThisText.Set("3");  // its mark as keyboard mode shows it
  Sq(5, 5).Value = 100;
  Sq(6, 7).Solution = -3;
  Sq(6, 7).Small.Set(1, 1);
  auto pic = Draw();
  EXPECT_EQ(pic->Pixel(200 + 25, 200 + 2), play::kColGiven) << "a mark can't match a damaged solution";
  // At every size: the ground over the whole canvas; a board only where a
  // square gets a pixel, its grid lines on the multiples of the square, and
  // the damaged square outlined red in both modes.
  for (bool keyboard : {false, true}) {
    Sudoku::State.KeyboardMode = keyboard;
    for (int side : {1, 5, 8, 9, 17, 2000}) {
      SCOPED_TRACE(testing::Message() << "side " << side << (keyboard ? ", keyboard" : ", mouse"));
      std::vector<platform::DrawCall> log;
      EXPECT_NO_THROW(Record(side, log));
      ASSERT_FALSE(log.empty());
      EXPECT_EQ(log[0].kind, platform::DrawCall::FillRect);
      EXPECT_EQ(std::make_tuple(log[0].x1, log[0].y1, log[0].x2, log[0].y2), std::make_tuple(0, 0, side, side));
      EXPECT_EQ(log[0].color, look.back);
      const int c = side / 9;
      if (c < 1) {
        EXPECT_EQ(Count(log, platform::DrawCall::Line), 0);
        EXPECT_EQ(Count(log, platform::DrawCall::Text), 0);
        continue;
      }
      for (int i = 0; i <= 9; ++i) {
        EXPECT_TRUE(HasLine(log, 0, i * c, 9 * c, i * c, play::kColInk)) << "row line " << i;
        EXPECT_TRUE(HasLine(log, i * c, 0, i * c, 9 * c, play::kColInk)) << "column line " << i;
      }
      // The top stroke of (4, 4), its 3 against the damaged solution 42.
      EXPECT_TRUE(HasLine(log, 4 * c, 4 * c + 2, 5 * c - 2, 4 * c + 2, play::kColGiven));
    }
  }
}

TEST_F(DrawTest, PaintNeverYields) {
  // Inside a worker a yield may process events.
  Sudoku::State.CheckMode = true;
  EXPECT_EQ(testenv::YieldsDuring([&] { Draw(); }), 0);
}

TEST(SudokuPlaceTest, PageLayoutTable) {
  struct Case {
    int W, H, L, T, cell, side, left, top;
  } cases[] = {
      {700, 520, 0, 0, 55, 495, 102, 12},
      {520, 480, 0, 0, 51, 459, 30, 10},   // W - 20 = 500, H - 20 = 460
      {480, 520, 10, 20, 51, 459, 20, 50},  // taller than wide: from the width
      {200, 200, 5, 5, 20, 180, 15, 15},
      {28, 28, 0, 0, 0, 0, 14, 14},        // no room: not laid out
      {10, 10, 0, 0, 0, 0, 5, 5},
  };
  for (const auto& c : cases) {
    const auto p = Sudoku::PlaceBoard(c.W, c.H, c.L, c.T);
    EXPECT_EQ(p.cell, c.cell) << c.W << "x" << c.H;
    EXPECT_EQ(p.side, c.side) << c.W << "x" << c.H;
    EXPECT_EQ(p.left, c.left) << c.W << "x" << c.H;
    EXPECT_EQ(p.top, c.top) << c.W << "x" << c.H;
  }
}

}  // namespace
}  // namespace sudokutest
