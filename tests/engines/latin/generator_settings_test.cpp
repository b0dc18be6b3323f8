// The generator settings of Sudoku and Futoshiki by difficulty and size,
// with their relaxed values as the engines receive them.
#include <gtest/gtest.h>

#include "engines/latin/FutoshikiEngine.h"
#include "engines/latin/SudokuEngine.h"

using namespace GeneratorSettings;

// Each row gives one difficulty's expected settings; the four middle values are compared in the
// order half, full, discard, canned as one TThresholds, and a relaxed value of -1 marks a
// difficulty that has none.
TEST(GeneratorSettings, SudokuRows) {
  struct Row {
    int diff, minToFill, relaxed, half, full, discard;
    bool canned;
  };
  const Row rows[] = {
      {0, 32, -1, 50, 100, -1, true},
      {1, 26, -1, 10, 20, 10, false},
      {2, 22, 23, 20, 40, -1, true},
      {7, 22, 23, 20, 40, -1, true},  // any other value reads as Hard
  };
  // The row for 7 expects the same values as the Hard row, so any difficulty other than 0 or 1 is
  // read as Hard.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.diff);
    const TSudokuSettings s = ForSudoku(r.diff);
    EXPECT_EQ(s.MinToFill, r.minToFill);
    EXPECT_EQ(s.RelaxedMinToFill, r.relaxed);
    EXPECT_EQ(s.Tries, (TThresholds{r.half, r.full, r.discard, r.canned}));
    EXPECT_EQ(SudokuCreate::InputsOf(s), (SudokuCreate::TInputs{r.minToFill}));
    // The relaxed inputs fall back to MinToFill when no relaxed value exists. For example, Easy
    // keeps 32, while Hard has 23 in place of 22.
    EXPECT_EQ(SudokuCreate::InputsOf(s, true), (SudokuCreate::TInputs{r.relaxed < 0 ? r.minToFill : r.relaxed}));
  }
}

// Nine rows cover sizes 5, 7 and 9 at difficulties 0, 1 and 2. Each row's relaxed value is -1 or
// one above its MaxToFill.
TEST(GeneratorSettings, FutoshikiRows) {
  struct Row {
    int n, diff, discard, half, full, maxPoss, arrow, minFill, maxFill, relaxed;
    bool canned;
  };
  const Row rows[] = {
      {5, 0, 20, 50, 100, 1, 4, 15, 20, -1, false},  {5, 1, 20, 50, 100, 2, 5, 8, 12, -1, false},
      {5, 2, -1, 200, 400, 3, 6, 3, 8, 9, true},     {7, 0, -1, 40, 80, 1, 3, 35, 50, -1, true},
      {7, 1, 20, 40, 80, 3, 6, 25, 35, -1, false},   {7, 2, -1, 50, 100, 5, 6, 15, 26, 27, true},
      {9, 0, -1, 30, 60, 2, 2, 45, 90, -1, true},    {9, 1, 2, 30, 60, 3, 4, 40, 70, -1, false},
      {9, 2, -1, 15, 30, 5, 5, 30, 58, 59, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.n << "x" << r.n << " difficulty " << r.diff);
    const TFutoshikiSettings s = ForFutoshiki(r.n, r.diff);
    EXPECT_EQ(s.N, r.n);
    EXPECT_EQ(s.Tries, (TThresholds{r.half, r.full, r.discard, r.canned}));
    EXPECT_EQ(s.MaxPoss, r.maxPoss);
    EXPECT_EQ(s.ArrowToNumber, r.arrow);
    EXPECT_EQ(s.MinToFill, r.minFill);
    EXPECT_EQ(s.MaxToFill, r.maxFill);
    EXPECT_EQ(s.RelaxedMaxToFill, r.relaxed);
    // InputsOf packs only MaxPoss, ArrowToNumber, MinToFill and MaxToFill, in that order; N and
    // Tries stay out of the inputs. For example, 7 x 7 Hard gives {5, 6, 15, 26}, and relaxed it
    // gives {5, 6, 15, 27}.
    EXPECT_EQ(FutoshikiCreate::InputsOf(s), (FutoshikiCreate::TInputs{r.maxPoss, r.arrow, r.minFill, r.maxFill}));
    // A row without a relaxed value keeps its own.
    EXPECT_EQ(FutoshikiCreate::InputsOf(s, true),
              (FutoshikiCreate::TInputs{r.maxPoss, r.arrow, r.minFill, r.relaxed < 0 ? r.maxFill : r.relaxed}));
  }
}
