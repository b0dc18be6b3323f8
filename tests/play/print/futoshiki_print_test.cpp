// Printed Futoshiki pages: layout in printer points, sheets, colours, signs,
// and the check before printing the current board.
#include <gtest/gtest.h>

#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "platform/gui/Picture.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiPrint.h"
#include "play/shared/PrintCommon.h"
#include "play/print/PrintTestSupport.h"

namespace {

using PrintCommon::DrawOp;
using printtest::OfKind;
using printtest::PrintToPdf;
using printtest::Sheets;
using printtest::TextsOf;

const std::string kHeader = "Easy Futoshiki puzzle : www.velmor.example";

// An N x N board: solution (r + c) mod N + 1, givens on the main diagonal,
// every sign of the first row and column drawn, and one wrong entry.
Futoshiki::Board MakeBoard(int n) {
  Futoshiki::Board b{};
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      auto& sq = b[r][c];
      sq.Solution = std::int8_t((r + c) % n + 1);
      sq.Fixed = r == c;
      sq.Value = sq.Fixed ? sq.Solution : records::ValueEmpty;
    }
  b[0][0].AcrossArrow = Futoshiki::ArrowGreater;
  b[0][0].DownArrow = Futoshiki::ArrowLess;
  b[0][1].Value = 9;  // an entry (wrong, so it is told from the solution)
  return b;
}

void FillBuffer(int count, int n) {
  for (int i = 0; i < count; ++i) Futoshiki::State.PrintPuzzle[i] = MakeBoard(n);
}

DrawOp Line(int x1, int y1, int x2, int y2) {
  DrawOp op;
  op.kind = DrawOp::Line;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  return op;
}

void ExpectLine(const DrawOp& got, const DrawOp& want) {
  EXPECT_EQ(got.kind, DrawOp::Line);
  EXPECT_EQ(got.x1, want.x1);
  EXPECT_EQ(got.y1, want.y1);
  EXPECT_EQ(got.x2, want.x2);
  EXPECT_EQ(got.y2, want.y2);
}

// One 5 x 5 board with its answers on a US Letter page inside half-inch
// margins (540 x 720 points): the puzzle board fills three fifths of the
// height below the header band, the answers board is centred in what is left.
TEST(FutoshikiPrintLayout, WorkedExampleOnAHalfInchLetterPage) {
  FillBuffer(1, 5);
  platform::Picture pic(540, 720);
  std::vector<DrawOp> ops;
  PrintCommon::seams::SetDrawLog(&ops);
  PrintCommon::Page page(pic.GetGraphics(), 540, 720, nullptr);
  Futoshiki::DrawPrintPages(page, 4, 4, 1, 1, true, false, kHeader);
  PrintCommon::seams::SetDrawLog(nullptr);

  std::vector<DrawOp> headers = TextsOf(ops, kHeader);
  ASSERT_EQ(headers.size(), 2u);  // drawn again at the same place by the answers pass
  EXPECT_EQ(headers[0].textSize, 16);
  EXPECT_EQ(headers[1].y1, headers[0].y1);
  const int hH = int(1.5 * headers[0].y1);  // the baseline is the line height
  ASSERT_TRUE(hH == 27 || hH == 28) << "header band " << hH << ": the default font's line height at 16 is not 18";

  // m = 13; puzzle pitch 78, box 62, at (62, hH + 13); answers pitch 52, box 41.
  std::vector<DrawOp> rects = OfKind(ops, DrawOp::Rect);
  ASSERT_EQ(rects.size(), 50u);
  const int top1 = hH + 13;
  EXPECT_EQ(rects[0].x1, 62);
  EXPECT_EQ(rects[0].y1, top1);
  EXPECT_EQ(rects[0].x2, 62);
  EXPECT_EQ(rects[24].x1, 62 + 4 * 78);
  EXPECT_EQ(rects[24].y1, top1 + 4 * 78);
  EXPECT_EQ(rects[25].x1, 127);
  EXPECT_EQ(rects[25].y1, 445);
  EXPECT_EQ(rects[25].x2, 41);
  EXPECT_EQ(rects[25].y2, 41);
  EXPECT_EQ(rects[49].x1, 127 + 4 * 52);
  EXPECT_EQ(rects[49].y1, 445 + 4 * 52);

  // Square (0, 0) carries ">" across and "^" down; nothing else has a sign.
  std::vector<DrawOp> lines = OfKind(ops, DrawOp::Line);
  ASSERT_EQ(lines.size(), 8u);
  // Puzzle pass: a = 20.67, b = 31, g = 2.
  ExpectLine(lines[0], Line(126, top1 + 20, 138, top1 + 31));
  ExpectLine(lines[1], Line(138, top1 + 31, 126, top1 + 41));
  ExpectLine(lines[2], Line(82, top1 + 76, 93, top1 + 64));
  ExpectLine(lines[3], Line(93, top1 + 64, 103, top1 + 76));
  // Answers pass: a = 13.67, b = 20.5, g = 1.
  ExpectLine(lines[4], Line(169, 458, 178, 465));
  ExpectLine(lines[5], Line(178, 465, 169, 472));
  ExpectLine(lines[6], Line(140, 496, 147, 487));
  ExpectLine(lines[7], Line(147, 487, 154, 496));
  for (const DrawOp& op : lines) {
    EXPECT_EQ(op.color, PrintCommon::kBlack);
    EXPECT_EQ(op.penWidth, 1);
  }

  // The given in square (0, 0) is centred in its box.
  std::vector<DrawOp> ones = TextsOf(ops, "1");
  ASSERT_FALSE(ones.empty());
  pic.GetGraphics().SetTextSize(ones[0].textSize);
  double w = pic.GetGraphics().StringWidth("1");
  EXPECT_NEAR(ones[0].x1 + w / 2, 62 + 31, 1.0);
  EXPECT_GT(ones[0].y1, top1);
  EXPECT_LT(ones[0].y1, top1 + 62);
}

TEST(FutoshikiPrintJob, SheetsPageBreaksAndHeaders) {
  struct Case {
    int n, count, perPage;
    bool answers;
    int sheets;
  };
  const Case cases[] = {
      {5, 1, 1, false, 1}, {5, 1, 1, true, 1},  {5, 6, 6, false, 1}, {5, 6, 6, true, 2},
      {9, 4, 2, true, 4},  {5, 24, 6, true, 8}, {9, 2, 2, false, 1},
      {5, 7, 6, false, 2},  // rounded up: the seventh board gets a sheet of its own
      {7, 3, 1, true, 3},   // one to a sheet, each with its answers below it
  };
  for (const Case& c : cases) {
    FillBuffer(c.count, c.n);
    auto run = PrintToPdf([&] { Futoshiki::PrintPuzzle(c.n - 1, c.n - 1, c.count, c.perPage, c.answers, false, kHeader); });
    SCOPED_TRACE(testing::Message() << c.count << " boards, " << c.perPage << " per page, answers " << c.answers);
    ASSERT_TRUE(run.fileWritten);
    EXPECT_EQ(run.pdfPages, c.sheets);
    auto sheets = Sheets(run.ops);
    ASSERT_EQ(int(sheets.size()), c.sheets);
    int passes = c.answers ? 2 : 1;
    int boards = 0;
    for (const auto& sheet : sheets) {
      // The header on every sheet: once per pass with one board to a sheet.
      EXPECT_EQ(int(TextsOf(sheet, kHeader).size()), c.perPage == 1 ? passes : 1);
      boards += int(OfKind(sheet, DrawOp::Rect).size()) / (c.n * c.n);
    }
    EXPECT_EQ(boards, c.count * passes);
  }
}

TEST(FutoshikiPrintJob, CancelPrintsNothing) {
  FillBuffer(1, 5);
  auto run = PrintToPdf([] { Futoshiki::PrintPuzzle(4, 4, 1, 1, true, true, kHeader); }, true);
  EXPECT_TRUE(run.dialogShown);
  EXPECT_FALSE(run.fileWritten);
  EXPECT_TRUE(run.ops.empty());
}

// Givens in black in both passes; entries in grey only when asked for;
// every other solution in grey in the answers pass.
TEST(FutoshikiPrintDigits, ColoursOfGivensEntriesAndAnswers) {
  FillBuffer(1, 5);
  for (bool partial : {false, true}) {
    platform::Picture pic(595, 842);
    std::vector<DrawOp> ops;
    PrintCommon::seams::SetDrawLog(&ops);
    PrintCommon::Page page(pic.GetGraphics(), 595, 842, nullptr);
    Futoshiki::DrawPrintPages(page, 4, 4, 1, 1, true, partial, kHeader);
    PrintCommon::seams::SetDrawLog(nullptr);

    std::vector<DrawOp> digits;
    for (const DrawOp& op : OfKind(ops, DrawOp::Text))
      if (op.text != kHeader) digits.push_back(op);
    // Puzzle pass: five givens (and the entry 9 when partial); answers pass: 25.
    ASSERT_EQ(digits.size(), std::size_t(partial ? 31 : 30)) << partial;
    int pass1 = partial ? 6 : 5;
    for (int i = 0; i < int(digits.size()); ++i) {
      const DrawOp& d = digits[std::size_t(i)];
      bool isEntry = d.text == "9";
      if (i < pass1) {
        EXPECT_EQ(d.color, isEntry ? PrintCommon::kGrey : PrintCommon::kBlack) << d.text;
      } else {
        EXPECT_NE(d.text, "9");  // the answers pass shows solutions, never entries
      }
    }
    // Answers pass: the diagonal (givens) black, the rest grey.
    int black = 0, grey = 0;
    for (int i = pass1; i < int(digits.size()); ++i)
      (digits[std::size_t(i)].color == PrintCommon::kBlack ? black : grey)++;
    EXPECT_EQ(black, 5);
    EXPECT_EQ(grey, 20);
  }
}

TEST(FutoshikiPrintSigns, OnlyCodesOneAndTwoDraw) {
  for (std::int8_t code : {std::int8_t(0), std::int8_t(3), std::int8_t(-1), std::int8_t(100), std::int8_t(1),
                           std::int8_t(2)}) {
    Futoshiki::Board b = MakeBoard(5);
    b[0][0].AcrossArrow = 0;
    b[0][0].DownArrow = 0;
    b[2][3].AcrossArrow = code;
    b[3][2].DownArrow = code;
    Futoshiki::State.PrintPuzzle[0] = b;
    platform::Picture pic(300, 400);
    std::vector<DrawOp> ops;
    PrintCommon::seams::SetDrawLog(&ops);
    PrintCommon::Page page(pic.GetGraphics(), 300, 400, nullptr);
    Futoshiki::DrawPrintPages(page, 4, 4, 1, 1, false, false, "H");
    PrintCommon::seams::SetDrawLog(nullptr);
    EXPECT_EQ(OfKind(ops, DrawOp::Line).size(), code == 1 || code == 2 ? 4u : 0u) << int(code);
  }
}

// Six to a page: the left and then the right board of the first row, then
// the second row, then the third; each board centred in its half.
TEST(FutoshikiPrintLayout, SixToAPageFillRowsLeftThenRight) {
  FillBuffer(6, 5);
  platform::Picture pic(595, 842);
  std::vector<DrawOp> ops;
  PrintCommon::seams::SetDrawLog(&ops);
  PrintCommon::Page page(pic.GetGraphics(), 595, 842, nullptr);
  Futoshiki::DrawPrintPages(page, 4, 4, 6, 6, false, false, kHeader);
  PrintCommon::seams::SetDrawLog(nullptr);
  std::vector<DrawOp> rects = OfKind(ops, DrawOp::Rect);
  ASSERT_EQ(rects.size(), 150u);
  auto corner = [&](int board) { return rects[std::size_t(board * 25)]; };
  for (int row = 0; row < 3; ++row) {
    EXPECT_LT(corner(2 * row).x1, 595 / 2);
    EXPECT_GT(corner(2 * row + 1).x1, 595 / 2);
    EXPECT_EQ(corner(2 * row).y1, corner(2 * row + 1).y1);
    if (row > 0) {
      EXPECT_GT(corner(2 * row).y1, corner(2 * row - 2).y1);
    }
  }
  // Equal gaps above, between and below the rows of boards.
  int side = rects[4].x1 + rects[4].x2 - rects[0].x1;  // four pitches and a box
  int pitch = rects[1].x1 - rects[0].x1;
  int boardH = 5 * pitch;
  int gap = corner(2).y1 - corner(0).y1 - boardH;
  EXPECT_EQ(corner(4).y1 - corner(2).y1 - boardH, gap);
  EXPECT_GT(side, 0);
}

TEST(FutoshikiPrintCheck, WrongDigitsAndOneDigitTexts) {
  auto& info = FutoshikiCreate::FutoshikiInfo;
  info.LastRow = info.LastCol = 4;
  struct Case {
    const char* what;
    bool keyboard;
    std::int8_t value;
    const char* text;
    bool expected;
  };
  // Square (1, 2) has solution 4 and is not a given.
  const Case cases[] = {
      {"only givens and empty squares", false, -1, "", true},
      {"a right entry", false, 4, "4", true},
      {"a wrong entry", false, 3, "3", false},
      {"keyboard: one wrong typed digit", true, -1, "3", false},
      {"keyboard: one right typed digit", true, -1, "4", true},
      {"keyboard: two typed digits", true, -1, "34", true},
      {"mouse: a typed text is not judged", false, -1, "3", true},
  };
  for (const Case& c : cases) {
    Futoshiki::State.Puzzle = MakeBoard(5);
    Futoshiki::State.Puzzle[0][1].Value = records::ValueEmpty;
    Futoshiki::State.Puzzle[1][2].Value = c.value;
    Futoshiki::State.Puzzle[1][2].ThisText.Set(c.text);
    Futoshiki::State.KeyboardMode = c.keyboard;
    EXPECT_EQ(Futoshiki::CheckForPrint(), c.expected) << c.what;
  }
  // Squares beyond a 5 x 5 board are never looked at.
  Futoshiki::State.Puzzle = MakeBoard(5);
  Futoshiki::State.Puzzle[0][1].Value = records::ValueEmpty;
  Futoshiki::State.Puzzle[7][7].Value = 2;
  Futoshiki::State.Puzzle[7][7].Solution = 1;
  EXPECT_TRUE(Futoshiki::CheckForPrint());
  Futoshiki::State.KeyboardMode = false;
}

}  // namespace
