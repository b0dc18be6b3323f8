// The Hexagon logical solver: small rings that show each of its steps, the
// refusals, the hand-over to the play board, and the starter puzzle solved
// back to its own board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/sums/detail/HexagonSteps.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/Starters.h"
#include "engines/sums/SumRules.h"
#include "platform/core/Random.h"
#include "tests/engines/sums/HexagonCounter.h"
#include "tests/engines/sums/HexagonTestSupport.h"

namespace {

using namespace HexagonCreate;
using Hexagon::ColourBlack;
using Hexagon::ColourGrey;
using Hexagon::ColourNone;
using Hexagon::ColourWhite;

class HexagonSolver : public hextest::EngineTest {};

struct BlackAt {
  int r, c, total;
};
struct WhiteAt {
  int r, c;
  std::string candidates;  // what the solver leaves, ascending
};

// A work grid holding only the given blacks (in even columns, where the
// lattice puts them) and whites, with their rings recorded.
TCreateGrid Fixture(const std::vector<BlackAt>& blacks, const std::vector<WhiteAt>& whites, THexagonInfo& info) {
  info = hextest::Header(0, 11, 11);
  TCreateGrid grid;
  for (const BlackAt& b : blacks) {
    grid[b.r][b.c].Colour = ColourBlack;
    grid[b.r][b.c].Total = b.total;
  }
  for (const WhiteAt& w : whites) grid[w.r][w.c].Colour = ColourWhite;
  RecordRings(info, grid);
  return grid;
}

std::string Candidates(const TCreateSquare& cell) {
  std::string s;
  for (int d = 1; d <= 9; ++d)
    if (cell.Poss.Get(d) == 1) s += static_cast<char>('0' + d);
  return s;
}

Hexagon::Board Untouched() {
  Hexagon::Board play;
  for (auto& row : play)
    for (auto& cell : row) {
      cell.Colour = ColourGrey;
      cell.Number = 33;
      cell.Value = 5;
    }
  return play;
}

TEST_F(HexagonSolver, SmallRingsShowEachStep) {
  // Black (3, 4) has the ring (2, 3), (2, 4), (2, 5), (3, 3), (4, 4), (3, 5);
  // black (2, 2) reaches (2, 3) and (3, 2); black (4, 2) reaches (3, 2) and
  // (4, 3); black (2, 6) reaches (2, 5) and (2, 7).
  struct Case {
    const char* what;
    std::vector<BlackAt> blacks;
    std::vector<WhiteAt> whites;
    int err;
  } cases[] = {
      {"two whites make 3; fixing one to 1 fixes the other to 2 at once",
       {{2, 2, 1}, {3, 4, 3}},
       {{2, 3, "1"}, {2, 5, "2"}},
       0},
      {"three whites make 6 with the first fixed to 3: the other two keep 1 and 2, and have two fillings",
       {{2, 2, 3}, {3, 4, 6}},
       {{2, 3, "3"}, {2, 5, "12"}, {3, 3, "12"}},
       1},
      {"two whites cannot make 2: the first is down to 9 and fixed, which leaves the second nothing",
       {{3, 4, 2}},
       {{2, 3, "9"}, {2, 5, ""}},
       1},
      {"a white fixed by an earlier ring leaves a later ring no way to its total",
       {{2, 2, 5}, {3, 4, 3}},
       {{2, 3, "5"}, {2, 5, ""}},
       1},
      {"the rest of a ring decides: (2, 5) and (2, 7) make 3, so (2, 3) takes 10 - 1 or 10 - 2",
       {{3, 4, 10}, {2, 6, 3}},
       {{2, 3, "89"}, {2, 5, "12"}, {2, 7, "12"}},
       1},
      {"a chain of rings, each fixed by the one before",
       {{2, 2, 9}, {3, 4, 17}, {2, 6, 11}, {4, 2, 4}},
       {{2, 3, "8"}, {3, 2, "1"}, {2, 5, "9"}, {2, 7, "2"}, {4, 3, "3"}},
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    THexagonInfo info;
    TCreateGrid grid = Fixture(k.blacks, k.whites, info);
    Hexagon::Board play = Untouched();
    const Hexagon::Board before = play;
    std::int32_t err = 9;
    SolveHexGrid(info, grid, play, err);
    EXPECT_EQ(err, k.err);
    if (k.err == 0) {
      for (const WhiteAt& w : k.whites) EXPECT_EQ(play[w.r - 1][w.c - 1].Number, w.candidates[0] - '0');
    } else {
      EXPECT_TRUE(play == before);
    }
    // The second case fails with its whites still open; every other
    // outcome shows in the candidates the solver leaves.
    for (const WhiteAt& w : k.whites) EXPECT_EQ(Candidates(grid[w.r][w.c]), w.candidates) << w.r << "," << w.c;
  }
}

TEST_F(HexagonSolver, FillingThatWroteNothingFailsAtTheFirstBlack) {
  const THexagonInfo info = hextest::Header(0, 11, 11);
  TCreateGrid grid;
  BWInitialize(info, grid);
  Hexagon::Board play = Untouched();
  const Hexagon::Board before = play;
  std::int32_t err = 0;
  SolveHexGrid(info, grid, play, err);
  EXPECT_EQ(err, 1);
  EXPECT_TRUE(play == before);
  // Step by step: the first black refuses its lookup.
  SolveHexInitialize(info, grid);
  SolveHexFillWhite(info, grid, err);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(grid[2][3].Value, -1);
  EXPECT_EQ(Candidates(grid[2][3]), "123456789");
}

TEST_F(HexagonSolver, GridsThatBreakTheRingRecordsAreRefused) {
  struct Case {
    const char* what;
    void (*spoil)(TCreateGrid&, THexagonInfo&);
  } cases[] = {
      {"a ring count that is not the ring's size", [](TCreateGrid& g, THexagonInfo&) { g[3][4].SeqNr = 3; }},
      {"a white that does not name a ring it lies in", [](TCreateGrid& g, THexagonInfo&) { g[2][3].NoBlacks = 1; }},
      {"a white in no ring", [](TCreateGrid& g, THexagonInfo&) { g[8][8].Colour = ColourWhite; }},
      {"a header beyond the work grid", [](TCreateGrid&, THexagonInfo& info) { info.LastRow = 14; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    THexagonInfo info;
    TCreateGrid grid = Fixture({{2, 2, 1}, {3, 4, 3}}, {{2, 3, ""}, {2, 5, ""}}, info);
    k.spoil(grid, info);
    Hexagon::Board play = Untouched();
    const Hexagon::Board before = play;
    std::int32_t err = 0;
    SolveHexGrid(info, grid, play, err);
    EXPECT_EQ(err, 1);
    EXPECT_TRUE(play == before);
  }
}

// The starter puzzle, moved one row and one column in onto a work grid with
// its greys and totals, is solved by logic back to its own board.
TEST_F(HexagonSolver, StarterShiftedByOneIsSolvedToItsBoard) {
  Hexagon::Board starter;
  HexagonCreate::HexagonInfo.LastRow = 9;
  HexagonCreate::HexagonInfo.LastCol = 9;
  HexagonCreate::GetDemo(0, starter);
  const THexagonInfo info = hextest::Header(0, 11, 11);
  TCreateGrid grid = hextest::FromBoard(starter, info);
  for (int r = 0; r <= 9; ++r)
    for (int c = 0; c <= 9; ++c)
      if (starter[r][c].Colour == ColourBlack) {
        EXPECT_EQ(grid[r + 1][c + 1].SeqNr, starter[r][c].SeqNr);
      }

  Hexagon::Board play = Untouched();
  std::int32_t err = 1;
  SolveHexGrid(info, grid, play, err);
  ASSERT_EQ(err, 0);
  for (int r = 0; r <= 11; ++r)
    for (int c = 0; c <= 13; ++c) {
      SCOPED_TRACE(testing::Message() << "play cell " << r << "," << c);
      const Hexagon::TSolveSquare& cell = play[r][c];
      EXPECT_EQ(cell.Value, -1);
      EXPECT_EQ(cell.Spare, 0);
      EXPECT_TRUE(cell.ThisText.Empty());
      for (int d = 1; d <= 9; ++d) EXPECT_EQ(cell.Small.Get(d), 0);
      if (r <= 9 && c <= 9) {
        EXPECT_EQ(cell.Colour, starter[r][c].Colour);
        EXPECT_EQ(cell.Number, starter[r][c].Number);
        EXPECT_EQ(cell.SeqNr, starter[r][c].SeqNr);
      } else {
        EXPECT_EQ(cell.Colour, ColourNone);
        EXPECT_EQ(cell.Number, 0);
        EXPECT_EQ(cell.SeqNr, 0);
      }
    }
  // Work cell (2, 4) is play cell (1, 3); a grey stays grey without number.
  EXPECT_EQ(play[1][3].Colour, ColourBlack);
  EXPECT_EQ(play[1][3].Number, grid[2][4].Total);
  EXPECT_EQ(play[2][3].Colour, ColourGrey);
  EXPECT_EQ(play[2][3].Number, 0);
}

// The work grid's puzzle as a play board (colours, totals, ring counts), for
// the independent counter.
Hexagon::Board AsBoard(const TCreateGrid& grid) {
  Hexagon::Board board;
  for (int r = 1; r <= 13; ++r)
    for (int c = 1; c <= 15; ++c) {
      if (r - 1 > 11 || c - 1 > 13) continue;
      Hexagon::TSolveSquare& cell = board[r - 1][c - 1];
      cell.Colour = grid[r][c].Colour;
      if (cell.Colour == ColourBlack) {
        cell.Number = grid[r][c].Total;
        cell.SeqNr = grid[r][c].SeqNr;
      }
    }
  return board;
}

// Random digits, distinct within every ring, written as the rings' totals;
// now and then one total is put off by one. False when the digits ran into
// a dead end.
bool RandomTotals(const THexagonInfo& info, TCreateGrid& grid, platform::Random& rnd) {
  for (int r = 2; r < info.LastRow; ++r)
    for (int c = 2; c < info.LastCol; ++c) {
      TCreateSquare& white = grid[r][c];
      if (white.Colour != ColourWhite) continue;
      unsigned used = 0;
      for (int i = 0; i < white.NoBlacks; ++i)
        ForEachRingWhite(grid, white.BlacksRow.Get(i), white.BlacksCol.Get(i), [&](int wr, int wc) {
          if (grid[wr][wc].Value > 0) used |= 1u << grid[wr][wc].Value;
        });
      std::vector<int> free;
      for (int d = 1; d <= 9; ++d)
        if (!(used >> d & 1)) free.push_back(d);
      if (free.empty()) return false;
      white.Value = free[static_cast<std::size_t>(rnd.InRange(0, static_cast<int>(free.size()) - 1))];
    }
  for (int r = 2; r < info.LastRow; ++r)
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour != ColourBlack) continue;
      int sum = 0;
      ForEachRingWhite(grid, r, c, [&](int wr, int wc) { sum += grid[wr][wc].Value; });
      grid[r][c].Total = sum + (rnd.InRange(1, 100) == 1 ? rnd.InRange(0, 1) * 2 - 1 : 0);
    }
  return true;
}

// Whatever the totals, the solver accepts only boards with exactly one
// filling, and hands over that filling.
TEST_F(HexagonSolver, AcceptsOnlyBoardsWithOneSolutionAndHandsItOver) {
  platform::Random rnd(31337);
  const engines::UseRnd useRnd(rnd);
  int accepted = 0, several = 0, none = 0;
  for (int run = 0; run < 300; ++run) {
    const int difficulty = run % 3 == 2 ? 1 : 0;
    const TRingLimits limits = difficulty == 0 ? TRingLimits{2, 3} : TRingLimits{3, 4};
    const THexagonInfo info = hextest::Header(difficulty, 11, 11);
    TCreateGrid grid;
    std::int32_t err = 0;
    BWCreateBW(info, limits, grid, err);
    if (err != 0 || !RandomTotals(info, grid, rnd)) continue;
    const Hexagon::Board puzzle = AsBoard(grid);
    Hexagon::Board play;
    SolveHexGrid(info, grid, play, err);
    hextest::Counter counter(puzzle, 9, 9);
    const long fillings = counter.Count(2);
    if (fillings == 0) ++none;
    if (fillings >= 2) {
      ++several;
      EXPECT_EQ(err, 1) << "run " << run;
    }
    if (err != 0) continue;
    ++accepted;
    ASSERT_EQ(fillings, 1) << "run " << run;
    for (std::size_t w = 0; w < counter.whites.size(); ++w) {
      const auto [r, c] = counter.whites[w];
      EXPECT_EQ(play[r][c].Number, counter.found[w]) << "run " << run << " white " << r << "," << c;
    }
  }
  // The runs met every kind of board.
  EXPECT_GT(accepted, 10);
  EXPECT_GT(several, 10);
  EXPECT_GT(none, 3);
}

}  // namespace
