// The Kakuro page of the main window, offscreen: the page layout, the board
// as it is drawn, the possibilities list, and a paused board.
#include <gtest/gtest.h>

#include "support/TestEnv.h"

#include <array>
#include <string>

#include "KakuroFixture.h"
#include "platform/gui/Picture.h"
#include "play/kakuro/KakuroDraw.h"
#include "play/shared/BoardColours.h"
#include "play/shared/FrameCodes.h"
#include "shell/wndMain.h"
#include "support/FreshRun.h"

namespace kakurotest {
namespace {

// Starts a run of the main window, brings the Kakuro page forward and lays it out at 340 by 340;
// TearDown clears the pause and restores the page bounds saved here before laying it out again.
class KakuroWindowTest : public KakuroPlayTest {
 protected:
  void SetUp() override {
    w = &testenv::StartRun();
    KakuroPlayTest::SetUp();
    Kakuro::View::SetDetached(false);
    w->ThisScreen = ScreenKakuro;
    w->ThisBtn = KindKakuro;
    w->ThisBtnIdx = RowSolve;
    w->Pages->SetValue(PageKakuro);
    saved = {w->Pages->Left(), w->Pages->Top(), w->Pages->Width(), w->Pages->Height()};
    LayOut(0, 0, 340, 340);  // squares of 80
    Kakuro::Ops.InitSave();
  }
  void TearDown() override {
    Kakuro::State.Paused = false;
    w->Pages->SetBounds(saved[0], saved[1], saved[2], saved[3]);
    w->UpdateBoardPage(KindKakuro);
    KakuroPlayTest::TearDown();
  }
  void LayOut(int l, int t, int width, int height) {
    w->Pages->SetBounds(l, t, width, height);
    w->UpdateBoardPage(KindKakuro);
  }
  // Square size is the canvas width shared among LastCol + 1 columns, with integer division.
  int Cell() const { return w->Boards[KindKakuro].canvas->Width() / (KakuroCreate::KakuroInfo.LastCol + 1); }
  wndMain* w = nullptr;
  std::array<int, 4> saved{};
};

// A board of lastRow x lastCol whose clue row and column head no runs.
void InstallPlainBoard(int lastRow, int lastCol) {
  // Clue squares get Number 0, so no run is headed; white squares get Number 1 and no digit (-1).
  Kakuro::State.Puzzle = Kakuro::Board{};
  KakuroCreate::KakuroInfo.LastRow = static_cast<std::int8_t>(lastRow);
  KakuroCreate::KakuroInfo.LastCol = static_cast<std::int8_t>(lastCol);
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastCol; ++c) {
      auto& sq = Kakuro::State.Puzzle[r][c];
      sq.Colour = r == 0 || c == 0 ? Kakuro::ColourBlack : Kakuro::ColourWhite;
      sq.Value = -1;
      sq.Number = r == 0 || c == 0 ? 0 : 1;
    }
}

// The expected numbers match a square of the smaller of (width - 24) / columns and (height - 24) /
// rows, rounded down, with the board centred: for 8 by 8 in 700 by 520, (520 - 24) / 8 = 62, the
// board is 496 wide, left (700 - 496) / 2 = 102 and top (520 - 496) / 2 = 12.
TEST_F(KakuroWindowTest, PageSizesTheBoardFromTheTighterSide) {
  const struct {
    int lastRow, lastCol, width, height;
    int cell, left, top;
    const char* title;
  } cases[] = {
      {7, 7, 700, 520, 62, 102, 12, "Velmor Number Dodoraz : Easy Kakuro    # rows = 8,  # cols = 8"},
      {11, 13, 1000, 400, 31, 283, 14, "Velmor Number Dodoraz : Easy Kakuro    # rows = 12,  # cols = 14"},
      {9, 11, 600, 900, 48, 12, 210, "Velmor Number Dodoraz : Easy Kakuro    # rows = 10,  # cols = 12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    InstallPlainBoard(c.lastRow, c.lastCol);
    LayOut(0, 0, c.width, c.height);
    EXPECT_EQ(w->Boards[KindKakuro].canvas->Width(), c.cell * (c.lastCol + 1));
    EXPECT_EQ(w->Boards[KindKakuro].canvas->Height(), c.cell * (c.lastRow + 1));
    EXPECT_EQ(w->Boards[KindKakuro].canvas->Left(), c.left);
    EXPECT_EQ(w->Boards[KindKakuro].canvas->Top(), c.top);
    EXPECT_TRUE(w->Boards[KindKakuro].canvas->Visible());
    EXPECT_EQ(w->Title(), c.title);
    // The resume button sits at half the page height plus its own height.
    EXPECT_EQ(w->Boards[KindKakuro].resume->Top(), c.height / 2 + w->Boards[KindKakuro].resume->Height());
    EXPECT_EQ(w->Boards[KindKakuro].key->Width(), c.cell - 7);
    EXPECT_EQ(Kakuro::State.NumFont[0], w->FullFont);
    EXPECT_EQ(Kakuro::State.NumFont[1], w->FullFont);
    EXPECT_GE(w->HalfFont, w->ThirdFont);
    // Number fonts never grow from size 1 to size 10, and every edit height keeps 6 pixels of
    // margin inside a square.
    for (int n = 2; n <= 10; ++n) EXPECT_LE(Kakuro::State.NumFont[n], Kakuro::State.NumFont[n - 1]) << n;
    for (int n = 0; n <= 10; ++n) EXPECT_LE(Kakuro::State.EdHeight[n], c.cell - 6) << n;
    EXPECT_TRUE(w->CanvasPoss->Visible());
    EXPECT_FALSE(w->AllbnClear->Visible());
    ASSERT_TRUE(w->Boards[KindKakuro].back);
    EXPECT_EQ(w->Boards[KindKakuro].back->Width(), w->Boards[KindKakuro].canvas->Width());
  }
  // No room for squares of a pixel: no board to draw or press.
  LayOut(0, 0, 25, 25);
  EXPECT_FALSE(w->Boards[KindKakuro].canvas->Visible());
}

// Counts pixels of one colour in the box from (x0, y0) up to but not including (x1, y1), limited
// to the upper-right half (dx > dy + 1), the lower-left half (dy > dx + 1) or both; pixels within
// one of the diagonal are never counted, so the dividing line of a clue square stays out.
int CountColour(const platform::Picture& pic, int x0, int y0, int x1, int y1, platform::Color colour,
                bool upperRight, bool lowerLeft) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const int dx = x - x0, dy = y - y0;
      if (dx > dy + 1 && !upperRight) continue;
      if (dy > dx + 1 && !lowerLeft) continue;
      if (dx >= dy - 1 && dx <= dy + 1) continue;  // the diagonal
      if (pic.Pixel(x, y) == colour) ++n;
    }
  return n;
}

// Pixels of text in black, its smoothed edges included, inside a frame of
// 2 pixels.
int DarkPixels(const platform::Picture& pic) {
  // A pixel counts as dark when each of its red, green and blue bytes is below 0x80, which takes
  // in the grey edges of smoothed text.
  int n = 0;
  for (int y = 2; y < pic.Height() - 2; ++y)
    for (int x = 2; x < pic.Width() - 2; ++x) {
      const platform::Color p = pic.Pixel(x, y);
      n += ((p >> 16) & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80 && (p & 0xFF) < 0x80 ? 1 : 0;
    }
  return n;
}

TEST_F(KakuroWindowTest, BoardShowsCluesSelectionAndCheckOutlines) {
  ASSERT_EQ(Cell(), 80);
  // At (60, 85) inside square (1, 0), x is well beyond y within the square, so the press lands in
  // the upper-right, across half.
  w->Boards[KindKakuro].canvas->SimulateMouseDown(60, 80 + 5);  // the across half of (1, 0)
  ASSERT_EQ(Kakuro::State.SelectedRow, 1);
  ASSERT_TRUE(Kakuro::State.SelectedAcross);
  Sq(2, 1).Value = 1;   // right
  Sq(2, 2).Value = 5;   // wrong
  SetMarks(3, 2, "12"); // holds the solution 1
  SetMarks(3, 3, "9");  // does not hold 3
  Kakuro::State.CheckMode = true;
  auto pic = w->Boards[KindKakuro].canvas->RenderToPicture();
  ASSERT_TRUE(pic);
  pic->SavePNG(testenv::ShotDir() + "/kakuro-board.png");

  // The selected across half of (1, 0) is blue with its white total; its
  // down half stays black. (0, 2) is drawn as the background has it.
  const int upperBlue = CountColour(*pic, 0, 80, 80, 160, Kakuro::kColSelected, true, false);
  const int lowerBlue = CountColour(*pic, 0, 80, 80, 160, Kakuro::kColSelected, false, true);
  EXPECT_GT(upperBlue, 1000);
  EXPECT_LT(lowerBlue, 200) << "only the run outline along the edge";
  EXPECT_GT(CountColour(*pic, 0, 80, 80, 160, 0xFFFFFF, true, false), 20) << "the total 23";
  EXPECT_GT(CountColour(*pic, 160, 0, 240, 80, 0xFFFFFF, false, true), 20) << "the down total 11";
  EXPECT_EQ(CountColour(*pic, 160, 0, 240, 80, 0xFFFFFF, true, false), 0) << "no across total";
  // Sampled points on the diagonal of clue square (0, 2), where x - 160 equals y, are all white.
  for (int i = 10; i < 70; i += 7) EXPECT_EQ(pic->Pixel(160 + i, i), 0xFFFFFFu) << "diagonal at " << i;

  // Check outlines: along a clue square on the border line, along a white
  // square one pixel inside, drawn in from the last row and column.
  const struct {
    int x, y;
    platform::Color colour;
    const char* what;
  } outlines[] = {
      {80 - 1, 160 + 40, play::kColRight, "(2, 1) left, a clue to its left: x - 1"},
      {160 + 40, 160 + 1, play::kColGiven, "(2, 2) top, a white square above: y + 1"},
      {160 + 80 - 4, 160 + 40, play::kColGiven, "(2, 2) right: x + cell - 4"},
      {160 + 40, 240 + 80 - 3, play::kColRight, "(3, 2) bottom in the last row: y + cell - 3"},
      {240 + 80 - 6, 240 + 40, play::kColGiven, "(3, 3) right in the last column: x + cell - 6"},
  };
  for (const auto& o : outlines) EXPECT_EQ(pic->Pixel(o.x, o.y), o.colour) << o.what;
  // (2, 3) has no digit and no marks, so its left edge carries neither check colour.
  EXPECT_NE(pic->Pixel(240 + 2, 160 + 40), play::kColRight) << "an empty square without marks has none";
  EXPECT_NE(pic->Pixel(240 + 2, 160 + 40), play::kColGiven);

  // The list beside the board shows the selected run.
  auto poss = w->CanvasPoss->RenderToPicture();
  ASSERT_TRUE(poss);
  EXPECT_GT(DarkPixels(*poss), 20);
  poss->SavePNG(testenv::ShotDir() + "/kakuro-list.png");
}

// While paused, the puzzle buttons stay disabled even after a relayout and a board press; solve
// and keyboard mode leave the board and mode as they were, and only the paused text is drawn.
TEST_F(KakuroWindowTest, PausedPageShowsOnlyPuzzlePausedAndHoldsTheBoard) {
  w->Boards[KindKakuro].canvas->SimulateMouseDown(60, 80 + 5);
  w->ClickAllbnPause();
  ASSERT_TRUE(Kakuro::State.Paused);
  LayOut(0, 0, 500, 400);  // a relayout while paused
  EXPECT_TRUE(w->Boards[KindKakuro].resume->Visible());
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(w->AllbnPuzz[i]->Enabled()) << i;
  const Kakuro::Board before = Kakuro::State.Puzzle;
  w->Boards[KindKakuro].canvas->SimulateMouseDown(Cell() + 5, Cell() + 5);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(w->AllbnPuzz[i]->Enabled()) << i;
  w->ClickAllbnPuzz(PuzzSolve);
  w->ClickAllbnMode(ModeKeyboard);
  EXPECT_TRUE(Kakuro::State.Puzzle == before);
  EXPECT_FALSE(Kakuro::State.KeyboardMode);

  auto pic = w->Boards[KindKakuro].canvas->RenderToPicture();
  ASSERT_TRUE(pic);
  int white = 0, blue = 0;
  for (int y = 2; y < pic->Height() - 2; ++y)
    for (int x = 2; x < pic->Width() - 2; ++x) {
      const platform::Color p = pic->Pixel(x, y);
      white += p == 0xFFFFFF;
      blue += p == Kakuro::kColSelected;
    }
  EXPECT_EQ(white, 0) << "no square shows";
  EXPECT_EQ(blue, 0);
  EXPECT_GT(DarkPixels(*pic), 20) << "\"Puzzle Paused\"";

  w->ClickAllbnResume();
  EXPECT_FALSE(Kakuro::State.Paused);
  EXPECT_TRUE(w->AllbnPuzz[PuzzSolve]->Enabled());
  // Resuming restores the selection made before the pause.
  EXPECT_EQ(Kakuro::State.SelectedRow, 1) << "the selection is made again";
}

// A character 9 typed in the key field moves the selection one column right; after a relayout the
// field sits at the canvas left plus 2 squares plus 4, centred vertically in row 1.
TEST_F(KakuroWindowTest, KeyFieldFollowsTheSelectionThroughARelayout) {
  Kakuro::Ops.bnModeAction(ModeKeyboard);
  Kakuro::Ops.IncSave();
  ASSERT_TRUE(w->Boards[KindKakuro].key->Visible());
  w->Boards[KindKakuro].key->SetText("4");
  EXPECT_EQ(Sq(1, 1).Value, 4);
  w->Boards[KindKakuro].key->SimulateKey(std::string(1, 9));
  EXPECT_EQ(Kakuro::State.SelectedCol, 2);
  Kakuro::State.CheckMode = true;
  LayOut(0, 0, 500, 420);
  const int cell = Cell();
  EXPECT_TRUE(Kakuro::State.CheckMode) << "a relayout leaves check mode as it was";
  EXPECT_TRUE(w->Boards[KindKakuro].key->Visible());
  EXPECT_EQ(w->Boards[KindKakuro].key->Left(), w->Boards[KindKakuro].canvas->Left() + 2 * cell + 4);
  EXPECT_EQ(w->Boards[KindKakuro].key->Top(),
            w->Boards[KindKakuro].canvas->Top() + cell + (cell - w->Boards[KindKakuro].key->Height()) / 2);
}

}  // namespace
}  // namespace kakurotest
