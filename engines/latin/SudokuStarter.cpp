#include "engines/latin/SudokuStarter.h"

#include "platform/core/Threads.h"
#include "play/sudoku/SudokuBoard.h"

namespace SudokuCreate {

namespace {
constexpr std::string_view kDemo0 =
    "9F215F834763F674F128F9F58F546F9F72F13F789F351F624F145F268937F2369741F5F847F2F13F658951F3849F76F26F9F872F5F341";
}

std::string_view DemoText(std::int32_t) { return kDemo0; }

void GetDemo(std::int32_t index) {
  using namespace Sudoku;
  for (int r = 0; r <= LastIdx; ++r) {
    for (int c = 0; c <= LastIdx; ++c) {
      TSolveSquare& sq = SudokuPuzzle[r][c];
      sq.Fixed = false;
      sq.Value = records::ValueEmpty;
      for (int k = 1; k <= 9; ++k) sq.Small.Set(k, records::MarkOff);
      sq.Spare = 0;
      sq.ThisText.Clear();
      platform::Yield();
    }
  }
  std::string_view text = DemoText(index);
  int row = 0, col = -1;
  std::size_t i = 0;
  while (i < text.size()) {
    if (++col > LastIdx) {
      col = 0;
      ++row;
    }
    if (row > LastIdx) break;  // never for the shipped text: it holds 81 entries
    TSolveSquare& sq = SudokuPuzzle[row][col];
    if (text[i] == 'F') {
      sq.Fixed = true;
      ++i;
      if (i >= text.size()) break;
    }
    sq.Solution = static_cast<std::int8_t>(text[i] - '0');
    if (sq.Fixed) sq.Value = sq.Solution;
    ++i;
    platform::Yield();
  }
}

}  // namespace SudokuCreate
