// The Futoshiki page of the main window: board events and page layout.
#include <algorithm>
#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiLayout.h"
#include "play/futoshiki/FutoshikiPaint.h"
#include "play/shared/BoardGeometry.h"
#include "platform/core/Threads.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

// Gathers the window's current font sizes and highlighted digit, then paints the whole board at
// the canvas's present size.
void wndMain::FutCanvas_Paint(platform::Graphics& g) {
  Futoshiki::PaintFonts fonts;
  fonts.fullFont = FullFont;
  fonts.thirdFont = ThirdFont;
  fonts.mainFont = Preferences::MainFont;
  fonts.showNo = ShowNo;
  Futoshiki::PaintBoard(g, FutCanvas->Width(), FutCanvas->Height(), fonts);
}

bool wndMain::FutCanvas_MouseDown(std::int32_t x, std::int32_t y) {
  // Each press is handled and then counted towards saving; the handler returns false in every
  // case.
  Futoshiki::ClickCanvas(x, y);
  Futoshiki::IncSave();
  return false;
}

void wndMain::FutEdKey_TextChange() { Futoshiki::KeyTextChanged(); }

bool wndMain::FutEdKey_KeyDown(const std::string& key) { return Futoshiki::KeyDown(key); }

void wndMain::FutbnResume_Action() { ClickAllbnResume(); }

void wndMain::UpdateFutoshiki() {
  using namespace Futoshiki;
  const FutoshikiCreate::TFutoshikiInfo& info = FutoshikiCreate::FutoshikiInfo;
  const int n = BoardSize();

  // The canvas shows only on the solve page and is hidden again below if the board cannot be laid
  // out.
  FutCanvas->SetVisible(ThisBtnIdx == RowSolve);
  ChangeLayout();
  CanvasPoss->SetVisible(false);
  for (int i = 1; i <= 9; ++i) {
    AllrbShow[i]->SetVisible(true);
    AllrbShow[i]->SetEnabled(true);
    platform::Yield();
  }
  // Only digits 1..n stay enabled: with n = 7, buttons 8 and 9 are disabled. With no board size
  // the loop starts at 10 and disables nothing.
  for (int i = (n > 0 ? n : 9) + 1; i <= 9; ++i) {
    AllrbShow[i]->SetEnabled(false);
    platform::Yield();
  }
  AllbnClear->SetVisible(true);

  const CanvasPlace place = n > 0 ? PlaceCanvas(Pages->Width(), Pages->Height(), Pages->Left(), Pages->Top(), n - 1, n - 1)
                                  : CanvasPlace{};
  if (place.laidOut) {
    FutCanvas->SetWidth(place.width);
    FutCanvas->SetHeight(place.height);
    // Centres the canvas in the page, shifted right and down by a tenth of the pitch.
    FutCanvas->SetLeft(play::Trunc(Pages->Left() + place.p / 10.0 + (Pages->Width() - FutCanvas->Width()) / 2.0));
    FutCanvas->SetTop(play::Trunc(Pages->Top() + place.p / 10.0 + (Pages->Height() - FutCanvas->Height()) / 2.0));
  } else {
    // A page too small for a board, or a board of no playable size: nothing
    // is drawn and nothing can be pressed.
    FutCanvas->SetVisible(false);
  }

  int left = 0, top = 0;
  PlaceResume(Pages->Width(), Pages->Height(), Pages->Left(), Pages->Top(), FutbnResume->Width(),
              FutbnResume->Height(), left, top);
  FutbnResume->SetLeft(left);
  FutbnResume->SetTop(top);
  // A paused puzzle stops the clock and disables every control except Resume.
  if (FutPaused) {
    FutbnResume->SetVisible(true);
    StopTimer();
    DisableAll();
  } else {
    FutbnResume->SetVisible(false);
    StartTimer();
    EnableAll();
  }

  if (place.laidOut) {
    const int p = play::Trunc(static_cast<double>(FutCanvas->Width()) / n);
    const int s = play::Trunc(4.0 * p / 5.0);

    platform::Graphics& g = FutCanvas->GetGraphics();
    auto sizeAt = [&g](int size) { g.SetTextSize(size); };
    g.SetTextFont(kBoardFont);
    g.SetTextSize(40);
    // Each size starts at 40 and shrinks until "33" fits the box width s. HalfFont then shrinks
    // from FullFont to fit s / 2, and ThirdFont shrinks from HalfFont until its line height fits s
    // / 4, so the three sizes never increase in that order.
    FullFont = play::ShrinkTextSize(40, s, [&](int size) {
      sizeAt(size);
      return g.StringWidth("33");
    });
    HalfFont = play::ShrinkTextSize(FullFont, s / 2.0, [&](int size) {
      sizeAt(size);
      return g.StringWidth("33");
    });
    ThirdFont = play::ShrinkTextSize(HalfFont, s / 4.0, [&](int size) {
      sizeAt(size);
      return g.TextHeight();
    });

    platform::Graphics& m = FutCanvasSizer->GetGraphics();
    m.SetTextSize(FullFont);
    m.SetTextFont(kBoardFont);
    // The heights are stored as int8, so they are clamped to 0..127 first.
    const auto height = static_cast<std::int8_t>(std::clamp(static_cast<int>(m.TextHeight()), 0, 127));
    // Texts of 0 or 1 character use the full digit size and its height.
    EdHeight.Set(0, height);
    NumFont.Set(0, static_cast<std::int8_t>(FullFont));
    EdHeight.Set(1, height);
    NumFont.Set(1, static_cast<std::int8_t>(FullFont));
    m.SetTextSize(HalfFont);
    FutEdKey->SetWidth(std::max(0, s - 7));
    int size = HalfFont;
    // For lengths 2..10, each size shrinks from the previous one until the padded sample fits the
    // key field. A longer text therefore never gets a larger size.
    for (int len = 2; len <= 10; ++len) {
      const std::string sample = " " + std::string(len, '9') + " ";
      size = play::ShrinkTextSize(size, FutEdKey->Width(), [&](int sz) {
        m.SetTextSize(sz);
        return m.StringWidth(sample);
      });
      m.SetTextSize(size);
      EdHeight.Set(len, static_cast<std::int8_t>(std::clamp(static_cast<int>(m.TextHeight()), 0, 127)));
      NumFont.Set(len, static_cast<std::int8_t>(size));
      platform::Yield();
    }
    for (int len = 0; len <= 10; ++len) {
      // No key field may be taller than the box less 8 pixels, and never below 0.
      if (EdHeight.Get(len) > s - 8) EdHeight.Set(len, static_cast<std::int8_t>(std::max(0, s - 8)));
      platform::Yield();
    }
  }

  // CheckMode is restored at the end, so the calls made while laying out the page leave it as it
  // was.
  const bool savedCheck = CheckMode;
  const bool showField = place.laidOut && !FutPaused && KeyboardMode && SelectedRow >= 0 && SelectedRow < n &&
                         SelectedCol >= 0 && SelectedCol < n && CheckFilled() > 0;
  if (showField) {
    const int p = play::Trunc(static_cast<double>(FutCanvas->Width()) / n);
    const int s = play::Trunc(4.0 * p / 5.0);
    const std::string text = FutoshikiPuzzle[SelectedRow][SelectedCol].ThisText.Get();
    FutEdKey->SetVisible(true);
    FutEdKey->SetLimitText(9);
    // The flag is raised only while the field takes the square's stored text.
    ThisInitClick = true;
    FutEdKey->SetText(text);
    ThisInitClick = false;
    // The field's height comes from the text length, capped at 10, the last entry filled above.
    FutEdKey->SetHeight(EdHeight.Get(static_cast<int>(std::min<std::size_t>(text.size(), 10))));
    FutEdKey->SetLeft(FutCanvas->Left() + SelectedCol * p + 4);
    FutEdKey->SetTop(play::Trunc(FutCanvas->Top() + SelectedRow * p + (s - FutEdKey->Height()) / 2.0));
    FutEdKey->SetFocus();
    // Puts the caret after the text so typing adds to it.
    FutEdKey->SetSelStart(static_cast<int>(FutEdKey->Text().size()));
  } else {
    FutEdKey->SetVisible(false);
  }

  SetTitle(WindowTitle(info.Difficulty, info.LastRow));

  if (place.laidOut) {
    CheckFilled();
    ReClick();
  }
  SetButtons();
  CheckMode = savedCheck;
}
