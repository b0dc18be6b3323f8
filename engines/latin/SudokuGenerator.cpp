// The Sudoku generator: a random complete grid thinned to a candidate that
// its level finishes and, above level 1, the level below does not.
#include <algorithm>

#include "platform/core/Bits.h"
#include "engines/latin/LatinCommon.h"
#include "engines/latin/detail/SudokuSteps.h"
#include "engines/latin/detail/SudokuGrades.h"
#include "engines/latin/detail/SudokuSingles.h"
#include "engines/latin/detail/SudokuTechniques.h"
#include "platform/core/Threads.h"

namespace SudokuCreate {

using namespace detail;

namespace {

// A random complete grid: depth-first filling, always of the square with the
// fewest digits left, trying its digits in random order.
bool FillRandom(int* sol, unsigned* rowUsed, unsigned* colUsed, unsigned* boxUsed, int depth) {
  platform::Yield();
  const Geometry& g = Geo();
  int best = -1;
  unsigned bestFree = 0;
  int bestCount = 10;
  for (int s = 0; s < 81; ++s) {
    if (sol[s]) continue;
    const unsigned free =
        kAllDigits & ~(rowUsed[g.unitsOf[s][0]] | colUsed[g.unitsOf[s][1] - 9] | boxUsed[g.unitsOf[s][2] - 18]);
    const int n = LatinCommon::SmallBitCount(free);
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
  const int r = g.unitsOf[best][0], c = g.unitsOf[best][1] - 9, b = g.unitsOf[best][2] - 18;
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
// never meets a contradiction, and the rules strike the same candidates in
// whatever order they run, so this run reaches the verdict of the run on the
// grid. m keeps the state it ended in.
//
// taken: squares just taken out of a candidate that the level finishes with
// `before` as the highest level it needs. Once logic has fixed them all, the
// rest of the run is the fuller candidate's, started from no more
// candidates than it had: the level finishes it, and the highest level
// needed is the larger of the two. So the run stops there.
bool Solves(Mirror& m, const int* sol, const bool* given, int level, int* used, Bits taken = 0, int before = 1) {
  m.grid = nullptr;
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
  m.watch = taken;
  m.watchOpen = taken ? platform::BitCount(taken) : -1;
  m.Start();
  // What the givens force, as InitForSolve's fixing goes on from them.
  for (int s = 0; s < 81; ++s) {
    const unsigned mm = m.mask[s];
    if (!m.fixed[s] && mm && (mm & (mm - 1)) == 0) PureFix(m, s, platform::LowestBit(mm));
  }
  if (!ReduceCore(m, level, used)) return false;
  if (m.WatchDone()) {
    *used = std::max(*used, before);
    return true;
  }
  return m.open == 0;
}

// Sets of squares of which a puzzle with one solution keeps at least one
// given. Two rows of one band (or two columns of one stack) of sol, read
// square by square as a map from the first line's digit to the second's,
// fall into cycles; swapping the two lines' digits along a cycle keeps every
// row, column and block whole, so blanking all its squares leaves a second
// solution. Writes the cycles (as square sets) to sets and returns how many.
int UnavoidableSets(const int* sol, Bits* sets) {
  int n = 0;
  for (int dir = 0; dir < 2; ++dir) {
    const auto square = [dir](int line, int k) { return dir == 0 ? 9 * line + k : 9 * k + line; };
    for (int first = 0; first < 9; ++first) {
      for (int second = first + 1; second < 3 * (first / 3) + 3; ++second) {
        int at[10];  // where each digit stands in the first line
        for (int k = 0; k < 9; ++k) at[sol[square(first, k)]] = k;
        bool seen[9] = {};
        for (int k = 0; k < 9; ++k) {
          Bits set = 0;
          for (int c = k; !seen[c]; c = at[sol[square(second, c)]]) {
            seen[c] = true;
            set |= (Bits(1) << square(first, c)) | (Bits(1) << square(second, c));
          }
          if (set) sets[n++] = set;
        }
      }
    }
  }
  return n;
}

// Boards the search for a second solution may run per trial.
constexpr int kSearchBudget = 16;

// Whether the candidate (sol where given), just made from one that the level
// finishes with *used as its highest level by taking out `taken`, is still
// finished by the level; *used learns its highest level. The same verdict as
// Solves, reached cheaply where it can be: a candidate that blanks an
// unavoidable set has a second solution; one whose taken squares singles
// fix needs no more than the fuller one; one on which singles get stuck is
// refused at once at level 1, and above it when a short search finds a
// second solution. Only what is left goes to the full reduction.
bool Thinner(Mirror& m, const int* sol, const bool* given, int level, int* used, Bits taken, const Bits* sets,
             int nSets, Bits givenBits) {
  for (int k = 0; k < nSets; ++k) {
    if ((sets[k] & givenBits & ~taken) == 0) return false;
  }
  Singles board;
  if (!board.Load(sol, given) || !board.Run(taken)) return false;
  if (board.AllFixed(taken)) return true;
  if (level <= kLevels[0].number) return false;
  int budget = kSearchBudget;
  if (AnotherSolution(board, sol, taken, budget) == 1) return false;
  const int before = *used;
  return Solves(m, sol, given, level, used, taken, before);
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
  Bits sets[2 * 9 * 4];  // at most 4 cycles of 2 or more squares per pair of lines
  const int nSets = UnavoidableSets(sol, sets);
  Bits givenBits = (Bits(1) << 81) - 1;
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
    Bits taken = 0;
    for (int i = 0; i < take; ++i) {
      given[order[next + i]] = false;
      taken |= Bits(1) << order[next + i];
    }
    int u = used;
    if (Thinner(scratch, sol, given, level, &u, taken, sets, nSets, givenBits)) {
      givenBits &= ~taken;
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

bool CreateSudoku(int difficulty, TInputs in, TCreateGrid& grid) {
  const int level = LevelFor(difficulty);
  const int floorGivens = std::clamp<int>(in.MinToFill, 17, 81);
  Mirror scratch;
  int sol[81];
  bool given[81];
  if (!Round(scratch, level, floorGivens, sol, given)) return false;
  WriteCandidate(grid, sol, given);
  return true;
}

}  // namespace SudokuCreate
