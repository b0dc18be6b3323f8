#pragma once
// The rules of Futoshiki play that need no window: where a press on the board
// lands, the pruning of pencil marks across a sign, completion, Restart,
// Solve and Pencilmarks on the board, and the moves of the selection by Tab
// and the arrow keys.
//
// Every function works on the rows and columns 0 to n - 1 of a board and
// never reads a square outside them; n must be 5, 7 or 9 (BoardSizeOk).
#include <string>

#include "play/shared/BoardRules.h"
#include "play/shared/KeyEntry.h"

#include "play/futoshiki/FutoshikiBoard.h"

namespace Futoshiki {

// True for a square board of 5, 7 or 9 rows and columns. Nothing lays out,
// paints or plays a board of any other size.
bool BoardSizeOk(int lastRow, int lastCol);

// Pitch and box of a press or a paint: p = trunc(width / n), s = trunc(4p / 5),
// third = trunc(s / 3).
struct BoardGeometry {
  int p = 0;
  int s = 0;
  int third = 0;
};
BoardGeometry GeometryFor(int canvasWidth, int n);

enum class PressArea { Outside, Box, RightGap, GapBelow, Corner };
struct PressSpot {
  PressArea area = PressArea::Outside;
  int row = -1;
  int col = -1;
  int digit = 0;  // inside the box: the digit cell 1..9 under the pointer
};
// Locates a press at (x, y) of a canvas canvasWidth wide holding n x n
// squares. A press off the board (or on a board too small to have a box)
// is Outside.
PressSpot LocatePress(int x, int y, int canvasWidth, int n);

// Codes of a press in a gap: 10 > across, 11 < across, 12 V down, 13 ^ down.
inline constexpr int CodeAcrossGreater = 10;
inline constexpr int CodeAcrossLess = 11;
inline constexpr int CodeDownGreater = 12;
inline constexpr int CodeDownLess = 13;

// The sign of (row, col) that a press in its right gap (across) or in the gap
// below it (down) names, as one of the codes above; 0 when there is no sign or
// when the sign points off the board (a damaged file can carry one).
int SignCode(const Board& b, int n, int row, int col, bool across);

// True when the across (or down) sign of (row, col) has a neighbour on the
// board: only such a sign is drawn or pruned across.
bool SignOnBoard(int n, int row, int col, bool across);

// Prunes the marks of the two squares on either side of a sign (code 10..13),
// then rebuilds the text of every square. Returns false and changes nothing
// when the sign's neighbour lies off the board.
bool PruneSign(Board& b, int n, int row, int col, int code);

// Every empty square's text becomes its marked digits in ascending order,
// every other square's the decimal text of its value.
void RebuildTexts(Board& b, int n);

// The counting pass of the completion test: in keyboard mode an empty square
// with a one-character text first takes that digit as its value. Counts the
// empty squares up to 3 (stopping there) and whether every filled square holds
// its solution.
using FillCount = play::FillCount;
FillCount CountEmpty(Board& b, int n, bool keyboardMode);

// True when every square that is not a given holds a value of 1 or more.
bool AllOpenFilled(const Board& b, int n);

// Restart: every open square empty, unmarked and without text.
void RestartBoard(Board& b, int n);
// Solve: every open square takes its solution as value and as text.
void SolveBoard(Board& b, int n);
// Pencilmarks: unmarked empty squares get 1..n, then every digit standing in
// a row or column is struck from the empty squares of that row and column.
void PencilmarkBoard(Board& b, int n);

// Moves (row, col) by Tab or an arrow key to the next qualifying square: the
// empty squares when emptyCount >= 2, else every square that is not a given.
void MoveSelection(const Board& b, int n, int emptyCount, play::Move move, int& row, int& col);

}  // namespace Futoshiki
