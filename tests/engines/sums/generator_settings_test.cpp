// The generator settings of Kakuro and Hexagon by board and difficulty, and
// the pattern limits a job hands the engine.
#include <gtest/gtest.h>

#include <array>

#include "engines/sums/HexagonEngine.h"
#include "engines/sums/KakuroEngine.h"

using namespace GeneratorSettings;

// For each requested width (lastCol) and difficulty, the row gives the expected board height and
// width, symmetry, black-square range and try thresholds. Width 11 gets only 9 rows and width 13
// only 11, so boards are wider than tall. The last row asks for an unlisted width and difficulty
// and expects exactly the values of the width-13 difficulty-2 row.
TEST(GeneratorSettings, KakuroRows) {
  struct Row {
    int lastCol, diff, lastRow, boardCol, minBlack, maxBlack, half, full;
    bool symmetric;
  };
  const Row rows[] = {
      {7, 0, 7, 7, 19, 23, 20, 50, false},      {7, 1, 7, 7, 16, 20, 20, 100, false},
      {7, 2, 7, 7, 9, 12, 10, 50, false},       {9, 0, 9, 9, 29, 34, 50, 200, true},
      {9, 1, 9, 9, 25, 30, 20, 100, true},      {9, 2, 9, 9, 16, 21, 20, 100, true},
      {11, 0, 9, 11, 40, 46, 100, 500, true},   {11, 1, 9, 11, 34, 40, 30, 100, true},
      {11, 2, 9, 11, 22, 27, 30, 100, true},    {13, 0, 11, 13, 58, 65, 100, 300, true},
      {13, 1, 11, 13, 45, 52, 30, 100, true},   {13, 2, 11, 13, 35, 40, 30, 200, true},
      {12, 5, 11, 13, 35, 40, 30, 200, true},  // other size and difficulty: 12 x 14 Hard
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "lastCol " << r.lastCol << " difficulty " << r.diff);
    const TKakuroSettings s = ForKakuro(r.lastCol, r.diff);
    EXPECT_EQ(s.LastRow, r.lastRow);
    EXPECT_EQ(s.LastCol, r.boardCol);
    EXPECT_EQ(s.Symmetric, r.symmetric);
    EXPECT_EQ(s.MinBlack, r.minBlack);
    EXPECT_EQ(s.MaxBlack, r.maxBlack);
    // Every row expects the last two threshold fields to be -1 and false; only the first two vary
    // by board and difficulty.
    EXPECT_EQ(s.Tries, (TThresholds{r.half, r.full, -1, false}));
  }
  using A = std::array<std::int32_t, 10>;
  // Ten counts per table, entry 0 always zero. Only the medium and hard tables have relaxed
  // variants, and the relaxed ones put 1 in entries 8 and 9, where the strict ones have 0.
  const A easy{0, 4, 2, 1, 1, 0, 0, 0, 0, 0}, medium{0, 6, 4, 2, 2, 1, 1, 0, 0, 0},
      hard{0, 7, 5, 3, 2, 2, 1, 1, 0, 0}, mediumRelaxed{0, 9, 3, 2, 1, 1, 1, 1, 1, 1},
      hardRelaxed{0, 9, 5, 3, 2, 2, 1, 1, 1, 1};
  // The check tables are expected to be the same for every width, so only difficulty selects them.
  for (int lastCol : {7, 9, 11, 13}) {
    EXPECT_EQ(ForKakuro(lastCol, 0).Checks, easy);
    EXPECT_FALSE(ForKakuro(lastCol, 0).HasRelaxedChecks);
    EXPECT_EQ(ForKakuro(lastCol, 1).Checks, medium);
    EXPECT_EQ(ForKakuro(lastCol, 1).RelaxedChecks, mediumRelaxed);
    EXPECT_EQ(ForKakuro(lastCol, 2).Checks, hard);
    EXPECT_EQ(ForKakuro(lastCol, 2).RelaxedChecks, hardRelaxed);
  }
}

// The engine grid is two larger than the board in each direction (9 x 9 board on 11 x 11, 11 x 13
// on 13 x 15). The ring-size range rises with difficulty (2-3, 3-4, 5-6) and is the same for both
// boards.
TEST(GeneratorSettings, HexagonRows) {
  struct Row {
    int lastRow, diff, engineRow, engineCol, row, col, minSeq, maxSeq, half, full;
  };
  const Row rows[] = {
      {9, 0, 11, 11, 9, 9, 2, 3, 10, 20},    {9, 1, 11, 11, 9, 9, 3, 4, 15, 30},
      {9, 2, 11, 11, 9, 9, 5, 6, 5, 10},     {11, 0, 13, 15, 11, 13, 2, 3, 15, 30},
      {11, 1, 13, 15, 11, 13, 3, 4, 10, 20}, {11, 2, 13, 15, 11, 13, 5, 6, 5, 15},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "lastRow " << r.lastRow << " difficulty " << r.diff);
    const THexagonSettings s = ForHexagon(r.lastRow, r.diff);
    EXPECT_EQ(s.EngineLastRow, r.engineRow);
    EXPECT_EQ(s.EngineLastCol, r.engineCol);
    EXPECT_EQ(s.LastRow, r.row);
    EXPECT_EQ(s.LastCol, r.col);
    EXPECT_EQ(s.MinSeqNr, r.minSeq);
    EXPECT_EQ(s.MaxSeqNr, r.maxSeq);
    EXPECT_EQ(s.Tries, (TThresholds{r.half, r.full, -1, false}));
  }
}
