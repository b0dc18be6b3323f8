/*
 * Implements the window-free rules of Futoshiki play. A press is located from the pitch and box
 * that GeometryFor derives from the canvas width. Sign codes from a gap press drive PruneSign,
 * which strikes pencil marks on both sides of a sign using bounds read from each square, then
 * rebuilds all square texts. The completion, Restart, Solve, Pencilmarks and selection moves
 * forward to the shared play routines with the board size n.
 */
#include "play/futoshiki/FutoshikiRules.h"

#include "play/shared/BoardGeometry.h"
#include "play/shared/BoardRules.h"
#include "play/shared/Candidates.h"
#include "play/shared/KeyEntry.h"
#include "play/shared/Navigation.h"
#include "platform/core/Threads.h"

namespace Futoshiki {

namespace {

// Gives the mark state of digit d; SetMark narrows the new state to the int8 the marks are stored
// in.
int Mark(const TSolveSquare& sq, int d) { return sq.Small.Get(d); }
void SetMark(TSolveSquare& sq, int d, int v) { sq.Small.Set(d, static_cast<std::int8_t>(v)); }

// The bounds of a square for the pruning: the digit it holds, or the highest
// (lowest) of its marks 1..n, or 0 when it holds nothing.
int UpperBound(const TSolveSquare& sq, int n) {
  // A given or filled square bounds itself by its digit, whatever marks it still carries.
  if (sq.Fixed) return sq.Solution;
  if (sq.Value > 0) return sq.Value;
  // With marks {2, 5} the upper bound is 5 and the lower bound, by the ascending loop below, is 2.
  for (int d = n; d >= 1; --d) {
    if (Mark(sq, d) == records::MarkOn) return d;
  }
  return 0;
}

int LowerBound(const TSolveSquare& sq, int n) {
  if (sq.Fixed) return sq.Solution;
  if (sq.Value > 0) return sq.Value;
  for (int d = 1; d <= n; ++d) {
    if (Mark(sq, d) == records::MarkOn) return d;
  }
  return 0;
}

}  // namespace

bool BoardSizeOk(int lastRow, int lastCol) {
  // The checks are on last indexes, so 4, 6 and 8 mean boards of 5, 7 and 9 squares.
  return lastRow == lastCol && (lastRow == 4 || lastRow == 6 || lastRow == 8);
}

BoardGeometry GeometryFor(int canvasWidth, int n) {
  BoardGeometry g;
  if (n <= 0 || canvasWidth <= 0) return g;
  // With width 450 and n = 9: p = 50, s = 40 and third = 13. The strip of p - s pixels right of
  // and below each box is the gap that holds the signs.
  g.p = play::Trunc(static_cast<double>(canvasWidth) / n);
  g.s = play::Trunc(4.0 * g.p / 5.0);
  g.third = play::Trunc(g.s / 3.0);
  return g;
}

PressSpot LocatePress(int x, int y, int canvasWidth, int n) {
  PressSpot spot;
  const BoardGeometry g = GeometryFor(canvasWidth, n);
  // A box under 3 pixels has no digit cells, so the press is Outside.
  if (g.s < 3 || x < 0 || y < 0) return spot;
  const int col = x / g.p;
  const int row = y / g.p;
  // Presses beyond the last row or column, such as those below a canvas taller than wide, are
  // Outside.
  if (row >= n || col >= n) return spot;
  spot.row = row;
  spot.col = col;
  const int xr = x - col * g.p;
  const int yr = y - row * g.p;
  // With p = 50 and s = 40, a press at (95, 30) gives col 1 and row 0, with xr = 45 and yr = 30,
  // so it lands in RightGap. At (95, 45) both remainders are 40 or more, which is the Corner.
  if (xr < g.s && yr < g.s) {
    spot.area = PressArea::Box;
    spot.digit = play::DigitCellAt(xr, yr, g.third);
  } else if (xr >= g.s && yr < g.s) {
    spot.area = PressArea::RightGap;
  } else if (yr >= g.s && xr < g.s) {
    spot.area = PressArea::GapBelow;
  } else {
    spot.area = PressArea::Corner;
  }
  return spot;
}

bool SignOnBoard(int n, int row, int col, bool across) {
  if (row < 0 || col < 0 || row >= n || col >= n) return false;
  // A sign in the last column has no right neighbour, and one in the last row has none below.
  return across ? col + 1 < n : row + 1 < n;
}

int SignCode(const Board& b, int n, int row, int col, bool across) {
  if (!SignOnBoard(n, row, col, across)) return 0;
  const TSolveSquare& sq = b[row][col];
  const int arrow = across ? sq.AcrossArrow : sq.DownArrow;
  if (arrow == ArrowGreater) return across ? CodeAcrossGreater : CodeDownGreater;
  if (arrow == ArrowLess) return across ? CodeAcrossLess : CodeDownLess;
  return 0;
}

bool PruneSign(Board& b, int n, int row, int col, int code) {
  // The direction is read before the range check, but the check returns before it is used.
  const bool across = code == CodeAcrossGreater || code == CodeAcrossLess;
  if (code < CodeAcrossGreater || code > CodeDownLess) return false;
  if (!SignOnBoard(n, row, col, across)) return false;
  const int nRow = across ? row : row + 1;
  const int nCol = across ? col + 1 : col;
  // The Greater codes make (row, col) the larger side and the Less codes make the neighbour the
  // larger side.
  const bool thisLarger = code == CodeAcrossGreater || code == CodeDownGreater;
  TSolveSquare& big = thisLarger ? b[row][col] : b[nRow][nCol];
  TSolveSquare& small = thisLarger ? b[nRow][nCol] : b[row][col];

  // Both bounds are taken before anything is cleared.
  const int maxB = UpperBound(big, n);
  const int minA = LowerBound(small, n);
  // Only an empty square that is not a given loses marks. Here the larger square loses 1..minA;
  // with minA = 2, marks {1, 3, 6} become {3, 6}.
  if (!big.Fixed && big.Value <= 0) {
    for (int d = 1; d <= minA && d <= n; ++d) {
      SetMark(big, d, records::MarkOff);
      platform::Yield();
    }
  }
  if (!small.Fixed && small.Value <= 0) {
    // The smaller square loses maxB..n. With maxB = 6 and n = 9, marks {2, 5, 7} become {2, 5}.
    for (int d = maxB < 1 ? 1 : maxB; d <= n; ++d) {
      SetMark(small, d, records::MarkOff);
      platform::Yield();
    }
  }
  RebuildTexts(b, n);
  return true;
}

// The shared routine takes last indexes, so n - 1 is passed as both.
void RebuildTexts(Board& b, int n) { play::ConvertMarksToTexts(b, n - 1, n - 1); }

FillCount CountEmpty(Board& b, int n, bool keyboardMode) { return play::CountEmpty(b, n, keyboardMode); }

bool AllOpenFilled(const Board& b, int n) { return play::AllOpenFilled(b, n); }

void RestartBoard(Board& b, int n) { play::RestartBoard(b, n, false); }

void SolveBoard(Board& b, int n) { play::SolveBoard(b, n); }

void PencilmarkBoard(Board& b, int n) { play::PencilmarkBoard(b, n, 0); }

void MoveSelection(const Board& b, int n, int emptyCount, play::Move move, int& row, int& col) {
  play::MoveSelectionOn(b, n, emptyCount, move, row, col);
}

}  // namespace Futoshiki
