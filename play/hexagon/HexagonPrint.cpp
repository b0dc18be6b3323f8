#include "play/hexagon/HexagonPrint.h"

#include <string>

#include "platform/core/Threads.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonDraw.h"
#include "play/hexagon/HexagonGeometry.h"
#include "play/shared/PrintCommon.h"

namespace Hexagon {

namespace {

using PrintCommon::Page;
using PrintCommon::Trunc;

// Text size of the totals and digits: from 20 points down while "33" is at
// least as wide as a hexagon's top edge (2Q), never below 1.
int FitNumberSize(Page& page, int Q) {
  int size = 20;
  page.SetTextSize(size);
  while (size > 1 && page.StringWidth("33") >= 2 * Q) {
    page.SetTextSize(--size);
    platform::Yield();
  }
  return size;
}

// The text a printed hexagon shows in the given pass, with its colour set:
// a total in white; in the solutions pass a white hexagon's solution in
// black, in the puzzles pass its entry in grey when partial entries are
// printed. Empty for none.
std::string CellText(Page& page, const TSolveSquare& sq, int pass, bool partial) {
  if (sq.Colour == ColourBlack) {
    page.SetColor(kColWhiteFill);
    return std::to_string(sq.Number);
  }
  if (sq.Colour != ColourWhite) return {};
  if (pass == 2) {
    page.SetColor(PrintCommon::kBlack);
    return std::to_string(sq.Number);
  }
  if (partial && sq.Value > 0) {
    page.SetColor(PrintCommon::kGrey);
    return std::to_string(sq.Value);
  }
  return {};
}

// One board at (left, top): every hexagon that holds a total or a digit, and
// every grey one, filled in its colour and outlined, with its text; then the
// two inner lines of each sum hexagon, over its neighbours' outlines.
void DrawBoard(Page& page, const Board& b, int lastRow, int lastCol, HexSize size, Pixel origin, int pass,
               bool partial) {
  for (int r = 1; r <= lastRow; ++r) {
    for (int c = 1; c <= lastCol; ++c) {
      const TSolveSquare& sq = b[r][c];
      platform::Color fill;
      if ((sq.Number > 0 || sq.Colour == ColourGrey) && BackgroundFill(sq.Colour, fill)) {
        const TPosnSquare cell = CellGeometry({r, c}, size.Q, size.H, origin);
        DrawHexagon(page.G(), cell, fill);
        const std::string text = CellText(page, sq, pass, partial);
        if (!text.empty()) DrawCentredText(page.G(), cell, size.Q, size.H, text, page.TextHeight(), page.TextAscent());
      }
      platform::Yield();
    }
    platform::Yield();
  }
  page.SetColor(PrintCommon::kBlack);
  for (int r = 1; r <= lastRow; ++r) {
    for (int c = 1; c <= lastCol; ++c) {
      const TSolveSquare& sq = b[r][c];
      if (sq.Colour == ColourBlack && sq.Number > 0)
        DrawSegments(page.G(), PrintedInnerEdges(CellGeometry({r, c}, size.Q, size.H, origin)));
      platform::Yield();
    }
    platform::Yield();
  }
}

}  // namespace

void DrawPrintPages(Page& page, int lastRow, int lastCol, int count, int perPage, bool answers, bool partial,
                    const std::string& header) {
  // Only boards the arrays hold are drawn, from the first row and column in.
  if (!PrintCommon::HoldJob(count, perPage, lastRow, lastCol, MaxLastRow, MaxLastCol, 1)) return;
  const int W = page.W();
  const int P = page.H();

  const PrintCommon::HeaderBand band = PrintCommon::FitHeader(page, header, "xxxxxxxxxx");
  const int b = band.height;
  page.SetPenWidth(1);
  const int m = Trunc(W / 40.0);

  int aw = 0, ah = 0, ah1 = 0;
  HexSize size;
  const auto startPass = [&](int pass) {
    if (perPage == 1) {
      aw = W - 2 * m;
      ah = pass == 1 ? Trunc((P - b - 3 * m) * 3 / 5.0) : Trunc((P - b - 3 * m) * 2 / 5.0);
      if (pass == 1) ah1 = ah;
    } else if (perPage == 2) {
      aw = W - 2 * m;
      ah = Trunc((P - b - 3 * m) / 2.0);
    } else {
      aw = Trunc(W / 2.0);
      ah = Trunc((P - b - 4 * m) / 3.0);
    }
    size = PrintedHexSize(aw, ah, lastRow, lastCol);
  };

  // Slot k (1-based) of a page: one to a page, the puzzle at the top and its
  // solution below it; two to a page, one above the other; six to a page,
  // three rows of two, the odd slots centred in the left half of the page and
  // the even ones in the right half.
  const auto drawPuzzle = [&](int pass, int k, int index) {
    const int g = BoardWidth(size.Q, lastCol);
    const int e = Trunc((aw - g) / 2.0);
    Pixel origin{e, b + m};
    if (perPage == 1) {
      if (pass == 2) origin.y = b + m + ah1 + m;
    } else if (perPage == 2) {
      origin.y = b + m + (k - 1) * (ah + m);
    } else {
      origin.y = b + m + (k - 1) / 2 * (ah + m);
      if (k % 2 == 0) origin.x = Trunc(W / 2.0 + (aw - g) / 2.0);
    }
    page.SetTextSize(FitNumberSize(page, size.Q));
    DrawBoard(page, State.PrintPuzzle[index], lastRow, lastCol, size, origin, pass, partial);
  };

  PrintCommon::DrawSheets(page, count, perPage, answers, header, band.size, startPass, drawPuzzle);
}

PrintCommon::PrintOutcome PrintPuzzle(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count, std::int32_t perPage, bool answers,
                 bool partial, const std::string& header) {
  return PrintCommon::PrintJob(count, DrawPrintPages, lastRow, lastCol, count, perPage, answers, partial, header);
}

}  // namespace Hexagon
