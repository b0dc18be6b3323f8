/*
 * Loads the single built-in starter puzzle into a board. First, the squares inside the clamped
 * LastRow by LastCol bounds are cleared to empty and not given. Then the text is read square by
 * square in row-major order. Each square takes an optional F, its solution digit and two sign
 * characters. Reading stops when either the text or the squares run out.
 */
#include "engines/latin/FutoshikiStarter.h"

#include <algorithm>

#include "engines/StarterGrid.h"
#include "engines/latin/FutoshikiInfo.h"
#include "platform/core/Threads.h"

namespace FutoshikiCreate {

namespace {
constexpr std::string_view kDemo0 =
    "3<>5x>F2<x4xxF1xx1xX4x>3xx5>x2xx4x<1xx5>>F2xx3x<F5>x2>x1xx3xx4x<2xx3<x4xx1<x5xx";

std::int8_t Sign(char ch) {
  if (ch == '>') return Futoshiki::ArrowGreater;
  if (ch == '<') return Futoshiki::ArrowLess;
  return Futoshiki::ArrowNone;
}
}  // namespace

std::string_view DemoText(std::int32_t) { return kDemo0; }

void GetDemo(std::int32_t index, Futoshiki::Board& board) {
  using namespace Futoshiki;
  // Only the board's own squares are ever touched, whatever the header says.
  const int lastRow = std::clamp<int>(FutoshikiInfo.LastRow, 0, LastIdx);
  const int lastCol = std::clamp<int>(FutoshikiInfo.LastCol, 0, LastIdx);
  engines::ClearSquares(board, lastRow, lastCol, [](TSolveSquare& sq) {
    sq.Fixed = false;
    sq.Value = records::ValueEmpty;
  });
  std::string_view text = DemoText(index);
  auto next = [&](char& ch) {
    if (text.empty()) return false;
    ch = text.front();
    text.remove_prefix(1);
    return true;
  };
  engines::RowMajorWalk walk(lastRow, lastCol);
  while (!text.empty()) {
    if (!walk.Next()) break;  // never for the 5 x 5 header the defaults set
    TSolveSquare& sq = board[walk.Row()][walk.Col()];
    char ch = 0;
    if (text.front() == 'F') {
      sq.Fixed = true;
      text.remove_prefix(1);
    }
    if (!next(ch)) break;
    sq.Solution = static_cast<std::int8_t>(ch - '0');
    // A given's Value is its solution; the other squares keep the empty value the clearing gave
    // them.
    if (sq.Fixed) sq.Value = sq.Solution;
    // A text that ends early, or any character but > or <, leaves no sign.
    sq.AcrossArrow = next(ch) ? Sign(ch) : ArrowNone;
    sq.DownArrow = next(ch) ? Sign(ch) : ArrowNone;
    platform::Yield();
  }
}

}  // namespace FutoshikiCreate
