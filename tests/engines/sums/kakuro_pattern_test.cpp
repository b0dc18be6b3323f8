// The Kakuro pattern rules: the bordered empty pattern, the colour draw, the
// decision of a square and its mirror, the run counts, the neighbour rules
// and the shape check, the filling of a row, the squares forced on the next
// row, and the driver.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/sums/detail/KakuroSteps.h"
#include "tests/engines/sums/KakuroTestGrids.h"

namespace {

using namespace KakuroCreate;

// Plays the given draws in order and records the bounds of each; running
// out of draws fails the test.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::deque<int> draws) : draws_(std::move(draws)) {
    engines::SetDrawScript([this](int lo, int hi) {
      asked.push_back({lo, hi});
      if (draws_.empty()) {
        ADD_FAILURE() << "an unexpected draw between " << lo << " and " << hi;
        return lo;
      }
      const int d = draws_.front();
      draws_.pop_front();
      return d;
    });
  }
  ~ScriptedDraws() { engines::SetDrawScript(nullptr); }
  std::size_t Left() const { return draws_.size(); }
  std::vector<std::pair<int, int>> asked;

 private:
  std::deque<int> draws_;
};

TLimits Limits(std::vector<int> values) {
  TLimits l;
  for (std::size_t k = 0; k < values.size(); ++k) l[static_cast<long>(k) + 1] = values[k];
  return l;
}

using kaktest::Header;
using kaktest::Pattern;

std::string Row(const TBWGrid& g, int r, int lastCol) {
  std::string s;
  for (int c = 0; c <= lastCol + 1; ++c) {
    const TBWSquare& sq = g[r][c];
    s += !sq.Fixed ? (sq.Colour == ColourNone ? '?' : '!') : sq.Colour == ColourBlack ? '#' : '.';
  }
  return s;
}

TEST(KakuroPattern, EmptyPatternIsUndecidedInsideABlackBorder) {
  const TKakuroInfo info = Header(7, 7, false);
  TBWGrid g;
  for (auto& row : g)
    for (auto& sq : row) sq = {ColourWhite, 5, 5, true};
  BWInitialize(info, g);
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 8; ++c) {
      const TBWSquare& sq = g[r][c];
      const bool border = r == 0 || r == 8 || c == 0 || c == 8;
      EXPECT_EQ(sq.Colour, border ? ColourBlack : ColourNone) << r << "," << c;
      EXPECT_EQ(sq.Fixed, border);
      EXPECT_EQ(sq.AcrossCount + sq.DownCount, 0);
    }
  EXPECT_EQ(g[9][9].Colour, ColourWhite) << "beyond the border nothing is touched";
}

TEST(KakuroPattern, ColourDrawIsBlackUpToFiftyWithALowerBoundByDifficulty) {
  const int lows[] = {5, 10, 15, 15};
  for (int diff = 0; diff <= 3; ++diff) {
    ScriptedDraws draws({50, 51});
    std::int32_t colour = -1;
    BWGenerateColour(Header(7, 7, false, diff), colour);
    EXPECT_EQ(colour, ColourBlack);
    BWGenerateColour(Header(7, 7, false, diff), colour);
    EXPECT_EQ(colour, ColourWhite);
    EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{{lows[diff], 100}, {lows[diff], 100}}));
  }
}

TEST(KakuroPattern, DecidingASquareDecidesItsMirrorOnSymmetricBoards) {
  const TKakuroInfo info = Header(9, 11, true);
  TBWGrid g;
  BWInitialize(info, g);
  BWUpdateSquare(ColourWhite, 1, 2, info, g);
  EXPECT_TRUE(g[1][2].Fixed);
  EXPECT_EQ(g[9][10].Colour, ColourWhite);
  EXPECT_TRUE(g[9][10].Fixed);
  BWUpdateSquare(ColourBlack, 1, 2, info, g);
  EXPECT_EQ(g[1][2].Colour, ColourWhite) << "a decided square stays";
  EXPECT_EQ(g[9][10].Colour, ColourWhite);

  TBWGrid plain;
  BWInitialize(Header(9, 11, false), plain);
  BWUpdateSquare(ColourWhite, 1, 2, Header(9, 11, false), plain);
  EXPECT_EQ(plain[9][10].Colour, ColourNone);
}

TEST(KakuroPattern, CountScansMeasureDecidedWhiteRuns) {
  const TKakuroInfo info = Header(7, 7, false);
  TBWGrid g = Pattern(info, {"..#...#", "???????", "???????", "???????", "???????", "???????", "???????"});
  // Columns 0..7 of row 1: black, white, white, black, white, white, white, black.
  BWUpdateCounts(info, g);
  std::vector<int> across;
  for (int c = 0; c <= 7; ++c) across.push_back(g[1][c].AcrossCount);
  EXPECT_EQ(across, (std::vector<int>{2, 2, 1, 3, 3, 2, 1, 0}));
  EXPECT_EQ(g[0][1].DownCount, 1) << "a black square counts the run below it";
  EXPECT_EQ(g[1][1].DownCount, 1) << "an undecided square ends a run";
  BWUpdateCountsBack(info, g);
  across.clear();
  for (int c = 0; c <= 7; ++c) across.push_back(g[1][c].AcrossCount);
  EXPECT_EQ(across, (std::vector<int>{0, 1, 2, 0, 1, 2, 3, 0}));
  EXPECT_EQ(g[0][1].DownCount, 0);
}

TEST(KakuroPattern, PlacingASquareAppliesTheNeighbourRules) {
  const TKakuroInfo info = Header(7, 7, false);
  const TLimits loose = Limits({9, 9, 9, 9, 9, 9, 9, 9, 9});
  const std::string undecided = "???????";
  std::vector<std::string> empty(7, undecided);
  struct Case {
    const char* what;
    std::vector<std::string> before;  // rows 1..7
    TLimits limits;
    int colour, r, c;
    int err;
    std::vector<std::pair<int, std::string>> after;  // rows with border columns
  };
  const Case cases[] = {
      {"a white square in the corner takes white partners across and down", empty, loose, ColourWhite, 1, 1, 0,
       {{1, "#..?????#"}, {2, "#.??????#"}}},
      {"a white square at the end of a row after a black becomes black",
       {"?????#?", undecided, undecided, undecided, undecided, undecided, undecided}, loose, ColourWhite, 1, 7, 0,
       {{1, "#?????##"}}},
      {"a black square a gap of one from a black closes the gap", {"?????#?", undecided, undecided, undecided,
       undecided, undecided, undecided}, loose, ColourBlack, 1, 4, 0, {{1, "#???###?#"}}},
      {"closing a gap that is white fails", {"#.?????", undecided, undecided, undecided, undecided, undecided,
       undecided}, loose, ColourBlack, 1, 3, 1, {{1, "##.#????#"}}},
      {"a square decided the other way fails and changes nothing",
       {"..?????", undecided, undecided, undecided, undecided, undecided, undecided}, loose, ColourBlack, 1, 1, 1,
       {{1, "#..?????#"}}},
      {"the longest run is closed right after it", {"...????", undecided, undecided, undecided, undecided,
       undecided, undecided}, Limits({4, 9, 9, 9, 9, 9, 9, 9, 9}), ColourWhite, 1, 4, 0, {{1, "#....#??#"}}},
      {"one short of the longest run is closed before a white two ahead",
       {"..??.??", undecided, undecided, undecided, undecided, undecided, undecided},
       Limits({4, 9, 9, 9, 9, 9, 9, 9, 9}), ColourWhite, 1, 3, 0, {{1, "#...#.??#"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TBWGrid g = Pattern(info, k.before);
    std::int32_t err = 7;
    BWFillSquare(k.colour, k.r, k.c, k.limits, info, g, err);
    EXPECT_EQ(err, k.err);
    for (const auto& [r, want] : k.after) EXPECT_EQ(Row(g, r, 7).substr(0, want.size()), want) << "row " << r;
  }
}

TEST(KakuroPattern, ShapeCheckHoldsWhiteBlocksToTheirLimits) {
  const TKakuroInfo info = Header(7, 7, false);
  const TLimits limits = Limits({4, 2, 1, 1, 0, 0, 0, 0, 0});
  const struct {
    std::vector<std::string> rows;
    int err;
  } cases[] = {
      {{"..#????", "..#????", "###????", "???????", "???????", "???????", "???????"}, 0},  // 2 x 2 block
      {{"..#????", "..#????", "..#????", "###????", "???????", "???????", "???????"}, 1},  // 2 wide, 3 tall
      {{".#?????", ".#?????", ".#?????", ".#?????", "##?????", "???????", "???????"}, 0},  // run of 4 down
      {{".#?????", ".#?????", ".#?????", ".#?????", ".#?????", "???????", "???????"}, 1},  // run of 5 down
      {{"....#??", "???????", "???????", "???????", "???????", "???????", "???????"}, 0},  // run of 4 across
      {{".....#?", "???????", "???????", "???????", "???????", "???????", "???????"}, 1},  // run of 5 across
  };
  for (const auto& c : cases) {
    TBWGrid g = Pattern(info, c.rows);
    std::int32_t err = 7;
    BWCheckSquares(limits, info, g, err);
    EXPECT_EQ(err, c.err) << c.rows[0] << " / " << c.rows[2];
  }
  // Ten white squares in a row are refused whatever the limits.
  const TKakuroInfo wide = Header(11, 13, false);
  std::vector<std::string> rows(11, "?????????????");
  rows[0] = "..........#??";
  TBWGrid g = Pattern(wide, rows);
  std::int32_t err = 0;
  BWCheckSquares(Limits({9, 9, 9, 9, 9, 9, 9, 9, 9}), wide, g, err);
  EXPECT_EQ(err, 1);
}

TEST(KakuroPattern, FillingARowDrawsEachUndecidedSquareAndRetriesOnce) {
  const TKakuroInfo info = Header(7, 7, false);
  TLimits checks;
  for (int k = 1; k <= 9; ++k) checks[k] = 9;
  {
    // White (with its partner), black, white (with its partner), white,
    // white; a square decided by an earlier one draws nothing.
    ScriptedDraws draws({51, 50, 51, 51, 51});
    TBWGrid g;
    BWInitialize(info, g);
    std::int32_t err = 7;
    BWFillNextRow(1, checks, info, g, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(Row(g, 1, 7), "#..#....#");
    EXPECT_EQ(draws.Left(), 0u);
  }
  {
    // A requested white that breaks the shape limits is tried as black: a
    // white (1, 1) would make the block below it four tall.
    for (int k = 1; k <= 9; ++k) checks[k] = k == 1 ? 4 : k == 2 ? 3 : 1;
    TBWGrid g = Pattern(info, {"???????", "..#????", "..#????", "..#????", "???????", "???????", "???????"});
    ScriptedDraws draws({51, 50, 50, 50, 50, 50, 50, 50});
    std::int32_t err = 7;
    BWFillNextRow(1, checks, info, g, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(Row(g, 1, 7).substr(0, 3), "###");
    // Column 7, between two blacks, is decided by column 6; the second try of
    // (1, 1) draws nothing.
    EXPECT_EQ(draws.asked.size(), 6u);
  }
  {
    // A fixed square that fails the check is asked in its own colour twice,
    // then the row fails with the grid as it was before that square.
    for (int k = 1; k <= 9; ++k) checks[k] = k == 1 ? 4 : 0;
    TBWGrid g = Pattern(info, {"..?????", "..?????", "???????", "???????", "???????", "???????", "???????"});
    const TBWGrid before = g;
    ScriptedDraws draws({});
    std::int32_t err = 0;
    BWFillNextRow(1, checks, info, g, err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(g, before);
  }
}

TEST(KakuroPattern, ForcedSquaresOfTheNextRow) {
  TLimits checks;
  for (int k = 1; k <= 9; ++k) checks[k] = 9;
  checks[1] = 4;
  const TKakuroInfo info = Header(7, 7, false);
  {
    // A down run of the longest length is closed below.
    TBWGrid g = Pattern(info, {"..#..#.", "..#..#.", "..#..#.", "..#..#.", "???????", "???????", "???????"});
    ScriptedDraws draws({});
    std::int32_t err = 7;
    BWFillFixed(4, checks, info, g, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(g[5][1].Colour, ColourBlack);
    EXPECT_TRUE(g[5][1].Fixed);
    EXPECT_EQ(g[5][7].Colour, ColourBlack);
  }
  {
    // A white under a black needs a second square, which is fixed black.
    TBWGrid g = Pattern(info, {"#######", "#..####", "#######", "???????", "???????", "???????", "???????"});
    std::int32_t err = 0;
    ScriptedDraws draws({});
    BWFillFixed(2, checks, info, g, err);
    EXPECT_EQ(err, 1);
  }
  {
    // A white of the next row between two blacks.
    TBWGrid g = Pattern(info, {"..#..#.", "..#..#.", "#.#??#?", "???????", "???????", "???????", "???????"});
    std::int32_t err = 0;
    ScriptedDraws draws({});
    BWFillFixed(2, checks, info, g, err);
    EXPECT_EQ(err, 1);
  }
  {
    // The last row: whites under whites need nothing and nothing is drawn.
    TBWGrid g = Pattern(info, {"..#..#.", "..#..#.", "..#..#.", "##.##.#", "..#..#.", "..#..#.", "..#.##."});
    std::int32_t err = 7;
    ScriptedDraws draws({});
    BWFillFixed(7, checks, info, g, err);
    EXPECT_EQ(err, 0);
    // A white of the last row under a black cannot have its second square.
    g[6][4].Colour = ColourBlack;
    g[7][4].Colour = ColourWhite;
    BWFillFixed(7, checks, info, g, err);
    EXPECT_EQ(err, 1);
  }
}

TEST(KakuroPattern, MiddleRowOfASymmetricBoardKeepsJoinedRunsShort) {
  TLimits checks;
  for (int k = 1; k <= 9; ++k) checks[k] = 9;
  checks[1] = 6;
  const TKakuroInfo info = Header(9, 9, true);
  // Rows 1..4 decided, rows 6..9 by the mirror; row 5, the middle, is next.
  // A white (5, 2) would join three whites above to three below: 7 > 6, so
  // it is black. A white (5, 3) makes 2 + 1 + 3 and is allowed: it becomes
  // the partner of (5, 4), the second square of the down run under (3, 4).
  TBWGrid g;
  BWInitialize(info, g);
  const std::vector<std::string> top = {"#########", "#.####..#", "#..###..#", "#...#...#"};
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 9; ++c)
      BWUpdateSquare(top[r - 1][c - 1] == '#' ? ColourBlack : ColourWhite, r, c, info, g);
  EXPECT_EQ(g[8][2].Colour, ColourWhite) << "rows 6..9 mirror rows 4..1";
  ScriptedDraws draws({});
  std::int32_t err = 7;
  BWFillFixed(4, checks, info, g, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(Row(g, 5, 9), "###..#..###");
}

}  // namespace
