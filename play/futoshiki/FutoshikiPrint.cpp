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
  count = PrintCommon::Count(count);
  perPage = PrintCommon::PerPage(perPage);
  // Boards are square and at most 9 x 9; the smaller index decides.
  const int last = std::min(std::min(lastRow, lastCol), LastIdx);
  if (last < 0) return;
  const int N = last + 1;
  const int W = page.W();
  const int H = page.H();

  page.SetColor(PrintCommon::kBlack);
  const int hs = PrintCommon::FitHeaderSize(page, header, "xxxxxxxxxx");
  page.SetTextSize(hs);
  const int hH = Trunc(1.5 * page.TextHeight());
  int m = Trunc(W / 40.0);
  int aW = 0, p = 0, s = 0, ds = 0;
  int top = 0;
  int top1 = 0, p1 = 0;  // the puzzle board of one to a page

  const auto startPass = [&](int pass) {
    int aH;
    if (perPage == 1) {
      aW = W - 2 * m;
      aH = pass == 1 ? Trunc(3 * (H - hH - 3 * m) / 5.0) : Trunc(2 * (H - hH - 3 * m) / 5.0);
    } else if (perPage == 2) {
      aW = W - 2 * m;
      aH = Trunc((H - hH - 3 * m) / 2.0);
    } else {
      aW = Trunc(W / 2.0);
      aH = Trunc((H - hH - 4 * m) / 3.0);
    }
    p = Trunc(aW / double(N));
    if (aH < N * p) p = Trunc(aH / double(N));
    s = Trunc(4 * p / 5.0);
    ds = PrintCommon::FitDigitSize(page, s);
  };

  const auto drawPuzzle = [&](int pass, int q, int slot) {
    int left;
    if (perPage == 1) {
      if (pass == 1) {
        top = hH + m;
        top1 = top;
        p1 = p;
      } else {
        top = Trunc(top1 + N * p1 + (H - top1 - N * p1 - N * p) / 2.0);
      }
      left = Trunc((aW - N * p) / 2.0);
    } else if (perPage == 2) {
      if (q == 1) {
        m = Trunc((H - hH - 2 * N * p) / 3.0);
        top = hH + m;
      } else {
        top = top + N * p + m;
      }
      left = Trunc((aW - N * p) / 2.0);
    } else {
      if (q == 1) m = Trunc((H - hH - 3 * N * p) / 4.0);
      top = q <= 2 ? hH + m : q <= 4 ? hH + 2 * m + N * p : hH + 3 * m + 2 * N * p;
      left = q % 2 == 1 ? Trunc((aW - N * p) / 2.0) : Trunc(W / 2.0 + (aW - N * p) / 2.0);
    }

    const Board& b = PrintFutoshikiPuzzle[slot];
    page.SetTextSize(ds);
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) {
        const TSolveSquare& sq = b[r][c];
        const std::string text = PrintCommon::SquareDigit(page, sq.Fixed, sq.Solution, sq.Value, pass, partial);
        if (!text.empty()) {
          const int x = left + c * p;
          const int y = top + r * p;
          page.DrawString(text, Trunc(x + (s - page.StringWidth(text)) / 2.0),
                          Trunc(y + page.TextAscent() + (s - page.TextHeight()) / 2.0));
        }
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
        DrawSign(page.G(), x, y, p, s, true, b[r][c].AcrossArrow);
        DrawSign(page.G(), x, y, p, s, false, b[r][c].DownArrow);
        platform::Yield();
      }
      platform::Yield();
    }
  };

  PrintCommon::DrawSheets(page, count, perPage, answers, header, hs, startPass, drawPuzzle);
}

void PrintPuzzle(int lastRow, int lastCol, int count, int perPage, bool answers, bool partial,
                 const std::string& header) {
  if (PrintCommon::Count(count) == 0) return;
  PrintCommon::RunPrintJob(
      [&](Page& page) { DrawPrintPages(page, lastRow, lastCol, count, perPage, answers, partial, header); });
}

bool CheckForPrint() {
  const auto& info = FutoshikiCreate::FutoshikiInfo;
  return PrintCommon::DigitsRight(FutoshikiPuzzle, info.LastRow, info.LastCol, KeyboardMode);
}

}  // namespace Futoshiki
