// Futoshiki play in the main window, offscreen: the page layout, presses on
// the canvas, typing into the key field, the buttons and a rendered board.
#include <gtest/gtest.h>

#include "support/TestEnv.h"

#include <filesystem>
#include <string>

#include "engines/latin/FutoshikiStarter.h"
#include "play/futoshiki/FutoshikiLayout.h"
#include "play/futoshiki/FutoshikiPaint.h"
#include "play/futoshiki/fut_fixture.h"
#include "platform/gui/Picture.h"
#include "shell/wndMain.h"
#include "support/FreshRun.h"

using namespace Futoshiki;

namespace {

class FutoshikiWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    w = &testenv::StartRun();
    w->ThisScreen = ScreenFutoshiki;
    w->ThisBtnIdx = RowSolve;
    w->Pages->SetValue(PageFutoshiki);
  }
  // Installs an n x n board and lays the page out.
  void Install(int n) {
    futtest::InstallBoard(n);
    w->UpdateBoardPage(KindFutoshiki);
    Ops.InitSave();
  }
  int Pitch() const { return w->Boards[KindFutoshiki].canvas->Width() / BoardSize(); }
  wndMain* w = nullptr;
};

TEST_F(FutoshikiWindow, PageLayoutPerSize) {
  for (int n : {5, 7, 9}) {
    SCOPED_TRACE(n);
    Install(n);
    const CanvasPlace place =
        PlaceCanvas(w->Pages->Width(), w->Pages->Height(), w->Pages->Left(), w->Pages->Top(), n - 1, n - 1);
    ASSERT_TRUE(place.laidOut);
    EXPECT_TRUE(w->Boards[KindFutoshiki].canvas->Visible());
    EXPECT_EQ(w->Boards[KindFutoshiki].canvas->Width(), place.p * n);
    EXPECT_EQ(w->Boards[KindFutoshiki].canvas->Height(), place.p * n);
    EXPECT_EQ(w->Boards[KindFutoshiki].canvas->Left(), place.left);
    EXPECT_EQ(w->Boards[KindFutoshiki].canvas->Top(), place.top);
    // Show buttons: all visible, enabled up to N only.
    for (int i = 1; i <= 9; ++i) {
      EXPECT_TRUE(w->AllrbShow[i]->Visible()) << i;
      EXPECT_EQ(w->AllrbShow[i]->Enabled(), i <= n) << i;
    }
    EXPECT_FALSE(w->CanvasPoss->Visible());
    EXPECT_EQ(w->Title(), WindowTitle(0, n - 1));
    // Text sizes: falling from full to third, the key-field table never
    // rising, every height within the box less 8.
    const int s = place.s;
    EXPECT_GE(w->FullFont, w->HalfFont);
    EXPECT_GE(w->HalfFont, w->ThirdFont);
    EXPECT_GE(w->ThirdFont, 3);
    EXPECT_LE(w->FullFont, 40);
    EXPECT_EQ(State.NumFont.Get(0), w->FullFont);
    EXPECT_EQ(State.NumFont.Get(1), w->FullFont);
    EXPECT_LE(State.NumFont.Get(2), w->HalfFont);
    EXPECT_EQ(State.EdHeight.Get(0), State.EdHeight.Get(1));
    for (int len = 2; len <= 10; ++len) EXPECT_LE(State.NumFont.Get(len), State.NumFont.Get(len - 1)) << len;
    for (int len = 0; len <= 10; ++len) EXPECT_LE(State.EdHeight.Get(len), s - 8) << len;
    EXPECT_EQ(w->Boards[KindFutoshiki].key->Width(), s - 7);
  }
}

TEST_F(FutoshikiWindow, KeyFieldShownOnTheSelectedSquareAndCheckSurvives) {
  Install(7);
  State.KeyboardMode = true;
  State.SelectedRow = 2;
  State.SelectedCol = 3;
  State.Puzzle[2][3].ThisText.Set("46");
  State.CheckMode = true;
  w->UpdateBoardPage(KindFutoshiki);
  const int p = Pitch(), s = p * 4 / 5;
  EXPECT_TRUE(w->Boards[KindFutoshiki].key->Visible());
  EXPECT_EQ(w->Boards[KindFutoshiki].key->Text(), "46");
  EXPECT_EQ(w->Boards[KindFutoshiki].key->LimitText(), 9);
  EXPECT_EQ(w->Boards[KindFutoshiki].key->Left(), w->Boards[KindFutoshiki].canvas->Left() + 3 * p + 4);
  EXPECT_EQ(w->Boards[KindFutoshiki].key->Top(),
            w->Boards[KindFutoshiki].canvas->Top() + 2 * p + (s - w->Boards[KindFutoshiki].key->Height()) / 2);
  EXPECT_EQ(w->Boards[KindFutoshiki].key->Height(), State.EdHeight.Get(2));
  EXPECT_TRUE(State.CheckMode);  // a check in progress survives a relayout
  // Paused: the field hides and the Resume button shows.
  State.Paused = true;
  w->UpdateBoardPage(KindFutoshiki);
  EXPECT_FALSE(w->Boards[KindFutoshiki].key->Visible());
  EXPECT_TRUE(w->Boards[KindFutoshiki].resume->Visible());
  State.Paused = false;
  w->UpdateBoardPage(KindFutoshiki);
  EXPECT_FALSE(w->Boards[KindFutoshiki].resume->Visible());
}

TEST_F(FutoshikiWindow, TinyPageOrBadSizeIsNotLaidOut) {
  Install(5);
  FutoshikiCreate::FutoshikiInfo.LastRow = 6;  // rows and columns disagree
  w->UpdateBoardPage(KindFutoshiki);
  EXPECT_FALSE(w->Boards[KindFutoshiki].canvas->Visible());
  FutoshikiCreate::FutoshikiInfo.LastRow = 4;
  w->UpdateBoardPage(KindFutoshiki);
  EXPECT_TRUE(w->Boards[KindFutoshiki].canvas->Visible());
}

TEST_F(FutoshikiWindow, MousePressesAndButtons) {
  Install(5);
  const int p = Pitch();
  const int third = (p * 4 / 5) / 3;
  // A contextual press on the cell of 4 in (0, 1) marks it: one undo step.
  w->Boards[KindFutoshiki].canvas->SimulateMouseDown(p + 2, third + 2, true);
  EXPECT_EQ(State.Puzzle[0][1].Small.Get(4), 1);
  EXPECT_EQ(State.ThisSaveIdx, 2);
  EXPECT_TRUE(w->AllbnPuzz[PuzzUndo]->Enabled());
  EXPECT_FALSE(w->AllbnPuzz[PuzzRedo]->Enabled());
  // The cell of 7 on a 5 x 5 board does nothing.
  w->Boards[KindFutoshiki].canvas->SimulateMouseDown(p + 2, 2 * third + 2, false);
  EXPECT_EQ(State.Puzzle[0][1].Value, -1);
  EXPECT_EQ(State.ThisSaveIdx, 2);
  // A left press on the cell of 3 fills 3.
  w->Boards[KindFutoshiki].canvas->SimulateMouseDown(p + 2 * third + 2, 2, false);
  EXPECT_EQ(State.Puzzle[0][1].Value, 3);
  // Mode buttons and the red rectangle follow the mode.
  EXPECT_TRUE(w->AllbnMode[0]->Value());
  EXPECT_EQ(w->AllRect->Left(), w->AllbnMode[0]->Left() - 2);
  EXPECT_TRUE(w->AllbnPuzz[PuzzPencilmarks]->Enabled());
  Ops.bnModeAction(ModeKeyboard);
  Ops.IncSave();
  EXPECT_TRUE(w->AllbnMode[1]->Value());
  EXPECT_FALSE(w->AllbnMode[0]->Value());
  EXPECT_EQ(w->AllRect->Left(), w->AllbnMode[1]->Left() - 2);
  EXPECT_FALSE(w->AllbnPuzz[PuzzPencilmarks]->Enabled());
}

TEST_F(FutoshikiWindow, TypingIntoTheKeyField) {
  Install(5);
  Ops.bnModeAction(ModeKeyboard);
  Ops.IncSave();
  ASSERT_TRUE(w->Boards[KindFutoshiki].key->Visible());
  ASSERT_EQ(State.SelectedRow, 0);
  ASSERT_EQ(State.SelectedCol, 0);
  // "0", letters and blanks are swallowed; "7" is taken on a 5 x 5 board.
  for (const char* k : {"0", "a", " ", "\r"}) w->Boards[KindFutoshiki].key->SimulateKey(k);
  EXPECT_EQ(w->Boards[KindFutoshiki].key->Text(), "");
  w->Boards[KindFutoshiki].key->SimulateKey("7");
  EXPECT_EQ(State.Puzzle[0][0].Value, 7);
  EXPECT_EQ(State.Puzzle[0][0].ThisText.Get(), "7");
  // Under Check the 7 shows a red outline.
  Ops.bnPuzzAction(PuzzCheck);
  auto pic = w->Boards[KindFutoshiki].canvas->RenderToPicture();
  const int p = Pitch(), s = p * 4 / 5;
  EXPECT_EQ(pic->Pixel(s / 2, 2), play::kColGiven);
  // Backspace empties the square again; a paste keeps digits 1-9 only.
  w->Boards[KindFutoshiki].key->SimulateKey(platform::EditField::kBackspace);
  EXPECT_EQ(State.Puzzle[0][0].Value, -1);
  w->Boards[KindFutoshiki].key->SetText(
      "a0\xC3\xA9"
      "5");
  EXPECT_EQ(w->Boards[KindFutoshiki].key->Text(), "5");
  EXPECT_EQ(State.Puzzle[0][0].ThisText.Get(), "5");
  // Tab goes on to the next empty square.
  w->Boards[KindFutoshiki].key->SimulateKey(platform::EditField::kTab);
  EXPECT_EQ(State.SelectedRow, 0);
  EXPECT_EQ(State.SelectedCol, 1);
  EXPECT_EQ(w->Boards[KindFutoshiki].key->Left(), w->Boards[KindFutoshiki].canvas->Left() + p + 4);
}

TEST_F(FutoshikiWindow, StarterAndNineByNineScreenshots) {
    futtest::InstallBoard(5);
    FutoshikiCreate::GetDemo(0, Futoshiki::State.Puzzle);
    w->UpdateBoardPage(KindFutoshiki);
    Ops.InitSave();
    // A few marks to show the pencil cells.
    State.Puzzle[0][0].Small.Set(2, 1);
    State.Puzzle[1][2].Small.Set(4, 1);
    auto five = w->Boards[KindFutoshiki].canvas->RenderToPicture();
    EXPECT_TRUE(five->SavePNG(testenv::ShotDir() + "/futoshiki_starter_5.png"));
    int ink = 0;
    for (int y = 0; y < five->Height(); ++y)
      for (int x = 0; x < five->Width(); ++x) ink += five->Pixel(x, y) == platform::kBlack;
    EXPECT_GT(ink, 100);
    w->Grab()->SavePNG(testenv::ShotDir() + "/futoshiki_window_starter_5.png");
    Install(9);
    auto nine = w->Boards[KindFutoshiki].canvas->RenderToPicture();
    EXPECT_TRUE(nine->SavePNG(testenv::ShotDir() + "/futoshiki_canvas_9.png"));
    w->Grab()->SavePNG(testenv::ShotDir() + "/futoshiki_window_9.png");
}

}  // namespace
