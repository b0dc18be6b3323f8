// The board elements that the screen and the printed page draw with one
// routine each: the Sudoku grid lines and the Futoshiki signs, recorded on a
// drawing context, and the same strokes found in the screen's paint and in a
// printed page.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gui/Graphics.h"
#include "play/futoshiki/FutoshikiPaint.h"
#include "play/sudoku/SudokuDraw.h"
#include "records/FutoshikiRecords.h"

namespace {

using platform::DrawCall;

std::vector<DrawCall> Lines(const std::vector<DrawCall>& log) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : log)
    if (c.kind == DrawCall::Line) out.push_back(c);
  return out;
}

TEST(BoardElements, SudokuGridLinesAreThickAroundTheBlocks) {
  std::vector<DrawCall> log;
  auto g = platform::Graphics::Recording(400, 400, &log);
  Sudoku::DrawGridLines(*g, 10, 20, 30);
  const std::vector<DrawCall> lines = Lines(log);
  ASSERT_EQ(lines.size(), 20u);
  for (int i = 0; i <= 9; ++i) {
    SCOPED_TRACE(i);
    const DrawCall& h = lines[std::size_t(i)];
    const DrawCall& v = lines[std::size_t(10 + i)];
    EXPECT_EQ((std::vector<int>{h.x1, h.y1, h.x2, h.y2}), (std::vector<int>{10, 20 + 30 * i, 280, 20 + 30 * i}));
    EXPECT_EQ((std::vector<int>{v.x1, v.y1, v.x2, v.y2}), (std::vector<int>{10 + 30 * i, 20, 10 + 30 * i, 290}));
    EXPECT_EQ(h.penWidth, i % 3 == 0 ? 3 : 1);
    EXPECT_EQ(v.penWidth, i % 3 == 0 ? 3 : 1);
  }
  EXPECT_EQ(g->PenWidth(), 1);
  EXPECT_EQ(g->PenHeight(), 1) << "a thin line after the grid stays thin";
}

TEST(BoardElements, FutoshikiSignsPointAtTheSmallerSquare) {
  // Square corner (100, 200), pitch 50, box 40: the gap runs from 40 + 1 to
  // 50 - 1 past the corner; the thirds of the box at 13 and 26, its half at 20.
  struct Case {
    bool across;
    int code;
    std::vector<int> strokes;  // x1, y1, x2, y2 of each stroke
  };
  const Case cases[] = {
      {true, Futoshiki::ArrowGreater, {141, 213, 149, 220, 149, 220, 141, 226}},
      {true, Futoshiki::ArrowLess, {149, 213, 141, 220, 141, 220, 149, 226}},
      {false, Futoshiki::ArrowGreater, {113, 241, 120, 249, 120, 249, 126, 241}},
      {false, Futoshiki::ArrowLess, {113, 249, 120, 241, 120, 241, 126, 249}},
      {true, Futoshiki::ArrowNone, {}},
      {false, 7, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.across) + " " + std::to_string(c.code));
    std::vector<DrawCall> log;
    auto g = platform::Graphics::Recording(400, 400, &log);
    Futoshiki::DrawSign(*g, 100, 200, 50, 40, c.across, c.code);
    std::vector<int> got;
    for (const DrawCall& l : Lines(log)) got.insert(got.end(), {l.x1, l.y1, l.x2, l.y2});
    EXPECT_EQ(got, c.strokes);
  }
}

}  // namespace
