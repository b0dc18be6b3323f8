// Printed Kakuro pages: the layouts in printer points, sheets and page
// breaks, the clue squares, entries and answers, and the check before the
// current puzzle is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engines/sums/KakuroInfo.h"
#include "platform/gui/Picture.h"
#include "play/kakuro/Kakuro.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroPrint.h"
#include "play/kakuro/KakuroStarter.h"
#include "play/print/PrintTestSupport.h"
#include "play/shared/PrintCommon.h"

namespace {

using PrintCommon::DrawOp;
using printtest::OfKind;
using printtest::Sheets;
using printtest::TextsOf;

constexpr platform::Color kGrey = 0x817B80;
constexpr platform::Color kWhite = 0xFFFFFF;

const std::string kHeader = std::string("Easy Kakuro puzzles : www.example.com");

// A board of rows 0..lastRow and columns 0..lastCol: the starter's 8 x 8 in
// its top-left corner, plain clue squares beyond. The down total of the clue
// square (0, 2) tells the slot: 30 + slot (the starter's totals are below).
Kakuro::Board MakeBoard(int lastRow, int lastCol, int slot) {
  kaktest::InstallStarter();
  Kakuro::Board b{};
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastCol; ++c) {
      if (r <= 7 && c <= 7) {
        b[r][c] = Kakuro::State.Puzzle[r][c];
      } else {
        b[r][c].Colour = Kakuro::ColourBlack;
        b[r][c].Value = records::ValueEmpty;
      }
    }
  b[0][2].DownTotal = std::int8_t(30 + slot);
  return b;
}

void FillBuffer(int count, int lastRow, int lastCol) {
  for (int i = 0; i < count; ++i) Kakuro::State.PrintPuzzle[i] = MakeBoard(lastRow, lastCol, i);
}

// Draws one job on a page of W x H, without the print dialog.
std::vector<DrawOp> Draw(int W, int H, int lastRow, int lastCol, int count, int perPage, bool answers, bool partial,
                         const std::string& header = kHeader) {
  platform::Picture pic(std::max(W, 1), std::max(H, 1));
  std::vector<DrawOp> ops;
  PrintCommon::seams::SetDrawLog(&ops);
  {
    PrintCommon::Page page(pic.GetGraphics(), W, H, nullptr);
    Kakuro::DrawPrintPages(page, lastRow, lastCol, count, perPage, answers, partial, header);
  }
  PrintCommon::seams::SetDrawLog(nullptr);
  return ops;
}

// The header band of a short header (fitted at 16 points): one and a half
// times its line height.
int HeaderBand() {
  platform::Picture pic(10, 10);
  platform::Graphics& g = pic.GetGraphics();
  g.SetTextFont("");
  g.SetTextSize(16);
  return int(1.5 * int(g.TextHeight()));
}

struct Frame {
  int left, top, width, height;
};

// The board frames of a sheet, in drawing order: a frame is the black
// rectangle drawn around each board.
std::vector<Frame> FramesOf(const std::vector<DrawOp>& sheet) {
  std::vector<Frame> out;
  for (const DrawOp& op : OfKind(sheet, DrawOp::Rect)) out.push_back({op.x1, op.y1, op.x2, op.y2});
  return out;
}

void ExpectFrames(const std::vector<DrawOp>& sheet, const std::vector<Frame>& want) {
  const std::vector<Frame> got = FramesOf(sheet);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].left, want[i].left);
    EXPECT_EQ(got[i].top, want[i].top);
    EXPECT_EQ(got[i].width, want[i].width);
    EXPECT_EQ(got[i].height, want[i].height);
  }
}

// The three layouts of the worked example: a printable page of 576 x 734
// with a header band of 28 (a line of 19 points), margin 14. The default
// font's line may be a point or so lower; the page is then as much shorter,
// which leaves every size and left edge as they are and moves every top up
// by the difference.
TEST(KakuroPrintLayout, WorkedExample) {
  const int d = 28 - HeaderBand();
  const int H = 734 - d;
  auto tops = [d](std::vector<Frame> frames) {
    for (Frame& f : frames) f.top -= d;
    return frames;
  };
  {
    SCOPED_TRACE("two 12 x 14 to a page, with answers");
    FillBuffer(2, 11, 13);
    const auto ops = Draw(576, H, 11, 13, 2, 2, true, false);
    ASSERT_EQ(int(1.5 * TextsOf(ops, kHeader).at(0).y1), 28 - d);  // the band assumed above
    const auto sheets = Sheets(ops);
    ASSERT_EQ(sheets.size(), 2u);
    // Cell 23 (332 / 14; 548 / 14 would give 39), gap 20: tops 48 and 390.
    ExpectFrames(sheets[0], tops({{113, 48, 323, 277}, {113, 390, 323, 277}}));
    // The answer page takes the gap of 20 as its margin: areaW 536, left 107.
    ExpectFrames(sheets[1], tops({{107, 48, 323, 277}, {107, 390, 323, 277}}));
  }
  {
    SCOPED_TRACE("six 8 x 8 to a page");
    FillBuffer(6, 7, 7);
    const auto sheets = Sheets(Draw(576, H, 7, 7, 6, 6, false, false));
    ASSERT_EQ(sheets.size(), 1u);
    // Cell 27, gap 14; tops 42, 272, 502; lefts 36 and 324.
    ExpectFrames(sheets[0], tops({{36, 42, 217, 217},
                                  {324, 42, 217, 217},
                                  {36, 272, 217, 217},
                                  {324, 272, 217, 217},
                                  {36, 502, 217, 217},
                                  {324, 502, 217, 217}}));
    // Totals at the largest size whose line and "33" both stay below half a
    // square (13) less one.
    const auto totals = TextsOf(sheets[0], "16");
    ASSERT_FALSE(totals.empty());
    platform::Picture pic(10, 10);
    platform::Graphics& g = pic.GetGraphics();
    auto fits = [&g](int size) {
      g.SetTextSize(size);
      return int(g.TextHeight()) < 12 && g.StringWidth("33") < 12;
    };
    EXPECT_TRUE(fits(totals[0].textSize));
    EXPECT_FALSE(fits(totals[0].textSize + 1));
  }
  {
    SCOPED_TRACE("one 8 x 8 with answers");
    FillBuffer(1, 7, 7);
    const auto sheets = Sheets(Draw(576, H, 7, 7, 1, 1, true, false));
    ASSERT_EQ(sheets.size(), 1u);  // the answers under the puzzle, on the same page
    // Puzzle: cell 49 at (78, 42); answers: cell 33 at (142, 452).
    ExpectFrames(sheets[0], tops({{78, 42, 393, 393}, {142, 452, 265, 265}}));
    const auto headers = TextsOf(sheets[0], kHeader);
    ASSERT_EQ(headers.size(), 2u);  // drawn again at the same place
    EXPECT_EQ(headers[1].x1, headers[0].x1);
    EXPECT_EQ(headers[1].y1, headers[0].y1);
  }
}

// The frame follows the board's real rows; the squares go by its columns.
TEST(KakuroPrintLayout, WiderThanHighIsLaidOutByItsColumns) {
  FillBuffer(1, 9, 11);
  const auto ops = Draw(576, 734, 9, 11, 1, 1, false, false);
  const auto frames = FramesOf(ops);
  ASSERT_EQ(frames.size(), 1u);
  const int cell = (frames[0].width - 1) / 12;
  EXPECT_EQ(frames[0].width, 12 * cell + 1);
  EXPECT_EQ(frames[0].height, 10 * cell + 1);
  // Each square's four edges in black: 10 x 12 squares, four lines each.
  int black = 0;
  for (const DrawOp& op : OfKind(ops, DrawOp::Line)) black += op.color == 0x000000;
  EXPECT_EQ(black, 4 * 10 * 12);
}

// Page counts of real print jobs: one to a page always one sheet; two to a
// page (4 puzzles) and six to a page (12) two sheets, twice as many with
// answers.
TEST(KakuroPrintJob, PageCounts) {
  struct Case {
    int lastRow, lastCol, count, perPage;
    bool answers;
    int pages;
  };
  for (Case c : {Case{7, 7, 1, 1, false, 1}, Case{7, 7, 1, 1, true, 1}, Case{11, 13, 4, 2, false, 2},
                 Case{11, 13, 4, 2, true, 4}, Case{7, 7, 12, 6, false, 2}, Case{7, 7, 12, 6, true, 4}}) {
    SCOPED_TRACE(testing::Message() << c.count << " at " << c.perPage << (c.answers ? " with answers" : ""));
    FillBuffer(c.count, c.lastRow, c.lastCol);
    const auto run = printtest::PrintToPdf(
        [&] { Kakuro::PrintPuzzle(c.lastRow, c.lastCol, c.count, c.perPage, c.answers, false, kHeader); });
    ASSERT_TRUE(run.fileWritten);
    EXPECT_EQ(run.pdfPages, c.pages);
    EXPECT_EQ(int(OfKind(run.ops, DrawOp::NextPage).size()), c.pages - 1);
    EXPECT_EQ(int(TextsOf(run.ops, kHeader).size()), c.perPage == 1 && c.answers ? 2 : c.pages);
  }
}

TEST(KakuroPrintJob, CancelPrintsNothing) {
  FillBuffer(1, 7, 7);
  const Kakuro::Board before = Kakuro::State.PrintPuzzle[0];
  const auto run = printtest::PrintToPdf([] { Kakuro::PrintPuzzle(7, 7, 1, 1, true, true, kHeader); }, true);
  EXPECT_TRUE(run.dialogShown);
  EXPECT_FALSE(run.fileWritten);
  EXPECT_TRUE(run.ops.empty());
  EXPECT_TRUE(Kakuro::State.PrintPuzzle[0] == before);
}

// Every puzzle and its answers print from their own slot, in slot order,
// on the sheets of a six-to-a-page run of twelve.
TEST(KakuroPrintJob, EachSlotPrintsInItsPlace) {
  FillBuffer(12, 7, 7);
  const auto sheets = Sheets(Draw(576, 734, 7, 7, 12, 6, true, false));
  ASSERT_EQ(sheets.size(), 4u);
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    std::vector<int> slots;
    for (const DrawOp& op : OfKind(sheets[std::size_t(s)], DrawOp::Text)) {
      const int v = std::atoi(op.text.c_str());
      if (v >= 30 && v < 42 && op.color == kWhite) slots.push_back(v - 30);
    }
    const int first = (s % 2) * 6;
    EXPECT_EQ(slots, (std::vector<int>{first, first + 1, first + 2, first + 3, first + 4, first + 5}));
  }
}

// Clue squares: grey, with a white diagonal and white totals in their halves;
// the corner square that heads no run is plain grey. White squares show the
// entries (partial) on the puzzle pages and the solutions on the answer
// pages, in grey.
TEST(KakuroPrintSquares, CluesEntriesAndAnswers) {
  FillBuffer(1, 7, 7);
  auto& b = Kakuro::State.PrintPuzzle[0];
  b[1][2].Value = 7;  // a wrong entry, told from the solution 1
  const auto ops = Draw(576, 734, 7, 7, 1, 1, true, true);
  const auto frames = FramesOf(ops);
  ASSERT_EQ(frames.size(), 2u);
  const int left = frames[0].left, top = frames[0].top, cell = (frames[0].width - 1) / 8;
  const int half = cell / 2;

  // The corner (0, 0): a grey square, no diagonal.
  bool cornerGrey = false;
  for (const DrawOp& op : OfKind(ops, DrawOp::FillRect))
    if (op.x1 == left && op.y1 == top && op.x2 == cell) cornerGrey = cornerGrey || op.color == kGrey;
  EXPECT_TRUE(cornerGrey);
  auto diagonalAt = [&](int r, int c) {
    const int x = left + c * cell, y = top + r * cell;
    for (const DrawOp& op : OfKind(ops, DrawOp::Line))
      if (op.x1 == x && op.y1 == y && op.x2 == x + cell && op.y2 == y + cell && op.color == kWhite) return true;
    return false;
  };
  EXPECT_FALSE(diagonalAt(0, 0));
  EXPECT_TRUE(diagonalAt(0, 2));  // only a down total
  EXPECT_TRUE(diagonalAt(1, 1));  // both

  // (1, 1) heads an across run of 4 and a down run of 3: 4 in the upper
  // right half, 3 in the lower left.
  const int x = left + cell, y = top + cell;
  bool across = false, down = false;
  for (const DrawOp& op : OfKind(ops, DrawOp::Text)) {
    if (op.color != kWhite) continue;
    if (op.text == "4" && op.x1 >= x + half && op.x1 < x + cell && op.y1 > y && op.y1 <= y + half) across = true;
    if (op.text == "3" && op.x1 >= x && op.x1 < x + half && op.y1 > y + half && op.y1 <= y + cell) down = true;
  }
  EXPECT_TRUE(across);
  EXPECT_TRUE(down);

  // The entry 7 on the puzzle, the solution 1 on the answers, both grey; the
  // puzzle's digits are fitted from 40 points, the answers' from 20.
  // The digits of white squares: texts not in the white of the totals.
  auto digitsIn = [&](const Frame& f, const std::string& text) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : TextsOf(ops, text))
      if (op.color != kWhite && op.x1 >= f.left && op.x1 < f.left + f.width && op.y1 > f.top &&
          op.y1 < f.top + f.height)
        out.push_back(op);
    return out;
  };
  const auto entry = digitsIn(frames[0], "7");
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_EQ(entry[0].color, kGrey);
  EXPECT_GT(entry[0].x1, left + 2 * cell);
  EXPECT_LT(entry[0].x1, left + 3 * cell);
  const auto answers = digitsIn(frames[1], "1");
  EXPECT_GE(answers.size(), 1u);
  for (const DrawOp& op : answers) {
    EXPECT_EQ(op.color, kGrey);
    EXPECT_LE(op.textSize, 20);
  }
  EXPECT_GT(entry[0].textSize, 20);

  // Without partial entries the puzzle's white squares stay empty.
  const auto plain = Draw(576, 734, 7, 7, 1, 1, false, false);
  for (const DrawOp& op : OfKind(plain, DrawOp::Text)) EXPECT_NE(op.color, kGrey) << op.text;
}

// A page too small for any text still finishes, at the smallest sizes.
TEST(KakuroPrintJob, ATinyPageStillFinishes) {
  FillBuffer(6, 7, 7);
  for (auto [W, H] : {std::pair{1, 1}, {8, 8}, {40, 30}}) {
    const auto ops = Draw(W, H, 7, 7, 6, 6, true, true);
    EXPECT_EQ(Sheets(ops).size(), 2u);
    for (const DrawOp& op : OfKind(ops, DrawOp::Text)) EXPECT_GE(op.textSize, 1);
  }
}

// The check before printing the current board.
TEST(KakuroPrintCheck, WrongDigitsAndOneDigitTexts) {
  struct Case {
    const char* what;
    bool keyboard;
    int value;         // entered at (1, 2), whose solution is 1; -1 none
    const char* text;  // typed at (1, 2)
    bool right;
  };
  const Case cases[] = {
      {"empty board", false, -1, "", true},
      {"right entry", false, 1, "1", true},
      {"wrong entry", false, 5, "", false},
      {"wrong entry in keyboard mode", true, 5, "", false},
      {"one wrong digit typed, keyboard mode", true, -1, "6", false},
      {"one right digit typed, keyboard mode", true, -1, "1", true},
      {"one wrong digit as a mark text, mouse mode", false, -1, "6", true},
      {"candidates typed, keyboard mode", true, -1, "67", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kaktest::InstallStarter();
    Kakuro::State.KeyboardMode = c.keyboard;
    auto& sq = Kakuro::State.Puzzle[1][2];
    ASSERT_EQ(sq.Number, 1);
    sq.Value = std::int8_t(c.value);
    sq.ThisText.Set(c.text);
    // Clue squares never count, whatever they hold.
    Kakuro::State.Puzzle[1][1].Value = 9;
    EXPECT_EQ(Kakuro::CheckForPrint(), c.right);
  }
  Kakuro::State.KeyboardMode = false;
}

}  // namespace
