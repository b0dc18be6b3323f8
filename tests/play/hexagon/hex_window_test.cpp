// Hexagon play in the main window, offscreen: the page layout, presses on
// the canvas, the key field over the selected hexagon, the pause across a
// relayout, and the possibilities list and board as the window paints them.
#include <gtest/gtest.h>

#include "support/TestEnv.h"

#include <string>

#include "platform/gui/Picture.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonDraw.h"
#include "play/hexagon/HexagonLayout.h"
#include "play/hexagon/HexagonView.h"
#include "play/hexagon/hex_fixture.h"
#include "shell/Kinds.h"
#include "shell/wndMain.h"
#include "support/FreshRun.h"

using namespace Hexagon;

namespace {

class HexagonWindow : public ::testing::Test {
 protected:
  // Shared fixture: each test shows the Hexagon page on its Solve row with the starter puzzle,
  // laid out by UpdateBoardPage.
  void SetUp() override {
    w = &testenv::StartRun();
    w->ThisScreen = ScreenHexagon;
    w->ThisBtnIdx = RowSolve;
    w->Pages->SetValue(PageHexagon);
    hextest::InstallStarter();
    w->UpdateBoardPage(KindHexagon);
    // InitSave runs after the layout, so a single press in PressesListAndPaint takes ThisSaveIdx
    // to 2.
    Ops.InitSave();
  }
  // State is shared by all the tests, so a test that paused would leave the next one paused if
  // this were not cleared.
  void TearDown() override { State.Paused = false; }
  // Maps the cell (r, c) to a pixel using the current QuarterW and HalfH, so presses follow
  // whatever layout UpdateBoardPage last produced.
  void Press(int r, int c) {
    const Pixel p = ClickPoint({r, c}, State.QuarterW, State.HalfH);
    w->Boards[KindHexagon].canvas->MouseDown(p.x, p.y);
  }
  bool PuzzButtonsOn() const {
    bool any = false;
    // Only indexes 1 through 5 of AllbnPuzz are checked. The result is true if any of them is
    // enabled.
    for (int i = 1; i <= 5; ++i) any = any || w->AllbnPuzz[std::size_t(i)]->Enabled();
    return any;
  }
  wndMain* w = nullptr;
};

TEST_F(HexagonWindow, PageLayout) {
  // Computes the placement for a 9 by 9 board within the page bounds, so the canvas size, position
  // and cell geometry can each be checked against it.
  const BoardPlace place = PlaceBoard(w->Pages->Left(), w->Pages->Top(), w->Pages->Width(), w->Pages->Height(), 9, 9);
  ASSERT_GT(place.size.Q, 0);
  EXPECT_EQ(State.QuarterW, place.size.Q);
  EXPECT_EQ(State.HalfH, place.size.H);
  EXPECT_TRUE(w->Boards[KindHexagon].canvas->Visible());
  EXPECT_EQ(w->Boards[KindHexagon].canvas->Width(), place.width);
  EXPECT_EQ(w->Boards[KindHexagon].canvas->Height(), place.height);
  EXPECT_EQ(w->Boards[KindHexagon].canvas->Left(), place.left);
  EXPECT_EQ(w->Boards[KindHexagon].canvas->Top(), place.top);
  EXPECT_EQ(State.Posns[2][3], CellGeometry({2, 3}, State.QuarterW, State.HalfH));
  EXPECT_TRUE(w->CanvasPoss->Visible());
  // The digit-show buttons and Clear stay hidden on this page, and so does Resume while play is
  // not paused.
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(w->AllrbShow[std::size_t(i)]->Visible()) << i;
  EXPECT_FALSE(w->AllbnClear->Visible());
  EXPECT_FALSE(w->Boards[KindHexagon].resume->Visible());
  EXPECT_EQ(w->Title(), WindowTitle(0, 9, 9));
  // The full and half fonts must be equal, and the third font at least 3 but no larger than the
  // half font.
  EXPECT_EQ(w->FullFont, w->HalfFont);
  EXPECT_GE(w->HalfFont, w->ThirdFont);
  EXPECT_GE(w->ThirdFont, 3);
  ASSERT_NE(w->Boards[KindHexagon].back, nullptr);
  EXPECT_EQ(w->Boards[KindHexagon].back->Width(), place.width);
  EXPECT_EQ(w->Boards[KindHexagon].back->Height(), place.height);
  EXPECT_EQ(State.SelectedRow, 1) << "the starting selection, the sum (1, 3)";
  EXPECT_EQ(State.SelectedCol, 3);
}

TEST_F(HexagonWindow, PressesListAndPaint) {
  // The press selects the sum at (2, 1), so its header text becomes "22 in 3".
  Press(2, 1);
  EXPECT_EQ(State.HeaderA, "22 in 3");
  EXPECT_EQ(State.ThisSaveIdx, 2) << "the ring's marks changed";
  platform::Picture board(w->Boards[KindHexagon].canvas->Width(), w->Boards[KindHexagon].canvas->Height());
  w->PaintBoard(KindHexagon, board.GetGraphics());
  const TPosnSquare& sum = State.Posns[2][1];
  // The sampled pixel is two quarter widths right of the cell's XPos and 3 pixels below its YPos,
  // which must be painted in the selected-sum colour.
  EXPECT_EQ(board.Pixel(sum.XPos + 2 * State.QuarterW, sum.YPos + 3), kColSelectedSum);
  // The list: a heading and two sets in black and grey.
  platform::Picture list(w->CanvasPoss->Width(), w->CanvasPoss->Height());
  w->CanvasPoss_Paint(list.GetGraphics());
  int ink = 0;
  // Every second pixel in each direction is sampled; any pixel that differs from the window's back
  // colour counts as ink.
  for (int y = 0; y < list.Height(); y += 2)
    for (int x = 0; x < list.Width(); x += 2) ink += list.Pixel(x, y) != w->BackColor();
  EXPECT_GT(ink, 0);
}

TEST_F(HexagonWindow, KeyFieldStandsOverTheSelectedHexagon) {
  w->ClickAllbnMode(ModeKeyboard);
  ASSERT_TRUE(State.KeyboardMode);
  Press(3, 1);
  w->UpdateBoardPage(KindHexagon);
  EXPECT_TRUE(w->Boards[KindHexagon].key->Visible());
  const TPosnSquare& p = State.Posns[3][1];
  // The expected spot comes from the cell's position, the half height, the canvas origin and the
  // field's own size.
  const Pixel at =
      KeyFieldPlace(p, State.HalfH, {w->Boards[KindHexagon].canvas->Left(), w->Boards[KindHexagon].canvas->Top()},
                    w->Boards[KindHexagon].key->Width(), w->Boards[KindHexagon].key->Height());
  EXPECT_EQ(w->Boards[KindHexagon].key->Left(), at.x);
  EXPECT_EQ(w->Boards[KindHexagon].key->Top(), at.y);
  EXPECT_EQ(w->Boards[KindHexagon].key->Width(), State.EdWidth[0]);
  // Setting the field's text enters the digit into the cell and updates both the across and down
  // headers.
  w->Boards[KindHexagon].key->SetText("8");
  EXPECT_EQ(State.Puzzle[3][1].Value, 8);
  EXPECT_EQ(State.HeaderA, "Across : 22 in 3");
  EXPECT_EQ(State.HeaderD, "Down : 15 in 3");
}

TEST_F(HexagonWindow, PauseHoldsAcrossARelayout) {
  w->ClickAllbnPause();
  ASSERT_TRUE(State.Paused);
  w->UpdateBoardPage(KindHexagon);
  EXPECT_TRUE(w->Boards[KindHexagon].resume->Visible());
  EXPECT_FALSE(PuzzButtonsOn());
  // A copy of the board is kept so the press on the paused board can be shown to have changed
  // nothing.
  const Board before = State.Puzzle;
  Press(4, 2);
  EXPECT_EQ(State.Puzzle, before);
  EXPECT_FALSE(PuzzButtonsOn()) << "a press on the paused board enables nothing";
  w->Boards[KindHexagon].resume->Push();
  EXPECT_FALSE(State.Paused);
  EXPECT_FALSE(w->Boards[KindHexagon].resume->Visible());
  EXPECT_TRUE(w->AllbnPuzz[PuzzSolve]->Enabled());
}

TEST_F(HexagonWindow, LayoutClearsWhatALargerBoardLeftBeside) {
  // The cells (6, 10) and (11, 13) lie beyond the 9 by 9 starter. A relayout resets their colour
  // to none and their value to -1.
  State.Puzzle[6][10].Colour = ColourWhite;
  State.Puzzle[6][10].Value = 9;
  State.Puzzle[11][13].Colour = ColourBlack;
  w->UpdateBoardPage(KindHexagon);
  EXPECT_EQ(State.Puzzle[6][10].Colour, ColourNone);
  EXPECT_EQ(State.Puzzle[6][10].Value, -1);
  EXPECT_EQ(State.Puzzle[11][13].Colour, ColourNone);
}

}  // namespace
