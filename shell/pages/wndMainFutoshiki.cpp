// The Futoshiki page of the main window: board drawing and page layout.
#include "shell/pages/wndMainFutoshiki.h"

#include <algorithm>
#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiLayout.h"
#include "play/futoshiki/FutoshikiPaint.h"
#include "play/shared/BoardFonts.h"
#include "play/shared/BoardGeometry.h"
#include "shell/Pictures.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

namespace {

// Draws with the sizes that Update last measured into FullFont and ThirdFont, so the board shows
// the fonts of the most recent layout. Update also sets HalfFont, but it is not passed here.
void Paint(wndMain& w, platform::Graphics& g) {
  wndMain::BoardControls& page = w.Boards[KindFutoshiki];
  Futoshiki::PaintFonts fonts;
  fonts.fullFont = w.FullFont;
  fonts.thirdFont = w.ThirdFont;
  fonts.mainFont = Preferences::MainFont;
  fonts.showNo = w.ShowNo;
  Futoshiki::PaintBoard(g, page.canvas->Width(), page.canvas->Height(), fonts);
}

void Update(wndMain& w) {
  wndMain::BoardControls& page = w.Boards[KindFutoshiki];
  using namespace Futoshiki;
  const FutoshikiCreate::TFutoshikiInfo& info = FutoshikiCreate::FutoshikiInfo;
  const int n = BoardSize();

  w.ShowBoardPage(page.canvas, false);
  // Disables the show-filled buttons for digits the board cannot hold. For n = 5 the loop starts
  // at 6 and disables 6 to 9; n = 7 disables 8 and 9; n = 9 disables none. A size of 0 or less is
  // treated as 9, so again none is disabled.
  for (int i = (n > 0 ? n : 9) + 1; i <= 9; ++i) {
    w.AllrbShow[i]->SetEnabled(false);
    platform::Yield();
  }

  // The layout takes the last row and column indices, so a 7 x 7 board passes 6 and 6. With no
  // positive size, no layout is asked for.
  const CanvasPlace place =
      n > 0 ? PlaceCanvas(w.Pages->Width(), w.Pages->Height(), w.Pages->Left(), w.Pages->Top(), n - 1, n - 1)
            : CanvasPlace{};
  if (place.laidOut) {
    page.canvas->SetWidth(place.width);
    page.canvas->SetHeight(place.height);
    // Centres the canvas in the pages area and shifts it by a tenth of place.p, truncating only
    // the final sum. Example: pages left 100, width 600, canvas 400, p 30 gives 100 + 3 + 100 =
    // 203.
    page.canvas->SetLeft(
        play::Trunc(w.Pages->Left() + place.p / 10.0 + (w.Pages->Width() - page.canvas->Width()) / 2.0));
    page.canvas->SetTop(
        play::Trunc(w.Pages->Top() + place.p / 10.0 + (w.Pages->Height() - page.canvas->Height()) / 2.0));
  } else {
    // A page too small for a board, or a board of no playable size: nothing
    // is drawn and nothing can be pressed.
    page.canvas->SetVisible(false);
  }

  w.PlaceResumeAndPause(page.resume, State.Paused);

  if (place.laidOut) {
    // The cell pitch comes from the canvas's final width. For 450 pixels over 9 squares, p = 50
    // and the font size s = 40, so the key field is 33 wide and its tables may be up to 32 high.
    // The max keeps the width at 0 when s is below 7.
    const int p = play::Trunc(static_cast<double>(page.canvas->Width()) / n);
    const int s = play::Trunc(4.0 * p / 5.0);
    platform::Graphics& g = page.canvas->GetGraphics();
    g.SetTextFont(play::kBoardFont);
    const play::BoardFontSizes sizes = play::MeasureBoardFonts(g, s);
    w.FullFont = sizes.full;
    w.HalfFont = sizes.half;
    w.ThirdFont = sizes.third;
    page.key->SetWidth(std::max(0, s - 7));
    play::MeasureKeyTables(page.sizer->GetGraphics(), sizes, page.key->Width(), s - 8, State.NumFont, State.EdHeight);
  }

  // CheckMode is saved here and put back at the end, so the key-field restore, the checks and the
  // button update below cannot leave it changed.
  const bool savedCheck = State.CheckMode;
  Ops.RestoreKeyField(place.laidOut);

  w.SetTitle(WindowTitle(info.Difficulty, info.LastRow));

  if (place.laidOut) {
    // These run only on a laid-out board, after the fonts and key tables above have been measured.
    Ops.CheckFilled();
    Ops.ReClick();
  }
  Ops.SetButtons();
  State.CheckMode = savedCheck;
}

// The board of the kind's picture: a 3 x 3 Futoshiki with its signs between the squares.
void DrawPictureBoard(platform::Graphics& g) {
  const int top = Pictures::kBoardTop;
  // Three 14-pixel squares with two 9-pixel gaps make 60 pixels, so on a picture 100 wide the
  // board starts at x = 20.
  const int cell = 14, gap = 9, pitch = cell + gap, left = (g.Width() - 3 * cell - 2 * gap) / 2;
  g.SetForeColor(0x000000);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) g.DrawRect(left + c * pitch, top + r * pitch, cell, cell);
  // Two fixed digits, drawn in red, as the instructions describe fixed numbers.
  Pictures::Digit(g, "2", left + pitch, top, cell, 0xD0021B);
  Pictures::Digit(g, "1", left + 2 * pitch, top + 2 * pitch, cell, 0xD0021B);
  g.SetForeColor(0x000000);
  // "<" right of the top-left square, ">" in the middle row, "V" below the top-right square.
  const double sx = left + cell + 2, sy = top + cell / 2.0;
  // Each sign is 5 pixels wide and starts 2 pixels into the 9-pixel gap, so it ends 2 pixels
  // before the next square.
  g.DrawLine(sx + 5, sy - 4, sx, sy);
  g.DrawLine(sx, sy, sx + 5, sy + 4);
  const double mx = left + pitch + cell + 2, my = top + pitch + cell / 2.0;
  g.DrawLine(mx, my - 4, mx + 5, my);
  g.DrawLine(mx + 5, my, mx, my + 4);
  const double vx = left + 2 * pitch + cell / 2.0, vy = top + cell + 2;
  g.DrawLine(vx - 4, vy, vx, vy + 5);
  g.DrawLine(vx, vy + 5, vx + 4, vy);
}

}  // namespace

namespace shell {

const BoardPageDesign kFutoshikiPage{
    .madeAt = 2,
    .prefix = "Fut",
    .page = PageFutoshiki,
    .canvasAt = {138, 52, 125, 97},
    .keyAt = {147, 67, 80, 22},
    .sizerAt = {144, 52, 45, 32},
    .resumeAt = {138, 199, 164, 22},
    .resumeBeforeSizer = false,
    .sizerOnCanvas = true,
    .paint = Paint,
    .update = Update,
};

// The kind's picture, with DrawPictureBoard supplying its board.
const platform::Picture& FutoshikiPicture() { return Pictures::KindPicture("Futoshiki", DrawPictureBoard); }

}  // namespace shell
