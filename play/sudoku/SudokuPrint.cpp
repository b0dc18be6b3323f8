/*
 * Prints the Sudoku puzzles held in State.PrintPuzzle: PrintPuzzle runs the shared print job with
 * DrawPrintPages, which fits a header band and passes two lambdas to PrintCommon::DrawSheets.
 * startPass sets the area width, square size c and digit size for a pass; drawPuzzle reads those
 * to place puzzle k of a page, then draws its digits and the grid lines. Both lambdas share the
 * captured locals, so drawPuzzle depends on the values the latest startPass left.
 */
#include "play/sudoku/SudokuPrint.h"

#include <algorithm>
#include <string>

#include "platform/core/Threads.h"
#include "play/shared/PrintCommon.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuDraw.h"

namespace Sudoku {

using PrintCommon::Page;
using PrintCommon::Trunc;

void DrawPrintPages(Page& page, int count, int perPage, bool answers, bool partial, const std::string& header) {
  count = PrintCommon::Count(count);
  perPage = PrintCommon::PerPage(perPage);
  const int W = page.W();
  const int H = page.H();

  const PrintCommon::HeaderBand band = PrintCommon::FitHeader(page, header, "xxxxxxxxxxxxxxx");
  const int headerH = band.height;
  // m starts as a fortieth of the page width; the two- and six-per-page layouts in drawPuzzle
  // overwrite it with their gap, which later startPass calls then read.
  int m = Trunc(W / 40.0);
  int areaW = 0, c = 0, digitSize = 0;
  int T1 = 0, c1 = 0;  // the puzzle grid of one to a page

  const auto startPass = [&](int pass) {
    int areaH;
    if (perPage == 1) {
      areaW = W;
      // One to a page: pass 1 gets three fifths of the height left below the header and margins,
      // pass 2 two fifths; e.g. H 1000, header 100, m 25 leaves 825, giving 495 and 330.
      areaH = pass == 1 ? Trunc(3 * (H - headerH - 3 * m) / 5.0) : Trunc(2 * (H - headerH - 3 * m) / 5.0);
    } else if (perPage == 2) {
      areaW = W;
      areaH = Trunc((H - headerH - 3 * m) / 2.0);
    } else {
      areaW = Trunc(W / 2.0);
      areaH = Trunc((H - headerH - 4 * m) / 3.0);
    }
    // The square side is the smaller of width/9 and height/9, so the 9 x 9 grid fits the area both
    // ways.
    c = std::min(Trunc(areaW / 9.0), Trunc(areaH / 9.0));
    digitSize = PrintCommon::FitDigitSize(page, c);
  };

  const auto drawPuzzle = [&](int pass, int k, int index) {
    int T, L;
    if (perPage == 1) {
      L = Trunc((W - 9 * c) / 2.0);
      if (pass == 1) {
        T = headerH + m;
        T1 = T;
        c1 = c;
      } else {
        // Pass 2 centres its grid in the space below the pass-1 grid, whose top and square size
        // were kept in T1 and c1.
        T = Trunc((T1 + 9 * c1) + (H - T1 - 9 * c1 - 9 * c) / 2.0);
      }
    } else if (perPage == 2) {
      // Two to a page: the height left after the header and both grids is split into three equal
      // gaps, above, between and below.
      const int g = Trunc((H - headerH - 18 * c) / 3.0);
      m = g;
      T = k == 1 ? headerH + g : headerH + 2 * g + 9 * c;
      L = Trunc((W - 9 * c) / 2.0);
    } else {
      const int g = Trunc((H - headerH - 27 * c) / 4.0);
      m = g;
      // Six to a page, k from 1 to 6: k 1-2 in the top row, 3-4 in the middle, 5-6 at the bottom;
      // odd k in the left half, even k in the right.
      T = k <= 2 ? headerH + g : k <= 4 ? headerH + 2 * g + 9 * c : headerH + 3 * g + 18 * c;
      L = k % 2 == 1 ? Trunc((areaW - 9 * c) / 2.0) : Trunc(W / 2.0 + (areaW - 9 * c) / 2.0);
    }

    const Board& b = State.PrintPuzzle[index];
    page.SetTextSize(digitSize);
    for (int r = 0; r <= LastIdx; ++r) {
      for (int q = 0; q <= LastIdx; ++q) {
        const TSolveSquare& sq = b[r][q];
        const std::string text = PrintCommon::SquareDigit(page, sq.Fixed, sq.Solution, sq.Value, pass, partial);
        if (!text.empty()) {
          page.DrawString(text, Trunc((L + q * c) + (c - page.StringWidth(text)) / 2.0),
                          Trunc((T + r * c + page.TextAscent()) + (c - page.TextHeight()) / 2.0));
        }
        platform::Yield();
      }
    }

    page.SetColor(PrintCommon::kBlack);
    DrawGridLines(page.G(), L, T, c);
  };

  PrintCommon::DrawSheets(page, count, perPage, answers, header, band.size, startPass, drawPuzzle);
}

PrintCommon::PrintOutcome PrintPuzzle(int count, int perPage, bool answers, bool partial, const std::string& header) {
  return PrintCommon::PrintJob(count, DrawPrintPages, count, perPage, answers, partial, header);
}

bool CheckForPrint() { return PrintCommon::DigitsRight(State.Puzzle, LastIdx, LastIdx, State.KeyboardMode); }

}  // namespace Sudoku
