// The Hexagon page of the main window: board drawing, the page layout and
// the board's background picture.
#include <memory>
#include <string>

#include "engines/sums/HexagonInfo.h"
#include "platform/gui/Picture.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonDraw.h"
#include "play/hexagon/HexagonLayout.h"
#include "play/shared/BoardColours.h"
#include "play/shared/PossibilitiesList.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

void wndMain::HexCanvas_Paint(platform::Graphics& g) {
  Hexagon::PaintBoard(g, HexCanvas->Width(), HexCanvas->Height(), HexBack.get(), SumLook());
}

void wndMain::UpdateHexagon() {
  using namespace Hexagon;
  const HexagonCreate::THexagonInfo& info = HexagonCreate::HexagonInfo;
  // A smaller board leaves nothing of a larger one beside it.
  ClearBeyondBoard();
  const bool fits = BoardFits();

  ShowBoardPage(HexCanvas, true);

  const BoardPlace place = fits ? PlaceBoard(Pages->Left(), Pages->Top(), Pages->Width(), Pages->Height(),
                                             info.LastRow, info.LastCol)
                                : BoardPlace{};
  State.QuarterW = place.size.Q;
  State.HalfH = place.size.H;
  const bool laidOut = fits && State.QuarterW > 0 && State.HalfH > 0;
  if (laidOut) {
    HexCanvas->SetWidth(place.width);
    HexCanvas->SetHeight(place.height);
    HexCanvas->SetLeft(place.left);
    HexCanvas->SetTop(place.top);
  } else {
    // A page too small for a hexagon, or a header the board cannot hold:
    // nothing is drawn and nothing can be pressed.
    HexCanvas->SetVisible(false);
  }

  PlaceResumeAndPause(HexbnResume, State.Paused);

  if (laidOut) {
    FillPosns(State.Posns, info.LastRow, info.LastCol, State.QuarterW, State.HalfH);
    platform::Graphics& g = HexCanvas->GetGraphics();
    g.SetTextFont(play::kBoardFont);
    const BoardFontSizes sizes = FitBoardFonts(g, State.QuarterW, Preferences::MainFont, CanvasPoss->Width());
    FullFont = sizes.full;
    HalfFont = sizes.half;
    ThirdFont = sizes.third;
    // The list is drawn in the canvas's own font, and measured there.
    PossFont = play::FitPossFont(CanvasPoss->GetGraphics(), Preferences::MainFont, CanvasPoss->Width());
    FitKeyField(HexCanvasSizer->GetGraphics(), FullFont, State.Posns[1][1], State.QuarterW, State.NumFont,
                State.EdHeight, State.EdWidth);
  }

  const bool savedCheck = State.CheckMode;
  Ops.RestoreKeyField(laidOut);
  SetTitle(WindowTitle(info.Difficulty, info.LastRow, info.LastCol));
  CreateHexBack();
  if (laidOut) {
    Ops.ReClick();
    Ops.CheckFilled();
  }
  HexCanvas->Refresh();
  CanvasPoss->Refresh();
  Ops.SetButtons();
  // While paused nothing may change the hidden board: the buttons stay off.
  if (State.Paused) DisableAll();
  State.CheckMode = savedCheck;
}

void wndMain::CreateHexBack() {
  HexBackG = nullptr;
  HexBack.reset();
  const int w = HexCanvas->Width(), h = HexCanvas->Height();
  if (!Hexagon::BoardFits() || Hexagon::State.QuarterW <= 0 || w <= 0 || h <= 0) return;
  HexBack = std::make_unique<platform::Picture>(w, h);
  HexBackG = &HexBack->GetGraphics();
  Hexagon::DrawBackground(*HexBackG, w, h, SumLook());
}
