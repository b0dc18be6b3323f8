#include "play/sudoku/SudokuPrint.h"

#include <algorithm>
#include <string>

#include "platform/core/Threads.h"
#include "play/shared/PrintCommon.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"

namespace Sudoku {

using PrintCommon::Page;
using PrintCommon::Trunc;

void DrawPrintPages(Page& page, int count, int perPage, bool answers, bool partial, const std::string& header) {
  count = PrintCommon::Count(count);
  perPage = PrintCommon::PerPage(perPage);
  const int W = page.W();
  const int H = page.H();
  // One to a page is meant for a single puzzle, drawn with its solution on
  // the same sheet; several are then given a sheet each.
  const int sheets = perPage == 1 ? count : 1;
  const int pages = perPage == 1 ? 1 : PrintCommon::Pages(count, perPage);

  page.SetColor(PrintCommon::kBlack);
  const int headerSize = PrintCommon::FitHeaderSize(page, header, "xxxxxxxxxxxxxxx");
  page.SetTextSize(headerSize);
  const int headerH = Trunc(1.5 * page.TextHeight());
  const int passes = answers ? 2 : 1;
  int m = Trunc(W / 40.0);

  for (int sheet = 0; sheet < sheets; ++sheet) {
    if (sheet > 0) page.NextPage();
    int T1 = 0, c1 = 0;  // the puzzle grid of one to a page
    for (int pass = 1; pass <= passes; ++pass) {
      int areaW, areaH;
      if (perPage == 1) {
        areaW = W;
        areaH = pass == 1 ? Trunc(3 * (H - headerH - 3 * m) / 5.0) : Trunc(2 * (H - headerH - 3 * m) / 5.0);
      } else if (perPage == 2) {
        areaW = W;
        areaH = Trunc((H - headerH - 3 * m) / 2.0);
      } else {
        areaW = Trunc(W / 2.0);
        areaH = Trunc((H - headerH - 4 * m) / 3.0);
      }
      const int c = std::min(Trunc(areaW / 9.0), Trunc(areaH / 9.0));
      const int digitSize = PrintCommon::FitDigitSize(page, c);

      int index = perPage == 1 ? sheet : 0;  // each pass starts again at the first puzzle
      for (int pg = 1; pg <= pages; ++pg) {
        page.SetTextSize(headerSize);
        page.SetColor(PrintCommon::kBlack);
        page.DrawString(header, Trunc((W - page.StringWidth(header)) / 2.0), page.TextHeight());

        for (int k = 1; k <= perPage && index < count; ++k, ++index) {
          int T, L;
          if (perPage == 1) {
            L = Trunc((W - 9 * c) / 2.0);
            if (pass == 1) {
              T = headerH + m;
              T1 = T;
              c1 = c;
            } else {
              T = Trunc((T1 + 9 * c1) + (H - T1 - 9 * c1 - 9 * c) / 2.0);
            }
          } else if (perPage == 2) {
            const int g = Trunc((H - headerH - 18 * c) / 3.0);
            m = g;
            T = k == 1 ? headerH + g : headerH + 2 * g + 9 * c;
            L = Trunc((W - 9 * c) / 2.0);
          } else {
            const int g = Trunc((H - headerH - 27 * c) / 4.0);
            m = g;
            T = k <= 2 ? headerH + g : k <= 4 ? headerH + 2 * g + 9 * c : headerH + 3 * g + 18 * c;
            L = k % 2 == 1 ? Trunc((areaW - 9 * c) / 2.0) : Trunc(W / 2.0 + (areaW - 9 * c) / 2.0);
          }

          const Board& b = PrintSudokuPuzzle[index];
          page.SetTextSize(digitSize);
          for (int r = 0; r <= LastIdx; ++r) {
            for (int q = 0; q <= LastIdx; ++q) {
              const TSolveSquare& sq = b[r][q];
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
                page.DrawString(text, Trunc((L + q * c) + (c - page.StringWidth(text)) / 2.0),
                                Trunc((T + r * c + page.TextAscent()) + (c - page.TextHeight()) / 2.0));
              }
              platform::Yield();
            }
          }

          page.SetColor(PrintCommon::kBlack);
          for (int i = 0; i <= 9; ++i) {
            page.SetPenWidth(i % 3 == 0 ? 3 : 1);
            page.DrawLine(L, T + i * c, L + 9 * c, T + i * c);
            platform::Yield();
          }
          for (int j = 0; j <= 9; ++j) {
            page.SetPenWidth(j % 3 == 0 ? 3 : 1);
            page.DrawLine(L + j * c, T, L + j * c, T + 9 * c);
            platform::Yield();
          }
          page.SetPenWidth(1);
        }

        if (perPage != 1 && (pg < pages || (answers && pass == 1))) page.NextPage();
        platform::Yield();
      }
    }
  }
}

void PrintPuzzle(int count, int perPage, bool answers, bool partial, const std::string& header) {
  if (PrintCommon::Count(count) == 0) return;
  PrintCommon::RunPrintJob([&](Page& page) { DrawPrintPages(page, count, perPage, answers, partial, header); });
}

bool CheckForPrint() {
  for (int r = 0; r <= LastIdx; ++r) {
    for (int q = 0; q <= LastIdx; ++q) {
      const TSolveSquare& sq = SudokuPuzzle[r][q];
      int v = records::ValueEmpty;
      if (sq.Value < 0) {
        if (KeyboardMode && sq.ThisText.Length() == 1) v = sq.ThisText.Get()[0] - '0';
      } else {
        v = sq.Value;
      }
      if (v != records::ValueEmpty && v != sq.Solution) return false;
      platform::Yield();
    }
  }
  return true;
}

}  // namespace Sudoku
