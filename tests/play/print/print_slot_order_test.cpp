// Which puzzle of the print buffer prints where: every slot holds a board of
// its own, and each sheet must show its puzzles (and, on the answer sheets,
// their solutions) in buffer order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiPrint.h"
#include "play/print/PrintTestSupport.h"
#include "play/shared/PrintCommon.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuPrint.h"

namespace {

using PrintCommon::DrawOp;
using printtest::OfKind;
using printtest::PrintToPdf;
using printtest::Sheets;

const std::string kHeader = "Medium puzzles : www.velmor.example";

// Slot k is told by its digits alone: row 0 holds a(k), every other row
// b(k); no two slots share the pair. The printout draws the digits square
// by square, one board after the other, so a board is a run of texts.
int DigitA(int k) { return k % 9 + 1; }
int DigitB(int k) { return k < 9 ? DigitA(k) % 9 + 1 : (DigitA(k) + 1) % 9 + 1; }
bool Given(int r, int c) { return (r + c) % 4 == 0; }

template <class Board>
void MakeSlot(Board& b, int k, int n) {
  b = Board{};
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      auto& sq = b[r][c];
      sq.Solution = static_cast<std::int8_t>(r == 0 ? DigitA(k) : DigitB(k));
      sq.Fixed = Given(r, c);
      sq.Value = sq.Fixed ? sq.Solution : records::ValueEmpty;
    }
}

// The digits board k shows, sorted: its givens on a puzzle sheet, every
// square on an answer sheet.
std::vector<std::string> Shown(int k, int n, bool answers) {
  std::vector<std::string> out;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (answers || Given(r, c)) out.push_back(std::to_string(r == 0 ? DigitA(k) : DigitB(k)));
  std::sort(out.begin(), out.end());
  return out;
}

TEST(PrintSlotOrder, EachSheetShowsItsPuzzlesAndAnswersInBufferOrder) {
  struct Case {
    const char* kind;
    int n, count, perPage;
    std::function<void()> fillAndPrint;
  };
  const Case cases[] = {
      {"Sudoku six per page", 9, 12, 6,
       [] {
         for (int k = 0; k < 12; ++k) MakeSlot(Sudoku::State.PrintPuzzle[k], k, 9);
         Sudoku::PrintPuzzle(12, 6, true, false, kHeader);
       }},
      {"Sudoku two per page", 9, 6, 2,
       [] {
         for (int k = 0; k < 6; ++k) MakeSlot(Sudoku::State.PrintPuzzle[k], k, 9);
         Sudoku::PrintPuzzle(6, 2, true, false, kHeader);
       }},
      {"Futoshiki 5 x 5 six per page", 5, 12, 6,
       [] {
         for (int k = 0; k < 12; ++k) MakeSlot(Futoshiki::State.PrintPuzzle[k], k, 5);
         Futoshiki::PrintPuzzle(4, 4, 12, 6, true, false, kHeader);
       }},
      {"Futoshiki 9 x 9 two per page", 9, 4, 2,
       [] {
         for (int k = 0; k < 4; ++k) MakeSlot(Futoshiki::State.PrintPuzzle[k], k, 9);
         Futoshiki::PrintPuzzle(8, 8, 4, 2, true, false, kHeader);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto run = PrintToPdf(c.fillAndPrint);
    ASSERT_TRUE(run.fileWritten);
    const auto sheets = Sheets(run.ops);
    const int pages = c.count / c.perPage;
    ASSERT_EQ(int(sheets.size()), 2 * pages);
    // The puzzle sheets, then the answer sheets, each pass from slot 0 on.
    for (int s = 0; s < 2 * pages; ++s) {
      SCOPED_TRACE(testing::Message() << "sheet " << s);
      const bool answers = s >= pages;
      std::vector<std::string> digits;
      for (const DrawOp& op : OfKind(sheets[std::size_t(s)], DrawOp::Text))
        if (op.text != kHeader) digits.push_back(op.text);
      const std::size_t perBoard = Shown(0, c.n, answers).size();
      ASSERT_EQ(digits.size(), perBoard * std::size_t(c.perPage));
      for (int j = 0; j < c.perPage; ++j) {
        const int k = (s % pages) * c.perPage + j;
        std::vector<std::string> board(digits.begin() + std::ptrdiff_t(j * perBoard),
                                       digits.begin() + std::ptrdiff_t((j + 1) * perBoard));
        std::sort(board.begin(), board.end());
        EXPECT_EQ(board, Shown(k, c.n, answers)) << "board " << j << " should be slot " << k;
      }
    }
  }
}

}  // namespace
