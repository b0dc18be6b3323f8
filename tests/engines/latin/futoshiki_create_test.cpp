// The Futoshiki working grid, its validity and completeness tests, the
// logical solver and the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/latin/detail/FutoshikiSteps.h"
#include "engines/latin/detail/FutoshikiGrades.h"
#include "tools/futoshiki/FutoshikiCounter.h"
#include "tests/engines/latin/FutoshikiRater.h"

namespace {

using namespace FutoshikiCreate;

// Inputs that grade by the reduction bound maxPoss, the generator inputs
// left to the size and difficulty.
TInputs Graded(int maxPoss) {
  TInputs in;
  in.MaxPoss = maxPoss;
  return in;
}

// The generator inputs of the engine's table for a size and difficulty
// (relaxed: the relaxed clue weight).
TInputs TableInputs(int n, int difficulty, bool relaxed = false) {
  const TGeneratorSettings t = FutoshikiCreate::GeneratorSettings(n, difficulty);
  return {t.MaxPoss, t.ArrowToNumber, t.MinToFill, relaxed ? t.RelaxedMaxToFill : t.MaxToFill};
}

// The working grid of one job, all fields zero, as the workers make it.
struct Fixture {
  TCreateGrid grid{};
  Futoshiki::Board play{};
};

void Given(TCreateGrid& g, int r, int c, int v) {
  g[r][c].Fixed = true;
  g[r][c].Value = v;
}

std::vector<int> Candidates(const TCreateSquare& sq, int n) {
  std::vector<int> out;
  for (int d = 1; d <= n; ++d)
    if (sq.Poss.Get(d) == 1) out.push_back(d);
  return out;
}

futcount::Board ToCounterBoard(int n, const TCreateGrid& g) {
  futcount::Board b;
  b.n = n;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      b.given[r][c] = g[r][c].Fixed ? g[r][c].Value : 0;
      b.across[r][c] = g[r][c].AcrossArrow;
      b.down[r][c] = g[r][c].DownArrow;
    }
  return b;
}

// The starter board: four givens and fifteen signs on 5 x 5.
void StarterBoard(TCreateGrid& g) {
  Given(g, 0, 2, 2);
  Given(g, 0, 4, 1);
  Given(g, 2, 3, 2);
  Given(g, 3, 0, 5);
  struct Sign {
    int r, c, across, down;
  } signs[] = {{0, 0, 2, 1}, {0, 1, 0, 1}, {0, 2, 2, 0}, {1, 1, 0, 1}, {1, 3, 1, 0},
               {2, 0, 0, 2}, {2, 2, 1, 1}, {2, 4, 0, 2}, {3, 0, 1, 0}, {3, 1, 1, 0},
               {3, 4, 0, 2}, {4, 1, 2, 0}, {4, 3, 2, 0}};
  for (const Sign& s : signs) {
    g[s.r][s.c].AcrossArrow = s.across;
    g[s.r][s.c].DownArrow = s.down;
  }
}
const int kStarterSolution[5][5] = {
    {3, 5, 2, 4, 1}, {1, 4, 3, 5, 2}, {4, 1, 5, 2, 3}, {5, 2, 1, 3, 4}, {2, 3, 4, 1, 5}};

// Seeded puzzles per size and difficulty in the generator test.
constexpr int kPuzzlesPerRow = 100;

// Whether the solver of a difficulty (its reduction bound at the size)
// finishes a candidate board.
bool SolvesAtDifficulty(int n, int difficulty, const TCreateGrid& candidate) {
  TCreateGrid work = candidate;
  Futoshiki::Board scratch{};
  return SolveFutoshiki(n, TableInputs(n, difficulty), work, scratch);
}

// Seeds the engines' random generator for the length of a test.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : rnd_(seed), use_(rnd_) {}

 private:
  platform::Random rnd_;
  engines::UseRnd use_;
};

// The counter the other tests trust, on boards whose counts are known.
TEST(FutoshikiCounter, CountsKnownBoards) {
  futcount::Board empty;
  empty.n = 4;
  EXPECT_EQ(futcount::Counter::Count(empty, 1000), 576);  // Latin squares of order 4
  futcount::Board rising = empty;
  for (int c = 0; c < 3; ++c) rising.across[0][c] = 2;  // row 0 reads 1 2 3 4
  EXPECT_EQ(futcount::Counter::Count(rising, 1000), 24);
  futcount::Board circle = empty;
  circle.across[0][0] = 1;
  circle.down[0][1] = 1;
  circle.across[1][0] = 2;
  circle.down[0][0] = 2;
  EXPECT_EQ(futcount::Counter::Count(circle, 1000), 0);
  futcount::Board clash = empty;
  clash.given[0][0] = 2;
  clash.given[0][3] = 2;
  EXPECT_EQ(futcount::Counter::Count(clash, 1000), 0);
  Fixture f;
  StarterBoard(f.grid);
  EXPECT_EQ(futcount::Counter::Count(ToCounterBoard(5, f.grid), 1000), 1);
}

TEST(FutoshikiInitForSolve, BoardWithoutGivensLeavesEverySquareOpen) {
  for (int n : {5, 7, 9}) {
    Fixture f;
    InitForSolve(n, f.grid);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        EXPECT_EQ(f.grid[r][c].Value, -1);
        EXPECT_EQ(f.grid[r][c].NumPoss, n);
        // All nine digits are set, also beyond N.
        for (int d = 1; d <= 9; ++d) EXPECT_EQ(f.grid[r][c].Poss.Get(d), 1);
      }
  }
}

TEST(FutoshikiInitForSolve, StarterGivensLeaveTheExpectedCandidates) {
  Fixture f;
  StarterBoard(f.grid);
  for (auto& sq : f.grid[0]) sq.SolveFlags.Set(3, 7);
  InitForSolve(5, f.grid);
  EXPECT_EQ(Candidates(f.grid[0][0], 5), (std::vector<int>{3, 4}));
  EXPECT_EQ(f.grid[0][0].NumPoss, 2);
  EXPECT_EQ(Candidates(f.grid[0][1], 5), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(Candidates(f.grid[1][1], 5), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(f.grid[0][0].SolveFlags.Get(3), 0);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (!f.grid[r][c].Fixed) {
        EXPECT_EQ(f.grid[r][c].Value, -1) << r << "," << c;
      }
  EXPECT_TRUE(FutoshikiGridValid(5, f.grid));
  EXPECT_FALSE(FutoshikiGridComplete(5, f.grid));
}

TEST(FutoshikiInitForSolve, ForcedSquaresAreFixedInChain) {
  // (0,0) sees 1, 2, 3 in its row and 4 in its column: it must be 5; then
  // (0,4) sees 1, 2, 3, 5 and must be 4.
  Fixture f;
  Given(f.grid, 0, 1, 1);
  Given(f.grid, 0, 2, 2);
  Given(f.grid, 0, 3, 3);
  Given(f.grid, 4, 0, 4);
  InitForSolve(5, f.grid);
  EXPECT_EQ(f.grid[0][0].Value, 5);
  EXPECT_EQ(f.grid[0][4].Value, 4);
  EXPECT_EQ(f.grid[1][0].Poss.Get(5), 0);
  EXPECT_EQ(f.grid[1][4].Poss.Get(4), 0);
}

TEST(FutoshikiInitForSolve, EqualGivensLeaveTheSecondWithoutCandidates) {
  Fixture f;
  Given(f.grid, 0, 0, 3);
  Given(f.grid, 0, 3, 3);
  InitForSolve(5, f.grid);
  EXPECT_EQ(f.grid[0][0].Value, 3);
  EXPECT_EQ(f.grid[0][3].NumPoss, 0);
  EXPECT_EQ(f.grid[0][3].Value, 0);
  EXPECT_FALSE(ReduceDuplicates(5, f.grid, 5));

  Fixture g;
  Given(g.grid, 0, 0, 3);
  Given(g.grid, 0, 3, 3);
  g.play[0][0].Value = 42;
  const Futoshiki::Board before = g.play;
  EXPECT_FALSE(SolveFutoshiki(5, Graded(5), g.grid, g.play));
  EXPECT_EQ(g.play, before);
}

TEST(FutoshikiInitForSolve, GivenOutsideTheDigitsRaisesOutOfBounds) {
  Fixture f;
  Given(f.grid, 1, 1, 10);
  EXPECT_THROW(InitForSolve(5, f.grid), std::out_of_range);
  EXPECT_THROW(f.grid[0][0].Poss.Get(-1), std::out_of_range);
  EXPECT_THROW(f.grid[0][0].Poss.Set(10, 1), std::out_of_range);
}

// A 5 x 5 grid in which every square holds all five candidates, so that only
// the squares a case sets can make the board invalid.
Fixture OpenGrid(int n) {
  Fixture f;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      for (int d = 1; d <= 9; ++d) f.grid[r][c].Poss.Set(d, d <= n ? 1 : 0);
  return f;
}

void SetCandidates(TCreateSquare& sq, std::initializer_list<int> digits) {
  for (int d = 1; d <= 9; ++d) sq.Poss.Set(d, 0);
  for (int d : digits) sq.Poss.Set(d, 1);
}

TEST(FutoshikiGridValid, SignTestTable) {
  struct Case {
    const char* name;
    std::initializer_list<int> self, next;
    int code;
    bool down;
    bool valid;
  } cases[] = {
      {"greater {1,2} vs {2,3}", {1, 2}, {2, 3}, ArrowGreater, false, false},
      {"greater {1,3} vs {2,3}", {1, 3}, {2, 3}, ArrowGreater, false, true},
      {"less {2,3} vs {1,2}", {2, 3}, {1, 2}, ArrowLess, false, false},
      {"less {1,3} vs {1,2}", {1, 3}, {1, 2}, ArrowLess, true, true},
      {"greater down {1,3} vs {2,3}", {1, 3}, {2, 3}, ArrowGreater, true, true},
      {"code 3", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 3, false, false},
      {"code 3 down", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 3, true, false},
      {"no candidate on this side", {}, {1, 2}, ArrowGreater, false, false},
      {"no candidate on the neighbour", {4, 5}, {}, ArrowGreater, true, false},
  };
  for (const Case& k : cases) {
    Fixture f = OpenGrid(5);
    // Square (2,2); its neighbour to the right or below. Rows and columns stay
    // complete through the other squares.
    SetCandidates(f.grid[2][2], k.self);
    SetCandidates(k.down ? f.grid[3][2] : f.grid[2][3], k.next);
    (k.down ? f.grid[2][2].DownArrow : f.grid[2][2].AcrossArrow) = k.code;
    EXPECT_EQ(FutoshikiGridValid(5, f.grid), k.valid) << k.name;
  }
}

TEST(FutoshikiGridValid, RowOrColumnMissingADigitIsInvalid) {
  for (bool column : {false, true}) {
    Fixture f = OpenGrid(7);
    for (int i = 0; i < 7; ++i) (column ? f.grid[i][4] : f.grid[4][i]).Poss.Set(6, 0);
    EXPECT_FALSE(FutoshikiGridValid(7, f.grid)) << column;
    // Digits beyond N are never looked at.
    Fixture g = OpenGrid(7);
    for (int i = 0; i < 7; ++i) (column ? g.grid[i][4] : g.grid[4][i]).Poss.Set(8, 0);
    EXPECT_TRUE(FutoshikiGridValid(7, g.grid)) << column;
  }
}

TEST(FutoshikiGridValid, SignOnTheEdgeIsInvalidWithoutReadingOffTheBoard) {
  for (int n : {5, 7, 9}) {
    for (bool down : {false, true}) {
      Fixture f = OpenGrid(n);
      // Just outside the board: squares that would meet the sign if read.
      if (n < 9) {
        for (int i = 0; i < 9; ++i) {
          SetCandidates(f.grid[i][n], {1});
          SetCandidates(f.grid[n][i], {1});
        }
      }
      TCreateSquare& edge = down ? f.grid[n - 1][2] : f.grid[2][n - 1];
      (down ? edge.DownArrow : edge.AcrossArrow) = ArrowGreater;
      bool valid = true;
      EXPECT_NO_THROW(valid = FutoshikiGridValid(n, f.grid)) << n;
      EXPECT_FALSE(valid) << n << " down " << down;
      // Refused as a whole, too.
      EXPECT_NO_THROW(ReduceDuplicates(n, f.grid, 5));
    }
  }
}

TEST(FutoshikiGridComplete, OnlyMinusOneCounts) {
  Fixture f;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) f.grid[r][c].Value = 1;
  f.grid[5][5].Value = -1;  // outside the board
  EXPECT_TRUE(FutoshikiGridComplete(5, f.grid));
  f.grid[3][3].Value = 0;
  EXPECT_TRUE(FutoshikiGridComplete(5, f.grid));
  f.grid[4][4].Value = -1;
  EXPECT_FALSE(FutoshikiGridComplete(5, f.grid));
}

TEST(FutoshikiSolve, AcceptedFiveByFiveWritesOnlyItsSquaresAndMarks) {
  Fixture f;
  StarterBoard(f.grid);
  // Everything of the play grid holds a marker beforehand.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      auto& sq = f.play[r][c];
      sq.Value = 9;
      sq.Solution = 9;
      sq.AcrossArrow = 7;
      sq.DownArrow = 7;
      sq.Spare = 5;
      sq.ThisText.Set("x");
      for (int d = 0; d <= 9; ++d) sq.Small.Set(d, 7);
    }
  const Futoshiki::Board before = f.play;
  ASSERT_TRUE(SolveFutoshiki(5, Graded(1), f.grid, f.play));
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const auto& sq = f.play[r][c];
      if (r >= 5 || c >= 5) {
        EXPECT_EQ(sq, before[r][c]) << r << "," << c;
        continue;
      }
      EXPECT_EQ(sq.Solution, kStarterSolution[r][c]);
      EXPECT_EQ(sq.Fixed, f.grid[r][c].Fixed);
      EXPECT_EQ(sq.AcrossArrow, f.grid[r][c].AcrossArrow);
      EXPECT_EQ(sq.DownArrow, f.grid[r][c].DownArrow);
      EXPECT_EQ(sq.Spare, 5);
      EXPECT_EQ(sq.Small.Get(0), 7);
      for (int d = 6; d <= 9; ++d) EXPECT_EQ(sq.Small.Get(d), 7);
      if (sq.Fixed) {
        EXPECT_EQ(sq.Value, kStarterSolution[r][c]);
        EXPECT_EQ(sq.ThisText.Get(), "x");
        EXPECT_EQ(sq.Small.Get(1), 7);
      } else {
        EXPECT_EQ(sq.Value, -1);
        EXPECT_TRUE(sq.ThisText.Empty());
        for (int d = 1; d <= 5; ++d) EXPECT_EQ(sq.Small.Get(d), 0);
      }
    }
}

TEST(FutoshikiSolve, RefusedCandidateLeavesThePlayGridAlone) {
  Fixture f;
  Given(f.grid, 0, 0, 1);  // far from unique
  f.play[2][2].Value = 3;
  f.play[0][0].Small.Set(4, 1);
  const Futoshiki::Board before = f.play;
  EXPECT_FALSE(SolveFutoshiki(5, Graded(5), f.grid, f.play));
  EXPECT_EQ(f.play, before);
}

// A random Latin square made independently of the engine: a cyclic square
// with its rows, columns and digits shuffled.
std::vector<std::vector<int>> ShuffledLatin(int n, platform::Random& rnd) {
  std::vector<int> rows(n), cols(n), digits(n);
  std::iota(rows.begin(), rows.end(), 0);
  std::iota(cols.begin(), cols.end(), 0);
  std::iota(digits.begin(), digits.end(), 1);
  for (auto* v : {&rows, &cols, &digits})
    for (int i = n - 1; i > 0; --i) std::swap((*v)[i], (*v)[rnd.InRange(0, i)]);
  std::vector<std::vector<int>> sol(n, std::vector<int>(n));
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) sol[r][c] = digits[(rows[r] + cols[c]) % n];
  return sol;
}

// The solver must never accept a board with more than one solution, nor one
// without: random boards of every density, from a Latin square or from
// random noise, judged at every grade against the independent counter.
TEST(FutoshikiSolve, AcceptsExactlyTheBoardsLogicFixesAndNoAmbiguousOne) {
  platform::Random rnd(77);
  int accepted = 0, ambiguousSeen = 0;
  for (int trial = 0; trial < 360; ++trial) {
    const int n = trial % 3 == 2 ? 7 : 5;
    const bool noise = trial % 5 == 4;
    auto sol = ShuffledLatin(n, rnd);
    const int givenPct = rnd.InRange(0, 40), signPct = rnd.InRange(10, 90);
    Fixture f;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        auto& sq = f.grid[r][c];
        sq.Fixed = rnd.InRange(1, 100) <= givenPct;
        sq.Value = sq.Fixed ? (noise ? rnd.InRange(1, n) : sol[r][c]) : 0;
        auto sign = [&](int other) {
          if (rnd.InRange(1, 100) > signPct) return ArrowNone;
          if (noise) return rnd.InRange(1, 2);
          return sol[r][c] > other ? ArrowGreater : ArrowLess;
        };
        sq.AcrossArrow = c + 1 < n ? sign(sol[r][c + 1]) : ArrowNone;
        sq.DownArrow = r + 1 < n ? sign(sol[r + 1][c]) : ArrowNone;
      }
    const futcount::Board board = ToCounterBoard(n, f.grid);
    const long solutions = futcount::Counter::Count(board, 2);
    if (solutions > 1) ++ambiguousSeen;
    TCreateGrid work = f.grid;
    if (!SolveFutoshiki(n, Graded(1 + trial % 5), work, f.play)) continue;
    ++accepted;
    ASSERT_EQ(solutions, 1) << "trial " << trial;
    // The handed-over solution is the one filling.
    futcount::Board solved = board;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) solved.given[r][c] = f.play[r][c].Solution;
    ASSERT_EQ(futcount::Counter::Count(solved, 2), 1) << "trial " << trial;
  }
  // The corpus holds both kinds.
  EXPECT_GT(accepted, 30);
  EXPECT_GT(ambiguousSeen, 60);
}

// Small boards on which one rule makes the difference between two grades.
TEST(FutoshikiReduce, RulesByGrade) {
  struct Case {
    const char* name;
    void (*setup)(TCreateGrid&);
    int r, c;                    // the square to look at
    std::vector<int> low, high;  // its candidates at the lower and the higher grade
    int lowGrade, highGrade;
  } cases[] = {
      {"two smaller squares of one row put a square above 2",
       [](TCreateGrid& g) {
         g[1][0].AcrossArrow = ArrowLess;     // (1,0) < (1,1)
         g[1][1].AcrossArrow = ArrowGreater;  // (1,1) > (1,2)
       },
       1,
       1,
       {2, 3, 4, 5},
       {3, 4, 5},
       1,
       2},
      {"a chain of three smaller squares in one row puts a square above 3",
       [](TCreateGrid& g) {
         g[1][0].AcrossArrow = ArrowLess;
         g[1][1].AcrossArrow = ArrowGreater;
         g[1][2].AcrossArrow = ArrowGreater;
         g[0][1].DownArrow = ArrowLess;  // (0,1) < (1,1), in another row
       },
       1,
       1,
       {3, 4, 5},
       {4, 5},
       1,
       2},
      {"a naked pair keeps its digits to itself",
       [](TCreateGrid& g) {
         Given(g, 2, 0, 3);
         Given(g, 3, 0, 4);
         Given(g, 4, 0, 5);
         Given(g, 2, 1, 4);
         Given(g, 3, 1, 5);
         Given(g, 4, 1, 3);
       },
       0,
       2,
       {1, 2, 3, 4, 5},
       {3, 4, 5},
       1,
       2},
  };
  for (const Case& k : cases) {
    for (int grade : {k.lowGrade, k.highGrade}) {
      Fixture f;
      k.setup(f.grid);
      InitForSolve(5, f.grid);
      ASSERT_TRUE(ReduceDuplicates(5, f.grid, grade)) << k.name;
      EXPECT_EQ(Candidates(f.grid[k.r][k.c], 5), grade == k.lowGrade ? k.low : k.high)
          << k.name << " grade " << grade;
      EXPECT_EQ(f.grid[k.r][k.c].NumPoss,
                static_cast<int>((grade == k.lowGrade ? k.low : k.high).size()));
    }
  }
}

TEST(FutoshikiReduce, SinglesAreFixedAndStruckFromRowAndColumn) {
  // Signs alone: (0,0) > (0,1) > (0,2) > (0,3) > (0,4) forces row 0 to 5 4 3 2 1.
  Fixture f;
  for (int c = 0; c < 4; ++c) f.grid[0][c].AcrossArrow = ArrowGreater;
  InitForSolve(5, f.grid);
  ASSERT_TRUE(ReduceDuplicates(5, f.grid, 1));
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(f.grid[0][c].Value, 5 - c);
    EXPECT_EQ(f.grid[0][c].NumPoss, 1);
    for (int r = 1; r < 5; ++r) EXPECT_EQ(f.grid[r][c].Poss.Get(5 - c), 0);
  }
  EXPECT_EQ(f.grid[1][1].Value, -1);
  // A contradiction refuses the board: a cycle of signs round four squares.
  Fixture g;
  g.grid[0][0].AcrossArrow = ArrowGreater;
  g.grid[0][1].DownArrow = ArrowGreater;
  g.grid[1][0].AcrossArrow = ArrowLess;
  g.grid[0][0].DownArrow = ArrowLess;
  InitForSolve(5, g.grid);
  EXPECT_FALSE(ReduceDuplicates(5, g.grid, 2));
}

TEST(FutoshikiSolve, HigherGradesSolveWhatLowerOnesCannot) {
  // Across a few generated Hard boards the grade decides: the grade they
  // were made for fixes them, the Easy grade of their size does not.
  SeededRandom seeded(5);
  for (int n : {5, 7}) {
    Fixture f;
    int made = 0;
    for (int attempt = 0; attempt < 400 && made < 3; ++attempt) {
      if (!CreateFutoshiki(n, 2, TableInputs(n, 2), f.grid)) continue;
      ++made;
      TCreateGrid work = f.grid;
      EXPECT_FALSE(SolveFutoshiki(n, TableInputs(n, 0), work, f.play));
      work = f.grid;
      EXPECT_TRUE(SolveFutoshiki(n, TableInputs(n, 2), work, f.play));
    }
    EXPECT_EQ(made, 3) << n;
  }
}

TEST(FutoshikiGenerator, SettingsPerSizeAndDifficulty) {
  struct Row {
    int n, diff;
    TGeneratorSettings s;
  } rows[] = {
      {5, 0, {1, 4, 15, 20, 20}}, {5, 1, {2, 5, 8, 12, 12}},  {5, 2, {3, 6, 3, 8, 9}},
      {7, 0, {1, 3, 35, 50, 50}}, {7, 1, {3, 6, 25, 35, 35}}, {7, 2, {5, 6, 15, 26, 27}},
      {9, 0, {2, 2, 45, 90, 90}}, {9, 1, {3, 4, 40, 70, 70}}, {9, 2, {5, 5, 30, 58, 59}},
  };
  for (const Row& row : rows) {
    const TGeneratorSettings t = FutoshikiCreate::GeneratorSettings(row.n, row.diff);
    EXPECT_EQ(t.MaxPoss, row.s.MaxPoss) << row.n << "/" << row.diff;
    EXPECT_EQ(t.ArrowToNumber, row.s.ArrowToNumber) << row.n << "/" << row.diff;
    EXPECT_EQ(t.MinToFill, row.s.MinToFill) << row.n << "/" << row.diff;
    EXPECT_EQ(t.MaxToFill, row.s.MaxToFill) << row.n << "/" << row.diff;
    EXPECT_EQ(t.RelaxedMaxToFill, row.s.RelaxedMaxToFill) << row.n << "/" << row.diff;
  }
}

TEST(FutoshikiGenerator, RefusesSizesItDoesNotMake) {
  Fixture f;
  for (int n : {0, 4, 6, 8, 10}) EXPECT_FALSE(CreateFutoshiki(n, 0, TInputs{}, f.grid)) << n;
  for (int n : {4, 10}) EXPECT_FALSE(SolveFutoshiki(n, Graded(3), f.grid, f.play)) << n;
}

// Seeded puzzles made as the worker makes them (generator, then solver,
// until accepted), for every size and difficulty: unique under the
// independent counter, Latin, every sign true, no sign off the board; and
// graded as named, by the engine's own levels and by the independent rater
// of the tests: Easy ones the rater's basic techniques finish; Medium ones
// the Easy level does not, Hard ones the Medium level does not; neither the
// rater's basic techniques finish Medium ones nor, with pairs, Hard ones.
TEST(FutoshikiGenerator, EverySizeAndDifficultyGivesSoundPuzzlesOfTheirGrade) {
  struct Job {
    int n, diff;
    bool relaxed;
    int puzzles;
  } jobs[] = {
      {5, 0, false, kPuzzlesPerRow}, {5, 1, false, kPuzzlesPerRow}, {5, 2, false, kPuzzlesPerRow},
      {5, 2, true, 10},              {7, 0, false, kPuzzlesPerRow}, {7, 1, false, kPuzzlesPerRow},
      {7, 2, false, kPuzzlesPerRow}, {7, 2, true, 10},              {9, 0, false, kPuzzlesPerRow},
      {9, 1, false, kPuzzlesPerRow}, {9, 2, false, kPuzzlesPerRow}, {9, 2, true, 10},
  };
  SeededRandom seeded(2026);
  for (const Job& job : jobs) {
    SCOPED_TRACE(testing::Message() << job.n << "x" << job.n << " difficulty " << job.diff
                                    << (job.relaxed ? " relaxed" : ""));
    const int n = job.n;
    Fixture f;  // one working grid and play grid per job, reused
    int belowFinishes = 0, raterFinishes = 0;
    for (int p = 0; p < job.puzzles; ++p) {
      const TInputs in = TableInputs(n, job.diff, job.relaxed);
      bool accepted = false;
      TCreateGrid candidate;
      for (int attempt = 0; attempt < 1000 && !accepted; ++attempt) {
        if (!CreateFutoshiki(n, job.diff, in, f.grid)) continue;
        candidate = f.grid;
        accepted = SolveFutoshiki(n, in, f.grid, f.play);
      }
      ASSERT_TRUE(accepted);
      const futcount::Board board = ToCounterBoard(n, candidate);
      ASSERT_EQ(futcount::Counter::Count(board, 2), 1);
      for (int r = 0; r < n; ++r) {
        EXPECT_EQ(candidate[r][n - 1].AcrossArrow, ArrowNone);
        EXPECT_EQ(candidate[n - 1][r].DownArrow, ArrowNone);
        int rowSeen = 0, colSeen = 0;
        for (int c = 0; c < n; ++c) {
          const auto& sq = f.play[r][c];
          rowSeen |= 1 << sq.Solution;
          colSeen |= 1 << f.play[c][r].Solution;
          EXPECT_EQ(sq.Fixed, candidate[r][c].Fixed);
          EXPECT_EQ(sq.Fixed ? sq.Value : candidate[r][c].Value, sq.Fixed ? sq.Solution : 0);
          EXPECT_EQ(sq.AcrossArrow, candidate[r][c].AcrossArrow);
          EXPECT_EQ(sq.DownArrow, candidate[r][c].DownArrow);
          if (sq.AcrossArrow) {
            EXPECT_EQ(sq.AcrossArrow == ArrowGreater, sq.Solution > f.play[r][c + 1].Solution);
          }
          if (sq.DownArrow) {
            EXPECT_EQ(sq.DownArrow == ArrowGreater, sq.Solution > f.play[r + 1][c].Solution);
          }
        }
        EXPECT_EQ(rowSeen, (1 << (n + 1)) - 2);
        EXPECT_EQ(colSeen, (1 << (n + 1)) - 2);
      }
      if (job.diff == 0) {
        EXPECT_TRUE(futtest::Rater::Finishes(board, false)) << EncodeLibraryText(n, candidate);
        continue;
      }
      if (SolvesAtDifficulty(n, job.diff - 1, candidate)) ++belowFinishes;
      if (futtest::Rater::Finishes(board, job.diff == 2)) ++raterFinishes;
    }
    EXPECT_LE(belowFinishes * 10, job.puzzles) << "the difficulty below finishes too many";
    EXPECT_LE(raterFinishes * 10, job.puzzles) << "the rater finishes too many";
  }
}

}  // namespace

namespace futeasy {

using namespace FutoshikiCreate;

// The first level on bare masks ends where the full logic's first level
// ends: the same candidates in every square, finished or not, on boards of
// every size with solutions, clues and signs drawn at random. Read from the
// clues as bit sets it ends in the same place, and a logic that takes an
// unfinished end over goes on to the same end as one run from the clues.
TEST(FutoshikiEasyFinishes, EndsWhereTheLogicsFirstLevelEnds) {
  std::mt19937 gen(7);
  int finished = 0, unfinished = 0;
  for (int n : {5, 7, 9}) {
    for (int trial = 0; trial < 300; ++trial) {
      // A Latin square: a cyclic one with rows, columns and digits permuted.
      std::vector<int> rows(n), cols(n), digits(n);
      std::iota(rows.begin(), rows.end(), 0);
      std::iota(cols.begin(), cols.end(), 0);
      std::iota(digits.begin(), digits.end(), 1);
      std::shuffle(rows.begin(), rows.end(), gen);
      std::shuffle(cols.begin(), cols.end(), gen);
      std::shuffle(digits.begin(), digits.end(), gen);
      auto sol = [&](int r, int c) { return digits[(rows[r] + cols[c]) % n]; };
      const int givenPercent = 10 + trial % 40, signPercent = 20 + trial % 60;
      std::uniform_int_distribution<int> pct(0, 99);
      Mask cand[81] = {};
      std::vector<SignPair> signs;
      EasyClues clues;
      auto bit = [&](int r, int c) { return EasyClues::Set{1} << EasyClues::BitOf(n, r, c); };
      Logic logic(n);
      const Mask full = static_cast<Mask>(((2u << n) - 1) & ~1u);
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
          cand[r * 9 + c] = pct(gen) < givenPercent ? static_cast<Mask>(1u << sol(r, c)) : full;
          if (cand[r * 9 + c] != full) clues.given[sol(r, c)] |= bit(r, c);
          logic.SetCandidates(r, c, cand[r * 9 + c]);
          for (int down = 0; down < 2; ++down) {
            const int r2 = r + down, c2 = c + 1 - down;
            if (r2 >= n || c2 >= n || pct(gen) >= signPercent) continue;
            const bool first = sol(r, c) > sol(r2, c2);
            const auto a = static_cast<std::uint8_t>(r * 9 + c), b = static_cast<std::uint8_t>(r2 * 9 + c2);
            signs.push_back(first ? SignPair{a, b} : SignPair{b, a});
            // The first square's other square lies right of or below it.
            const int way = down ? EasyClues::kBelow : EasyClues::kRight, back = down ? EasyClues::kAbove : EasyClues::kLeft;
            (first ? clues.greater : clues.less)[way] |= bit(r, c);
            (first ? clues.less : clues.greater)[back] |= bit(r2, c2);
            logic.AddSign(r, c, r2, c2, first ? ArrowGreater : ArrowLess);
          }
        }
      Mask fromClues[81] = {};
      const bool easyFromClues = EasyFinishes(n, clues, fromClues);
      Logic whole = logic;
      const bool easy = EasyFinishes(n, cand, signs.data(), static_cast<int>(signs.size()));
      ASSERT_TRUE(RunLevel(logic, 0));
      ASSERT_EQ(easy, logic.Solved()) << "size " << n << " trial " << trial;
      ASSERT_EQ(easyFromClues, easy) << "size " << n << " trial " << trial;
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
          ASSERT_EQ(cand[r * 9 + c], logic.Candidates(r, c)) << "size " << n << " trial " << trial << " square " << r << "," << c;
          if (!easy) {
            ASSERT_EQ(fromClues[r * 9 + c], cand[r * 9 + c]) << "size " << n << " trial " << trial;
          }
        }
      if (!easy) {
        Logic goesOn(n);
        goesOn.SetFirstLevelEnd(fromClues);
        for (const SignPair s : signs) goesOn.AddSign(s.greater / 9, s.greater % 9, s.less / 9, s.less % 9, ArrowGreater);
        for (int level = 1; level < 3; ++level) {
          Logic a = whole, b = goesOn;
          ASSERT_EQ(RunLevel(a, level), RunLevel(b, level)) << "size " << n << " trial " << trial;
          ASSERT_EQ(a.UsedLevel(), b.UsedLevel()) << "size " << n << " trial " << trial;
          for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) ASSERT_EQ(a.Candidates(r, c), b.Candidates(r, c)) << "size " << n << " trial " << trial;
        }
      }
      (easy ? finished : unfinished) += 1;
    }
  }
  // Both outcomes are well represented.
  EXPECT_GT(finished, 100);
  EXPECT_GT(unfinished, 100);
}

}  // namespace futeasy
