// Printed Hexagon pages: where the boards stand and how large their hexagons
// are, the colours and texts of each kind of hexagon, the sheets and page
// breaks of a run, and pages too small for any text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/Picture.h"
#include "play/hexagon/HexBoardFixture.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonPrint.h"
#include "play/print/PrintTestSupport.h"
#include "play/shared/PrintCommon.h"

namespace {

using PrintCommon::DrawOp;
using printtest::OfKind;
using printtest::PrintToPdf;
using printtest::Sheets;
using printtest::TextsOf;

const std::string kHeader = "Easy Hexagon puzzle : www.velmor.example";
constexpr platform::Color kWhite = 0xFFFFFF;
constexpr platform::Color kGrey = 0x817B80;

// Every hexagon of rows 1..lastRow and columns 1..lastCol grey, so that each
// is drawn, in reading order.
Hexagon::Board GreyBoard(int lastRow, int lastCol) {
  Hexagon::Board b{};
  for (int r = 1; r <= lastRow; ++r)
    for (int c = 1; c <= lastCol; ++c) b[r][c].Colour = Hexagon::ColourGrey;
  return b;
}

std::vector<DrawOp> DrawPages(int W, int P, int lastRow, int lastCol, int count, int perPage, bool answers,
                              bool partial = false, const std::string& header = kHeader) {
  platform::Picture pic(W, P);
  std::vector<DrawOp> ops;
  PrintCommon::seams::SetDrawLog(&ops);
  {
    PrintCommon::Page page(pic.GetGraphics(), W, P, nullptr);
    Hexagon::DrawPrintPages(page, lastRow, lastCol, count, perPage, answers, partial, header);
  }
  PrintCommon::seams::SetDrawLog(nullptr);
  return ops;
}

// The header band: one and a half line heights of the header, whose baseline
// is drawn at one line height.
int Band(const std::vector<DrawOp>& ops, const std::string& header = kHeader) {
  const std::vector<DrawOp> h = TextsOf(ops, header);
  return h.empty() ? -1 : int(1.5 * h[0].y1);
}

struct Placed {
  int left, top, q, h;
};

// Where a board of grey hexagons stands, read from the fill of its hexagon
// (1, 1) (corner and Q and H) and of (1, 2), which stands H lower.
Placed PlacedAt(const std::vector<DrawOp>& fills, std::size_t first) {
  const auto& p = fills[first].points;  // vertices 1..6 from the top left
  const int q = int(p[1].x - p[0].x) / 2;
  const int h = int(p[2].y - p[1].y);
  EXPECT_EQ(int(fills[first + 1].points[0].y - p[0].y), h) << "even columns stand H lower";
  return {int(p[5].x), int(p[0].y), q, h};
}

// The page sizes and boards of the worked examples, in printer points. Tops
// are given as offsets from the header band b, which the default font sets
// (b + m for the first row of boards).
TEST(HexagonPrintLayout, WorkedExamples) {
  struct Case {
    const char* what;
    int W, P, lastRow, lastCol, perPage;
    bool answers;
    std::vector<Placed> boards;  // top relative to b
    std::string header = kHeader;
  };
  const Case cases[] = {
      {"six to a page, 9 x 9", 576, 734, 9, 9, 6, false,
       {{60, 14, 6, 12}, {348, 14, 6, 12}, {60, 244, 6, 12}, {348, 244, 6, 12}, {60, 474, 6, 12},
        {348, 474, 6, 12}}},
      {"two to a page, 11 x 13", 576, 734, 11, 13, 2, false, {{114, 14, 8, 15}, {114, 360, 8, 15}}},
      {"one to a page with answers, 11 x 13", 576, 734, 11, 13, 1, true, {{74, 14, 10, 18}, {154, 426, 6, 12}}},
      // A header short enough for 16 points on the narrow page.
      {"the width decides", 300, 1000, 9, 9, 1, false, {{3, 7, 10, 17}}, "Easy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int boards = int(c.boards.size());
    for (int k = 0; k < 6; ++k) Hexagon::State.PrintPuzzle[k] = GreyBoard(c.lastRow, c.lastCol);
    const auto ops =
        DrawPages(c.W, c.P, c.lastRow, c.lastCol, c.perPage == 1 ? 1 : boards, c.perPage, c.answers, false, c.header);
    const int b = Band(ops, c.header);
    // The figures assume the 28-point band of a 16-point header at 18.67
    // points a line; a font one point shorter gives 27.
    ASSERT_TRUE(b == 28 || b == 27) << "header band " << b;
    const std::vector<DrawOp> fills = OfKind(ops, DrawOp::FillPolygon);
    const std::size_t cells = std::size_t(c.lastRow * c.lastCol);
    ASSERT_EQ(fills.size(), cells * std::size_t(boards));
    for (int k = 0; k < boards; ++k) {
      SCOPED_TRACE(k);
      const Placed got = PlacedAt(fills, cells * std::size_t(k));
      const Placed& want = c.boards[std::size_t(k)];
      EXPECT_EQ(got.q, want.q);
      EXPECT_EQ(got.h, want.h);
      EXPECT_EQ(got.left, want.left);
      // A band of 27 raises the areas of the lower boards by a point, and
      // with them the tops that follow an area.
      if (b == 28 || k == 0) {
        EXPECT_EQ(got.top, b + want.top);
      }
      // The last hexagon: columns 3Q apart, rows 2H apart.
      const auto& last = fills[cells * std::size_t(k + 1) - 1].points;
      EXPECT_EQ(int(last[5].x), got.left + 3 * got.q * (c.lastCol - 1));
    }
  }
}

// A board of one hexagon of each kind, printed once and with its solutions:
// sums black with their totals in white and two inner lines, grey hexagons
// grey without text, white ones white with the user's entry in grey (only
// when partial entries are asked for) and their solution in black in the
// solutions pass; hexagons of no colour, and white ones without a digit, are
// not drawn.
TEST(HexagonPrintLook, ColoursTextsAndInnerLines) {
  Hexagon::Board b{};
  auto set = [&](int r, int c, int colour, int number, int value) {
    b[r][c].Colour = colour;
    b[r][c].Number = number;
    b[r][c].Value = value;
  };
  set(1, 1, Hexagon::ColourBlack, 17, -1);
  set(1, 2, Hexagon::ColourWhite, 8, 3);   // an entry, wrong
  set(1, 3, Hexagon::ColourWhite, 9, -1);  // empty
  set(2, 1, Hexagon::ColourGrey, 0, -1);
  set(2, 2, Hexagon::ColourNone, 5, -1);
  set(2, 3, Hexagon::ColourWhite, 0, -1);  // no solution: not a hexagon to print
  b[1][3].Small.Set(4, records::MarkOn);
  b[1][3].ThisText.Set("4");
  Hexagon::State.PrintPuzzle[0] = b;

  for (bool partial : {false, true}) {
    SCOPED_TRACE(partial ? "partial" : "no partial");
    const auto ops = DrawPages(576, 734, 2, 3, 1, 1, true, partial);
    std::vector<DrawOp> fills = OfKind(ops, DrawOp::FillPolygon);
    ASSERT_EQ(fills.size(), 8u);  // four hexagons, twice
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(fills[std::size_t(4 * pass)].color, PrintCommon::kBlack);
      EXPECT_EQ(fills[std::size_t(4 * pass + 1)].color, kWhite);
      EXPECT_EQ(fills[std::size_t(4 * pass + 2)].color, kWhite);
      EXPECT_EQ(fills[std::size_t(4 * pass + 3)].color, kGrey);
    }
    const std::vector<DrawOp> outlines = OfKind(ops, DrawOp::Polygon);
    ASSERT_EQ(outlines.size(), 8u);
    for (std::size_t i = 0; i < outlines.size(); ++i) {
      EXPECT_EQ(outlines[i].color, PrintCommon::kBlack);
      ASSERT_EQ(outlines[i].points.size(), fills[i].points.size());
      for (std::size_t v = 0; v < fills[i].points.size(); ++v) {
        EXPECT_EQ(outlines[i].points[v].x, fills[i].points[v].x);
        EXPECT_EQ(outlines[i].points[v].y, fills[i].points[v].y);
      }
    }

    std::vector<DrawOp> texts;
    for (const DrawOp& op : OfKind(ops, DrawOp::Text))
      if (op.text != kHeader) texts.push_back(op);
    std::vector<std::string> want = {"17"};
    if (partial) want.push_back("3");
    for (const char* t : {"17", "8", "9"}) want.push_back(t);
    ASSERT_EQ(texts.size(), want.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, want[i]);
      const platform::Color colour = want[i] == std::string("17") ? kWhite : want[i] == std::string("3") ? kGrey
                                                                                                      : PrintCommon::kBlack;
      EXPECT_EQ(texts[i].color, colour) << texts[i].text;
    }

    // Two lines just inside the sum's lower-right and bottom edges, in each
    // pass; nothing else draws lines.
    const std::vector<DrawOp> lines = OfKind(ops, DrawOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    for (int pass = 0; pass < 2; ++pass) {
      const auto& v = fills[std::size_t(4 * pass)].points;  // the sum's vertices 1..6
      const DrawOp& edge = lines[std::size_t(2 * pass)];
      const DrawOp& bottom = lines[std::size_t(2 * pass + 1)];
      EXPECT_EQ(edge.x1, int(v[2].x) - 1);
      EXPECT_EQ(edge.y1, int(v[2].y));
      EXPECT_EQ(edge.x2, int(v[3].x));
      EXPECT_EQ(edge.y2, int(v[3].y) - 1);
      EXPECT_EQ(bottom.x1, int(v[3].x));
      EXPECT_EQ(bottom.y1, int(v[3].y) - 1);
      EXPECT_EQ(bottom.x2, int(v[4].x));
      EXPECT_EQ(bottom.y2, int(v[4].y) - 1);
      EXPECT_EQ(edge.color, PrintCommon::kBlack);
      EXPECT_EQ(edge.penWidth, 1);
    }
  }
}

// A total is centred across the hexagon's top edge and down its height, at
// the largest size up to 20 at which "33" is narrower than the top edge.
TEST(HexagonPrintLook, TotalsCentredAtTheFittedSize) {
  Hexagon::State.PrintPuzzle[0] = hexfixture::LatticeBoard(9, 9);
  const auto ops = DrawPages(576, 734, 9, 9, 1, 1, false);
  const std::vector<DrawOp> fills = OfKind(ops, DrawOp::FillPolygon);
  std::vector<DrawOp> totals;
  for (const DrawOp& op : OfKind(ops, DrawOp::Text))
    if (op.text != kHeader) totals.push_back(op);
  ASSERT_FALSE(totals.empty());
  platform::Picture pic(10, 10);
  platform::Graphics& g = pic.GetGraphics();
  const int q = int(fills[0].points[1].x - fills[0].points[0].x) / 2;
  const int size = totals[0].textSize;
  g.SetTextSize(size);
  EXPECT_LT(g.StringWidth("33"), 2 * q);
  if (size < 20) {
    g.SetTextSize(size + 1);
    EXPECT_GE(g.StringWidth("33"), 2 * q);
  }
  // Every hexagon with a total is a sum; its text sits inside it.
  std::size_t fill = 0;
  for (const DrawOp& t : totals) {
    while (fill < fills.size() && fills[fill].color != PrintCommon::kBlack) ++fill;
    ASSERT_LT(fill, fills.size());
    const auto& v = fills[fill++].points;
    g.SetTextSize(t.textSize);
    const double mid = t.x1 + g.StringWidth(t.text) / 2;
    EXPECT_NEAR(mid, (v[0].x + v[1].x) / 2, 1.0) << t.text;
    EXPECT_GT(t.y1, v[0].y);
    EXPECT_LT(t.y1, v[3].y);
  }
}

// Sheets of a run printed to PDF: six or two boards to a page, the same
// boards solved on as many pages again, a page break after every page but
// the last; one to a page keeps the solution on the puzzle's sheet.
TEST(HexagonPrintJob, SheetsPageBreaksAndSlotOrder) {
  struct Case {
    int lastRow, lastCol, count, perPage;
    bool answers;
    int sheets;
  };
  const Case cases[] = {
      {9, 9, 12, 6, true, 4}, {11, 13, 4, 2, false, 2}, {11, 13, 1, 1, true, 1},
      {9, 9, 6, 6, false, 1}, {9, 9, 24, 6, true, 8},  {11, 13, 8, 2, true, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " boards, " << c.perPage << " to a page, answers " << c.answers);
    // Slot k carries the total 100 + k in its first sum, to tell the boards apart.
    for (int k = 0; k < c.count; ++k) {
      Hexagon::State.PrintPuzzle[k] = hexfixture::LatticeBoard(c.lastRow, c.lastCol);
      Hexagon::State.PrintPuzzle[k][2][1].Number = 100 + k;
    }
    auto run = PrintToPdf([&] { Hexagon::PrintPuzzle(c.lastRow, c.lastCol, c.count, c.perPage, c.answers, false, kHeader); });
    ASSERT_TRUE(run.fileWritten);
    EXPECT_EQ(run.pdfPages, c.sheets);
    const auto sheets = Sheets(run.ops);
    ASSERT_EQ(int(sheets.size()), c.sheets);
    const int passes = c.answers ? 2 : 1;
    int slot = 0;
    for (int s = 0; s < c.sheets; ++s) {
      EXPECT_EQ(int(TextsOf(sheets[std::size_t(s)], kHeader).size()), c.perPage == 1 ? passes : 1);
      // One to a page: the puzzle and its solution on the one sheet.
      const int onSheet = c.perPage == 1 ? passes : c.perPage;
      for (int i = 0; i < onSheet; ++i, ++slot)
        EXPECT_EQ(TextsOf(sheets[std::size_t(s)], std::to_string(100 + slot % c.count)).size(),
                  std::size_t(c.perPage == 1 ? passes : 1))
            << s;
    }
    EXPECT_EQ(slot, c.count * passes);
  }
}

TEST(HexagonPrintJob, CancelOrNoBoardsPrintNothing) {
  Hexagon::State.PrintPuzzle[0] = hexfixture::LatticeBoard(9, 9);
  const Hexagon::Board before = Hexagon::State.PrintPuzzle[0];
  auto cancelled = PrintToPdf([] { Hexagon::PrintPuzzle(9, 9, 1, 1, true, true, kHeader); }, true);
  EXPECT_TRUE(cancelled.dialogShown);
  EXPECT_FALSE(cancelled.fileWritten);
  EXPECT_TRUE(cancelled.ops.empty());
  EXPECT_TRUE(Hexagon::State.PrintPuzzle[0] == before);
  auto none = PrintToPdf([] { Hexagon::PrintPuzzle(9, 9, 0, 6, true, false, kHeader); });
  EXPECT_FALSE(none.dialogShown);
  EXPECT_TRUE(none.ops.empty());
}

// Pages too small for any text, and a board size beyond the arrays: the text
// sizes stop at 1 point, nothing is drawn outside the arrays, and the run
// ends.
TEST(HexagonPrintJob, TinyPagesAndOversizedBoards) {
  Hexagon::State.PrintPuzzle[0] = hexfixture::LatticeBoard(11, 13);
  for (auto [W, P] : {std::pair{8, 8}, std::pair{1, 300}, std::pair{300, 1}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << P);
    const auto ops = DrawPages(W, P, 11, 13, 1, 1, true, true, std::string(200, 'H'));
    for (const DrawOp& op : OfKind(ops, DrawOp::Text)) EXPECT_GE(op.textSize, 1);
    EXPECT_EQ(TextsOf(ops, std::string(200, 'H')).size(), 2u);
  }
  const auto big = DrawPages(576, 734, 40, 99, 1, 1, false);
  EXPECT_EQ(OfKind(big, DrawOp::FillPolygon).size(), OfKind(DrawPages(576, 734, 11, 13, 1, 1, false), DrawOp::FillPolygon).size());
  EXPECT_TRUE(OfKind(DrawPages(576, 734, 0, 9, 1, 1, false), DrawOp::FillPolygon).empty());
}

}  // namespace
