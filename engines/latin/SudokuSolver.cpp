// The Sudoku working grid and its solver: the set-up of the candidates, the
// fixing of squares, the graded reduction and the validity and completeness
// tests.
#include <algorithm>

#include "engines/latin/LatinCommon.h"
#include "engines/latin/detail/SudokuSteps.h"
#include "engines/latin/detail/SudokuGrades.h"
#include "engines/latin/detail/SudokuTechniques.h"
#include "platform/core/Threads.h"

namespace SudokuCreate {

using namespace detail;

// RowMap[b][k] and ColMap[b][k] hold the 0-based row and column of square k (1..9, row-major) of
// block b (1..9), and index 0 stays unused. Example: b = 5, k = 1 gives row 3 * (4 / 3) + 0 = 3
// and column 3 * (4 % 3) + 0 = 3.
std::int32_t RowMap[10][10];
std::int32_t ColMap[10][10];
// Per-digit tallies indexed 1..9 by digit; InitForSolve zeroes them before each solve.
std::int32_t RowReduced[9][10];
std::int32_t ColReduced[9][10];
std::int32_t BlRReduced[10][10];
std::int32_t BlCReduced[10][10];

void CreateSudokuMap() {
  for (int b = 1; b <= 9; ++b) {
    platform::Yield();
    for (int k = 1; k <= 9; ++k) {
      RowMap[b][k] = 3 * ((b - 1) / 3) + (k - 1) / 3;
      ColMap[b][k] = 3 * ((b - 1) % 3) + (k - 1) % 3;
      platform::Yield();
    }
  }
}

// Rebuilds every candidate from the givens alone, so an earlier solve leaves no trace: open
// squares get Value -1 and all nine digits, and givens keep only their own digit.
void InitForSolve(TCreateGrid& grid) {
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    for (int c = 0; c < 9; ++c) {
      TCreateSquare& sq = grid[r][c];
      const bool given = sq.Fixed;
      if (!given) sq.Value = -1;
      sq.NumPoss = given ? 1 : 9;
      for (int d = 1; d <= 9; ++d) {
        sq.Poss.Set(d, given ? 0 : 1);
        platform::Yield();
      }
      if (given) sq.Poss.Set(sq.Value, 1);
      for (int f = 0; f < 12; ++f) sq.SolveFlags.Set(f, 0);
      platform::Yield();
    }
  }
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    for (int d = 1; d <= 9; ++d) {
      RowReduced[r][d] = 0;
      ColReduced[r][d] = 0;
      platform::Yield();
    }
  }
  for (int b = 1; b <= 9; ++b) {
    platform::Yield();
    for (int d = 1; d <= 9; ++d) {
      BlRReduced[b][d] = 0;
      BlCReduced[b][d] = 0;
      platform::Yield();
    }
  }
  // Givens are propagated only after every square has been reset; otherwise a later reset would
  // restore digits that an earlier given had struck.
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    for (int c = 0; c < 9; ++c) {
      if (grid[r][c].Fixed) FillActual(r, c, grid[r][c].Value, grid);
      platform::Yield();
    }
  }
}

namespace {
// Step 3 to 5 of FillActual on one visited square.
inline void Visit(int r, int c, int digit, TCreateGrid& grid, Mirror* mirror) {
  TCreateSquare& sq = grid[r][c];
  if (sq.Poss.Get(digit) != 1) return;
  sq.Poss.Set(digit, 0);
  --sq.NumPoss;
  if (mirror && digit >= 1 && digit <= 9) mirror->Drop(9 * r + c, Bit(digit));
  if (sq.NumPoss == 1) FillActual(r, c, -1, grid);
}
}  // namespace

// Digit -1 means the square's last candidate: the loop keeps the highest digit still set, which is
// the only one when NumPoss is 1. The digit is then struck from the block, column and row through
// Visit, and any peer left with one candidate is fixed recursively.
void FillActual(int row, int col, int digit, TCreateGrid& grid) {
  TCreateSquare& sq = grid[row][col];
  if (digit == -1) {
    for (int d = 1; d <= 9; ++d) {
      if (sq.Poss.Get(d) == 1) digit = d;
      platform::Yield();
    }
  }
  sq.NumPoss = 1;
  for (int d = 1; d <= 9; ++d) {
    sq.Poss.Set(d, 0);
    platform::Yield();
  }
  sq.Poss.Set(digit, 1);
  sq.Value = digit;
  Mirror* mirror = AttachedMirror(grid);
  if (mirror) {
    if (digit >= 1 && digit <= 9) {
      mirror->Fix(9 * row + col, digit);
    } else {
      mirror->broken = true;
    }
  }
  // Top-left corner of the block: row 5, column 7 gives (3, 6). Block squares that share the row
  // or column are visited again below, and Visit returns at once because the digit is already
  // gone.
  const int r0 = 3 * (row / 3), c0 = 3 * (col / 3);
  for (int r = r0; r < r0 + 3; ++r) {
    platform::Yield();
    for (int c = c0; c < c0 + 3; ++c) {
      if (r == row && c == col) continue;
      Visit(r, c, digit, grid, mirror);
    }
  }
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    if (r != row) Visit(r, col, digit, grid, mirror);
  }
  for (int c = 0; c < 9; ++c) {
    platform::Yield();
    if (c != col) Visit(row, c, digit, grid, mirror);
  }
}

// The mirror is loaded from the grid and attached for the whole reduction, so FillActual updates
// it as squares are fixed. It is detached when attach is destroyed on return, and the value stored
// in used is discarded.
bool ReduceDuplicates(TCreateGrid& grid, int level) {
  Mirror m;
  LoadMirror(m, grid);
  AttachMirror attach(m);
  int used = 0;
  return ReduceCore(m, level, &used);
}

// Fails when some row or column has a digit that no square in it still allows; blocks are not
// checked. seen[d] collects the Poss values with a bitwise or.
bool SudokuGridValid(const TCreateGrid& grid) {
  std::int32_t seen[10];
  for (int line = 0; line < 18; ++line) {  // rows 0..8, then columns 0..8
    platform::Yield();
    for (int d = 1; d <= 9; ++d) seen[d] = 0;
    for (int k = 0; k < 9; ++k) {
      const TCreateSquare& sq = line < 9 ? grid[line][k] : grid[k][line - 9];
      for (int d = 1; d <= 9; ++d) {
        seen[d] |= sq.Poss.Get(d);
        platform::Yield();
      }
      platform::Yield();
    }
    for (int d = 1; d <= 9; ++d) {
      if (seen[d] == 0) return false;
      platform::Yield();
    }
  }
  return true;
}

bool SudokuGridComplete(const TCreateGrid& grid) {
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    for (int c = 0; c < 9; ++c) {
      if (grid[r][c].Value < 0) return false;
      platform::Yield();
    }
  }
  return true;
}

// Passes only if the reduction reports no failure, no row or column has lost a digit, and every
// square ends fixed.
bool SolvesAtLevel(TCreateGrid& grid, int level) {
  InitForSolve(grid);
  if (!ReduceDuplicates(grid, level)) return false;
  if (!SudokuGridValid(grid)) return false;
  return SudokuGridComplete(grid);
}

bool SolvesAt(int difficulty, TCreateGrid& grid) { return SolvesAtLevel(grid, LevelFor(difficulty)); }

}  // namespace SudokuCreate
