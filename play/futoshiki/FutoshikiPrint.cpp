#include "play/futoshiki/FutoshikiPrint.h"

#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/shared/PrintCommon.h"

namespace Futoshiki {

using PrintCommon::Page;
using PrintCommon::Trunc;

namespace {

// The two strokes of a sign in the gap right of or below the box whose cell
// corner is (x, y). a and b are a third and a half of the box side, kept as
// fractions until they are added to a whole coordinate.
void DrawSigns(Page& page, const TSolveSquare& sq, int x, int y, int p, int s) {
  const double a = s / 3.0;
  const double b = s / 2.0;
  const int g = Trunc((p - s) / 6.0);
  if (sq.AcrossArrow == ArrowGreater) {
    page.DrawLine(x + s + g, Trunc(y + a), x + p - g, Trunc(y + b));
    page.DrawLine(x + p - g, Trunc(y + b), x + s + g, Trunc(y + 2 * a));
  } else if (sq.AcrossArrow == ArrowLess) {
    page.DrawLine(x + p - g, Trunc(y + a), x + s + g, Trunc(y + b));
    page.DrawLine(x + s + g, Trunc(y + b), x + p - g, Trunc(y + 2 * a));
  }
  if (sq.DownArrow == ArrowGreater) {
    page.DrawLine(Trunc(x + a), y + s + g, Trunc(x + b), y + p - g);
    page.DrawLine(Trunc(x + b), y + p - g, Trunc(x + 2 * a), y + s + g);
  } else if (sq.DownArrow == ArrowLess) {
    page.DrawLine(Trunc(x + a), y + p - g, Trunc(x + b), y + s + g);
    page.DrawLine(Trunc(x + b), y + s + g, Trunc(x + 2 * a), y + p - g);
  }
}

}  // namespace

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
  // One to a page is meant for a single puzzle, drawn with its solution on
  // the same sheet; several are then given a sheet each.
  const int sheets = perPage == 1 ? count : 1;
  const int pages = perPage == 1 ? 1 : PrintCommon::Pages(count, perPage);

  page.SetColor(PrintCommon::kBlack);
  const int hs = PrintCommon::FitHeaderSize(page, header, "xxxxxxxxxx");
  page.SetTextSize(hs);
  const int hH = Trunc(1.5 * page.TextHeight());
  const int passes = answers ? 2 : 1;
  int m = Trunc(W / 40.0);

  for (int sheet = 0; sheet < sheets; ++sheet) {
    if (sheet > 0) page.NextPage();
    int top1 = 0, p1 = 0;  // the puzzle board of one to a page
    for (int pass = 1; pass <= passes; ++pass) {
      int aW, aH;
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
      int p = Trunc(aW / double(N));
      if (aH < N * p) p = Trunc(aH / double(N));
      const int s = Trunc(4 * p / 5.0);
      const int ds = PrintCommon::FitDigitSize(page, s);

      int slot = perPage == 1 ? sheet : 0;  // each pass starts again at the first board
      for (int pg = 1; pg <= pages; ++pg) {
        page.SetTextSize(hs);
        page.SetColor(PrintCommon::kBlack);
        page.DrawString(header, Trunc((W - page.StringWidth(header)) / 2.0), page.TextHeight());
        page.SetTextSize(ds);

        int top = 0;
        for (int q = 1; q <= perPage && slot < count; ++q, ++slot) {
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
          for (int r = 0; r < N; ++r) {
            for (int c = 0; c < N; ++c) {
              const TSolveSquare& sq = b[r][c];
              std::string text;
              if (sq.Fixed) {
                text = std::to_string(sq.Solution);
                page.SetColor(PrintCommon::kBlack);
              } else if (pass == 2) {
                text = std::to_string(sq.Solution);
                page.SetColor(PrintCommon::kGrey);
              } else if (partial && sq.Value >= 0) {
                text = std::to_string(sq.Value);
                page.SetColor(PrintCommon::kGrey);
              }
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
              DrawSigns(page, b[r][c], x, y, p, s);
              platform::Yield();
            }
            platform::Yield();
          }
          platform::Yield();
        }

        if (perPage != 1 && (pg < pages || (answers && pass == 1))) page.NextPage();
        platform::Yield();
      }
      platform::Yield();
    }
  }
}

void PrintPuzzle(int lastRow, int lastCol, int count, int perPage, bool answers, bool partial,
                 const std::string& header) {
  if (PrintCommon::Count(count) == 0) return;
  PrintCommon::RunPrintJob(
      [&](Page& page) { DrawPrintPages(page, lastRow, lastCol, count, perPage, answers, partial, header); });
}

bool CheckForPrint() {
  const auto& info = FutoshikiCreate::FutoshikiInfo;
  for (int r = 0; r <= info.LastRow; ++r) {
    for (int c = 0; c <= info.LastCol; ++c) {
      const TSolveSquare& sq = FutoshikiPuzzle[r][c];
      int v = records::ValueEmpty;
      if (sq.Value < 0) {
        if (KeyboardMode && sq.ThisText.Length() == 1) v = sq.ThisText.Get()[0] - '0';
      } else {
        v = sq.Value;
      }
      if (v != records::ValueEmpty && v != sq.Solution) return false;
      platform::Yield();
    }
    platform::Yield();
  }
  return true;
}

}  // namespace Futoshiki
