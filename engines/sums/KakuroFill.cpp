// Filling a Kakuro pattern: the clue squares get the lengths of their runs,
// the white squares their run heads, and the digits come from the sum
// filler, which keeps changing them until the run logic alone fixes every
// square; the clue squares then get the run totals.
#include <vector>

#include "engines/sums/detail/KakuroSteps.h"
#include "engines/sums/SumFill.h"
#include "platform/core/Threads.h"

namespace KakuroCreate {

void FillGrid(TKakuroInfo info, TWorkGrid& work, std::int32_t& err) {
  const int lastRow = info.LastRow, lastCol = info.LastCol;
  if (lastRow < 1 || lastRow > Kakuro::MaxLastRow || lastCol < 1 || lastCol > Kakuro::MaxLastCol) {
    err = 1;
    return;
  }
  // Number the white squares.
  std::vector<int> cellOf(GridRows * GridCols, -1);
  std::vector<std::pair<int, int>> squares;
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      const std::int8_t colour = work[r][c].Colour;
      if (colour == ColourWhite && r > 0 && c > 0) {
        cellOf[r * GridCols + c] = static_cast<int>(squares.size());
        squares.push_back({r, c});
      } else if (colour != ColourBlack) {
        err = 1;
        return;
      }
    }
    platform::Yield();
  }

  // Every clue square heads the white squares after it; zeros where none.
  sums::TSumPuzzle puzzle;
  puzzle.Cells = static_cast<int>(squares.size());
  std::vector<std::pair<int, int>> heads;  // clue square of each group, by direction
  std::vector<int> directions;
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      TKakuroSquare& clue = work[r][c];
      if (clue.Colour != ColourBlack) continue;
      for (int dir : {Across, Down}) {
        sums::TGroup group;
        for (int k = 1;; ++k) {
          const int rr = dir == Across ? r : r + k, cc = dir == Across ? c + k : c;
          if (rr > lastRow || cc > lastCol || work[rr][cc].Colour != ColourWhite) break;
          group.Cells.push_back(cellOf[rr * GridCols + cc]);
          if (dir == Across)
            work[rr][cc].AcrossClueCol = static_cast<std::int8_t>(c);
          else
            work[rr][cc].DownClueRow = static_cast<std::int8_t>(r);
        }
        clue.Total.Set(dir, 0);
        clue.SeqNr.Set(dir, static_cast<std::int8_t>(group.Cells.size()));
        if (group.Cells.empty()) continue;
        if (group.Cells.size() > 9) {
          err = 1;
          return;
        }
        puzzle.Groups.push_back(std::move(group));
        heads.push_back({r, c});
        directions.push_back(dir);
      }
    }
    platform::Yield();
  }

  sums::TUniqueFill options;
  std::vector<std::int8_t> digits;
  if (!sums::FillUnique(puzzle, options, digits)) {
    err = 1;
    return;
  }
  for (std::size_t g = 0; g < puzzle.Groups.size(); ++g) {
    int total = 0;
    for (int cell : puzzle.Groups[g].Cells) total += digits[cell];
    work[heads[g].first][heads[g].second].Total.Set(directions[g], static_cast<std::int8_t>(total));
  }
  for (std::size_t i = 0; i < squares.size(); ++i) work[squares[i].first][squares[i].second].Value = digits[i];
}

}  // namespace KakuroCreate
