// The Sudoku page of the main window: board drawing and page layout.
#include "shell/pages/wndMainSudoku.h"

#include <string>

#include "engines/latin/SudokuInfo.h"
#include "play/shared/BoardFonts.h"
#include "play/shared/BoardGeometry.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuDraw.h"
#include "shell/Pictures.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

namespace {

// Reads the Sudoku page's controls by kind index, so they must already be made. Draws the board
// over the whole canvas with the text sizes the last layout measured, the digit to show filled
// (ShowNo), the main text size, and the window and key-field backgrounds.
void Paint(wndMain& w, platform::Graphics& g) {
  wndMain::BoardControls& page = w.Boards[KindSudoku];
  Sudoku::BoardLook look;
  look.fullFont = w.FullFont;
  look.thirdFont = w.ThirdFont;
  look.showNo = w.ShowNo;
  look.mainFont = Preferences::MainFont;
  look.back = w.BackColor();
  look.keyBack = page.key->BackColor();
  Sudoku::DrawBoard(g, page.canvas->Width(), page.canvas->Height(), look);
}

// Runs the page layout in a fixed order. It shows the board and the puzzle's elapsed time, sizes
// and centres the square canvas, then places Resume and applies the pause. It then measures the
// text sizes for one cell, restores the key field and sets the title by difficulty. Last, the play
// module rechecks the board and reselects.
void Update(wndMain& w) {
  wndMain::BoardControls& page = w.Boards[KindSudoku];
  w.ShowBoardPage(page.canvas, false);
  w.ShowThisTime(SudokuCreate::SudokuInfo.Elapsed);

  // The board's square side and cell size come from the page panel's size and place; a cell below
  // 1 pixel means the board cannot be laid out.
  const Sudoku::PagePlace place =
      Sudoku::PlaceBoard(w.Pages->Width(), w.Pages->Height(), w.Pages->Left(), w.Pages->Top());
  if (place.cell >= 1) {
    page.canvas->SetWidth(place.side);
    page.canvas->SetHeight(place.side);
    // Centring truncates the half of the spare space. For example, a panel at left 84 and 419 wide
    // with a 300-pixel board gives 84 + 59.5, truncated to 143.
    page.canvas->SetLeft(play::Trunc(w.Pages->Left() + (w.Pages->Width() - page.canvas->Width()) / 2.0));
    page.canvas->SetTop(play::Trunc(w.Pages->Top() + (w.Pages->Height() - page.canvas->Height()) / 2.0));
  }
  w.PlaceResumeAndPause(page.resume, Sudoku::State.Paused);

  // Check mode is kept here and put back at the end, so the calls that follow (CheckFilled,
  // ReClick, SetButtons) leave it as it was.
  const bool savedCheck = Sudoku::State.CheckMode;
  // A page too small for a board of 9 whole pixels is not laid out.
  if (place.cell >= 1) {
    // One cell is a ninth of the board, truncated. A 300-pixel board gives cells of 33 pixels.
    const int c = play::Trunc(page.canvas->Width() / 9.0);
    platform::Graphics& g = page.canvas->GetGraphics();
    g.SetTextFont(play::kBoardFont);
    const play::BoardFontSizes sizes = play::MeasureBoardFonts(g, c);
    w.FullFont = sizes.full;
    w.HalfFont = sizes.half;
    w.ThirdFont = sizes.third;
    // The key field is 7 pixels narrower than a cell, and its tables are measured for a height of
    // 6 below a cell: 26 and 27 for a 33-pixel cell.
    page.key->SetWidth(c - 7);
    play::MeasureKeyTables(page.sizer->GetGraphics(), sizes, page.key->Width(), c - 6, Sudoku::State.NumFont,
                           Sudoku::State.EdHeight);
  }
  // The key field learns whether a layout was made this time.
  Sudoku::Ops.RestoreKeyField(place.cell >= 1);

  const std::int8_t diff = SudokuCreate::SudokuInfo.Difficulty;
  // Difficulty 0 is Easy and 1 is Medium; any other value shows Hard.
  w.SetTitle(std::string("Velmor Number Dodoraz : ") + (diff == 0   ? "Easy Sudoku  "
                                                        : diff == 1 ? "Medium Sudoku  "
                                                                    : "Hard Sudoku  "));

  Sudoku::Ops.CheckFilled();
  Sudoku::Ops.ReClick();
  Sudoku::Ops.SetButtons();
  Sudoku::State.CheckMode = savedCheck;
}

// The board of the kind's picture: a 4 x 4 Sudoku with its 2 x 2 blocks and a few given digits.
void DrawPictureBoard(platform::Graphics& g) {
  // Four cells of 15 pixels make a 60-pixel board. It is centred across the picture: a picture 86
  // wide gives a left of 13.
  const int cell = 15, left = (g.Width() - 4 * cell) / 2, top = Pictures::kBoardTop;
  const char* givens[4][4] = {{"1", "", "", "4"}, {"", "4", "1", ""}, {"", "1", "", ""}, {"4", "", "", "1"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (*givens[r][c]) Pictures::Digit(g, givens[r][c], left + c * cell, top + r * cell, cell, 0xD0021B);
  g.SetForeColor(0x000000);
  // Five lines each way, i = 0..4. The even ones (0, 2, 4) are 2 pixels wide, marking the border
  // and the edges of the 2 x 2 blocks.
  for (int i = 0; i <= 4; ++i) {
    g.SetPenWidth(i % 2 == 0 ? 2 : 1);
    g.DrawLine(left + i * cell, top, left + i * cell, top + 4 * cell);
    g.DrawLine(left, top + i * cell, left + 4 * cell, top + i * cell);
  }
  // The pen goes back to 1 pixel, so later drawing on the same graphics is not thick.
  g.SetPenWidth(1);
}

}  // namespace

namespace shell {

// The Sudoku page's design for the kind registry: controls named with the "Sud" prefix at these
// design rectangles, with Paint and Update as its board drawing and its layout.
const BoardPageDesign kSudokuPage{
    .madeAt = 1,
    .prefix = "Sud",
    .page = PageSudoku,
    .canvasAt = {124, 60, 125, 97},
    .keyAt = {133, 75, 80, 22},
    .sizerAt = {141, 169, 45, 32},
    .resumeAt = {119, 260, 164, 22},
    .resumeBeforeSizer = true,
    .sizerOnCanvas = false,
    .paint = Paint,
    .update = Update,
};

// The kind's picture comes from Pictures::KindPicture under the name "Sudoku", drawn by
// DrawPictureBoard.
const platform::Picture& SudokuPicture() { return Pictures::KindPicture("Sudoku", DrawPictureBoard); }

}  // namespace shell
