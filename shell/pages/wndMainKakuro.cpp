// The Kakuro page of the main window: board drawing, page layout and the
// board's background picture.
#include <memory>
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
#include "shell/Preferences.h"
#include "shell/wndMain.h"

void wndMain::KakCanvas_Paint(platform::Graphics& g) {
  Kakuro::PaintBoard(g, KakCanvas->Width(), KakCanvas->Height(), SumLook(), KakBack.get());
}

void wndMain::UpdateKakuro() {
  using namespace Kakuro;
  const KakuroCreate::TKakuroInfo& info = KakuroCreate::KakuroInfo;

  ShowBoardPage(KakCanvas, true);

  const CanvasPlace place = Playable() ? PlaceCanvas(Pages->Width(), Pages->Height(), Pages->Left(), Pages->Top(),
                                                     info.LastRow, info.LastCol)
                                       : CanvasPlace{};
  if (place.laidOut) {
    KakCanvas->SetWidth(place.width);
    KakCanvas->SetHeight(place.height);
    KakCanvas->SetLeft(place.left);
    KakCanvas->SetTop(place.top);
  } else {
    // A page too small for squares of a pixel, or a header that describes
    // no board: nothing is drawn and nothing can be pressed.
    KakCanvas->SetVisible(false);
  }

  PlaceResumeAndPause(KakbnResume, State.Paused);

  if (place.laidOut) {
    const int cell = place.cell;
    platform::Graphics& g = KakCanvas->GetGraphics();
    g.SetTextFont(play::kBoardFont);
    const play::BoardFontSizes sizes = play::MeasureBoardFonts(g, cell);
    FullFont = sizes.full;
    HalfFont = sizes.half;
    ThirdFont = sizes.third;
    KakEdKey->SetWidth(KeyFieldWidth(cell));
    play::MeasureKeyTables(KakCanvasSizer->GetGraphics(), sizes, KeyFieldWidth(cell), KeyFieldMaxHeight(cell),
                           State.NumFont, State.EdHeight);
  }
  PossFont = play::FitPossFont(CanvasPoss->GetGraphics(), Preferences::MainFont, CanvasPoss->Width());

  const bool savedCheck = State.CheckMode;
  Ops.RestoreKeyField(place.laidOut);
  SetTitle(WindowTitle(info.Difficulty, info.LastRow, info.LastCol));
  if (place.laidOut) {
    CreateKakBack();
    Ops.ReClick();
    Ops.CheckFilled();
  } else {
    KakBack.reset();
    KakBackG = nullptr;
  }
  KakCanvas->Refresh();
  CanvasPoss->Refresh();
  Ops.SetButtons();
  State.CheckMode = savedCheck;
}

void wndMain::CreateKakBack() {
  const int W = KakCanvas->Width(), H = KakCanvas->Height();
  KakBack.reset();
  KakBackG = nullptr;
  if (W < 1 || H < 1) return;
  KakBack = std::make_unique<platform::Picture>(W, H);
  KakBackG = &KakBack->GetGraphics();
  Kakuro::DrawBackground(*KakBackG, W, H, SumLook());
}
