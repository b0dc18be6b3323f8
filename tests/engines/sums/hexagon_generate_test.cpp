// Whole Hexagon puzzles as a creation job makes them, for both boards and
// the three difficulties: accepted, with exactly one solution (an
// independent counter), reached by logic from the installed board alone,
// and with every ring within the difficulty's limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/sums/detail/HexagonSteps.h"
#include "engines/sums/SumRules.h"
#include "tests/engines/sums/HexagonCounter.h"
#include "tests/engines/sums/HexagonTestSupport.h"

namespace {

using namespace HexagonCreate;
using Hexagon::ColourBlack;
using Hexagon::ColourGrey;
using Hexagon::ColourNone;
using Hexagon::ColourWhite;

class HexagonGenerate : public hextest::EngineTest {};

struct Job {
  int difficulty;
  int lastRow, lastCol;  // the board's
  int minSeq, maxSeq;
};

// Attempts as the create job makes them, until one is accepted (at most
// `limit`); the number of attempts made, or 0.
int MakePuzzle(const THexagonInfo& info, const TRingLimits& limits, TCreateGrid& grid, Hexagon::Board& play,
               int limit) {
  for (int tries = 1; tries <= limit; ++tries) {
    std::int32_t err = 0;
    BWCreateBW(info, limits, grid, err);
    if (err == 0) FillGrid(info, grid, err);
    if (err == 0) SolveHexGrid(info, grid, play, err);
    if (err == 0) return tries;
  }
  return 0;
}

TEST_F(HexagonGenerate, EveryBoardAndDifficultyGivesUniqueLogicalPuzzles) {
  const Job jobs[] = {
      {0, 9, 9, 2, 3}, {1, 9, 9, 3, 4}, {2, 9, 9, 5, 6}, {0, 11, 13, 2, 3}, {1, 11, 13, 3, 4}, {2, 11, 13, 5, 6},
  };
  platform::Random rnd(4711);
  const engines::UseRnd useRnd(rnd);
  for (const Job& job : jobs) {
    SCOPED_TRACE(testing::Message() << "difficulty " << job.difficulty << ", " << job.lastRow << " x " << job.lastCol);
    const TRingLimits limits{job.minSeq, job.maxSeq};
    const THexagonInfo info = hextest::Header(job.difficulty, job.lastRow + 2, job.lastCol + 2);
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
      TCreateGrid grid;
      Hexagon::Board play;
      ASSERT_GT(MakePuzzle(info, limits, grid, play, 300), 0);

      // The board: the lattice's places, nothing beyond it, every entry empty.
      int greys = 0;
      for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 13; ++c) {
          const Hexagon::TSolveSquare& cell = play[r][c];
          EXPECT_EQ(cell.Value, -1);
          const Place place = PlaceAt(r, c, job.lastRow, job.lastCol);
          EXPECT_EQ(cell.Colour == ColourBlack, place == Place::Sum) << r << "," << c;
          EXPECT_EQ(cell.Colour == ColourNone, place == Place::None) << r << "," << c;
          if (cell.Colour == ColourGrey) ++greys;
          if (cell.Colour == ColourGrey || cell.Colour == ColourNone) {
            EXPECT_EQ(cell.Number, 0);
          }
        }
      if (job.difficulty == 2) {
        EXPECT_LE(greys, 10);
      }

      // One solution, the board's own; every white in two rings; every ring
      // within the limits, its count and total as the board states them.
      hextest::Counter counter(play, job.lastRow, job.lastCol);
      ASSERT_EQ(counter.Count(2), 1);
      for (std::size_t w = 0; w < counter.whites.size(); ++w) {
        const auto [r, c] = counter.whites[w];
        EXPECT_EQ(play[r][c].Number, counter.found[w]) << r << "," << c;
        EXPECT_EQ(counter.ringsOf[w].size(), 2u) << r << "," << c;
      }
      for (std::size_t g = 0; g < counter.rings.size(); ++g) {
        const auto [r, c] = counter.sums[g];
        const int size = static_cast<int>(counter.rings[g].cells.size());
        SCOPED_TRACE(testing::Message() << "ring of " << r << "," << c);
        EXPECT_EQ(size, counter.sizes[g]);
        // Its places on the full lattice: the neighbours holding a hexagon.
        const int dr[6] = {-1, -1, -1, 0, 1, 0}, dc[6] = {-1, 0, 1, 1, 0, -1};
        int places = 0;
        for (int k = 0; k < 6; ++k) {
          const int nr = r + dr[k], nc = c + dc[k];
          if (nr < 1 || nc < 1 || nr > job.lastRow || nc > job.lastCol) continue;
          places += play[nr][nc].Colour == ColourWhite || play[nr][nc].Colour == ColourGrey;
        }
        EXPECT_LE(size, job.maxSeq);
        EXPECT_GE(size, std::min(job.minSeq, places));
        EXPECT_GE(counter.rings[g].total, sums::MinTotal(size));
        EXPECT_LE(counter.rings[g].total, sums::MaxTotal(size));
      }

      // Logic alone solves the installed board back to itself.
      TCreateGrid again = hextest::FromBoard(play, info);
      Hexagon::Board replay;
      std::int32_t err = 1;
      SolveHexGrid(info, again, replay, err);
      EXPECT_EQ(err, 0);
      EXPECT_TRUE(replay == play);
    }
  }
}

// The filling writes totals and digits only: the pattern and its ring
// records stay as they were, the digits are distinct within every ring and
// every total is its ring's sum.
TEST_F(HexagonGenerate, FillingKeepsThePatternAndAddsUpItsRings) {
  platform::Random rnd(99);
  const engines::UseRnd useRnd(rnd);
  const TRingLimits limits{3, 4};
  const THexagonInfo info = hextest::Header(1, 13, 15);
  int filled = 0;
  for (int run = 0; run < 20; ++run) {
    TCreateGrid grid;
    std::int32_t err = 0;
    BWCreateBW(info, limits, grid, err);
    if (err != 0) continue;
    const TCreateGrid pattern = grid;
    FillGrid(info, grid, err);
    if (err != 0) continue;
    ++filled;
    for (int r = 0; r <= 13; ++r)
      for (int c = 0; c <= 15; ++c) {
        const TCreateSquare& a = pattern[r][c];
        const TCreateSquare& b = grid[r][c];
        EXPECT_EQ(a.Colour, b.Colour);
        EXPECT_EQ(a.SeqNr, b.SeqNr);
        EXPECT_EQ(a.NoBlacks, b.NoBlacks);
        EXPECT_TRUE(a.BlacksRow == b.BlacksRow && a.BlacksCol == b.BlacksCol);
        if (b.Colour != ColourBlack) continue;
        int sum = 0;
        unsigned used = 0;
        ForEachRingWhite(grid, r, c, [&](int wr, int wc) {
          const int d = grid[wr][wc].Value;
          EXPECT_TRUE(d >= 1 && d <= 9);
          EXPECT_FALSE(used >> d & 1) << "digit repeated in the ring of " << r << "," << c;
          used |= 1u << d;
          sum += d;
        });
        EXPECT_EQ(b.Total, sum);
      }
  }
  EXPECT_GT(filled, 5);
}

}  // namespace
