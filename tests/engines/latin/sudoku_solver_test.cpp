// The Sudoku working grid, the graded reduction and SolveSudoku, checked
// against an independent brute-force solver.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "engines/latin/SudokuCounter.h"
#include "engines/latin/detail/SudokuSteps.h"
#include "engines/latin/SudokuRater.h"

using sudokutest::BruteForce;
using sudokutest::Digits;
using namespace SudokuCreate;

namespace {

// Level 3 finishes it, level 1 does not.
const char* const kMedium =
    "090710200050006701017509064030600000071000805000030000800050000000800400000000006";
// Level 5 finishes it, level 3 does not.
const char* const kHard =
    "000050000000100480600802300080000004105000000006020091050007000000083002007500006";

TCreateGrid GridOf(const Digits& d) {
  TCreateGrid g;
  for (int s = 0; s < 81; ++s) {
    g[s / 9][s % 9].Fixed = d[s] != 0;
    g[s / 9][s % 9].Value = d[s];
  }
  return g;
}

TCreateGrid GridOf(const std::string& text) { return GridOf(BruteForce::FromText(text)); }

bool SolvesAt(const Digits& d, int level) {
  TCreateGrid g = GridOf(d);
  return SolvesAtLevel(g, level);
}

bool SolvesAt(const std::string& text, int level) { return SolvesAt(BruteForce::FromText(text), level); }

std::string TextOf(const Digits& d) {
  std::string t;
  for (int v : d) t.push_back(char('0' + v));
  return t;
}

// A play board full of marks, texts and stray values, as no fresh board is.
Sudoku::Board DirtyBoard() {
  Sudoku::Board b;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      auto& sq = b[r][c];
      sq.Fixed = (r + c) % 2 == 0;
      sq.Solution = 7;
      sq.Value = 3;
      for (int d = 0; d <= 9; ++d) sq.Small.Set(d, 1);
      sq.ThisText.Set("12");
      sq.Spare = 5;
    }
  }
  return b;
}

}  // namespace

// The working grid's and SolveSudoku's edge cases, one named case each.
TEST(SudokuWorkingGrid, EdgeCases) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"BlockMapsPlaceEveryCellOfEveryBlock",
       [] {
         CreateSudokuMap();
         struct Case {
           int b, k, row, col;
         };
         for (const Case& t : {Case{1, 1, 0, 0}, Case{9, 9, 8, 8}, Case{3, 7, 2, 6},
                               Case{5, 4, 4, 3}, Case{2, 1, 0, 3}, Case{4, 1, 3, 0}}) {
           EXPECT_EQ(RowMap[t.b][t.k], t.row) << t.b << "," << t.k;
           EXPECT_EQ(ColMap[t.b][t.k], t.col) << t.b << "," << t.k;
         }
         // Every square is covered exactly once; row and column 0 stay 0.
         int seen[9][9] = {};
         for (int b = 1; b <= 9; ++b) {
           for (int k = 1; k <= 9; ++k) ++seen[RowMap[b][k]][ColMap[b][k]];
         }
         for (auto& row : seen) {
           for (int n : row) EXPECT_EQ(n, 1);
         }
         for (int i = 0; i <= 9; ++i) {
           EXPECT_EQ(RowMap[0][i], 0);
           EXPECT_EQ(RowMap[i][0], 0);
           EXPECT_EQ(ColMap[0][i], 0);
         }
       }},

      {"InitForSolve: no givens, a cascade, equal givens",
       [] {
         // No givens: every square open with all nine candidates; working flags and
         // marks cleared.
         {
           TCreateGrid g;
           for (int r = 0; r < 9; ++r) {
             for (int c = 0; c < 9; ++c) {
               g[r][c].SolveFlags.Fill(1);
               g[r][c].Value = 4;
             }
           }
           RowReduced[3][4] = ColReduced[8][9] = BlRReduced[9][9] = BlCReduced[1][1] = 6;
           InitForSolve(g);
           for (int r = 0; r < 9; ++r) {
             for (int c = 0; c < 9; ++c) {
               EXPECT_EQ(g[r][c].Value, -1);
               EXPECT_EQ(g[r][c].NumPoss, 9);
               for (int d = 1; d <= 9; ++d) EXPECT_EQ(g[r][c].Poss.Get(d), 1);
               for (int f = 0; f < 12; ++f) EXPECT_EQ(g[r][c].SolveFlags.Get(f), 0);
             }
           }
           EXPECT_EQ(RowReduced[3][4] + ColReduced[8][9] + BlRReduced[9][9] + BlCReduced[1][1], 0);
         }
         // A cascade: (0,0) sees 1..8 and becomes 9 while the givens are placed;
         // that makes (0,1), which sees 1..7 and now 9, become 8 in turn.
         {
           Digits d{};
           d[9 * 0 + 3] = 1;
           d[9 * 0 + 4] = 2;
           d[9 * 0 + 5] = 3;
           d[9 * 1 + 2] = 4;
           d[9 * 2 + 2] = 5;
           d[9 * 3 + 0] = 6;
           d[9 * 4 + 0] = 7;
           d[9 * 5 + 0] = 8;
           d[9 * 6 + 1] = 6;
           d[9 * 7 + 1] = 7;
           TCreateGrid g = GridOf(d);
           InitForSolve(g);
           EXPECT_EQ(g[0][0].Value, 9);
           EXPECT_EQ(g[0][0].NumPoss, 1);
           EXPECT_EQ(g[0][1].Value, 8);
           // Both digits are gone from every other square of row 0.
           for (int c = 2; c < 9; ++c) {
             EXPECT_EQ(g[0][c].Poss.Get(9), 0) << c;
             EXPECT_EQ(g[0][c].Poss.Get(8), 0) << c;
           }
           EXPECT_FALSE(g[0][0].Fixed);
         }
         // Two equal givens in one row: the later one keeps its digit, the earlier
         // one loses its only candidate and keeps its Value; the puzzle is refused.
         {
           Digits d{};
           d[0] = 5;
           d[4] = 5;
           TCreateGrid g = GridOf(d);
           InitForSolve(g);
           EXPECT_EQ(g[0][4].NumPoss, 1);
           EXPECT_EQ(g[0][4].Poss.Get(5), 1);
           EXPECT_EQ(g[0][0].NumPoss, 0);
           EXPECT_EQ(g[0][0].Value, 5);
           for (int d = 1; d <= 9; ++d) EXPECT_EQ(g[0][0].Poss.Get(d), 0);
           Sudoku::Board play;
           TCreateGrid again = GridOf(d);
           EXPECT_FALSE(SolveSudoku(0, again, play));
         }
       }},

      {"GivenOutsideTheDigitsRaisesOutOfBounds",
       [] {
         Digits d{};
         TCreateGrid g = GridOf(d);
         g[2][2].Fixed = true;
         g[2][2].Value = 10;
         EXPECT_THROW(InitForSolve(g), std::out_of_range);
         g[2][2].Value = -3;
         EXPECT_THROW(InitForSolve(g), std::out_of_range);
       }},

      {"ValidityAndCompletenessTests",
       [] {
         TCreateGrid g = GridOf(Digits{});
         InitForSolve(g);
         // Digit 1 impossible anywhere in block 1, still possible in every row and
         // column: there is no block test, so this passes.
         for (int r = 0; r < 3; ++r) {
           for (int c = 0; c < 3; ++c) g[r][c].Poss.Set(1, 0);
         }
         EXPECT_TRUE(SudokuGridValid(g));
         // Digit 2 gone from all of row 4, then (separately) from all of column 6.
         TCreateGrid rowGap = g;
         for (int c = 0; c < 9; ++c) rowGap[4][c].Poss.Set(2, 0);
         EXPECT_FALSE(SudokuGridValid(rowGap));
         TCreateGrid colGap = g;
         for (int r = 0; r < 9; ++r) colGap[r][6].Poss.Set(2, 0);
         EXPECT_FALSE(SudokuGridValid(colGap));

         // Completeness looks at Value only: -1 fails, 0 does not.
         TCreateGrid full = GridOf(Digits{});
         for (int r = 0; r < 9; ++r) {
           for (int c = 0; c < 9; ++c) full[r][c].Value = 1 + (r + c) % 9;
         }
         EXPECT_TRUE(SudokuGridComplete(full));
         full[3][3].Value = 0;
         EXPECT_TRUE(SudokuGridComplete(full));
         full[8][8].Value = -1;
         EXPECT_FALSE(SudokuGridComplete(full));
       }},

      {"LevelsAreStrictlyStrongerAndFollowTheDifficulty",
       [] {
         struct Case {
           const char* text;
           bool l1, l3, l5;
         };
         for (const Case& t : {Case{kMedium, false, true, true}, Case{kHard, false, false, true}}) {
           EXPECT_EQ(SolvesAt(t.text, 1), t.l1) << t.text;
           EXPECT_EQ(SolvesAt(t.text, 3), t.l3) << t.text;
           EXPECT_EQ(SolvesAt(t.text, 5), t.l5) << t.text;
           EXPECT_EQ(BruteForce::Count(BruteForce::FromText(t.text)), 1);
         }
         // Difficulty 0 reduces at level 1, 1 at level 3, anything else at level 5.
         struct Diff {
           int difficulty;
           const char* text;
           bool accepted;
         };
         for (const Diff& t :
              {Diff{0, kMedium, false}, Diff{1, kMedium, true}, Diff{1, kHard, false},
               Diff{2, kHard, true}, Diff{7, kHard, true}, Diff{-1, kHard, true}}) {
           TCreateGrid g = GridOf(t.text);
           Sudoku::Board play;
           EXPECT_EQ(SolveSudoku(t.difficulty, g, play), t.accepted)
               << t.difficulty << " " << t.text;
         }
       }},

      {"RefusalLeavesThePlayGridUntouchedAcceptanceWritesEverySquare",
       [] {
         const Sudoku::Board before = DirtyBoard();

         // Refused: too hard for Easy, and a board with many solutions.
         for (const std::string& text : {std::string(kHard), std::string(81, '0')}) {
           Sudoku::Board play = before;
           TCreateGrid g = GridOf(text);
           EXPECT_FALSE(SolveSudoku(0, g, play));
           EXPECT_TRUE(play == before);
         }

         Sudoku::Board play = before;
         TCreateGrid g = GridOf(kHard);
         ASSERT_TRUE(SolveSudoku(2, g, play));
         const auto solutions = BruteForce::Solutions(BruteForce::FromText(kHard), 2);
         ASSERT_EQ(solutions.size(), 1u);
         const Digits givens = BruteForce::FromText(kHard);
         for (int s = 0; s < 81; ++s) {
           const auto& sq = play[s / 9][s % 9];
           const auto& was = before[s / 9][s % 9];
           EXPECT_EQ(sq.Fixed, givens[s] != 0);
           EXPECT_EQ(sq.Solution, solutions[0][s]);
           EXPECT_EQ(sq.Small.Get(0), was.Small.Get(0));
           EXPECT_EQ(sq.Spare, was.Spare);
           if (givens[s]) {
             EXPECT_EQ(sq.Value, givens[s]);
             EXPECT_EQ(sq.ThisText, was.ThisText);  // a given's text and marks are not written
           } else {
             EXPECT_EQ(sq.Value, -1);
             EXPECT_TRUE(sq.ThisText.Empty());
             for (int d = 1; d <= 9; ++d) EXPECT_EQ(sq.Small.Get(d), 0);
           }
         }
       }},
  };
  for (const auto& [name, run] : cases) {
    SCOPED_TRACE(name);
    run();
  }
}

// Boards cut at random from random solutions (many with several solutions),
// boards thinned as far as their solution stays unique, and boards with a given changed (often with
// none): the reduction at every level keeps every digit of every solution, refuses only boards
// without a solution, and SolveSudoku accepts only boards with exactly one solution, handing over
// that solution.
TEST(SudokuSolve, ReductionIsSoundOverAMixedCorpus) {
  std::mt19937 rng(20261212);
  int several = 0, none = 0, unique = 0, needs3 = 0, needs5 = 0;
  for (int n = 0; n < 90; ++n) {
    const Digits full = BruteForce::RandomGrid(rng);
    Digits givens{};
    const int keep = 20 + int(rng() % 16);
    const std::vector<int> order = BruteForce::Shuffled(rng);
    for (int i = 0; i < keep; ++i) givens[order[i]] = full[order[i]];
    if (n % 3 == 1) {
      // Thin the full grid as far as the solution stays unique: such boards
      // often need more than any level offers.
      givens = BruteForce::Thinned(full, order);
    } else if (n % 3 == 2) {
      // Change one given to another digit that clashes with no other given.
      const int s = order[0];
      for (int v = 1; v <= 9; ++v) {
        if (v == givens[s]) continue;
        Digits trial = givens;
        trial[s] = v;
        bool clash = false;
        for (int u = 0; u < 27 && !clash; ++u) {
          unsigned seen = 0;
          for (int k = 0; k < 9; ++k) {
            const int x = trial[BruteForce::Cell(u, k)];
            if (!x) continue;
            if (seen & (1u << x)) clash = true;
            seen |= 1u << x;
          }
        }
        if (!clash) {
          givens = trial;
          break;
        }
      }
    }
    const auto solutions = BruteForce::Solutions(givens, 40);
    if (solutions.size() == 40) continue;  // too many to list; not useful here
    if (solutions.empty()) ++none;
    if (solutions.size() == 1) ++unique;
    if (solutions.size() > 1) ++several;
    bool acceptedAt[6] = {};
    for (int level : {1, 3, 5}) {
      TCreateGrid g = GridOf(givens);
      InitForSolve(g);
      const bool ran = ReduceDuplicates(g, level);
      if (!ran) {
        EXPECT_TRUE(solutions.empty()) << "refused a board with a solution, level " << level;
        continue;
      }
      for (const Digits& sol : solutions) {
        for (int s = 0; s < 81; ++s) {
          ASSERT_EQ(g[s / 9][s % 9].Poss.Get(sol[s]), 1)
              << "struck a digit of a solution at square " << s << ", level " << level;
        }
      }
      TCreateGrid again = GridOf(givens);
      Sudoku::Board play;
      const bool accepted = SolveSudoku(level == 1 ? 0 : level == 3 ? 1 : 2, again, play);
      acceptedAt[level] = accepted;
      if (accepted) {
        ASSERT_EQ(solutions.size(), 1u) << "accepted a board without exactly one solution";
        for (int s = 0; s < 81; ++s) EXPECT_EQ(play[s / 9][s % 9].Solution, solutions[0][s]);
      }
    }
    if (acceptedAt[3] && !acceptedAt[1]) ++needs3;
    if (acceptedAt[5] && !acceptedAt[3]) ++needs5;
  }
  // The corpus really holds all three kinds.
  EXPECT_GT(several, 5);
  EXPECT_GT(none, 5);
  EXPECT_GT(unique, 5);
  // ... and boards on which the rules of levels 3 and 5 had work to do.
  EXPECT_GT(needs3, 0);
  EXPECT_GT(needs5, 0);
}

// Level 1 has the rater's singles and level 3 its middle techniques: on
// boards of one solution and on boards of several, each level finishes
// exactly the boards the independent rater finishes with the same rules, so
// no rule of the reduction misses a step or takes one more.
TEST(SudokuSolve, LevelsOneAndThreeFinishWhatTheRaterFinishes) {
  std::mt19937 rng(4711);
  int middleOnly = 0, beyondMiddle = 0, several = 0;
  for (int n = 0; n < 100; ++n) {
    const Digits full = BruteForce::RandomGrid(rng);
    const std::vector<int> order = BruteForce::Shuffled(rng);
    Digits givens = full;
    if (n % 4 == 0) {
      // A random cut, often with several solutions.
      for (int i = 0, keep = 22 + int(rng() % 12); i < 81 - keep; ++i) givens[order[i]] = 0;
    } else {
      // As thin as the solution stays unique, then a few givens back.
      givens = BruteForce::Thinned(full, order, n % 4 - 1);
    }
    const bool singles = sudokutest::Rater::Finishes(givens, false);
    const bool middle = sudokutest::Rater::Finishes(givens, true);
    EXPECT_EQ(SolvesAt(givens, 1), singles) << TextOf(givens);
    EXPECT_EQ(SolvesAt(givens, 3), middle) << TextOf(givens);
    middleOnly += middle && !singles ? 1 : 0;
    beyondMiddle += !middle && BruteForce::Count(givens) == 1 ? 1 : 0;
    several += BruteForce::Count(givens) > 1 ? 1 : 0;
  }
  EXPECT_GT(middleOnly, 5);
  EXPECT_GT(beyondMiddle, 5);
  EXPECT_GT(several, 5);
}
