// The Hexagon page of the main window: board drawing, the page layout and
// the board's background picture.
#include "shell/pages/wndMainHexagon.h"

#include <string>
#include <vector>

#include "engines/sums/HexagonInfo.h"
#include "platform/gui/Picture.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonDraw.h"
#include "play/hexagon/HexagonLayout.h"
#include "play/shared/BoardColours.h"
#include "play/shared/PossibilitiesList.h"
#include "shell/Pictures.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

namespace {

void Paint(wndMain& w, platform::Graphics& g) {
  wndMain::BoardControls& page = w.Boards[KindHexagon];
  Hexagon::PaintBoard(g, page.canvas->Width(), page.canvas->Height(), page.back.get(), w.SumLook());
}

void Update(wndMain& w) {
  wndMain::BoardControls& page = w.Boards[KindHexagon];
  using namespace Hexagon;
  const HexagonCreate::THexagonInfo& info = HexagonCreate::HexagonInfo;
  // A smaller board leaves nothing of a larger one beside it.
  ClearBeyondBoard();
  const bool fits = BoardFits();

  w.ShowBoardPage(page.canvas, true);

  const BoardPlace place = fits ? PlaceBoard(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height(),
                                             info.LastRow, info.LastCol)
                                : BoardPlace{};
  State.QuarterW = place.size.Q;
  State.HalfH = place.size.H;
  const bool laidOut = fits && State.QuarterW > 0 && State.HalfH > 0;
  if (laidOut) {
    page.canvas->SetWidth(place.width);
    page.canvas->SetHeight(place.height);
    page.canvas->SetLeft(place.left);
    page.canvas->SetTop(place.top);
  } else {
    // A page too small for a hexagon, or a header the board cannot hold:
    // nothing is drawn and nothing can be pressed.
    page.canvas->SetVisible(false);
  }

  w.PlaceResumeAndPause(page.resume, State.Paused);

  if (laidOut) {
    FillPosns(State.Posns, info.LastRow, info.LastCol, State.QuarterW, State.HalfH);
    platform::Graphics& g = page.canvas->GetGraphics();
    g.SetTextFont(play::kBoardFont);
    const BoardFontSizes sizes = FitBoardFonts(g, State.QuarterW, Preferences::MainFont, w.CanvasPoss->Width());
    w.FullFont = sizes.full;
    w.HalfFont = sizes.half;
    w.ThirdFont = sizes.third;
    // The list is drawn in the canvas's own font, and measured there.
    w.PossFont = play::FitPossFont(w.CanvasPoss->GetGraphics(), Preferences::MainFont, w.CanvasPoss->Width());
    FitKeyField(page.sizer->GetGraphics(), w.FullFont, State.Posns[1][1], State.QuarterW, State.NumFont, State.EdHeight,
                State.EdWidth);
  }

  const bool savedCheck = State.CheckMode;
  Ops.RestoreKeyField(laidOut);
  w.SetTitle(WindowTitle(info.Difficulty, info.LastRow, info.LastCol));
  w.DrawBoardBack(page, BoardFits() && State.QuarterW > 0, DrawBackground);
  if (laidOut) {
    Ops.ReClick();
    Ops.CheckFilled();
  }
  page.canvas->Refresh();
  w.CanvasPoss->Refresh();
  Ops.SetButtons();
  // While paused nothing may change the hidden board: the buttons stay off.
  if (State.Paused) w.DisableAll();
  State.CheckMode = savedCheck;
}

// The board of the kind's picture: a patch of flat-topped hexagons, a few of them clues.
void DrawPictureBoard(platform::Graphics& g) {
  const double r = 10, h = r * 0.8660254;  // radius and half height
  const double left = (g.Width() - (3 * 1.5 * r + 2 * r)) / 2, top = Pictures::kBoardTop;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 3; ++row) {
      const double cx = left + r + c * 1.5 * r, cy = top + h + row * 2 * h + (c % 2 ? h : 0);
      if (cy + h > top + Pictures::kBoardSize + 1) continue;
      std::vector<platform::Point> pts;
      for (int k = 0; k < 6; ++k) {
        static const double dx[6] = {1, 0.5, -0.5, -1, -0.5, 0.5};
        static const double dy[6] = {0, 1, 1, 0, -1, -1};
        pts.push_back({cx + dx[k] * r, cy + dy[k] * h});
      }
      g.SetForeColor((c + row) % 3 == 0 ? 0x9AA3B0 : 0xFFFFFF);
      g.FillPolygon(pts);
      g.SetForeColor(0x000000);
      g.DrawPolygon(pts);
    }
}

}  // namespace

namespace shell {

const BoardPageDesign kHexagonPage{
    .madeAt = 3,
    .prefix = "Hex",
    .page = PageHexagon,
    .canvasAt = {159, 45, 125, 97},
    .keyAt = {168, 60, 80, 22},
    .sizerAt = {192, 177, 45, 32},
    .resumeAt = {172, 257, 164, 22},
    .resumeBeforeSizer = false,
    .sizerOnCanvas = false,
    .paint = Paint,
    .update = Update,
};

const platform::Picture& HexagonPicture() { return Pictures::KindPicture("Hexagon", DrawPictureBoard); }

}  // namespace shell
