/*
 * Loads the built-in starter into a board. Every square is first cleared, then the text is walked
 * in row-major order: each entry gives a solution digit, and a leading F marks a given, whose
 * digit also becomes its value.
 */
#include "engines/latin/SudokuStarter.h"

#include "engines/StarterGrid.h"
#include "platform/core/Threads.h"

namespace SudokuCreate {

namespace {
constexpr std::string_view kDemo0 =
    "9F215F834763F674F128F9F58F546F9F72F13F789F351F624F145F268937F2369741F5F847F2F13F658951F3849F76F26F9F872F5F341";
}

std::string_view DemoText(std::int32_t) { return kDemo0; }

void GetDemo(std::int32_t index, Sudoku::Board& board) {
  using namespace Sudoku;
  engines::ClearSquares(board, LastIdx, LastIdx, [](TSolveSquare& sq) {
    sq.Fixed = false;
    sq.Value = records::ValueEmpty;
  });
  std::string_view text = DemoText(index);
  engines::RowMajorWalk walk(LastIdx, LastIdx);
  std::size_t i = 0;
  while (i < text.size()) {
    if (!walk.Next()) break;  // never for the shipped text: it holds 81 entries
    TSolveSquare& sq = board[walk.Row()][walk.Col()];
    if (text[i] == 'F') {
      sq.Fixed = true;
      ++i;
      // Text that ends right after an F leaves that square fixed with no digit written.
      if (i >= text.size()) break;
    }
    sq.Solution = static_cast<std::int8_t>(text[i] - '0');
    if (sq.Fixed) sq.Value = sq.Solution;
    ++i;
    platform::Yield();
  }
}

}  // namespace SudokuCreate
