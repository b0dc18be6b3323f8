// Filling a Hexagon pattern: the rings become the groups of a sum puzzle,
// whose totals are chosen one ring at a time so that the ring logic alone
// fixes every white; the blacks get those totals and the whites the digits
// they force.
#include <vector>

#include "engines/sums/detail/HexagonSteps.h"
#include "engines/sums/SumFill.h"
#include "platform/core/Threads.h"

namespace HexagonCreate {

void FillGrid(THexagonInfo info, TCreateGrid& grid, std::int32_t& err) {
  if (info.LastRow < 2 || info.LastRow >= WorkRows || info.LastCol < 2 || info.LastCol >= WorkCols) {
    err = 1;
    return;
  }
  // Number the whites.
  records::Grid<int, WorkRows, WorkCols> cellOf;
  std::vector<Cell> whites;
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour != Hexagon::ColourWhite) continue;
      cellOf[r][c] = static_cast<int>(whites.size());
      whites.push_back({r, c});
    }
    platform::Yield();
  }
  // One group per black: its ring.
  sums::TSumPuzzle puzzle;
  puzzle.Cells = static_cast<int>(whites.size());
  std::vector<Cell> blacks;
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour != Hexagon::ColourBlack) continue;
      sums::TGroup ring;
      ForEachRingWhite(grid, r, c, [&](int wr, int wc) { ring.Cells.push_back(cellOf[wr][wc]); });
      puzzle.Groups.push_back(std::move(ring));
      blacks.push_back({r, c});
    }
    platform::Yield();
  }

  std::vector<int> totals;
  std::vector<std::int8_t> digits;
  if (!sums::FillByTotals(puzzle, sums::TTotalsFill{}, totals, digits)) {
    err = 1;
    return;
  }
  for (std::size_t g = 0; g < blacks.size(); ++g) grid[blacks[g].row][blacks[g].col].Total = totals[g];
  for (std::size_t i = 0; i < whites.size(); ++i) grid[whites[i].row][whites[i].col].Value = digits[i];
}

}  // namespace HexagonCreate
