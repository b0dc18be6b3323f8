// The Hexagon pattern generator: random greying within its bounds (with
// scripted draws), trimming, and the final ring test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/sums/detail/HexagonSteps.h"
#include "tests/engines/sums/HexagonTestSupport.h"

namespace {

using namespace HexagonCreate;
using Hexagon::ColourBlack;
using Hexagon::ColourGrey;
using Hexagon::ColourWhite;

using hextest::Header;

// The ring limits the creation jobs hand over for a difficulty.
TRingLimits LimitsOf(int difficulty) {
  static constexpr int kLimits[3][2] = {{2, 3}, {3, 4}, {5, 6}};
  return {kLimits[difficulty][0], kLimits[difficulty][1]};
}

// The header handed to the engine: the work grid, two larger than the board.
THexagonInfo EngineHeader(int difficulty, bool large) {
  return large ? Header(difficulty, 13, 15) : Header(difficulty, 11, 11);
}

// Answers every draw from a script and records the bounds asked for.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::function<int(int lo, int hi, int call)> answer) : answer_(std::move(answer)) {
    engines::SetDrawScript([this](int lo, int hi) {
      calls.push_back({lo, hi});
      return answer_(lo, hi, static_cast<int>(calls.size()) - 1);
    });
  }
  ~ScriptedDraws() { engines::SetDrawScript({}); }

  std::vector<std::pair<int, int>> calls;

 private:
  std::function<int(int, int, int)> answer_;
};

std::vector<std::pair<int, int>> Greys(const TCreateGrid& grid) {
  std::vector<std::pair<int, int>> greys;
  for (int r = 0; r <= 13; ++r)
    for (int c = 0; c <= 15; ++c)
      if (grid[r][c].Colour == ColourGrey) greys.push_back({r, c});
  return greys;
}

// Every black's SeqNr is the number of whites around it.
void ExpectRingCountsTrue(const THexagonInfo& info, const TCreateGrid& grid) {
  for (int r = 2; r < info.LastRow; ++r)
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour != ColourBlack) continue;
      int whites = 0;
      ForEachRingWhite(grid, r, c, [&](int, int) { ++whites; });
      EXPECT_EQ(grid[r][c].SeqNr, whites) << "ring of " << r << "," << c;
    }
}

TEST(HexagonPattern, RandomGreyingDrawsWithinItsBoundsAndTurns) {
  struct Case {
    int difficulty, lastRow, lastCol, turns;
  } cases[] = {
      {0, 11, 11, 30}, {1, 11, 11, 20}, {2, 11, 11, 10}, {7, 11, 11, 10}, {-1, 11, 11, 10},
      {0, 13, 15, 30}, {1, 13, 15, 20}, {2, 13, 15, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << k.difficulty << ", " << k.lastRow << " x " << k.lastCol);
    const THexagonInfo info = Header(k.difficulty, k.lastRow, k.lastCol);
    // No ring holds more than six whites, so a lower bound of 6 greys
    // nothing: every turn draws LastRow + 1 rows in vain.
    {
      TCreateGrid grid;
      BWInitialize(info, grid);
      ScriptedDraws draws([](int lo, int hi, int call) { return call % 2 ? lo : hi; });
      BWBlockSomeWhite(info, 6, grid);
      EXPECT_TRUE(Greys(grid).empty());
      ASSERT_EQ(draws.calls.size(), 1u + static_cast<unsigned>(k.turns * (k.lastRow + 1)));
      EXPECT_EQ(draws.calls[0], std::make_pair(3, k.lastCol - 2));
      for (std::size_t i = 1; i < draws.calls.size(); ++i) EXPECT_EQ(draws.calls[i], std::make_pair(3, k.lastRow - 3));
    }
    // With a lower bound of 0 every turn greys the first white drawn in its
    // column; the columns advance from the drawn start, the first turn
    // already one further, wrapping from LastCol - 2 to 3. (Rows are
    // answered in turn from 3 on, so a column's whites are soon met.)
    if (k.turns == 10) {
      TCreateGrid grid;
      BWInitialize(info, grid);
      const int start = k.lastCol - 4;
      ScriptedDraws draws([&](int lo, int hi, int call) { return call == 0 ? start : lo + call % (hi - lo + 1); });
      BWBlockSomeWhite(info, 0, grid);
      std::vector<int> visited;
      for (int turn = 1, col = start; turn <= k.turns; ++turn) {
        if (++col > k.lastCol - 2) col = 3;
        visited.push_back(col);
      }
      std::vector<int> greyed;
      for (auto [r, c] : Greys(grid)) {
        EXPECT_GE(r, 3);
        EXPECT_LE(r, k.lastRow - 3);
        greyed.push_back(c);
      }
      std::sort(visited.begin(), visited.end());
      std::sort(greyed.begin(), greyed.end());
      EXPECT_EQ(greyed, visited);
      EXPECT_EQ(visited.front(), 3);  // the cycle wrapped
      ExpectRingCountsTrue(info, grid);
    }
  }
}

TEST(HexagonPattern, HardGreysOnlyBetweenRingsOfSixAndNeverFails) {
  platform::Random rnd(20240611);
  const engines::UseRnd useRnd(rnd);
  const TRingLimits limits = LimitsOf(records::DiffHard);
  for (bool large : {false, true}) {
    const THexagonInfo info = EngineHeader(records::DiffHard, large);
    TCreateGrid lattice;
    BWInitialize(info, lattice);
    for (int run = 0; run < 40; ++run) {
      TCreateGrid grid;
      std::int32_t err = 7;
      BWCreateBW(info, limits, grid, err);
      EXPECT_EQ(err, 0);
      const auto greys = Greys(grid);
      EXPECT_LE(greys.size(), 10u);
      for (auto [r, c] : greys) {
        const TCreateSquare& cell = lattice[r][c];
        EXPECT_EQ(lattice[cell.BlacksRow.Get(0)][cell.BlacksCol.Get(0)].SeqNr, 6);
        EXPECT_EQ(lattice[cell.BlacksRow.Get(1)][cell.BlacksCol.Get(1)].SeqNr, 6);
      }
      ExpectRingCountsTrue(info, grid);
    }
  }
}

TEST(HexagonPattern, PatternsKeepTheirRingsWithinTheLimits) {
  platform::Random rnd(77);
  const engines::UseRnd useRnd(rnd);
  for (int difficulty : {0, 1, 2}) {
    const TRingLimits limits = LimitsOf(difficulty);
    for (bool large : {false, true}) {
      const THexagonInfo info = EngineHeader(difficulty, large);
      int failures = 0;
      for (int run = 0; run < 40; ++run) {
        TCreateGrid grid;
        std::int32_t err = 0;
        BWCreateBW(info, limits, grid, err);
        ExpectRingCountsTrue(info, grid);
        // The final test fails a pattern exactly when a ring stays too big.
        bool tooBig = false;
        for (int r = 2; r < info.LastRow; ++r)
          for (int c = 2; c < info.LastCol; ++c)
            if (grid[r][c].Colour == ColourBlack) {
              tooBig = tooBig || grid[r][c].SeqNr > limits.MaxSeqNr;
              if (err == 0) {
                EXPECT_GE(grid[r][c].SeqNr, std::min(limits.MinSeqNr, 3));
              }
            }
        EXPECT_EQ(err, tooBig ? 1 : 0);
        failures += err;
      }
      if (difficulty == records::DiffHard) {
        EXPECT_EQ(failures, 0);
      }
    }
  }
}

// A ring of six whose whites all border rings already down to two cannot be
// trimmed to three: the pattern fails.
TEST(HexagonPattern, ARingThatCannotBeTrimmedFailsThePattern) {
  const THexagonInfo info = Header(records::DiffEasy, 11, 11);
  TCreateGrid grid;
  BWInitialize(info, grid);
  const int br = 5, bc = 6;  // an inner black, ring of six
  ASSERT_EQ(grid[br][bc].SeqNr, 6);
  std::vector<std::pair<int, int>> ring;
  ForEachRingWhite(grid, br, bc, [&](int r, int c) { ring.push_back({r, c}); });
  for (const auto& w : ring) {
    const int wr = w.first, wc = w.second;
    const TCreateSquare& white = grid[wr][wc];
    const int side = white.BlacksRow.Get(0) == br && white.BlacksCol.Get(0) == bc ? 1 : 0;
    const int orow = white.BlacksRow.Get(side), ocol = white.BlacksCol.Get(side);
    // Grey the other ring's whites outside our ring until it holds two.
    std::vector<std::pair<int, int>> others;
    ForEachRingWhite(grid, orow, ocol, [&](int r, int c) {
      if (r != wr || c != wc) others.push_back({r, c});
    });
    for (auto [r, c] : others)
      if (grid[orow][ocol].SeqNr > 2 && grid[r][c].Colour == ColourWhite) BWFillGray(r, c, grid);
    ASSERT_LE(grid[orow][ocol].SeqNr, 2);
  }
  std::int32_t err = 0;
  BWCheckSquares(info, 2, 3, grid, err);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(grid[br][bc].SeqNr, 6);
  ExpectRingCountsTrue(info, grid);
}

TEST(HexagonPattern, GreyingLowersBothRingsAndSinglesAreGreyed) {
  const THexagonInfo info = Header(records::DiffEasy, 11, 11);
  TCreateGrid grid;
  BWInitialize(info, grid);
  BWBlockSingles(info, grid);
  EXPECT_TRUE(Greys(grid).empty());  // every white of the lattice lies in two rings

  // Greying lowers the ring count of both blacks the white lies in and
  // keeps its records.
  const TCreateSquare& white = grid[4][5];
  const std::pair<int, int> b0{white.BlacksRow.Get(0), white.BlacksCol.Get(0)};
  const std::pair<int, int> b1{white.BlacksRow.Get(1), white.BlacksCol.Get(1)};
  EXPECT_EQ(b0, std::make_pair(4, 4));
  EXPECT_EQ(b1, std::make_pair(5, 6));
  BWFillGray(4, 5, grid);
  EXPECT_EQ(grid[4][5].Colour, ColourGrey);
  EXPECT_EQ(grid[4][4].SeqNr, 5);
  EXPECT_EQ(grid[5][6].SeqNr, 5);
  EXPECT_EQ(grid[4][5].NoBlacks, 2);
  ExpectRingCountsTrue(info, grid);

  // A white recorded in one ring only is greyed, lowering that ring.
  grid[4][3].NoBlacks = 1;
  const int r0 = grid[4][3].BlacksRow.Get(0), c0 = grid[4][3].BlacksCol.Get(0);
  const int before = grid[r0][c0].SeqNr;
  BWBlockSingles(info, grid);
  EXPECT_EQ(grid[4][3].Colour, ColourGrey);
  EXPECT_EQ(grid[r0][c0].SeqNr, before - 1);
  EXPECT_EQ(Greys(grid).size(), 2u);
}

}  // namespace
