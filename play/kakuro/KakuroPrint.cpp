/*
 * Prints Kakuro boards and checks the current one before printing. DrawPrintPages fits a header
 * band and the board places, then hands two lambdas to the shared sheet drawer: startPass sets the
 * square size of a pass, and drawPuzzle paints one board in four sweeps over its squares. cell,
 * half and B are written only by startPass, so it must run before drawPuzzle draws in that pass.
 */
#include "play/kakuro/KakuroPrint.h"

#include <string>

#include "engines/sums/KakuroInfo.h"
#include "platform/core/Threads.h"
#include "play/kakuro/Kakuro.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroDraw.h"
#include "play/shared/PrintCommon.h"

namespace Kakuro {

using PrintCommon::Page;
using PrintCommon::Trunc;

void DrawPrintPages(Page& page, int lastRow, int lastCol, int count, int perPage, bool answers, bool partial,
                    const std::string& header) {
  // A job that HoldJob turns down draws nothing at all.
  if (!PrintCommon::HoldJob(count, perPage, lastRow, lastCol, MaxLastRow, MaxLastCol)) return;
  const int N = lastCol + 1;  // squares across, and the side the layout gives each board

  const PrintCommon::HeaderBand band = PrintCommon::FitHeader(page, header, "xxxxxxxxxx");
  PrintCommon::BoardPlaces places(page, band.height, perPage, N);
  int cell = 0, half = 0, B = 0;

  const auto startPass = [&](int pass) {
    places.StartPass(pass);
    cell = places.Cell();
    // Half a square, with the fraction dropped: a cell of 25 gives 12.
    half = Trunc(cell / 2.0);
    // The board's width in pixels, N squares of cell each: 10 across at 25 gives 250.
    B = cell * N;
  };

  const auto drawPuzzle = [&](int pass, int k, int slot) {
    // Plain variables, not a structured binding: the lambdas below capture
    // them, which not every compiler of the language level takes.
    const std::pair<int, int> place = places.Place(pass, k);
    const int left = place.first, top = place.second;
    const Board& b = State.PrintPuzzle[slot];
    const auto eachSquare = [&](auto draw) {
      for (int r = 0; r <= lastRow; ++r) {
        for (int c = 0; c <= lastCol; ++c) {
          draw(b[r][c], left + c * cell, top + r * cell);
          platform::Yield();
        }
        platform::Yield();
      }
    };

    // White squares, then the clue squares as the screen draws them, in grey.
    page.SetColor(0xFFFFFF);
    eachSquare([&](const TSolveSquare& sq, int x, int y) {
      if (sq.Colour != ColourBlack) page.FillRect(x, y, cell, cell);
    });
    // Clue totals are sized by fitting "33" into half a square less one pixel.
    const ClueLook look = PaperClueLook(cell, PrintCommon::FitTextSize(page, 20, "33", half - 1));
    eachSquare([&](const TSolveSquare& sq, int x, int y) {
      if (sq.Colour == ColourBlack) DrawClueSquare(page.G(), x, y, cell, sq.Number, sq.DownTotal, look);
    });

    // The solutions, or the user's entries, in grey.
    if (pass == 2 || partial) {
      page.SetTextSize(PrintCommon::FitTextSize(page, pass == 2 ? 20 : 40, " 88", cell));
      page.SetColor(PrintCommon::kGrey);
      eachSquare([&](const TSolveSquare& sq, int x, int y) {
        if (sq.Colour != ColourWhite) return;
        // Pass 2 shows the solution and other passes show the entry; a negative digit marks an
        // empty square, which is skipped.
        const int digit = pass == 2 ? sq.Number : sq.Value;
        if (digit >= 0) DrawSquareText(page.G(), std::to_string(digit), x, y, cell);
      });
    }

    // Every square's four edges, then the frame of the board's real rows.
    page.SetColor(PrintCommon::kBlack);
    // Neighbouring squares each draw their shared edge, so those strokes fall on the same pixels
    // twice.
    eachSquare([&](const TSolveSquare&, int x, int y) {
      page.DrawLine(x, y, x + cell, y);
      page.DrawLine(x, y + cell, x + cell, y + cell);
      page.DrawLine(x, y, x, y + cell);
      page.DrawLine(x + cell, y, x + cell, y + cell);
    });
    // The extra pixel on width and height takes in the right and bottom edges drawn at x + cell
    // and y + cell.
    page.DrawRect(left, top, B + 1, cell * (lastRow + 1) + 1);
  };

  PrintCommon::DrawSheets(page, count, perPage, answers, header, band.size, startPass, drawPuzzle);
}

PrintCommon::PrintOutcome PrintPuzzle(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count, std::int32_t perPage, bool answers,
                 bool partial, const std::string& header) {
  // The arguments after DrawPrintPages follow its own parameters after the page.
  return PrintCommon::PrintJob(count, DrawPrintPages, lastRow, lastCol, count, perPage, answers, partial, header);
}

bool CheckForPrint() {
  const auto& info = KakuroCreate::KakuroInfo;
  // Only white squares are weighed, by their solution digits; every other square gives -1.
  return PrintCommon::DigitsRight(
      State.Puzzle, info.LastRow, info.LastCol, State.KeyboardMode,
      [](const TSolveSquare& sq) { return sq.Colour == ColourWhite ? int(sq.Number) : -1; });
}

}  // namespace Kakuro
