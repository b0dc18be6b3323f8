// The last test of a finished pattern: the number of black squares, white
// squares on the edge lines, no black walls or chains that survive erosion
// (they would cut the board into parts), no closed corner pockets, nothing
// undecided, and every run 2 to 9 squares long.
#include "engines/sums/detail/KakuroSteps.h"
#include "platform/core/Threads.h"

namespace KakuroCreate {
namespace {

bool IsBlack(const TBWGrid& g, int r, int c) { return g[r][c].Colour == ColourBlack; }
bool IsWhite(const TBWGrid& g, int r, int c) { return g[r][c].Colour == ColourWhite; }

// True when some square of rows r0..r1, columns c0..c1 is white.
bool AnyWhite(const TBWGrid& g, int r0, int r1, int c0, int c1) {
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      if (IsWhite(g, r, c)) return true;
  return false;
}

// Turns white every black square that whites hem in along a full side and
// across or down, until nothing changes. What stays black forms walls or
// chains.
void Erode(const TKakuroInfo& info, TBWGrid& g) {
  auto white3 = [&](int r0, int c0, int dr, int dc) {
    return IsWhite(g, r0, c0) && IsWhite(g, r0 + dr, c0 + dc) && IsWhite(g, r0 + 2 * dr, c0 + 2 * dc);
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 1; r <= info.LastRow; ++r) {
      for (int c = 1; c <= info.LastCol; ++c) {
        if (!IsBlack(g, r, c)) continue;
        const bool a = white3(r - 1, c - 1, 0, 1) || white3(r + 1, c - 1, 0, 1);
        const bool b = white3(r - 1, c - 1, 1, 0) || white3(r - 1, c + 1, 1, 0);
        const bool across = IsWhite(g, r, c - 1) && IsWhite(g, r, c + 1);
        const bool down = IsWhite(g, r - 1, c) && IsWhite(g, r + 1, c);
        if ((a && b) || (down && b) || (a && across)) {
          g[r][c].Colour = ColourWhite;
          changed = true;
        }
        platform::Yield();
      }
      platform::Yield();
    }
    platform::Yield();
  }
}

}  // namespace

void BWCheckBWGridInfo(TKakuroInfo info, const TPatternLimits& limits, const TBWGrid& grid, std::int32_t& err) {
  err = 0;
  const int lastRow = info.LastRow, lastCol = info.LastCol;
  TBWGrid copy;

  int blacks = 0;
  for (int r = 1; r <= lastRow; ++r) {
    for (int c = 1; c <= lastCol; ++c) blacks += IsBlack(grid, r, c);
    platform::Yield();
  }
  if (blacks < limits.MinBlack || blacks > limits.MaxBlack) {
    // The count itself is the code; a count of 0 would read as acceptance.
    err = blacks != 0 ? blacks : 1;
    return;
  }

  if (!AnyWhite(grid, 1, lastRow, 1, 1)) err = 2;
  if (!AnyWhite(grid, 1, 1, 1, lastCol)) err = 2;
  if (!info.Symmetric) {
    if (!AnyWhite(grid, 1, lastRow, lastCol, lastCol)) err = 2;
    if (!AnyWhite(grid, lastRow, lastRow, 1, lastCol)) err = 2;
  }
  if (err == 2) return;

  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) copy[r][c] = grid[r][c];
    platform::Yield();
  }
  Erode(info, copy);

  // Survivors of the erosion inside the inner area, except in its corners or
  // against a black of the edge line beside them.
  for (int r = 2; r <= lastRow - 1; ++r) {
    for (int c = 2; c <= lastCol - 1; ++c) {
      if (!IsBlack(copy, r, c)) continue;
      const bool corner = (r == 2 || r == lastRow - 1) && (c == 2 || c == lastCol - 1);
      const bool byEdge = (r == 2 && IsBlack(copy, 1, c)) || (r == lastRow - 1 && IsBlack(copy, lastRow, c)) ||
                          (c == 2 && IsBlack(copy, r, 1)) || (c == lastCol - 1 && IsBlack(copy, r, lastCol));
      if (!corner && !byEdge) {
        err = 1;
        return;
      }
      platform::Yield();
    }
    platform::Yield();
  }

  // Corner pockets: a white corner square of the inner area shut in by the
  // blacks beside and below (above) it.
  if ((IsWhite(copy, 2, 2) && IsBlack(copy, 2, 3) && IsBlack(copy, 3, 2)) ||
      (IsWhite(copy, lastRow - 1, 2) && IsBlack(copy, lastRow - 1, 3) && IsBlack(copy, lastRow - 2, 2)) ||
      (IsWhite(copy, 2, lastCol - 1) && IsBlack(copy, 2, lastCol - 2) && IsBlack(copy, 3, lastCol - 1)) ||
      (IsWhite(copy, lastRow - 1, lastCol - 1) && IsBlack(copy, lastRow - 1, lastCol - 2) &&
       IsBlack(copy, lastRow - 2, lastCol - 1))) {
    err = 1;
    return;
  }

  for (int r = 1; r <= lastRow; ++r) {
    for (int c = 1; c <= lastCol; ++c)
      if (grid[r][c].Colour == ColourNone) {
        err = 1;
        return;
      }
    platform::Yield();
  }

  for (int dir : {Across, Down}) {
    const int outerLast = dir == Across ? lastRow : lastCol, innerLast = dir == Across ? lastCol : lastRow;
    for (int a = 1; a <= outerLast; ++a) {
      int run = 0;
      for (int b = 1; b <= innerLast; ++b) {
        run = (dir == Across ? IsWhite(grid, a, b) : IsWhite(grid, b, a)) ? run + 1 : 0;
        if (run > 9) {
          err = 1;
          return;
        }
      }
      platform::Yield();
    }
  }

  // A single white between two blacks (the border included).
  for (int r = 1; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol - 1; ++c)
      if (IsBlack(grid, r, c) && IsWhite(grid, r, c + 1) && IsBlack(grid, r, c + 2)) {
        err = 1;
        return;
      }
    platform::Yield();
  }
  for (int c = 1; c <= lastCol; ++c) {
    for (int r = 0; r <= lastRow - 1; ++r)
      if (IsBlack(grid, r, c) && IsWhite(grid, r + 1, c) && IsBlack(grid, r + 2, c)) {
        err = 1;
        return;
      }
    platform::Yield();
  }
}

}  // namespace KakuroCreate
