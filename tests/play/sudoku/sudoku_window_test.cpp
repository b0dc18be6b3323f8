// Sudoku play in the main window, offscreen: the page layout, presses on the
// board canvas, typing into the key field, the buttons and the rendered board.
#include <gtest/gtest.h>

#include "support/TestEnv.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "SudokuFixture.h"
#include "platform/gui/Picture.h"
#include "platform/gui/PlayKeyField.h"
#include "platform/gui/Window.h"
#include "play/sudoku/SudokuDraw.h"
#include "shell/wndMain.h"
#include "support/FreshRun.h"

namespace sudokutest {
namespace {

// Opens a fresh run's main window on the Sudoku page at 700 by 520, and restores the page panel's
// frame bounds after each test. Click turns a square and a digit into a pixel on the board canvas.
class SudokuWindowTest : public SudokuPlayTest {
 protected:
  void SetUp() override {
    // The window of a new run first: opening it reads the settings and
    // installs their puzzle, and its first activation shows the Sudoku page.
    w = &testenv::StartRun();
    SudokuPlayTest::SetUp();
    Sudoku::View::SetDetached(false);
    w->ThisScreen = ScreenSudoku;
    w->ThisBtnIdx = RowSolve;
    w->ShowNo = 0;
    w->Pages->SetValue(PageSudoku);
    // The frame's bounds are taken before LayOut changes them, so TearDown can put them back.
    saved = {w->Pages->Left(), w->Pages->Top(), w->Pages->Width(), w->Pages->Height()};
    LayOut(0, 0, 700, 520);
    // The undo ring restarts at step 1 after layout, so the step counts in the tests start from
    // this board.
    Sudoku::Ops.InitSave();
  }
  void TearDown() override {
    // The page panel goes back where the frame put it, for whoever comes next.
    Sudoku::State.Paused = false;
    w->Pages->SetBounds(saved[0], saved[1], saved[2], saved[3]);
    w->UpdateBoardPage(KindSudoku);
    SudokuPlayTest::TearDown();
  }
  void LayOut(int l, int t, int width, int height) {
    w->Pages->SetBounds(l, t, width, height);
    w->UpdateBoardPage(KindSudoku);
  }
  // The square side is the canvas width over nine: 495 / 9 = 55.
  int Cell() const { return w->Boards[KindSudoku].canvas->Width() / 9; }
  // Each square is split into a 3 by 3 grid of thirds, digit d at column (d-1)%3 and row (d-1)/3,
  // two pixels inward. With Cell 55 (third 18), Click(1, 1, 5) presses x = 55 + 18 + 2 = 75, y =
  // 75.
  void Click(int r, int c, int d, bool contextual = false) {
    const int third = Cell() / 3;
    w->Boards[KindSudoku].canvas->SimulateMouseDown(c * Cell() + ((d - 1) % 3) * third + 2,
                                                    r * Cell() + ((d - 1) / 3) * third + 2, contextual);
  }
  wndMain* w = nullptr;
  std::array<int, 4> saved{};
};

TEST_F(SudokuWindowTest, PageLayoutSizesTheBoardAndTheKeyFieldTables) {
  // The board is centred in the page: (700 - 495) / 2 = 102 and (520 - 495) / 2 = 12 after integer
  // division.
  EXPECT_EQ(w->Boards[KindSudoku].canvas->Left(), 102);
  EXPECT_EQ(w->Boards[KindSudoku].canvas->Top(), 12);
  EXPECT_EQ(w->Boards[KindSudoku].canvas->Width(), 495);
  EXPECT_EQ(w->Boards[KindSudoku].canvas->Height(), 495);
  EXPECT_TRUE(w->Boards[KindSudoku].canvas->Visible());
  EXPECT_EQ(w->Boards[KindSudoku].resume->Left(), (700 - w->Boards[KindSudoku].resume->Width()) / 2);
  // 260 is half of the 520-pixel page height.
  EXPECT_EQ(w->Boards[KindSudoku].resume->Top(), 260 + w->Boards[KindSudoku].resume->Height());
  EXPECT_FALSE(w->Boards[KindSudoku].resume->Visible());
  EXPECT_EQ(w->Title(), "Velmor Number Dodoraz : Easy Sudoku  ");
  // The square side at this layout.
  const int c = 55;
  EXPECT_GE(w->FullFont, w->HalfFont);
  EXPECT_GE(w->HalfFont, w->ThirdFont);
  EXPECT_GE(w->ThirdFont, 3);
  EXPECT_EQ(Sudoku::State.NumFont[0], w->FullFont);
  EXPECT_EQ(Sudoku::State.NumFont[1], w->FullFont);
  EXPECT_EQ(Sudoku::State.EdHeight[0], Sudoku::State.EdHeight[1]);
  EXPECT_LE(Sudoku::State.NumFont[2], w->HalfFont);
  // The font and field-height tables run over indices 0 to 10: every height fits a square less six
  // pixels, and from index 1 on, each font is no larger than the one before.
  for (int n = 0; n <= 10; ++n) {
    EXPECT_LE(Sudoku::State.EdHeight[n], c - 6) << n;
    if (n >= 2) {
      EXPECT_LE(Sudoku::State.NumFont[n], Sudoku::State.NumFont[n - 1]) << n;
    }
  }
  // 55 - 7 = 48 pixels.
  EXPECT_EQ(w->Boards[KindSudoku].key->Width(), c - 7);
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(w->AllrbShow[i]->Visible());
  EXPECT_FALSE(w->CanvasPoss->Visible());

  SudokuCreate::SudokuInfo.Difficulty = 7;
  LayOut(0, 0, 520, 480);
  // 459 is nine squares of 51; the title follows the new difficulty.
  EXPECT_EQ(w->Boards[KindSudoku].canvas->Width(), 459);
  EXPECT_EQ(w->Title(), "Velmor Number Dodoraz : Hard Sudoku  ");
  // A page too small for a board leaves the canvas at its last size.
  LayOut(0, 0, 20, 20);  // no room for a board: nothing divides by zero
  EXPECT_EQ(w->Boards[KindSudoku].canvas->Width(), 459);
  w->ThisBtnIdx = RowCreate;
  LayOut(0, 0, 700, 520);
  // On the Create row the board canvas is hidden.
  EXPECT_FALSE(w->Boards[KindSudoku].canvas->Visible());
}

TEST_F(SudokuWindowTest, RelayoutKeepsTheCheckDisplayAndHidesTheFieldWhilePausedOrFull) {
  Sudoku::Ops.bnModeAction(ModeKeyboard);
  Click(4, 4, 1);
  Sudoku::State.CheckMode = true;
  LayOut(0, 0, 700, 520);
  EXPECT_TRUE(Sudoku::State.CheckMode) << "a check in progress survives a relayout";
  EXPECT_TRUE(w->Boards[KindSudoku].key->Visible());
  // The key field is centred vertically on row 4.
  EXPECT_EQ(w->Boards[KindSudoku].key->Top(),
            w->Boards[KindSudoku].canvas->Top() + 4 * Cell() + (Cell() - w->Boards[KindSudoku].key->Height()) / 2);

  Sudoku::State.Paused = true;
  LayOut(0, 0, 700, 520);
  EXPECT_TRUE(w->Boards[KindSudoku].resume->Visible());
  EXPECT_FALSE(w->Boards[KindSudoku].key->Visible());
  // Pausing hides the field but keeps the selection.
  EXPECT_EQ(Sudoku::State.SelectedRow, 4);
  Sudoku::State.Paused = false;

  // On a full board, relayout hides the field and clears the selection, leaving the check mode as
  // set.
  FillAllBut({});
  Sudoku::State.CheckMode = false;
  LayOut(0, 0, 700, 520);
  EXPECT_FALSE(w->Boards[KindSudoku].key->Visible());
  EXPECT_FALSE(Sudoku::State.CheckMode) << "the check mode ends as it was";
  EXPECT_EQ(Sudoku::State.SelectedRow, -1);
}

TEST_F(SudokuWindowTest, ClicksFillEraseAndMarkThroughTheCanvas) {
  Click(1, 1, 5);
  EXPECT_EQ(Sq(1, 1).Value, 5);
  Click(1, 1, 2);
  EXPECT_EQ(Sq(1, 1).Value, -1);
  Click(1, 1, 7, true);
  EXPECT_EQ(Marks(1, 1), "7");
  // Three presses after the ring's step 1 make steps 2, 3 and 4.
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 4);
  EXPECT_TRUE(w->AllbnPuzz[PuzzUndo]->Enabled());
  EXPECT_FALSE(w->AllbnPuzz[PuzzRedo]->Enabled());
  EXPECT_TRUE(w->AllbnMode[0]->Value());
  // The mode highlight sits two pixels left of the chosen mode button.
  EXPECT_EQ(w->AllRect->Left(), w->AllbnMode[0]->Left() - 2);
  w->AllbnPuzz[PuzzUndo]->SetEnabled(true);
  Sudoku::Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(Marks(1, 1), "");
  EXPECT_TRUE(w->AllbnPuzz[PuzzRedo]->Enabled());
}

TEST_F(SudokuWindowTest, ModeSwitchMovesTheHighlightAndTheKeyFieldTakesDigits) {
  Sudoku::Ops.bnModeAction(ModeKeyboard);
  Sudoku::Ops.IncSave();
  EXPECT_TRUE(w->AllbnMode[1]->Value());
  EXPECT_FALSE(w->AllbnMode[0]->Value());
  EXPECT_EQ(w->AllRect->Left(), w->AllbnMode[1]->Left() - 2);
  // The pencil-marks button is disabled in keyboard mode.
  EXPECT_FALSE(w->AllbnPuzz[PuzzPencilmarks]->Enabled());
  Click(4, 4, 1);
  ASSERT_TRUE(w->Boards[KindSudoku].key->Visible());
  // The field sits four pixels inside the selected square.
  EXPECT_EQ(w->Boards[KindSudoku].key->Left(), w->Boards[KindSudoku].canvas->Left() + 4 * Cell() + 4);
  w->Boards[KindSudoku].key->SimulateKey("4");
  EXPECT_EQ(Sq(4, 4).Value, 4);
  // Two digits are kept as text but give no value.
  w->Boards[KindSudoku].key->SimulateKey("2");
  EXPECT_EQ(Sq(4, 4).ThisText.Get(), "42");
  EXPECT_EQ(Sq(4, 4).Value, -1);
  // A letter and a zero are refused; the text stays "42".
  w->Boards[KindSudoku].key->SimulateKey("a");
  w->Boards[KindSudoku].key->SimulateKey("0");
  EXPECT_EQ(w->Boards[KindSudoku].key->Text(), "42");
  w->Boards[KindSudoku].key->SimulateKey(platform::EditField::kBackspace);
  EXPECT_EQ(Sq(4, 4).ThisText.Get(), "4");
  EXPECT_EQ(Sq(4, 4).Value, 4);
  // Tab selects the next column, and the field moves with it.
  w->Boards[KindSudoku].key->SimulateKey(platform::EditField::kTab);
  EXPECT_EQ(Sudoku::State.SelectedCol, 5);
  EXPECT_EQ(w->Boards[KindSudoku].key->Left(), w->Boards[KindSudoku].canvas->Left() + 5 * Cell() + 4);
  // Set text is filtered down to its digits, and the square takes the one digit left.
  w->Boards[KindSudoku].key->SetText("9b\xC3\xA9");  // as a paste or a drop would
  EXPECT_EQ(w->Boards[KindSudoku].key->Text(), "9");
  EXPECT_EQ(Sq(4, 5).Value, 9);
  // The menu shortcuts pass the field.
  EXPECT_FALSE(platform::PlayFieldTakesCtrlKey(*w->Boards[KindSudoku].key, 'k'));
  EXPECT_FALSE(platform::PlayFieldTakesCtrlKey(*w->Boards[KindSudoku].key, 'z'));
}

TEST_F(SudokuWindowTest, TheLastRightDigitShowsSolved) {
  // Pause is shown and the completion note hidden first, so the last press's change to both is
  // seen.
  FillAllBut({{2, 2}});
  w->AllbnPause->SetVisible(true);
  w->AllCompleted->SetVisible(false);
  Click(2, 2, Sq(2, 2).Solution);
  EXPECT_TRUE(w->AllCompleted->Visible());
  EXPECT_EQ(w->AllCompleted->Text().rfind(" Solved", 0), 0u);
  EXPECT_FALSE(w->AllbnPause->Visible());
  EXPECT_FALSE(w->AllEdTimer->Enabled());
  EXPECT_EQ(Sudoku::State.SelectedRow, -1);
  EXPECT_TRUE(Sudoku::State.CheckMode);
  // The timer field is enabled again for the tests after.
  w->AllEdTimer->SetEnabled(true);
}

TEST_F(SudokuWindowTest, PaintRendersTheBoardAtTinyAndLargeSizes) {
  Sq(1, 1).Value = 3;
  Sq(1, 2).Small.Set(2, 1);
  Sq(5, 5).Small.Set(5, 1);
  Sq(5, 5).Small.Set(9, 1);
  Sudoku::State.CheckMode = true;
  // ShowNo set to the digit of the given at (0, 0) highlights that digit's squares.
  w->ShowNo = Sq(0, 0).Solution;
  auto pic = w->Boards[KindSudoku].canvas->RenderToPicture();
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), 495);
  // x = 55 is the line between columns 0 and 1.
  EXPECT_EQ(pic->Pixel(55, 100), play::kColInk);
    pic->SavePNG(testenv::ShotDir() + "/sudoku-board.png");
  // A canvas too small for squares of a pixel shows the ground alone; any
  // larger one the board, its grid lines on the multiples of the square.
  for (int side : {3, 9, 1800}) {
    // Sides 3, 9 and 1800 give squares of 0, 1 and 200 pixels.
    SCOPED_TRACE(side);
    w->Boards[KindSudoku].canvas->SetBounds(0, 0, side, side);
    std::unique_ptr<platform::Picture> at;
    EXPECT_NO_THROW(at = w->Boards[KindSudoku].canvas->RenderToPicture());
    ASSERT_TRUE(at);
    ASSERT_EQ(at->Width(), side);
    const int c = side / 9;
    if (c < 1) {
      EXPECT_EQ(at->Pixel(1, 1), w->BackColor());
      continue;
    }
    for (int i = 0; i < 9; ++i) {
      // Line i lies at i * c, checked in the middle of row 4 and of column 4.
      EXPECT_EQ(at->Pixel(i * c, c / 2 + 4 * c), play::kColInk) << "column line " << i;
      EXPECT_EQ(at->Pixel(c / 2 + 4 * c, i * c), play::kColInk) << "row line " << i;
    }
  }
  // Squares of 200: the wrong 3 of (1, 1) outlined red, mark 9 of (5, 5) on
  // yellow, the given 1 of (0, 0) highlighted.
  auto large = w->Boards[KindSudoku].canvas->RenderToPicture();
  // Just inside the top edge of square (1, 1).
  EXPECT_EQ(large->Pixel(200 + 100, 200 + 2), play::kColGiven);
  // The lower-right third of square (5, 5), where mark 9 lies.
  EXPECT_EQ(large->Pixel(1000 + 190, 1000 + 190), play::kColMarked);
  EXPECT_EQ(large->Pixel(20, 100), play::kColShown);
  // The highlight is cleared for the tests after.
  w->ShowNo = 0;
}

TEST(PlayKeyFieldTest, ShortcutsPassOnlyOnceLetThrough) {
  platform::Window win;
  auto* field = win.Create<platform::EditField>("probe");
  EXPECT_TRUE(platform::PlayFieldTakesCtrlKey(*field, 'z')) << "a plain field keeps its own undo";
  // Letting shortcuts through twice works as once does: both keys pass.
  platform::PlayLetShortcutsThrough(*field);
  platform::PlayLetShortcutsThrough(*field);
  EXPECT_FALSE(platform::PlayFieldTakesCtrlKey(*field, 'z'));
  EXPECT_FALSE(platform::PlayFieldTakesCtrlKey(*field, 'k'));
}

TEST_F(SudokuWindowTest, KeyboardModeWindowPicture) {
  Sudoku::Ops.bnModeAction(ModeKeyboard);
  Sudoku::Ops.IncSave();
  Click(2, 4, 1);
  w->Boards[KindSudoku].key->SimulateKey("3");
  w->Boards[KindSudoku].key->SimulateKey("7");
  Click(5, 5, 1);
  w->Boards[KindSudoku].key->SimulateKey("6");
  w->Boards[KindSudoku].key->SimulateKey(platform::EditField::kDown);
  // Down moved the selection from row 5 to row 6, keeping column 5.
  EXPECT_EQ(Sudoku::State.SelectedRow, 6);
  auto pic = w->Grab();
  ASSERT_TRUE(pic);
  // The selected square under the field takes the field's colour.
  const int c = Cell();
  // The window picture is offset by the canvas position; the point is two and three pixels inside
  // square (6, 5).
  EXPECT_EQ(
      pic->Pixel(w->Boards[KindSudoku].canvas->Left() + 5 * c + 2, w->Boards[KindSudoku].canvas->Top() + 6 * c + 3),
      play::kColKeyField);
  // The picture is written only when the shot-folder variable is set.
  if (const char* dir = std::getenv("VELMOR_SHOT_DIR")) pic->SavePNG(std::string(dir) + "/sudoku-keyboard.png");
}

}  // namespace
}  // namespace sudokutest
