// The Kakuro pattern: black clue squares and white squares decided one row at
// a time from the top, with the local rules that keep runs two squares long
// or more, the shape limits of Checks, and point symmetry for the larger
// sizes; then the driver that fills every row and hands an accepted pattern
// to the work grid.
#include "engines/EngineHooks.h"
#include "engines/sums/detail/KakuroSteps.h"
#include "platform/core/Threads.h"

namespace KakuroCreate {
namespace {

bool IsBlack(const TBWGrid& g, int r, int c) { return g[r][c].Colour == ColourBlack; }
bool IsWhite(const TBWGrid& g, int r, int c) { return g[r][c].Colour == ColourWhite; }

}  // namespace

void BWInitialize(TKakuroInfo info, TBWGrid& grid) {
  const int lastRow = info.LastRow + 1, lastCol = info.LastCol + 1;
  const TBWSquare border{ColourBlack, 0, 0, true};
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      grid[r][c] = r == 0 || r == lastRow || c == 0 || c == lastCol ? border : TBWSquare{};
    }
    platform::Yield();
  }
}

void BWGenerateColour(TKakuroInfo info, std::int32_t& colour) {
  const int low = info.Difficulty == records::DiffEasy ? 5 : info.Difficulty == records::DiffMedium ? 10 : 15;
  colour = engines::Draw(low, 100) > 50 ? ColourWhite : ColourBlack;
}

void BWUpdateSquare(std::int32_t colour, std::int32_t row, std::int32_t col, TKakuroInfo info, TBWGrid& grid) {
  TBWSquare& sq = grid[row][col];
  if (sq.Fixed) return;
  sq.Colour = static_cast<std::int8_t>(colour);
  sq.Fixed = true;
  if (info.Symmetric) {
    TBWSquare& mirror = grid[info.LastRow + 1 - row][info.LastCol + 1 - col];
    mirror.Colour = static_cast<std::int8_t>(colour);
    mirror.Fixed = true;
  }
}

namespace {

// One count scan over rows 1..LastRow (across) and columns 1..LastCol (down).
// Forward, from the end of each line: a white square counts the whites from
// it to the end of its run, any other square the run after it. Back, from
// the start: a white square counts the whites from the start of its run to
// it, any other square 0.
void CountRuns(const TKakuroInfo& info, TBWGrid& grid, bool forward) {
  for (int dir : {Across, Down}) {
    const int lines = dir == Across ? info.LastRow : info.LastCol;
    const int last = dir == Across ? info.LastCol : info.LastRow;
    for (int line = 1; line <= lines; ++line) {
      int count = 0;
      for (int k = 0; k <= last; ++k) {
        const int pos = forward ? last - k : k;
        TBWSquare& sq = dir == Across ? grid[line][pos] : grid[pos][line];
        std::int8_t& field = dir == Across ? sq.AcrossCount : sq.DownCount;
        if (sq.Colour == ColourWhite) {
          field = static_cast<std::int8_t>(++count);
        } else {
          field = static_cast<std::int8_t>(forward ? count : 0);
          count = 0;
        }
      }
      platform::Yield();
    }
  }
}

}  // namespace

void BWUpdateCounts(TKakuroInfo info, TBWGrid& grid) { CountRuns(info, grid, true); }

void BWUpdateCountsBack(TKakuroInfo info, TBWGrid& grid) { CountRuns(info, grid, false); }

void BWFillSquare(std::int32_t colour, std::int32_t row, std::int32_t col, const TLimits& limits, TKakuroInfo info,
                  TBWGrid& grid, std::int32_t& err) {
  err = 0;
  const int r = row, c = col;
  if (grid[r][c].Fixed && grid[r][c].Colour != colour) {
    err = 1;
    return;
  }
  int w = colour;
  // A white square needs a white neighbour across and down.
  if (w == ColourWhite && IsBlack(grid, r, c - 1) && (c == info.LastCol || IsBlack(grid, r, c + 1))) w = ColourBlack;
  if (w == ColourWhite && IsBlack(grid, r - 1, c) && IsBlack(grid, r + 1, c)) w = ColourBlack;
  if (!grid[r][c].Fixed) BWUpdateSquare(w, r, c, info, grid);
  // A single square between two blacks must be black as well.
  for (int side : {1, -1}) {
    const bool inside = side == 1 ? c <= info.LastCol - 1 : c >= 2;
    if (!inside || w != ColourBlack || !IsBlack(grid, r, c + 2 * side)) continue;
    const TBWSquare& gap = grid[r][c + side];
    if (!gap.Fixed) {
      BWUpdateSquare(ColourBlack, r, c + side, info, grid);
    } else if (gap.Colour == ColourWhite) {
      err = 1;
      return;
    }
  }
  if (w == ColourWhite) {
    if (IsBlack(grid, r, c - 1))
      BWUpdateSquare(ColourWhite, r, c + 1, info, grid);
    else if (IsBlack(grid, r, c + 1))
      BWUpdateSquare(ColourWhite, r, c - 1, info, grid);
    if (IsBlack(grid, r - 1, c))
      BWUpdateSquare(ColourWhite, r + 1, c, info, grid);
    else if (IsBlack(grid, r + 1, c))
      BWUpdateSquare(ColourWhite, r - 1, c, info, grid);
  }
  // Close a run that would grow past the longest allowed, counting a white
  // square two ahead.
  if (IsWhite(grid, r, c)) {
    BWUpdateCountsBack(info, grid);
    if (limits[1] < grid[r][c].AcrossCount + 1 + grid[r][c + 2].AcrossCount)
      BWUpdateSquare(ColourBlack, r, c + 1, info, grid);
    if (limits[1] < grid[r][c].DownCount + 1 + grid[r + 2][c].DownCount)
      BWUpdateSquare(ColourBlack, r + 1, c, info, grid);
  }
}

void BWCheckSquares(const TLimits& limits, TKakuroInfo info, TBWGrid& grid, std::int32_t& err) {
  err = 0;
  BWUpdateCounts(info, grid);
  const int lastRow = info.Symmetric ? (info.LastRow + 1) / 2 : info.LastRow;
  for (int r = 1; r <= lastRow; ++r) {
    for (int c = 1; c <= info.LastCol; ++c) {
      const TBWSquare& sq = grid[r][c];
      if (sq.Colour != ColourWhite) continue;
      if (sq.AcrossCount > 9 || sq.DownCount > 9) {
        err = 1;
        return;
      }
      // h: the height of the tallest all-white block k squares wide whose
      // top-left square is (r, c).
      int h = sq.DownCount;
      for (int k = 1; k <= sq.AcrossCount; ++k) {
        h = std::min<int>(h, grid[r][c + k - 1].DownCount);
        if (h > limits[k]) {
          err = 1;
          return;
        }
      }
    }
    platform::Yield();
  }
}

void BWFillNextRow(std::int32_t row, const TLimits& limits, TKakuroInfo info, TBWGrid& grid, std::int32_t& err) {
  err = 0;
  int tries = 0;
  std::int32_t colour = ColourNone;
  TBWGrid snapshot;
  for (int c = 1; c <= info.LastCol; ++c) {
    for (;;) {
      snapshot = grid;
      err = 0;
      if (grid[row][c].Fixed)
        colour = grid[row][c].Colour;
      else if (tries == 0)
        BWGenerateColour(info, colour);
      else
        colour = colour == ColourWhite ? ColourBlack : ColourWhite;
      BWFillSquare(colour, row, c, limits, info, grid, err);
      if (err != 0) return;
      BWCheckSquares(limits, info, grid, err);
      platform::Yield();
      if (err == 0) {
        tries = 0;
        break;
      }
      grid = snapshot;
      if (++tries == 2) {
        err = 1;
        return;
      }
    }
  }
  err = 0;
}

void BWCreateBlkWht(TKakuroInfo info, const TPatternLimits& limits, TWorkGrid& work, std::int32_t& err) {
  err = 0;
  // The pattern grid holds the board and a border one square wider.
  if (info.LastRow < 2 || info.LastRow > Kakuro::MaxLastRow || info.LastCol < 2 || info.LastCol > Kakuro::MaxLastCol) {
    err = 1;
    return;
  }
  TBWGrid grid;
  BWInitialize(info, grid);
  const int rows = info.Symmetric ? static_cast<int>((info.LastRow - 1) / 2.0 + 1) : info.LastRow;
  for (int row = 1; row <= rows; ++row) {
    if (err == 0) BWFillNextRow(row, limits.Checks, info, grid, err);
    if (err == 0) BWFillFixed(row, limits.Checks, info, grid, err);
    platform::Yield();
  }
  if (err == 0) BWCheckBWGridInfo(info, limits, grid, err);
  if (err != 0) return;
  for (int r = 0; r <= info.LastRow; ++r) {
    for (int c = 0; c <= info.LastCol; ++c) work[r][c].Colour = IsBlack(grid, r, c) ? ColourBlack : ColourWhite;
    platform::Yield();
  }
}

}  // namespace KakuroCreate
