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
#include "shell/Preferences.h"
#include "shell/wndMain.h"

namespace {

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
  for (int i = (n > 0 ? n : 9) + 1; i <= 9; ++i) {
    w.AllrbShow[i]->SetEnabled(false);
    platform::Yield();
  }

  const CanvasPlace place =
      n > 0 ? PlaceCanvas(w.Pages->Width(), w.Pages->Height(), w.Pages->Left(), w.Pages->Top(), n - 1, n - 1)
            : CanvasPlace{};
  if (place.laidOut) {
    page.canvas->SetWidth(place.width);
    page.canvas->SetHeight(place.height);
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

  const bool savedCheck = State.CheckMode;
  Ops.RestoreKeyField(place.laidOut);

  w.SetTitle(WindowTitle(info.Difficulty, info.LastRow));

  if (place.laidOut) {
    Ops.CheckFilled();
    Ops.ReClick();
  }
  Ops.SetButtons();
  State.CheckMode = savedCheck;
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

}  // namespace shell
