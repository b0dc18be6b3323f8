// Printed Sudoku pages: sheets, layout, colours and grid lines, the floors of
// the text-size searches, and the check before printing the current board.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/Picture.h"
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
using printtest::TextsOf;

const std::string kHeader = "Easy Sudoku puzzles : www.velmor.example";

int Sol(int r, int c) { return (r * 3 + r / 3 + c) % 9 + 1; }

// A valid solution grid with 21 givens, one right and one wrong entry.
Sudoku::Board MakeBoard() {
  Sudoku::Board b{};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      auto& sq = b[r][c];
      sq.Solution = std::int8_t(Sol(r, c));
      sq.Fixed = (r + c) % 4 == 0;
      sq.Value = sq.Fixed ? sq.Solution : records::ValueEmpty;
    }
  b[0][1].Value = b[0][1].Solution;                        // right entry
  b[0][2].Value = std::int8_t(b[0][2].Solution % 9 + 1);  // wrong entry
  return b;
}

int Givens() {
  int n = 0;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) n += (r + c) % 4 == 0;
  return n;
}

void FillBuffer(int count) {
  for (int i = 0; i < count; ++i) Sudoku::State.PrintPuzzle[i] = MakeBoard();
}

std::vector<DrawOp> DrawOnPicture(int w, int h, int count, int perPage, bool answers, bool partial,
                                  const std::string& header = kHeader) {
  platform::Picture pic(w, h);
  std::vector<DrawOp> ops;
  PrintCommon::seams::SetDrawLog(&ops);
  PrintCommon::Page page(pic.GetGraphics(), w, h, nullptr);
  Sudoku::DrawPrintPages(page, count, perPage, answers, partial, header);
  PrintCommon::seams::SetDrawLog(nullptr);
  return ops;
}

std::vector<DrawOp> Digits(const std::vector<DrawOp>& ops, const std::string& header = kHeader) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : OfKind(ops, DrawOp::Text))
    if (op.text != header) out.push_back(op);
  return out;
}

TEST(SudokuPrintJob, SheetsPageBreaksAndHeaders) {
  struct Case {
    int count, perPage;
    bool answers;
    int sheets;
  };
  const Case cases[] = {
      {1, 1, false, 1}, {1, 1, true, 1}, {6, 6, false, 1}, {24, 6, true, 8}, {12, 2, true, 12},
      {7, 6, false, 2},   // rounded up: no puzzle is dropped
      {30, 6, false, 4},  // at most the 24 puzzles of the buffer
      {4, 5, false, 1},   // any other count per page takes six
      {3, 1, true, 3},    // one to a sheet, each with its solution below it
  };
  for (const Case& c : cases) {
    FillBuffer(24);
    auto run = PrintToPdf([&] { Sudoku::PrintPuzzle(c.count, c.perPage, c.answers, false, kHeader); });
    SCOPED_TRACE(testing::Message() << c.count << " puzzles, " << c.perPage << " per page, answers " << c.answers);
    ASSERT_TRUE(run.fileWritten);
    EXPECT_EQ(run.pdfPages, c.sheets);
    auto sheets = Sheets(run.ops);
    ASSERT_EQ(int(sheets.size()), c.sheets);
    int passes = c.answers ? 2 : 1;
    int grids = 0;
    for (const auto& sheet : sheets) {
      EXPECT_EQ(int(TextsOf(sheet, kHeader).size()), c.perPage == 1 ? passes : 1);
      grids += int(OfKind(sheet, DrawOp::Line).size()) / 20;
    }
    EXPECT_EQ(grids, std::min(c.count, 24) * passes);
  }
}

TEST(SudokuPrintJob, CancelAndEmptyCountPrintNothing) {
  FillBuffer(1);
  auto cancelled = PrintToPdf([] { Sudoku::PrintPuzzle(1, 1, true, true, kHeader); }, true);
  EXPECT_TRUE(cancelled.dialogShown);
  EXPECT_FALSE(cancelled.fileWritten);
  EXPECT_TRUE(cancelled.ops.empty());
  auto none = PrintToPdf([] { Sudoku::PrintPuzzle(0, 6, false, false, kHeader); });
  EXPECT_FALSE(none.dialogShown);
  EXPECT_FALSE(none.fileWritten);
}

// One puzzle on an A4 page (595 x 842 points) with its answers: the puzzle
// grid below the header band at m = 14, the smaller solution grid centred in
// the height left below it; the frame and block lines thick.
TEST(SudokuPrintLayout, OneToAPageWithAnswersOnA4) {
  FillBuffer(1);
  auto ops = DrawOnPicture(595, 842, 1, 1, true, false);
  auto headers = TextsOf(ops, kHeader);
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(headers[0].textSize, 16);
  const int headerH = int(1.5 * headers[0].y1);
  ASSERT_TRUE(headerH == 27 || headerH == 28) << headerH;
  platform::Picture measure(10, 10);
  measure.GetGraphics().SetTextSize(16);
  EXPECT_NEAR(headers[0].x1 + measure.GetGraphics().StringWidth(kHeader) / 2, 595 / 2.0, 1.0);

  auto lines = OfKind(ops, DrawOp::Line);
  ASSERT_EQ(lines.size(), 40u);
  // Puzzle grid: c = 51 at (68, headerH + 14).
  const int T = headerH + 14;
  EXPECT_EQ(lines[0].x1, 68);
  EXPECT_EQ(lines[0].y1, T);
  EXPECT_EQ(lines[0].x2, 68 + 9 * 51);
  EXPECT_EQ(lines[10].x1, 68);  // first vertical line
  EXPECT_EQ(lines[10].y2, T + 9 * 51);
  // Solution grid: c = 34 at (144, 518).
  EXPECT_EQ(lines[20].x1, 144);
  EXPECT_EQ(lines[20].y1, 518);
  EXPECT_EQ(lines[20].x2, 144 + 9 * 34);
  EXPECT_EQ(lines[39].x1, 144 + 9 * 34);
  EXPECT_EQ(lines[39].y2, 518 + 9 * 34);
  for (int i = 0; i < 40; ++i) {
    int k = i % 10;
    EXPECT_EQ(lines[std::size_t(i)].penWidth, k % 3 == 0 ? 3 : 1) << i;
    EXPECT_EQ(lines[std::size_t(i)].color, PrintCommon::kBlack);
  }
}

TEST(SudokuPrintDigits, GivensEntriesAndAnswers) {
  FillBuffer(1);
  const int givens = Givens();
  for (bool partial : {false, true}) {
    auto digits = Digits(DrawOnPicture(595, 842, 1, 1, true, partial));
    int pass1 = givens + (partial ? 2 : 0);
    ASSERT_EQ(int(digits.size()), pass1 + 81) << partial;
    int grey1 = 0;
    for (int i = 0; i < pass1; ++i) grey1 += digits[std::size_t(i)].color == PrintCommon::kGrey;
    EXPECT_EQ(grey1, partial ? 2 : 0);
    int black2 = 0;
    for (int i = pass1; i < int(digits.size()); ++i) black2 += digits[std::size_t(i)].color == PrintCommon::kBlack;
    EXPECT_EQ(black2, givens);
  }
  // Puzzle pass only: the wrong entry shows as the user wrote it.
  Sudoku::State.PrintPuzzle[0][0][2].Value = 5;
  auto digits = Digits(DrawOnPicture(595, 842, 1, 1, false, true));
  ASSERT_EQ(int(digits.size()), givens + 2);
}

TEST(PrintTextSizes, SearchesStopAtSizeOne) {
  FillBuffer(1);
  // A header that never fits and grids too small for any digit.
  std::string huge(400, 'W');
  auto ops = DrawOnPicture(60, 80, 1, 1, true, true, huge);
  auto headers = TextsOf(ops, huge);
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(headers[0].textSize, 1);
  for (const DrawOp& d : Digits(ops, huge)) EXPECT_GE(d.textSize, 1);

  Futoshiki::State.PrintPuzzle[0] = Futoshiki::Board{};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) Futoshiki::State.PrintPuzzle[0][r][c].Solution = 1;
  platform::Picture pic(30, 30);
  std::vector<DrawOp> fops;
  PrintCommon::seams::SetDrawLog(&fops);
  PrintCommon::Page page(pic.GetGraphics(), 30, 30, nullptr);
  Futoshiki::DrawPrintPages(page, 8, 8, 1, 1, true, false, huge);
  PrintCommon::seams::SetDrawLog(nullptr);
  auto fdigits = Digits(fops, huge);
  ASSERT_FALSE(fdigits.empty());
  EXPECT_EQ(fdigits.front().textSize, 1);
}

TEST(SudokuPrintCheck, WrongDigitsAndOneDigitTexts) {
  struct Case {
    const char* what;
    bool keyboard;
    std::int8_t value;
    std::string text;
    bool expected;
  };
  // Square (4, 5) is not a given.
  const Case cases[] = {
      {"only givens and empty squares", false, -1, "", true},
      {"a right entry", false, std::int8_t(Sol(4, 5)), "", true},
      {"a wrong entry", false, std::int8_t(Sol(4, 5) % 9 + 1), "", false},
      {"keyboard: one wrong typed digit", true, -1, std::to_string(Sol(4, 5) % 9 + 1), false},
      {"keyboard: one right typed digit", true, -1, std::to_string(Sol(4, 5)), true},
      {"keyboard: several typed digits", true, -1, "12", true},
      {"mouse: a typed text is not judged", false, -1, std::to_string(Sol(4, 5) % 9 + 1), true},
  };
  for (const Case& c : cases) {
    Sudoku::State.Puzzle = MakeBoard();
    Sudoku::State.Puzzle[0][2].Value = records::ValueEmpty;
    Sudoku::State.Puzzle[4][5].Value = c.value;
    Sudoku::State.Puzzle[4][5].ThisText.Set(c.text);
    Sudoku::State.KeyboardMode = c.keyboard;
    EXPECT_EQ(Sudoku::CheckForPrint(), c.expected) << c.what;
  }
  Sudoku::State.KeyboardMode = false;
}

}  // namespace
