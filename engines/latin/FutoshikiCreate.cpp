/*
 * Builds and judges Futoshiki candidates in the working grid. SolveFutoshiki runs the steps in
 * order: InitForSolve resets candidates from the givens and propagates them, ReduceDuplicates
 * applies the level the module input MaxPoss chooses, and the board reaches play only when the
 * validity and completeness tests both pass. SetGeneratorParameters fills those inputs, so it runs
 * before a solve.
 */
#include "engines/latin/FutoshikiCreate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engines/latin/FutoshikiGrades.h"
#include "engines/latin/FutoshikiLogic.h"
#include "platform/core/Threads.h"

namespace FutoshikiCreate {

namespace {
bool ValidSize(int n) { return n == 5 || n == 7 || n == 9; }
}  // namespace

TGeneratorSettings GeneratorSettings(int n, int difficulty) {
  // A difficulty outside 0..1 reads as Hard; a size other than 5 or 7 falls through to the 9 x 9
  // table below.
  int d = (difficulty == 0 || difficulty == 1) ? difficulty : 2;
  if (n == 5) {
    // Rows are Easy, Medium, Hard in field order, so 5 x 5 Hard gives MaxPoss 3, MinToFill 3,
    // MaxToFill 8, RelaxedMaxToFill 9.
    static constexpr TGeneratorSettings t[3] = {{1, 4, 15, 20, 20}, {2, 5, 8, 12, 12}, {3, 6, 3, 8, 9}};
    return t[d];
  }
  if (n == 7) {
    static constexpr TGeneratorSettings t[3] = {{1, 3, 35, 50, 50}, {3, 6, 25, 35, 35}, {5, 6, 15, 26, 27}};
    return t[d];
  }
  static constexpr TGeneratorSettings t[3] = {{2, 2, 45, 90, 90}, {3, 4, 40, 70, 70}, {5, 5, 30, 58, 59}};
  return t[d];
}

void SetGeneratorParameters(int n, int difficulty, bool relaxed) {
  TGeneratorSettings s = GeneratorSettings(n, difficulty);
  MaxPoss = s.MaxPoss;
  ArrowToNumber = s.ArrowToNumber;
  MinToFill = s.MinToFill;
  MaxToFill = relaxed ? s.RelaxedMaxToFill : s.MaxToFill;
}

void InitForSolve(int n, TCreateGrid& grid) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      TCreateSquare& sq = grid[r][c];
      const bool given = sq.Fixed;
      // A blank (0) becomes -1 so that FutoshikiGridComplete can tell a square still unfixed;
      // givens keep their digit.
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
  // Propagation waits for a second pass: in the first loop, squares reached later would be reset
  // and lose digits already struck.
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      if (grid[r][c].Fixed) FillActual(r, c, n, grid);
    }
  }
}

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
  // Each other square of the column, then the row, loses v; one left with a single candidate is
  // fixed in turn, settling whole chains.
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

bool ReduceDuplicates(int n, TCreateGrid& grid, int maxPoss) {
  if (!ValidSize(n)) return false;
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
  // On a contradiction the grid is left as it was, since the candidates are copied back only after
  // the level succeeds.
  if (!RunLevel(logic, LevelOfMaxPoss(n, maxPoss))) return false;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      TCreateSquare& sq = grid[r][c];
      const Mask m = logic.Candidates(r, c);
      for (int d = 1; d <= n; ++d) sq.Poss.Set(d, (m >> d) & 1);
      sq.NumPoss = std::popcount(static_cast<unsigned>(m));
      // With one bit left its position is the digit: mask 8 fixes the square to 3. Squares with
      // more candidates keep their Value.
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
  // A square with no candidates gives the sentinel -10 as its highest and 10 as its lowest, so any
  // sign touching it fails.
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
    // The greater side must be able to exceed the smaller: for sq > next with sq {2, 3} and next
    // {3, 4}, 3 > 3 fails.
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
      if (grid[r][c].Value < 0) return false;
    }
  }
  return true;
}

bool SolveFutoshiki(int n, int /*difficulty*/, TCreateGrid& grid, TPlayGrid& play) {
  if (!ValidSize(n)) return false;
  InitForSolve(n, grid);
  if (!ReduceDuplicates(n, grid, MaxPoss)) return false;
  if (!FutoshikiGridValid(n, grid)) return false;
  if (!FutoshikiGridComplete(n, grid)) return false;
  // Copying starts only after every test has passed, which keeps play untouched on false.
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      const TCreateSquare& sq = grid[r][c];
      Futoshiki::TSolveSquare& out = play[r][c];
      out.Fixed = sq.Fixed;
      out.Solution = static_cast<std::int8_t>(sq.Value);
      out.AcrossArrow = static_cast<std::int8_t>(sq.AcrossArrow);
      out.DownArrow = static_cast<std::int8_t>(sq.DownArrow);
      // Open squares start empty with pencil marks 1..n off; a given shows its digit, and its text
      // and marks are left as they were.
      if (!sq.Fixed) {
        out.Value = records::ValueEmpty;
        out.ThisText.Clear();
        for (int d = 1; d <= n; ++d) {
          out.Small.Set(d, records::MarkOff);
          platform::Yield();
        }
      } else {
        out.Value = static_cast<std::int8_t>(sq.Value);
      }
    }
  }
  return true;
}

}  // namespace FutoshikiCreate
