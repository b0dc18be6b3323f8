// The Sudoku page of the main window: board events and page layout.
#include <algorithm>
#include <string>

#include "engines/latin/SudokuInfo.h"
#include "platform/core/Threads.h"
#include "platform/gui/PlayKeyField.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/KeyEntry.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuDraw.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

namespace {

// Clamps to the int8 range before narrowing, so an oversized height or font size saturates at 127
// instead of wrapping.
std::int8_t ToInt8(int v) { return static_cast<std::int8_t>(std::clamp(v, -128, 127)); }

// Rounds a non-negative value to nearest by truncating v + 0.5, e.g. 12.6 becomes 13.1 and then
// 13.
int Whole(double v) { return play::Trunc(v + 0.5); }

}  // namespace

void wndMain::SudCanvas_Paint(platform::Graphics& g) {
  Sudoku::BoardLook look;
  look.fullFont = FullFont;
  look.thirdFont = ThirdFont;
  look.showNo = ShowNo;
  look.mainFont = Preferences::MainFont;
  look.back = BackColor();
  if (SudEdKey) look.keyBack = SudEdKey->BackColor();
  // Without a canvas, the graphics context's own size is used.
  const int w = SudCanvas ? SudCanvas->Width() : g.Width();
  const int h = SudCanvas ? SudCanvas->Height() : g.Height();
  Sudoku::DrawBoard(g, w, h, look);
}

bool wndMain::SudCanvas_MouseDown(std::int32_t x, std::int32_t y) {
  Sudoku::ClickCanvas(x, y);
  // IncSave is called after every click, whether or not ClickCanvas changed the board.
  Sudoku::IncSave();
  return false;
}

void wndMain::SudEdKey_TextChange() { Sudoku::KeyTextChanged(); }

bool wndMain::SudEdKey_KeyDown(const std::string& key) { return Sudoku::KeyDown(key); }

void wndMain::SudbnResume_Action() { ClickAllbnResume(); }

// Lays out the Sudoku page: shows the controls, centres the canvas on Pages, pauses or resumes the
// clock, fits the board fonts and the key field to the square size, then refreshes the title and
// buttons. Without a canvas or page it does nothing.
void wndMain::UpdateSudoku() {
  if (!SudCanvas || !Pages) return;
  if (SudEdKey) platform::PlayLetShortcutsThrough(*SudEdKey);
  SudCanvas->SetVisible(ThisBtnIdx == RowSolve);
  ChangeLayout();
  if (CanvasPoss) CanvasPoss->SetVisible(false);
  for (int i = 1; i <= 9; ++i) {
    if (AllrbShow[i]) {
      AllrbShow[i]->SetVisible(true);
      AllrbShow[i]->SetEnabled(true);
    }
    platform::Yield();
  }
  if (AllbnClear) AllbnClear->SetVisible(true);
  ShowThisTime(SudokuCreate::SudokuInfo.Elapsed);

  const Sudoku::PagePlace place = Sudoku::PlaceBoard(Pages->Width(), Pages->Height(), Pages->Left(), Pages->Top());
  // A cell of 0 means no room for a board; the canvas then keeps its former size and place.
  if (place.cell >= 1) {
    SudCanvas->SetWidth(place.side);
    SudCanvas->SetHeight(place.side);
    SudCanvas->SetLeft(play::Trunc(Pages->Left() + (Pages->Width() - SudCanvas->Width()) / 2.0));
    SudCanvas->SetTop(play::Trunc(Pages->Top() + (Pages->Height() - SudCanvas->Height()) / 2.0));
  }
  if (SudbnResume) {
    SudbnResume->SetLeft(play::Trunc(Pages->Left() + (Pages->Width() - SudbnResume->Width()) / 2.0));
    // The resume button sits one button height below the page's vertical centre.
    SudbnResume->SetTop(play::Trunc(Pages->Top() + Pages->Height() / 2.0 + SudbnResume->Height()));
  }
  if (Sudoku::SudPaused) {
    if (SudbnResume) SudbnResume->SetVisible(true);
    StopTimer();
    DisableAll();
  } else {
    if (SudbnResume) SudbnResume->SetVisible(false);
    StartTimer();
    EnableAll();
  }

  // CheckMode is put back at the very end, so this layout leaves it as it found it whatever the
  // calls after it do.
  const bool savedCheck = Sudoku::CheckMode;
  // A page too small for a board of 9 whole pixels is not laid out.
  if (place.cell >= 1) {
    const int c = play::Trunc(SudCanvas->Width() / 9.0);
    platform::Graphics& g = SudCanvas->GetGraphics();
    g.SetTextFont(Sudoku::kBoardFont);
    // The three board fonts start from 40 and shrink in turn: full digits until "33" fits a
    // square, half digits for half a square, pencil digits until their text height fits a quarter
    // square; each search starts from the size the previous one reached.
    int size = 40;
    auto widthOf33 = [&g](int s) {
      g.SetTextSize(s);
      return g.StringWidth("33");
    };
    size = play::ShrinkTextSize(size, c, widthOf33);
    FullFont = size;
    size = play::ShrinkTextSize(size, c / 2.0, widthOf33);
    HalfFont = size;
    size = play::ShrinkTextSize(size, c / 4.0, [&g](int s) {
      g.SetTextSize(s);
      return static_cast<double>(Whole(g.TextHeight()));
    });
    ThirdFont = size;
    g.SetTextSize(ThirdFont);

    if (SudCanvasSizer) {
      platform::Graphics& s = SudCanvasSizer->GetGraphics();
      s.SetTextSize(FullFont);
      s.SetTextFont(Sudoku::kBoardFont);
      // Entries 0 and 1 both use the full font, so an empty or one-digit key text shows at full
      // size.
      Sudoku::EdHeight[0] = ToInt8(Whole(s.TextHeight()));
      Sudoku::NumFont[0] = ToInt8(FullFont);
      Sudoku::EdHeight[1] = ToInt8(Whole(s.TextHeight()));
      Sudoku::NumFont[1] = ToInt8(FullFont);
      s.SetTextSize(HalfFont);
      if (SudEdKey) SudEdKey->SetWidth(c - 7);
      const double limit = SudEdKey ? SudEdKey->Width() : c - 7;
      int n2 = HalfFont;
      // Entries 2 to 10 take the half font shrunk until n nines with a space on each side, e.g. "
      // 99 " for n 2, fit the key field's width.
      for (int n = 2; n <= 10; ++n) {
        const std::string text = " " + std::string(n, '9') + " ";
        n2 = play::ShrinkTextSize(n2, limit, [&s, &text](int sz) {
          s.SetTextSize(sz);
          return s.StringWidth(text);
        });
        s.SetTextSize(n2);
        Sudoku::EdHeight[n] = ToInt8(Whole(s.TextHeight()));
        Sudoku::NumFont[n] = ToInt8(n2);
        platform::Yield();
      }
    }
    for (int n = 0; n <= 10; ++n) {
      // Heights are capped at c - 6 so the key field stays inside its square; with c below 6 the
      // cap is 0.
      if (Sudoku::EdHeight[n] > c - 6) Sudoku::EdHeight[n] = ToInt8(std::max(0, c - 6));
      platform::Yield();
    }

    bool showKey = !Sudoku::SudPaused && Sudoku::KeyboardMode && Sudoku::SelectedRow >= 0 &&
                   Sudoku::SelectedRow <= Sudoku::LastIdx && Sudoku::SelectedCol >= 0 &&
                   Sudoku::SelectedCol <= Sudoku::LastIdx;
    // The key field shows only when CheckFilled returns a positive count.
    if (showKey) showKey = Sudoku::CheckFilled() > 0;
    if (SudEdKey) {
      if (showKey) {
        const auto& sq = Sudoku::SudokuPuzzle[Sudoku::SelectedRow][Sudoku::SelectedCol];
        const std::string text = sq.ThisText.Get();
        SudEdKey->SetVisible(true);
        SudEdKey->SetLimitText(play::kKeyFieldLimit);
        // ThisInitClick is raised only around SetText, so anything reading it during the change
        // sees the text as set by the layout, not typed.
        Sudoku::ThisInitClick = true;
        SudEdKey->SetText(text);
        Sudoku::ThisInitClick = false;
        // The height comes from the EdHeight table built above, indexed by the entry's length.
        SudEdKey->SetHeight(Sudoku::EdHeight[static_cast<int>(text.size())]);
        SudEdKey->SetLeft(SudCanvas->Left() + Sudoku::SelectedCol * c + 4);
        SudEdKey->SetTop(
            play::Trunc(SudCanvas->Top() + Sudoku::SelectedRow * c + (c - SudEdKey->Height()) / 2.0));
        SudEdKey->SetFocus();
        // Places the caret after the last character.
        SudEdKey->SetSelStart(static_cast<int>(SudEdKey->Text().size()));
      } else {
        SudEdKey->SetVisible(false);
      }
    }
  } else if (SudEdKey) {
    SudEdKey->SetVisible(false);
  }

  const std::int8_t diff = SudokuCreate::SudokuInfo.Difficulty;
  // Any difficulty other than 0 or 1 titles the window as Hard.
  SetTitle(std::string("Velmor Number Dodoraz : ") +
           (diff == 0 ? "Easy Sudoku  " : diff == 1 ? "Medium Sudoku  " : "Hard Sudoku  "));

  Sudoku::CheckFilled();
  Sudoku::ReClick();
  Sudoku::SetButtons();
  Sudoku::CheckMode = savedCheck;
}
