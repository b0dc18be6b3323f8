// The Futoshiki working grid and its solver: the set-up of the candidates,
// the fixing of squares, the graded reduction and the validity and
// completeness tests.
#include <bit>

#include "engines/latin/detail/FutoshikiSteps.h"
#include "engines/latin/detail/FutoshikiGrades.h"
#include "engines/latin/detail/FutoshikiLogic.h"
#include "platform/core/Bits.h"
#include "platform/core/Threads.h"

namespace FutoshikiCreate {

// Sets every square up for a fresh solve in two passes. The first pass gives each square that is
// not a given Value -1, digits 1..9 open and NumPoss n; a given keeps its Value as its one
// candidate, and the reduction flags are cleared. Only the second pass propagates the givens,
// because a reset in the same pass would reopen digits that an earlier given had already struck.
void InitForSolve(int n, TCreateGrid& grid) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      TCreateSquare& sq = grid[r][c];
      const bool given = sq.Fixed;
      if (!given) sq.Value = -1;
      sq.NumPoss = given ? 1 : n;
      for (int d = 1; d <= 9; ++d) {
        sq.Poss.Set(d, given ? 0 : 1);
        platform::Yield();
      }
      if (given) sq.Poss.Set(sq.Value, 1);
      for (int f = 0; f < 8; ++f) sq.SolveFlags.Set(f, 0);
    }
  }
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      if (grid[r][c].Fixed) FillActual(r, c, n, grid);
    }
  }
}

// Fixes a square to its highest open digit (open {2, 4} gives 4) and strikes that digit from the
// rest of its row and column. A neighbour left with exactly one candidate is fixed the same way at
// once, so singles cascade through the recursion.
void FillActual(int r, int c, int n, TCreateGrid& grid) {
  int v = 0;
  for (int d = n; d >= 1; --d) {
    if (grid[r][c].Poss.Get(d) == 1) {
      v = d;
      break;
    }
    platform::Yield();
  }
  grid[r][c].Value = v;
  auto strike = [&](int r2, int c2) {
    platform::Yield();
    TCreateSquare& sq = grid[r2][c2];
    if (sq.Poss.Get(v) != 1) return;
    sq.Poss.Set(v, 0);
    sq.NumPoss -= 1;
    if (sq.NumPoss == 1) FillActual(r2, c2, n, grid);
  };
  for (int r2 = 0; r2 < n; ++r2)
    if (r2 != r) strike(r2, c);
  for (int c2 = 0; c2 < n; ++c2)
    if (c2 != c) strike(r, c2);
}

// Copies each square's candidates and its right and lower signs into a Logic, then runs the grade
// levels that LevelOfMaxPoss picks for maxPoss. The reduced candidates are written back only on
// success, so a bad size or a contradiction leaves the grid as it was.
bool ReduceDuplicates(int n, TCreateGrid& grid, int maxPoss) {
  if (!IsBoardSize(n)) return false;
  Logic logic(n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      const TCreateSquare& sq = grid[r][c];
      Mask m = 0;
      for (int d = 1; d <= n; ++d)
        if (sq.Poss.Get(d) == 1) m = static_cast<Mask>(m | (1u << d));
      logic.SetCandidates(r, c, m);
      // Signs off the board or of unknown codes are left to the validity test.
      if (c + 1 < n) logic.AddSign(r, c, r, c + 1, sq.AcrossArrow);
      if (r + 1 < n) logic.AddSign(r, c, r + 1, c, sq.DownArrow);
    }
  }
  if (!RunLevel(logic, LevelOfMaxPoss(n, maxPoss))) return false;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      TCreateSquare& sq = grid[r][c];
      const Mask m = logic.Candidates(r, c);
      for (int d = 1; d <= n; ++d) sq.Poss.Set(d, (m >> d) & 1);
      sq.NumPoss = platform::BitCount(m);
      // The lowest set bit is the one remaining digit, e.g. mask 0b1000 gives 3; squares still
      // open keep their old Value.
      if (sq.NumPoss == 1) sq.Value = std::countr_zero(static_cast<unsigned>(m));
    }
  }
  return true;
}

bool FutoshikiGridValid(int n, TCreateGrid& grid) {
  // Rows, then columns: every digit must still fit somewhere.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      int seen[10] = {};
      for (int j = 0; j < n; ++j) {
        platform::Yield();
        // Pass 1 reads grid[j][i], so the same loop checks column i.
        const TCreateSquare& sq = pass == 0 ? grid[i][j] : grid[j][i];
        for (int d = 1; d <= n; ++d) {
          seen[d] |= sq.Poss.Get(d);
          platform::Yield();
        }
      }
      for (int d = 1; d <= n; ++d) {
        if (seen[d] == 0) return false;
        platform::Yield();
      }
    }
  }
  auto highest = [&](const TCreateSquare& sq, int none) {
    for (int d = n; d >= 1; --d) {
      if (sq.Poss.Get(d) == 1) return d;
      platform::Yield();
    }
    return none;
  };
  auto lowest = [&](const TCreateSquare& sq, int none) {
    for (int d = 1; d <= n; ++d) {
      if (sq.Poss.Get(d) == 1) return d;
      platform::Yield();
    }
    return none;
  };
  // A sign holds when the greater square's highest candidate exceeds the smaller's lowest. For
  // example, {1, 2} > {2, 3} gives 2 > 2 and fails. An unknown code keeps -10 against 10, and an
  // empty square yields -10 or 10, so both of these fail too.
  auto signHolds = [&](const TCreateSquare& sq, std::int32_t code, const TCreateSquare* next) {
    if (next == nullptr) return false;  // a sign pointing off the board
    int hi = -10, lo = 10;
    if (code == ArrowGreater) {
      hi = highest(sq, -10);
      lo = lowest(*next, 10);
    } else if (code == ArrowLess) {
      hi = highest(*next, -10);
      lo = lowest(sq, 10);
    }
    return hi > lo;
  };
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      const TCreateSquare& sq = grid[r][c];
      if (sq.AcrossArrow != ArrowNone && !signHolds(sq, sq.AcrossArrow, c + 1 < n ? &grid[r][c + 1] : nullptr))
        return false;
      if (sq.DownArrow != ArrowNone && !signHolds(sq, sq.DownArrow, r + 1 < n ? &grid[r + 1][c] : nullptr))
        return false;
    }
  }
  return true;
}

bool FutoshikiGridComplete(int n, TCreateGrid& grid) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      // Only a Value below 0, the not-yet-fixed mark that InitForSolve sets, counts as unfinished.
      if (grid[r][c].Value < 0) return false;
    }
  }
  return true;
}

}  // namespace FutoshikiCreate
