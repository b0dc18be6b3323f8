/*
 * Prints Futoshiki puzzles from the print buffer and checks the board in use before a print.
 * PrintPuzzle passes DrawPrintPages and its arguments to PrintCommon::PrintJob. DrawPrintPages
 * reserves a header band and lets PrintCommon::DrawSheets run the passes and sheets. For each
 * board it calls back into two lambdas: startPass sets the pitch for the pass, and drawPuzzle
 * draws each board in its place. Digits go down first, then the box outlines and signs in black.
 */
#include "play/futoshiki/FutoshikiPrint.h"

#include <algorithm>
#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiPaint.h"
#include "play/shared/PrintCommon.h"

namespace Futoshiki {

using PrintCommon::Page;
using PrintCommon::Trunc;

void DrawPrintPages(Page& page, int lastRow, int lastCol, int count, int perPage, bool answers, bool partial,
                    const std::string& header) {
  // HoldJob decides whether the job goes ahead at all; when it says no, nothing is drawn.
  if (!PrintCommon::HoldJob(count, perPage, lastRow, lastCol, LastIdx, LastIdx)) return;
  // Boards are square and at most 9 x 9; the smaller index decides.
  const int N = std::min(lastRow, lastCol) + 1;

  const PrintCommon::HeaderBand band = PrintCommon::FitHeader(page, header, "xxxxxxxxxx");
  PrintCommon::BoardPlaces places(page, band.height, perPage, N);
  int p = 0, s = 0, ds = 0;

  // Runs at the start of each pass. With a cell pitch p = 50, the box is s = trunc(40.0) = 40, and
  // ds is the digit size that fits that box on this page.
  const auto startPass = [&](int pass) {
    places.StartPass(pass);
    p = places.Cell();
    s = Trunc(4 * p / 5.0);
    ds = PrintCommon::FitDigitSize(page, s);
  };

  // Draws board slot of the print buffer at place q of the pass, in two sweeps over the N x N
  // squares: first the texts, then the outlines and signs.
  const auto drawPuzzle = [&](int pass, int q, int slot) {
    const auto [left, top] = places.Place(pass, q);
    const Board& b = State.PrintPuzzle[slot];
    page.SetTextSize(ds);
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) {
        const TSolveSquare& sq = b[r][c];
        // SquareDigit picks the text for this pass and mode; an empty result means the square
        // stays blank.
        const std::string text = PrintCommon::SquareDigit(page, sq.Fixed, sq.Solution, sq.Value, pass, partial);
        if (!text.empty()) {
          const int x = left + c * p;
          const int y = top + r * p;
          // Centres the text in the box. Horizontally it takes x + (s - width) / 2. Vertically it
          // places the baseline at y + ascent + (s - height) / 2, so a 40-pixel box with text 20
          // pixels high starts 10 pixels down.
          page.DrawString(text, Trunc(x + (s - page.StringWidth(text)) / 2.0),
                          Trunc(y + page.TextAscent() + (s - page.TextHeight()) / 2.0));
        }
        // Yields after every square and every row so a long print job keeps the interface
        // responsive.
        platform::Yield();
      }
      platform::Yield();
    }

    page.SetPenWidth(1);
    page.SetColor(PrintCommon::kBlack);
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) {
        const int x = left + c * p;
        const int y = top + r * p;
        page.DrawRect(x, y, s, s);
        // Each square draws only its own right and lower signs, so each sign between two squares
        // is drawn once.
        DrawSign(page.G(), x, y, p, s, true, b[r][c].AcrossArrow);
        DrawSign(page.G(), x, y, p, s, false, b[r][c].DownArrow);
        platform::Yield();
      }
      platform::Yield();
    }
  };

  PrintCommon::DrawSheets(page, count, perPage, answers, header, band.size, startPass, drawPuzzle);
}

PrintCommon::PrintOutcome PrintPuzzle(int lastRow, int lastCol, int count, int perPage, bool answers, bool partial,
                 const std::string& header) {
  // The count is passed twice: once to PrintJob and once among the arguments forwarded to
  // DrawPrintPages.
  return PrintCommon::PrintJob(count, DrawPrintPages, lastRow, lastCol, count, perPage, answers, partial, header);
}

bool CheckForPrint() {
  const auto& info = FutoshikiCreate::FutoshikiInfo;
  // Checks within the current puzzle's size from FutoshikiInfo, not the print buffer's, and in the
  // current input mode.
  return PrintCommon::DigitsRight(State.Puzzle, info.LastRow, info.LastCol, State.KeyboardMode);
}

}  // namespace Futoshiki
