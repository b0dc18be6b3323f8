// The Kakuro page of the main window: board drawing, page layout and the
// board's background picture.
#include "shell/pages/wndMainKakuro.h"

#include <string>

#include "engines/sums/KakuroInfo.h"
#include "platform/gui/Picture.h"
#include "play/kakuro/Kakuro.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroDraw.h"
#include "play/kakuro/KakuroLayout.h"
#include "play/shared/BoardColours.h"
#include "play/shared/BoardFonts.h"
#include "play/shared/PossibilitiesList.h"
#include "shell/Pictures.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

namespace {

// Unlike Futoshiki, Kakuro draws with the page's background picture and the sum look rather than
// with a set of measured fonts.
void Paint(wndMain& w, platform::Graphics& g) {
  wndMain::BoardControls& page = w.Boards[KindKakuro];
  Kakuro::PaintBoard(g, page.canvas->Width(), page.canvas->Height(), w.SumLook(), page.back.get());
}

void Update(wndMain& w) {
  wndMain::BoardControls& page = w.Boards[KindKakuro];
  using namespace Kakuro;
  const KakuroCreate::TKakuroInfo& info = KakuroCreate::KakuroInfo;

  w.ShowBoardPage(page.canvas, true);

  // Only a playable header is laid out. Unlike Futoshiki, the last row and column come straight
  // from the puzzle header.
  const CanvasPlace place = Playable() ? PlaceCanvas(w.Pages->Width(), w.Pages->Height(), w.Pages->Left(),
                                                     w.Pages->Top(), info.LastRow, info.LastCol)
                                       : CanvasPlace{};
  if (place.laidOut) {
    page.canvas->SetWidth(place.width);
    page.canvas->SetHeight(place.height);
    page.canvas->SetLeft(place.left);
    page.canvas->SetTop(place.top);
  } else {
    // A page too small for squares of a pixel, or a header that describes
    // no board: nothing is drawn and nothing can be pressed.
    page.canvas->SetVisible(false);
  }

  w.PlaceResumeAndPause(page.resume, State.Paused);

  if (place.laidOut) {
    // Fonts are measured at the full cell size, whereas Futoshiki measures at four fifths of its
    // pitch.
    const int cell = place.cell;
    platform::Graphics& g = page.canvas->GetGraphics();
    g.SetTextFont(play::kBoardFont);
    const play::BoardFontSizes sizes = play::MeasureBoardFonts(g, cell);
    w.FullFont = sizes.full;
    w.HalfFont = sizes.half;
    w.ThirdFont = sizes.third;
    // The same KeyFieldWidth value sizes both the key field and its measured tables, so the two
    // agree.
    page.key->SetWidth(KeyFieldWidth(cell));
    play::MeasureKeyTables(page.sizer->GetGraphics(), sizes, KeyFieldWidth(cell), KeyFieldMaxHeight(cell),
                           State.NumFont, State.EdHeight);
  }
  // The possibilities font is fitted even when the board is not laid out, because it depends only
  // on the width of the possibilities canvas.
  w.PossFont = play::FitPossFont(w.CanvasPoss->GetGraphics(), Preferences::MainFont, w.CanvasPoss->Width());

  // CheckMode is saved here and restored at the end, so the calls in between cannot leave the
  // check mode changed.
  const bool savedCheck = State.CheckMode;
  Ops.RestoreKeyField(place.laidOut);
  w.SetTitle(WindowTitle(info.Difficulty, info.LastRow, info.LastCol));
  // The background is given the same laid-out decision as the canvas, so the two follow one rule.
  w.DrawBoardBack(page, place.laidOut, DrawBackground);
  if (place.laidOut) {
    Ops.ReClick();
    Ops.CheckFilled();
  }
  // Both canvases are refreshed so that the new fonts and positions are shown.
  page.canvas->Refresh();
  w.CanvasPoss->Refresh();
  Ops.SetButtons();
  State.CheckMode = savedCheck;
}

// The board of the kind's picture: a 4 x 4 Kakuro: clue squares split by their diagonal, white squares.
void DrawPictureBoard(platform::Graphics& g) {
  // Four 15-pixel squares make 60 pixels, so on a picture 100 wide the board starts at x = 20.
  const int cell = 15, left = (g.Width() - 4 * cell) / 2, top = Pictures::kBoardTop;
  // Read as clue[row][column]; true marks a dark clue square.
  const bool clue[4][4] = {{true, true, true, false}, {true, false, false, false},
                           {true, false, false, true}, {false, false, true, true}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const int x = left + c * cell, y = top + r * cell;
      if (clue[r][c]) {
        g.SetForeColor(0x404040);
        g.FillRect(x, y, cell, cell);
        g.SetForeColor(0xFFFFFF);
        // The diagonal runs from the top-left corner to the bottom-right pixel; cell - 1 keeps it
        // inside the square.
        g.DrawLine(x, y, x + cell - 1, y + cell - 1);
      }
      g.SetForeColor(0x000000);
      // Each outline is one pixel larger than the 15-pixel step, so it reaches the next square's
      // edge.
      g.DrawRect(x, y, cell + 1, cell + 1);
    }
}

}  // namespace

namespace shell {

const BoardPageDesign kKakuroPage{
    .madeAt = 0,
    .prefix = "Kak",
    .page = PageKakuro,
    .canvasAt = {148, 122, 125, 97},
    .keyAt = {157, 137, 80, 22},
    .sizerAt = {168, 44, 45, 32},
    .resumeAt = {128, 260, 164, 22},
    .resumeBeforeSizer = false,
    .sizerOnCanvas = false,
    .paint = Paint,
    .update = Update,
};

// The kind's picture, with DrawPictureBoard supplying its board.
const platform::Picture& KakuroPicture() { return Pictures::KindPicture("Kakuro", DrawPictureBoard); }

}  // namespace shell
