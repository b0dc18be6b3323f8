// Where each slot of a printed page stands: for every kind and every layout
// (one, two or six to a page, with the answer pages), each board's top-left
// corner is checked against the page's placement rules, from the board size
// that the page actually drew. Sizes themselves are the layout tests' matter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Picture.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiPrint.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonPrint.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroPrint.h"
#include "play/print/PrintTestSupport.h"
#include "play/shared/PrintCommon.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuPrint.h"

namespace {

using PrintCommon::DrawOp;
using printtest::OfKind;
using printtest::Sheets;
using printtest::TextsOf;

const std::string kHeader = "Medium puzzles : www.velmor.example";
constexpr int W = 595, H = 842;  // an A4 page in points

int Trunc(double v) { return int(v); }

// A board as the page drew it: its top-left corner and its width.
struct Box {
  int left, top, width;
};

enum class Kind { Sudoku, Futoshiki, Kakuro, Hexagon };

struct Case {
  const char* what;
  Kind kind;
  int perPage, lastRow, lastCol;
};

// Fills every slot that the run prints with the same board, so that each
// board of a sheet draws the same operations.
void FillSlots(const Case& c, int count) {
  for (int k = 0; k < count; ++k) {
    switch (c.kind) {
      case Kind::Sudoku:
        Sudoku::State.PrintPuzzle[k] = Sudoku::Board{};
        for (int r = 0; r < 9; ++r)
          for (int q = 0; q < 9; ++q) {
            auto& sq = Sudoku::State.PrintPuzzle[k][r][q];
            sq.Solution = std::int8_t((r * 3 + r / 3 + q) % 9 + 1);
            sq.Fixed = (r + q) % 3 == 0;
            sq.Value = sq.Fixed ? sq.Solution : records::ValueEmpty;
          }
        break;
      case Kind::Futoshiki:
        Futoshiki::State.PrintPuzzle[k] = Futoshiki::Board{};
        for (int r = 0; r <= c.lastRow; ++r)
          for (int q = 0; q <= c.lastCol; ++q) Futoshiki::State.PrintPuzzle[k][r][q].Solution = 1;
        break;
      case Kind::Kakuro:
        Kakuro::State.PrintPuzzle[k] = Kakuro::Board{};
        for (int r = 0; r <= c.lastRow; ++r)
          for (int q = 0; q <= c.lastCol; ++q) {
            auto& sq = Kakuro::State.PrintPuzzle[k][r][q];
            sq.Colour = r == 0 || q == 0 ? Kakuro::ColourBlack : Kakuro::ColourWhite;
            sq.Number = r == 0 || q == 0 ? 0 : 1;
            sq.Value = records::ValueEmpty;
          }
        break;
      case Kind::Hexagon:
        // Every hexagon grey, so that each one is drawn.
        Hexagon::State.PrintPuzzle[k] = Hexagon::Board{};
        for (int r = 1; r <= c.lastRow; ++r)
          for (int q = 1; q <= c.lastCol; ++q) Hexagon::State.PrintPuzzle[k][r][q].Colour = Hexagon::ColourGrey;
        break;
    }
  }
}

std::vector<DrawOp> DrawJob(const Case& c, int count) {
  platform::Picture pic(W, H);
  std::vector<DrawOp> ops;
  PrintCommon::seams::SetDrawLog(&ops);
  {
    PrintCommon::Page page(pic.GetGraphics(), W, H, nullptr);
    switch (c.kind) {
      case Kind::Sudoku: Sudoku::DrawPrintPages(page, count, c.perPage, true, false, kHeader); break;
      case Kind::Futoshiki:
        Futoshiki::DrawPrintPages(page, c.lastRow, c.lastCol, count, c.perPage, true, false, kHeader);
        break;
      case Kind::Kakuro:
        Kakuro::DrawPrintPages(page, c.lastRow, c.lastCol, count, c.perPage, true, false, kHeader);
        break;
      case Kind::Hexagon:
        Hexagon::DrawPrintPages(page, c.lastRow, c.lastCol, count, c.perPage, true, false, kHeader);
        break;
    }
  }
  PrintCommon::seams::SetDrawLog(nullptr);
  return ops;
}

// The boards of one sheet, in drawing order, each read from an operation
// that every board draws a fixed number of times.
std::vector<Box> BoardsOf(const Case& c, const std::vector<DrawOp>& sheet) {
  std::vector<Box> out;
  switch (c.kind) {
    case Kind::Sudoku: {
      // Twenty grid lines a board; the first runs along its top.
      const auto lines = OfKind(sheet, DrawOp::Line);
      for (std::size_t i = 0; i + 20 <= lines.size(); i += 20)
        out.push_back({lines[i].x1, lines[i].y1, lines[i].x2 - lines[i].x1});
      break;
    }
    case Kind::Futoshiki: {
      // One box a square; the board is N pitches wide.
      const std::size_t n = std::size_t(c.lastCol + 1);
      const auto boxes = OfKind(sheet, DrawOp::Rect);
      for (std::size_t i = 0; i + n * n <= boxes.size(); i += n * n)
        out.push_back({boxes[i].x1, boxes[i].y1, int(n) * (boxes[i + 1].x1 - boxes[i].x1)});
      break;
    }
    case Kind::Kakuro:
      // The frame, one unit wider than the board.
      for (const DrawOp& f : OfKind(sheet, DrawOp::Rect)) out.push_back({f.x1, f.y1, f.x2 - 1});
      break;
    case Kind::Hexagon: {
      // Hexagon (1, 1) first: its vertices from the top left of its top edge;
      // the board is 3 q times the columns, plus q, wide.
      const std::size_t cells = std::size_t(c.lastRow * c.lastCol);
      const auto fills = OfKind(sheet, DrawOp::FillPolygon);
      for (std::size_t i = 0; i + cells <= fills.size(); i += cells) {
        const auto& p = fills[i].points;
        const int q = int(p[1].x - p[0].x) / 2;
        out.push_back({int(p[5].x), int(p[0].y), q * (3 * c.lastCol + 1)});
      }
      break;
    }
  }
  return out;
}

// Row and column of slot k (1-based) of a page: two to a page one above the
// other, six to a page in three rows of two.
int RowOf(int perPage, int k) { return perPage == 6 ? (k - 1) / 2 : k - 1; }
int ColOf(int perPage, int k) { return perPage == 6 ? (k - 1) % 2 : 0; }
int Rows(int perPage) { return perPage == 6 ? 3 : perPage; }

// Where slot k of a pass must stand. side is the width of the boards of this
// pass, side1 that of the puzzle pass.
Box Expected(const Case& c, int band, int pass, int k, int side, int side1) {
  const int m = Trunc(W / 40.0);
  const int row = RowOf(c.perPage, k), col = ColOf(c.perPage, k);
  const int halfW = Trunc(W / 2.0);
  if (c.kind == Kind::Hexagon) {
    // Areas from the margin throughout; rows of areas m apart.
    const int aw = c.perPage == 6 ? halfW : W - 2 * m;
    const auto ah = [&](int p) {
      if (c.perPage == 1) return Trunc((H - band - 3 * m) * (p == 1 ? 3 : 2) / 5.0);
      if (c.perPage == 2) return Trunc((H - band - 3 * m) / 2.0);
      return Trunc((H - band - 4 * m) / 3.0);
    };
    const int top = c.perPage == 1 ? (pass == 1 ? band + m : band + m + ah(1) + m) : band + m + row * (ah(pass) + m);
    const int left = col == 0 ? Trunc((aw - side) / 2.0) : Trunc(W / 2.0 + (aw - side) / 2.0);
    return {left, top, side};
  }
  // Square boards. One to a page: the puzzle under the header band, its
  // solution centred in the height left below it. Two or six: equal gaps
  // above, between and below the rows, and the gap of the puzzle pages
  // serves the answer pages as their margin.
  int top;
  int margin = m;
  if (c.perPage == 1) {
    const int top1 = band + m;
    top = pass == 1 ? top1 : Trunc(top1 + side1 + (H - top1 - side1 - side) / 2.0);
  } else {
    const int rows = Rows(c.perPage);
    const int gap = Trunc((H - band - rows * side) / double(rows + 1));
    top = band + (row + 1) * gap + row * side;
    if (pass == 2) margin = Trunc((H - band - rows * side1) / double(rows + 1));
  }
  int left;
  if (c.perPage == 6)
    left = col == 0 ? Trunc((halfW - side) / 2.0) : Trunc(W / 2.0 + (halfW - side) / 2.0);
  else if (c.kind == Kind::Sudoku)
    left = Trunc((W - side) / 2.0);  // centred on the page
  else
    left = Trunc((W - 2 * margin - side) / 2.0);  // centred on the width less two margins, from the page's edge
  return {left, top, side};
}

TEST(PrintSlotPlaces, EverySlotOfEveryLayoutStandsInItsPlace) {
  const Case cases[] = {
      {"Sudoku one to a page", Kind::Sudoku, 1, 8, 8},
      {"Sudoku two to a page", Kind::Sudoku, 2, 8, 8},
      {"Sudoku six to a page", Kind::Sudoku, 6, 8, 8},
      {"Futoshiki 7 x 7 one to a page", Kind::Futoshiki, 1, 6, 6},
      {"Futoshiki 9 x 9 two to a page", Kind::Futoshiki, 2, 8, 8},
      {"Futoshiki 5 x 5 six to a page", Kind::Futoshiki, 6, 4, 4},
      {"Kakuro 10 x 12 one to a page", Kind::Kakuro, 1, 9, 11},
      {"Kakuro 12 x 14 two to a page", Kind::Kakuro, 2, 11, 13},
      {"Kakuro 8 x 8 six to a page", Kind::Kakuro, 6, 7, 7},
      {"Hexagon 11 x 13 one to a page", Kind::Hexagon, 1, 11, 13},
      {"Hexagon 11 x 13 two to a page", Kind::Hexagon, 2, 11, 13},
      {"Hexagon 9 x 9 six to a page", Kind::Hexagon, 6, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One to a page: one puzzle, its solution below it on the same sheet.
    // Two or six: two pages of puzzles, then two of answers.
    const int count = c.perPage == 1 ? 1 : 2 * c.perPage;
    FillSlots(c, count);
    const auto ops = DrawJob(c, count);
    const auto headers = TextsOf(ops, kHeader);
    ASSERT_FALSE(headers.empty());
    const int band = Trunc(1.5 * headers[0].y1);  // the header's baseline is one line down
    const auto sheets = Sheets(ops);
    ASSERT_EQ(int(sheets.size()), c.perPage == 1 ? 1 : 4);

    // Every board of a pass has the same width; side1 is the puzzle pass's.
    int side1 = 0;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
      const auto boards = BoardsOf(c, sheets[s]);
      ASSERT_EQ(int(boards.size()), c.perPage == 1 ? 2 : c.perPage) << "sheet " << s;
      for (std::size_t j = 0; j < boards.size(); ++j) {
        const int pass = c.perPage == 1 ? int(j) + 1 : s < 2 ? 1 : 2;
        const int k = c.perPage == 1 ? 1 : int(j) + 1;
        SCOPED_TRACE(testing::Message() << "sheet " << s << ", pass " << pass << ", slot " << k);
        ASSERT_GT(boards[j].width, 0);
        if (pass == 1 && side1 == 0) side1 = boards[j].width;
        const Box want = Expected(c, band, pass, k, boards[j].width, side1);
        EXPECT_EQ(boards[j].left, want.left);
        EXPECT_EQ(boards[j].top, want.top);
        EXPECT_EQ(boards[j].width, boards[c.perPage == 1 ? j : 0].width) << "boards of one page differ in size";
      }
    }
  }
}

}  // namespace
