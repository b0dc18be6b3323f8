// The Sudoku page of the main window: board drawing and page layout.
#include <string>

#include "engines/latin/SudokuInfo.h"
#include "platform/gui/PlayKeyField.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/BoardFonts.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuDraw.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

void wndMain::SudCanvas_Paint(platform::Graphics& g) {
  Sudoku::BoardLook look;
  look.fullFont = FullFont;
  look.thirdFont = ThirdFont;
  look.showNo = ShowNo;
  look.mainFont = Preferences::MainFont;
  look.back = BackColor();
  if (SudEdKey) look.keyBack = SudEdKey->BackColor();
  const int w = SudCanvas ? SudCanvas->Width() : g.Width();
  const int h = SudCanvas ? SudCanvas->Height() : g.Height();
  Sudoku::DrawBoard(g, w, h, look);
}

void wndMain::UpdateSudoku() {
  if (!SudCanvas || !Pages) return;
  if (SudEdKey) platform::PlayLetShortcutsThrough(*SudEdKey);
  ShowBoardPage(SudCanvas, false);
  ShowThisTime(SudokuCreate::SudokuInfo.Elapsed);

  const Sudoku::PagePlace place = Sudoku::PlaceBoard(Pages->Width(), Pages->Height(), Pages->Left(), Pages->Top());
  if (place.cell >= 1) {
    SudCanvas->SetWidth(place.side);
    SudCanvas->SetHeight(place.side);
    SudCanvas->SetLeft(play::Trunc(Pages->Left() + (Pages->Width() - SudCanvas->Width()) / 2.0));
    SudCanvas->SetTop(play::Trunc(Pages->Top() + (Pages->Height() - SudCanvas->Height()) / 2.0));
  }
  PlaceResumeAndPause(SudbnResume, Sudoku::State.Paused);

  const bool savedCheck = Sudoku::State.CheckMode;
  // A page too small for a board of 9 whole pixels is not laid out.
  if (place.cell >= 1) {
    const int c = play::Trunc(SudCanvas->Width() / 9.0);
    platform::Graphics& g = SudCanvas->GetGraphics();
    g.SetTextFont(play::kBoardFont);
    const play::BoardFontSizes sizes = play::MeasureBoardFonts(g, c);
    FullFont = sizes.full;
    HalfFont = sizes.half;
    ThirdFont = sizes.third;
    if (SudEdKey) SudEdKey->SetWidth(c - 7);
    if (SudCanvasSizer)
      play::MeasureKeyTables(SudCanvasSizer->GetGraphics(), sizes, SudEdKey ? SudEdKey->Width() : c - 7, c - 6,
                             Sudoku::State.NumFont, Sudoku::State.EdHeight);
  }
  Sudoku::Ops.RestoreKeyField(place.cell >= 1);

  const std::int8_t diff = SudokuCreate::SudokuInfo.Difficulty;
  SetTitle(std::string("Velmor Number Dodoraz : ") +
           (diff == 0 ? "Easy Sudoku  " : diff == 1 ? "Medium Sudoku  " : "Hard Sudoku  "));

  Sudoku::Ops.CheckFilled();
  Sudoku::Ops.ReClick();
  Sudoku::Ops.SetButtons();
  Sudoku::State.CheckMode = savedCheck;
}
