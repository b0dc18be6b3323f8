// The last test of a finished pattern and the driver that makes patterns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/sums/detail/KakuroSteps.h"
#include "tests/engines/sums/KakuroTestGrids.h"

namespace {

using namespace KakuroCreate;

using kaktest::Header;
using kaktest::Pattern;

// The pattern of the starter puzzle: 23 black squares inside the border.
const std::vector<std::string> kStarter = {"#..#..#", "...#...", "..###..", "#..#..#",
                                           "##...##", "###...#", "####..#"};

std::int32_t Check(const TKakuroInfo& info, const std::vector<std::string>& rows, int minBlack = 0,
                   int maxBlack = 200) {
  TPatternLimits limits;
  limits.MinBlack = minBlack;
  limits.MaxBlack = maxBlack;
  const TBWGrid g = Pattern(info, rows);
  std::int32_t err = -5;
  BWCheckBWGridInfo(info, limits, g, err);
  EXPECT_EQ(g, Pattern(info, rows)) << "the pattern is not changed";
  return err;
}

std::vector<std::string> Set(std::vector<std::string> rows, int r, int c, char ch) {
  rows[r - 1][c - 1] = ch;
  return rows;
}

TEST(KakuroPatternCheck, BlackCountWithinTheLimitsOrTheCountItself) {
  const TKakuroInfo eight = Header(7, 7, false);
  EXPECT_EQ(Check(eight, kStarter, 19, 23), 0);
  EXPECT_EQ(Check(eight, kStarter, 23, 23), 0);
  EXPECT_EQ(Check(eight, kStarter, 19, 22), 23);
  EXPECT_EQ(Check(eight, kStarter, 24, 30), 23);
  // Without any black square the count would read as acceptance.
  const std::vector<std::string> white(7, ".......");
  EXPECT_NE(Check(eight, white, 1, 30), 0);
  EXPECT_EQ(Check(eight, white, 0, 30), 0) << "no black square is within limits from 0";
}

TEST(KakuroPatternCheck, EveryEdgeLineNeedsAWhiteSquare) {
  const TKakuroInfo eight = Header(7, 7, false);
  std::vector<std::string> lastRowBlack = kStarter;
  lastRowBlack[6] = "#######";
  EXPECT_EQ(Check(eight, lastRowBlack), 2);
  std::vector<std::string> firstColumnBlack = kStarter;
  for (auto& row : firstColumnBlack) row[0] = '#';
  EXPECT_EQ(Check(eight, firstColumnBlack), 2);
  // A symmetric board mirrors its first row and column onto its last ones,
  // which are not examined.
  std::vector<std::string> ten(9, ".........");
  ten[8] = "#########";
  EXPECT_EQ(Check(Header(9, 9, true), ten), 0);
  EXPECT_EQ(Check(Header(9, 9, false), ten), 2);
}

TEST(KakuroPatternCheck, WallsAndChainsThatSurviveErosionAreRefused) {
  const TKakuroInfo eight = Header(7, 7, false);
  const struct {
    const char* what;
    std::vector<std::string> rows;
    int err;
  } cases[] = {
      {"all white", {".......", ".......", ".......", ".......", ".......", ".......", "......."}, 0},
      {"wall down the middle", {"...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#..."}, 1},
      {"diagonal chain", {"....#..", "...#...", "..#....", ".#.....", "#......", ".......", "......."}, 1},
      {"two by two block", {".......", ".......", "..##...", "..##...", ".......", ".......", "......."}, 0},
      {"bar hanging from the top", {"...#...", "...#...", "...#...", ".......", ".......", ".......", "......."},
       0},
  };
  for (const auto& c : cases) EXPECT_EQ(Check(eight, c.rows), c.err) << c.what;
  // A ring around a two by two white block: its corners wear away, its sides
  // stay.
  const std::vector<std::string> ring = {".........", ".........", ".........", "...####..", "...#..#..",
                                         "...#..#..", "...####..", ".........", "........."};
  EXPECT_EQ(Check(Header(9, 9, false), ring), 1);
}

TEST(KakuroPatternCheck, ClosedCornerPocketsUnsetSquaresLongRunsAndLoneWhites) {
  const TKakuroInfo eight = Header(7, 7, false);
  EXPECT_EQ(Check(eight, {"..#....", "..#....", "##.....", ".......", ".......", ".......", "......."}), 1)
      << "pocket in the top-left corner";
  EXPECT_EQ(Check(eight, Set(kStarter, 2, 2, '?')), 1) << "unset white";
  EXPECT_EQ(Check(eight, Set(kStarter, 4, 4, '?')), 1) << "unset black: (3, 4) above it no longer wears away";
  EXPECT_EQ(Check(eight, Set(kStarter, 5, 7, '.')), 1) << "lone white against the border";

  const TKakuroInfo wide = Header(3, 13, false);
  EXPECT_EQ(Check(wide, {".........#...", ".........#...", ".........#..."}), 0) << "run of nine";
  EXPECT_EQ(Check(wide, {"..........#..", "..........#..", "..........#.."}), 1) << "run of ten";
}

// On a board without point symmetry each corner is its own: a 2 x 2 white
// pocket shut in by blacks is refused in every one of the four corners, and
// the same corner with the pocket opened on one side passes, so nothing
// else in these patterns is at fault. The board is wider than high, so the
// corners' rows and columns cannot stand in for each other.
TEST(KakuroPatternCheck, AClosedPocketIsRefusedInEachCorner) {
  const TKakuroInfo board = Header(7, 9, false);
  const struct {
    const char* what;
    std::vector<std::string> shut, open;
  } cases[] = {
      {"top left",
       {"..#......", "..#......", "##.......", ".........", ".........", ".........", "........."},
       {"..#......", "..#......", ".........", ".........", ".........", ".........", "........."}},
      {"top right",
       {"......#..", "......#..", ".......##", ".........", ".........", ".........", "........."},
       {"......#..", "......#..", ".........", ".........", ".........", ".........", "........."}},
      {"bottom left",
       {".........", ".........", ".........", ".........", "##.......", "..#......", "..#......"},
       {".........", ".........", ".........", ".........", ".........", "..#......", "..#......"}},
      {"bottom right",
       {".........", ".........", ".........", ".........", ".......##", "......#..", "......#.."},
       {".........", ".........", ".........", ".........", ".........", "......#..", "......#.."}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Check(board, c.shut), 1) << c.what;
    EXPECT_EQ(Check(board, c.open), 0) << c.what << ", opened";
  }
}

// A white square at the end of a row or column with a black before it
// stands alone against the board's edge, though its other run is long.
TEST(KakuroPatternCheck, ALoneWhiteAgainstTheLastColumnOrRowIsRefused) {
  const TKakuroInfo board = Header(7, 9, false);
  const struct {
    const char* what;
    std::vector<std::string> rows;
    int err;
  } cases[] = {
      {"last column, black to its left",
       {".........", ".........", ".......#.", ".........", ".........", ".........", "........."},
       1},
      {"last column, a run of two",
       {".........", ".........", "......#..", ".........", ".........", ".........", "........."},
       0},
      {"last row, black above it",
       {".........", ".........", ".........", ".........", ".........", "..#......", "........."},
       1},
      {"last row, a run of two",
       {".........", ".........", ".........", ".........", "..#......", ".........", "........."},
       0},
  };
  for (const auto& c : cases) EXPECT_EQ(Check(board, c.rows), c.err) << c.what;
}

TEST(KakuroPatternDriver, WritesOnlyTheColoursOfAnAcceptedPattern) {
  platform::Random rnd(99);
  const engines::UseRnd useRnd(rnd);
  struct Size {
    int lastRow, lastCol;
    bool symmetric;
    int minBlack, maxBlack;
  } sizes[] = {{7, 7, false, 19, 23}, {9, 9, true, 29, 34}, {9, 11, true, 40, 46}, {11, 13, true, 58, 65}};
  for (const Size& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.lastRow << " x " << s.lastCol);
    const TKakuroInfo info = Header(s.lastRow, s.lastCol, s.symmetric);
    TPatternLimits limits;
    limits.MinBlack = s.minBlack;
    limits.MaxBlack = s.maxBlack;
    const int easy[] = {0, 4, 2, 1, 1, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 9; ++k) limits.Checks[k] = easy[k];
    TWorkGrid work;
    for (auto& row : work)
      for (auto& sq : row) {
        sq.Colour = 9;
        sq.Total.Set(0, 33);
        sq.Value = 4;
      }
    const TWorkGrid before = work;
    int failures = 0;
    std::int32_t err = 1;
    for (int attempt = 0; attempt < 3000 && err != 0; ++attempt) {
      BWCreateBlkWht(info, limits, work, err);
      if (err != 0) {
        ++failures;
        ASSERT_EQ(work, before) << "a failed attempt leaves the work grid as it was";
      }
    }
    ASSERT_EQ(err, 0);
    EXPECT_GT(failures, 0);
    int blacks = 0;
    for (int r = 0; r < GridRows; ++r)
      for (int c = 0; c < GridCols; ++c) {
        const TKakuroSquare& sq = work[r][c];
        EXPECT_EQ(sq.Total.Get(0), 33);
        EXPECT_EQ(sq.Value, 4);
        if (r > s.lastRow || c > s.lastCol) {
          EXPECT_EQ(sq.Colour, 9) << "outside the board at " << r << "," << c;
          continue;
        }
        ASSERT_TRUE(sq.Colour == ColourBlack || sq.Colour == ColourWhite);
        if (r == 0 || c == 0) {
          EXPECT_EQ(sq.Colour, ColourBlack);
          continue;
        }
        blacks += sq.Colour == ColourBlack;
        if (s.symmetric) {
          EXPECT_EQ(sq.Colour, work[s.lastRow + 1 - r][s.lastCol + 1 - c].Colour);
        }
      }
    EXPECT_GE(blacks, s.minBlack);
    EXPECT_LE(blacks, s.maxBlack);
  }

  // A header beyond the pattern grid is refused at once.
  TWorkGrid work;
  std::int32_t err = 0;
  BWCreateBlkWht(Header(12, 13, false), TPatternLimits{}, work, err);
  EXPECT_EQ(err, 1);
  BWCreateBlkWht(Header(11, 14, false), TPatternLimits{}, work, err);
  EXPECT_EQ(err, 1);
}

}  // namespace
