// The Sudoku generator: a random complete grid thinned to a candidate that
// its level finishes and, above level 1, the level below does not.
#include <algorithm>

#include "platform/core/Bits.h"
#include "engines/latin/LatinCommon.h"
#include "engines/latin/SudokuCreate.h"
#include "engines/latin/SudokuGrades.h"
#include "engines/latin/SudokuTechniques.h"
#include "platform/core/Threads.h"

namespace SudokuCreate {

std::int32_t MinToFill = 0;

using namespace detail;

namespace {

// A random complete grid: depth-first filling, always of the square with the
// fewest digits left, trying its digits in random order.
bool FillRandom(int* sol, unsigned* rowUsed, unsigned* colUsed, unsigned* boxUsed, int depth) {
  platform::Yield();
  int best = -1;
  unsigned bestFree = 0;
  int bestCount = 10;
  for (int s = 0; s < 81; ++s) {
    if (sol[s]) continue;
    const int r = s / 9, c = s % 9, b = 3 * (r / 3) + c / 3;
    const unsigned free = kAllDigits & ~(rowUsed[r] | colUsed[c] | boxUsed[b]);
    const int n = platform::BitCount(free);
    if (n < bestCount) {
      best = s;
      bestFree = free;
      bestCount = n;
      if (n <= 1) break;
    }
  }
  if (best < 0) return true;
  if (bestCount == 0) return false;
  int digits[9];
  int n = 0;
  for (int d = 1; d <= 9; ++d) {
    if (bestFree & Bit(d)) digits[n++] = d;
  }
  LatinCommon::Shuffle(digits, n);
  const int r = best / 9, c = best % 9, b = 3 * (r / 3) + c / 3;
  for (int i = 0; i < n; ++i) {
    const int d = digits[i];
    sol[best] = d;
    rowUsed[r] |= Bit(d);
    colUsed[c] |= Bit(d);
    boxUsed[b] |= Bit(d);
    if (FillRandom(sol, rowUsed, colUsed, boxUsed, depth + 1)) return true;
    sol[best] = 0;
    rowUsed[r] &= ~Bit(d);
    colUsed[c] &= ~Bit(d);
    boxUsed[b] &= ~Bit(d);
  }
  return false;
}

bool RandomSolution(int* sol) {
  unsigned rowUsed[9] = {0}, colUsed[9] = {0}, boxUsed[9] = {0};
  for (int s = 0; s < 81; ++s) sol[s] = 0;
  return FillRandom(sol, rowUsed, colUsed, boxUsed, 0);
}

void WriteCandidate(TCreateGrid& grid, const int* sol, const bool* given) {
  for (int s = 0; s < 81; ++s) {
    TCreateSquare& sq = grid[s / 9][s % 9];
    sq.Fixed = given[s];
    sq.Value = given[s] ? sol[s] : 0;
  }
}

// Judges the candidate (sol where given) at level the way SolvesAtLevel
// does, on masks alone; *used as in Reduce. A candidate cut from a solution
// never meets a contradiction, so this run makes the same deductions in the
// same order as the run on the grid. m keeps the state it ended in.
bool Solves(Mirror& m, const int* sol, const bool* given, int level, int* used) {
  m.grid = nullptr;
  m.broken = false;
  unsigned rowUsed[9] = {}, colUsed[9] = {}, boxUsed[9] = {};
  for (int s = 0; s < 81; ++s) {
    if (!given[s]) continue;
    const int r = s / 9, c = s % 9;
    rowUsed[r] |= Bit(sol[s]);
    colUsed[c] |= Bit(sol[s]);
    boxUsed[3 * (r / 3) + c / 3] |= Bit(sol[s]);
  }
  for (int s = 0; s < 81; ++s) {
    const int r = s / 9, c = s % 9;
    m.fixed[s] = given[s];
    m.mask[s] = given[s] ? Bit(sol[s])
                         : kAllDigits & ~(rowUsed[r] | colUsed[c] | boxUsed[3 * (r / 3) + c / 3]);
  }
  // What the givens force, as InitForSolve's fixing goes on from them.
  for (int s = 0; s < 81; ++s) {
    const unsigned mm = m.mask[s];
    if (!m.fixed[s] && mm && (mm & (mm - 1)) == 0) PureFix(m, s, platform::LowestBit(mm));
  }
  if (!ReduceCore(m, level, used)) return false;
  for (int s = 0; s < 81; ++s) {
    if (!m.fixed[s]) return false;
  }
  return true;
}

// Squares taken out at once at the start of thinning.
constexpr int kFirstGroup = 8;

// One round: a random solution thinned at level, never below floorGivens for
// good, to a candidate that the level solves and, above level 1, the level
// below cannot. Returns whether it found one.
//
// When the candidate reaches the floor while the level below still finishes
// it, thinning goes on below the floor until the level's own rules are
// needed; then givens are put back from the squares that the level below
// fixes on its own before it gets stuck. Those change nothing of its run, so
// it still gets stuck where it did, and the level still finishes the puzzle.
bool Round(Mirror& scratch, int level, int floorGivens, int* sol, bool* given) {
  if (!RandomSolution(sol)) return false;
  int order[81];
  for (int s = 0; s < 81; ++s) {
    order[s] = s;
    given[s] = true;
  }
  LatinCommon::Shuffle(order, 81);
  int givens = 81;
  int next = 0;
  int used = 1;
  // Squares are taken out in groups while that works, the groups halving
  // after each refusal, down to one square at a time.
  int group = kFirstGroup;
  while (next < 81 && (givens > floorGivens || used != level)) {
    platform::Yield();
    int take = std::min(group, 81 - next);
    if (givens > floorGivens) take = std::min(take, givens - floorGivens);
    for (int i = 0; i < take; ++i) given[order[next + i]] = false;
    int u = 1;
    if (Solves(scratch, sol, given, level, &u)) {
      givens -= take;
      used = u;
      next += take;
      continue;
    }
    for (int i = 0; i < take; ++i) given[order[next + i]] = true;
    if (take > 1) {
      group = take / 2;
    } else {
      ++next;
    }
  }
  if (used != level) return false;  // as thin as the level allows, yet too easy
  if (givens >= floorGivens) return true;
  int u = 1;
  Solves(scratch, sol, given, level - 2, &u);
  int back[81];
  int n = 0;
  for (int s = 0; s < 81; ++s) {
    if (!given[s] && scratch.fixed[s]) back[n++] = s;
  }
  if (n < floorGivens - givens) return false;
  LatinCommon::Shuffle(back, n);
  for (int i = 0; givens < floorGivens; ++i, ++givens) given[back[i]] = true;
  return Solves(scratch, sol, given, level, &u) && u == level;
}

}  // namespace

bool CreateSudoku(int difficulty, TCreateGrid& grid) {
  const int level = LevelFor(difficulty);
  const int floorGivens = std::clamp<int>(MinToFill, 17, 81);
  Mirror scratch;
  int sol[81];
  bool given[81];
  if (!Round(scratch, level, floorGivens, sol, given)) return false;
  WriteCandidate(grid, sol, given);
  return true;
}

}  // namespace SudokuCreate
