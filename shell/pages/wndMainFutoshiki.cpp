// The Futoshiki page of the main window: board drawing and page layout.
#include <algorithm>
#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiLayout.h"
#include "play/futoshiki/FutoshikiPaint.h"
#include "play/shared/BoardFonts.h"
#include "play/shared/BoardGeometry.h"
#include "platform/core/Threads.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

void wndMain::FutCanvas_Paint(platform::Graphics& g) {
  Futoshiki::PaintFonts fonts;
  fonts.fullFont = FullFont;
  fonts.thirdFont = ThirdFont;
  fonts.mainFont = Preferences::MainFont;
  fonts.showNo = ShowNo;
  Futoshiki::PaintBoard(g, FutCanvas->Width(), FutCanvas->Height(), fonts);
}

void wndMain::UpdateFutoshiki() {
  using namespace Futoshiki;
  const FutoshikiCreate::TFutoshikiInfo& info = FutoshikiCreate::FutoshikiInfo;
  const int n = BoardSize();

  ShowBoardPage(FutCanvas, false);
  for (int i = (n > 0 ? n : 9) + 1; i <= 9; ++i) {
    AllrbShow[i]->SetEnabled(false);
    platform::Yield();
  }

  const CanvasPlace place = n > 0 ? PlaceCanvas(Pages->Width(), Pages->Height(), Pages->Left(), Pages->Top(), n - 1, n - 1)
                                  : CanvasPlace{};
  if (place.laidOut) {
    FutCanvas->SetWidth(place.width);
    FutCanvas->SetHeight(place.height);
    FutCanvas->SetLeft(play::Trunc(Pages->Left() + place.p / 10.0 + (Pages->Width() - FutCanvas->Width()) / 2.0));
    FutCanvas->SetTop(play::Trunc(Pages->Top() + place.p / 10.0 + (Pages->Height() - FutCanvas->Height()) / 2.0));
  } else {
    // A page too small for a board, or a board of no playable size: nothing
    // is drawn and nothing can be pressed.
    FutCanvas->SetVisible(false);
  }

  PlaceResumeAndPause(FutbnResume, State.Paused);

  if (place.laidOut) {
    const int p = play::Trunc(static_cast<double>(FutCanvas->Width()) / n);
    const int s = play::Trunc(4.0 * p / 5.0);
    platform::Graphics& g = FutCanvas->GetGraphics();
    g.SetTextFont(play::kBoardFont);
    const play::BoardFontSizes sizes = play::MeasureBoardFonts(g, s);
    FullFont = sizes.full;
    HalfFont = sizes.half;
    ThirdFont = sizes.third;
    FutEdKey->SetWidth(std::max(0, s - 7));
    play::MeasureKeyTables(FutCanvasSizer->GetGraphics(), sizes, FutEdKey->Width(), s - 8, State.NumFont,
                           State.EdHeight);
  }

  const bool savedCheck = State.CheckMode;
  Ops.RestoreKeyField(place.laidOut);

  SetTitle(WindowTitle(info.Difficulty, info.LastRow));

  if (place.laidOut) {
    Ops.CheckFilled();
    Ops.ReClick();
  }
  Ops.SetButtons();
  State.CheckMode = savedCheck;
}
