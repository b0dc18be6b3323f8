// Kakuro creation as the create worker runs it: pattern, filling and solving
// until the solver accepts, for every board size and difficulty. Every
// accepted puzzle is checked here without the engine: its pattern against
// the limits of its difficulty, its runs, and its solution with the counter
// of the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/sums/detail/KakuroSteps.h"
#include "tests/engines/sums/KakuroTestGrids.h"

namespace {

using namespace KakuroCreate;

struct Level {
  int lastRow, lastCol, difficulty, minBlack, maxBlack;
};

// The limits of every board size and difficulty.
const Level kLevels[] = {
    {7, 7, 0, 19, 23},   {7, 7, 1, 16, 20},   {7, 7, 2, 9, 12},    {9, 9, 0, 29, 34},
    {9, 9, 1, 25, 30},   {9, 9, 2, 16, 21},   {9, 11, 0, 40, 46},  {9, 11, 1, 34, 40},
    {9, 11, 2, 22, 27},  {11, 13, 0, 58, 65}, {11, 13, 1, 45, 52}, {11, 13, 2, 35, 40},
};
const std::array<int, 10> kChecks[3] = {
    {0, 4, 2, 1, 1, 0, 0, 0, 0, 0}, {0, 6, 4, 2, 2, 1, 1, 0, 0, 0}, {0, 7, 5, 3, 2, 2, 1, 1, 0, 0}};
const std::array<int, 10> kRelaxed[3] = {
    {0, 4, 2, 1, 1, 0, 0, 0, 0, 0}, {0, 9, 3, 2, 1, 1, 1, 1, 1, 1}, {0, 9, 5, 3, 2, 2, 1, 1, 1, 1}};

class KakuroGenerate : public ::testing::TestWithParam<Level> {
 protected:
  static void SetUpTestSuite() { InitKakuroData(); }
};

// The tallest all-white block of each width, over the whole board.
std::array<int, 10> TallestBlocks(const Kakuro::Board& b, int lastRow, int lastCol) {
  std::array<int, 10> tallest{};
  for (int r = 1; r <= lastRow; ++r)
    for (int c = 1; c <= lastCol; ++c)
      for (int w = 1; w <= 9 && c + w - 1 <= lastCol; ++w) {
        int h = 0;
        for (bool white = true; white && r + h <= lastRow; h += white)
          for (int k = 0; k < w && white; ++k) white = b[r + h][c + k].Colour == ColourWhite;
        tallest[w] = std::max(tallest[w], h);
      }
  return tallest;
}

TEST_P(KakuroGenerate, AcceptedPuzzlesMeetTheirLevelAndHaveOneSolution) {
  const Level lv = GetParam();
  platform::Random rnd(1000 + lv.lastCol * 10 + lv.difficulty);
  const engines::UseRnd useRnd(rnd);
  TKakuroInfo info{};
  info.Difficulty = static_cast<std::int8_t>(lv.difficulty);
  info.LastRow = static_cast<std::int8_t>(lv.lastRow);
  info.LastCol = static_cast<std::int8_t>(lv.lastCol);
  info.Symmetric = lv.lastCol != 7;
  TPatternLimits pattern;
  pattern.MinBlack = lv.minBlack;
  pattern.MaxBlack = lv.maxBlack;
  auto work = std::make_unique<TWorkGrid>();
  auto play = std::make_unique<TPlayGrid>();
  const int last = lv.lastRow, lastCol = lv.lastCol;

  for (int puzzle = 0; puzzle < 5; ++puzzle) {
    SCOPED_TRACE(testing::Message() << "puzzle " << puzzle);
    std::array<int, 10> limits = kChecks[lv.difficulty];
    for (int k = 1; k <= 9; ++k) pattern.Checks[k] = limits[k];
    std::int32_t err = 1;
    for (int tries = 0; err != 0; ++tries) {
      ASSERT_LT(tries, 3000);
      if (tries > 50) limits = kRelaxed[lv.difficulty];
      for (int k = 1; k <= 9; ++k) pattern.Checks[k] = limits[k];
      err = 0;
      BWCreateBlkWht(info, pattern, *work, err);
      if (err == 0) FillGrid(info, *work, err);
      if (err == 0) SolveKakuroGrid(info, *work, *play, err);
    }
    const Kakuro::Board& b = *play;

    // The pattern: clue row and column, black count, symmetry.
    int blacks = 0;
    for (int r = 0; r <= last; ++r)
      for (int c = 0; c <= lastCol; ++c) {
        ASSERT_TRUE(b[r][c].Colour == ColourBlack || b[r][c].Colour == ColourWhite);
        if (r == 0 || c == 0) {
          EXPECT_EQ(b[r][c].Colour, ColourBlack);
          continue;
        }
        blacks += b[r][c].Colour == ColourBlack;
        if (info.Symmetric) {
          EXPECT_EQ(b[r][c].Colour, b[last + 1 - r][lastCol + 1 - c].Colour) << r << "," << c;
        }
      }
    EXPECT_GE(blacks, lv.minBlack);
    EXPECT_LE(blacks, lv.maxBlack);

    // The runs: 2 to 9 long (so no lone white square), no longer than the
    // level allows, totals and lengths on their clue squares, run heads on
    // the white squares, distinct digits adding up.
    const std::vector<kaktest::Run> runs = kaktest::RunsOfPlay(last, lastCol, b);
    std::vector<int> runsOf(16 * 16, 0);
    for (const kaktest::Run& run : runs) {
      const int n = static_cast<int>(run.cells.size());
      EXPECT_GE(n, 2);
      EXPECT_LE(n, std::min(9, limits[1]));
      unsigned used = 0;
      int sum = 0;
      for (int cell : run.cells) {
        const int d = b[cell / 16][cell % 16].Number;
        EXPECT_FALSE(used & (1u << d));
        used |= 1u << d;
        sum += d;
        ++runsOf[cell];
      }
      EXPECT_EQ(sum, run.total);
    }
    for (int r = 0; r <= last; ++r)
      for (int c = 0; c <= lastCol; ++c) {
        const Kakuro::TSolveSquare& sq = b[r][c];
        if (sq.Colour == ColourWhite) {
          EXPECT_EQ(runsOf[r * 16 + c], 2) << "in one run each way: " << r << "," << c;
          EXPECT_EQ(b[r][sq.AcrossClueCol].Colour, ColourBlack);
          EXPECT_EQ(b[sq.DownClueRow][c].Colour, ColourBlack);
          for (int k = sq.AcrossClueCol + 1; k < c; ++k) EXPECT_EQ(b[r][k].Colour, ColourWhite);
          for (int k = sq.DownClueRow + 1; k < r; ++k) EXPECT_EQ(b[k][c].Colour, ColourWhite);
          EXPECT_EQ(sq.Value, records::ValueEmpty);
          continue;
        }
        int across = 0, down = 0;
        while (c + across + 1 <= lastCol && b[r][c + across + 1].Colour == ColourWhite) ++across;
        while (r + down + 1 <= last && b[r + down + 1][c].Colour == ColourWhite) ++down;
        EXPECT_EQ(sq.AcrossSeqNr, across);
        EXPECT_EQ(sq.DownSeqNr, down);
        EXPECT_TRUE(across > 0 || sq.Number == 0);
        EXPECT_TRUE(down > 0 || sq.DownTotal == 0);
      }

    // The level: no all-white block taller than its width allows.
    const std::array<int, 10> tallest = TallestBlocks(b, last, lastCol);
    for (int w = 1; w <= 9; ++w) EXPECT_LE(tallest[w], limits[w]) << "blocks " << w << " wide";

    // One solution, the solver's.
    std::vector<int> solution;
    EXPECT_EQ(kaktest::Counter(runs).Count(2, &solution), 1);
    for (int r = 1; r <= last; ++r)
      for (int c = 1; c <= lastCol; ++c)
        if (b[r][c].Colour == ColourWhite) {
          EXPECT_EQ(b[r][c].Number, solution[r * 16 + c]);
        }
  }
}

std::string LevelName(const testing::TestParamInfo<Level>& p) {
  static const char* const names[] = {"Easy", "Medium", "Hard"};
  return std::to_string(p.param.lastRow + 1) + "x" + std::to_string(p.param.lastCol + 1) + names[p.param.difficulty];
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, KakuroGenerate, ::testing::ValuesIn(kLevels), LevelName);

}  // namespace
