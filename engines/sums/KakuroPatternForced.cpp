// The squares of the rows below that the rows decided so far force: down runs
// closed at the longest allowed length, the middle row of a symmetric
// pattern, the second square of every new down run and the across partner of
// every white of the next row; then whites placed by a scored random choice
// beside lone whites and under across runs that have nothing white beneath.
#include <algorithm>
#include <array>

#include "engines/EngineHooks.h"
#include "engines/sums/detail/KakuroSteps.h"
#include "platform/core/Threads.h"

namespace KakuroCreate {
namespace {

bool IsBlack(const TBWGrid& g, int r, int c) { return g[r][c].Colour == ColourBlack; }
bool IsWhite(const TBWGrid& g, int r, int c) { return g[r][c].Colour == ColourWhite; }

// Scores the undecided squares of the next row; true when a pick was made.
bool PickNextWhite(int row, const TLimits& limits, const TKakuroInfo& info, TBWGrid& grid, std::int32_t& err) {
  const int next = row + 1, lastCol = info.LastCol;
  std::array<int, GridCols> score{};
  // Beside a white that has no white neighbour yet.
  for (int c = 1; c <= lastCol; ++c) {
    if (!IsWhite(grid, next, c) || IsWhite(grid, next, c - 1) || IsWhite(grid, next, c + 1)) continue;
    if (!grid[next][c - 1].Fixed) ++score[c - 1];
    if (!grid[next][c + 1].Fixed) ++score[c + 1];
    platform::Yield();
  }
  // Under an across run with no white beneath it, while not all of it is
  // black beneath.
  for (int c = 0; c <= lastCol; ++c) {
    if (!IsBlack(grid, row, c)) continue;
    int n = 0;
    while (IsWhite(grid, row, c + n + 1)) ++n;
    if (n == 0) continue;
    bool anyWhite = false, allBlack = true;
    for (int k = 1; k <= n; ++k) {
      anyWhite = anyWhite || IsWhite(grid, next, c + k);
      allBlack = allBlack && IsBlack(grid, next, c + k);
    }
    if (anyWhite || allBlack) continue;
    for (int k = 1; k <= n; ++k)
      if (c + k >= 1 && c + k <= lastCol && !grid[next][c + k].Fixed) ++score[c + k];
    platform::Yield();
  }
  // The best tier that has a candidate: scores of 2 or more; then scores of 1
  // once for each white neighbour; then every score of 1.
  std::array<int, 2 * GridCols> candidates{};
  int m = 0;
  for (int c = 1; c <= lastCol; ++c)
    if (score[c] >= 2) candidates[m++] = c;
  if (m == 0)
    for (int c = 1; c <= lastCol; ++c) {
      if (score[c] == 1 && IsWhite(grid, next, c - 1)) candidates[m++] = c;
      if (score[c] == 1 && IsWhite(grid, next, c + 1)) candidates[m++] = c;
    }
  if (m == 0)
    for (int c = 1; c <= lastCol; ++c)
      if (score[c] == 1) candidates[m++] = c;
  if (m == 0) return false;

  const int pick = candidates[engines::Draw(1, m) - 1];
  BWUpdateSquare(ColourWhite, next, pick, info, grid);
  BWCheckSquares(limits, info, grid, err);
  if (err != 0) {
    // Too much white: the square turns black instead.
    grid[next][pick].Fixed = false;
    BWUpdateSquare(ColourBlack, next, pick, info, grid);
    BWCheckSquares(limits, info, grid, err);
  }
  return true;
}

}  // namespace

void BWFillFixed(std::int32_t row, const TLimits& limits, TKakuroInfo info, TBWGrid& grid, std::int32_t& err) {
  err = 0;
  const int next = row + 1, lastRow = info.LastRow, lastCol = info.LastCol;
  const int longest = limits[1];
  BWUpdateCounts(info, grid);

  // Down runs that have reached the longest allowed length are closed.
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 1; c <= lastCol; ++c) {
      if (!IsBlack(grid, r, c) || grid[r][c].DownCount != longest || IsBlack(grid, r + longest + 1, c)) continue;
      BWFillSquare(ColourBlack, r + longest + 1, c, limits, info, grid, err);
      if (err != 0) return;
    }
    platform::Yield();
  }

  // The middle row of a symmetric pattern mirrors itself: a white there joins
  // the run above it to the mirror of that run below.
  if (info.Symmetric && 2 * row == lastRow - 1) {
    for (int c = 1; c <= lastCol; ++c) {
      if (IsWhite(grid, next, c) ||
          grid[next][c].DownCount + 1 + grid[next][lastCol + 1 - c].DownCount <= longest)
        continue;
      BWFillSquare(ColourBlack, next, c, limits, info, grid, err);
      if (err != 0) return;
      platform::Yield();
    }
    for (int c = 1; c <= lastCol; ++c) {
      if (!IsBlack(grid, row, c) || !IsBlack(grid, row + 2, c)) continue;
      BWFillSquare(ColourBlack, next, c, limits, info, grid, err);
      if (err != 0) return;
      platform::Yield();
    }
  }

  // A white under a black starts a down run, which needs a second square.
  for (int c = 1; c <= lastCol; ++c) {
    if (!IsWhite(grid, row, c) || !IsBlack(grid, row - 1, c) || IsWhite(grid, next, c)) continue;
    BWFillSquare(ColourWhite, next, c, limits, info, grid, err);
    if (err != 0) return;
    platform::Yield();
  }

  // A white of the next row needs a white beside it.
  for (int c = 1; c <= lastCol; ++c) {
    if (!IsWhite(grid, next, c)) continue;
    const bool leftBlack = IsBlack(grid, next, c - 1), rightBlack = IsBlack(grid, next, c + 1);
    if (leftBlack && rightBlack) {
      err = 1;
      return;
    }
    if (leftBlack)
      BWUpdateSquare(ColourWhite, next, c + 1, info, grid);
    else if (rightBlack)
      BWUpdateSquare(ColourWhite, next, c - 1, info, grid);
    platform::Yield();
  }

  // A two-by-two white block in a corner, closed to the side, goes on down.
  if (IsWhite(grid, row - 1, 1) && IsWhite(grid, row - 1, 2) && IsWhite(grid, row, 1) && IsWhite(grid, row, 2) &&
      IsBlack(grid, row, 3)) {
    BWUpdateSquare(ColourWhite, next, 2, info, grid);
    BWCheckSquares(limits, info, grid, err);
    if (err != 0) return;
  }
  if (IsWhite(grid, row - 1, lastCol) && IsWhite(grid, row - 1, lastCol - 1) && IsWhite(grid, row, lastCol) &&
      IsWhite(grid, row, lastCol - 1) && IsBlack(grid, row, lastCol - 2)) {
    BWUpdateSquare(ColourWhite, next, lastCol - 1, info, grid);
    BWCheckSquares(limits, info, grid, err);
    if (err != 0) return;
  }

  while (PickNextWhite(row, limits, info, grid, err)) {
    if (err != 0) return;
    platform::Yield();
  }
}

}  // namespace KakuroCreate
