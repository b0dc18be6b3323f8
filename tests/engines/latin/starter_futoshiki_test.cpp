// The starter Futoshiki: what the installer writes and that the puzzle is sound.
#include <gtest/gtest.h>

#include <array>

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/FutoshikiStarter.h"
#include "records/FutoshikiRecords.h"

namespace {

// This global board is shared by the fixture and both tests. It is 9 x 9, while the starter fills
// only its top-left 5 x 5.
Futoshiki::Board FutoshikiPuzzle;  // the board the starter is installed into
constexpr int N = 5;

struct Puzzle {
  int given[N][N];
  int across[N][N];  // sign codes towards the right neighbour
  int down[N][N];    // sign codes towards the square below
};

// Any code other than the two arrow constants, 0 included, puts no rule on the pair. For example,
// ArrowGreater with self 4 and other 2 holds, and with self 2 and other 4 it fails.
bool SignHolds(int code, int self, int other) {
  if (code == Futoshiki::ArrowGreater) return self > other;
  if (code == Futoshiki::ArrowLess) return self < other;
  return true;
}

// Counts the Latin squares with these givens and signs, stopping at `limit`.
int CountFutoshiki(const Puzzle& p, int g[N][N], int cell, int limit) {
  // A grid counts once only when it is complete and every sign towards the right and downward
  // holds.
  if (cell == N * N) {
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) {
        if (c + 1 < N && !SignHolds(p.across[r][c], g[r][c], g[r][c + 1])) return 0;
        if (r + 1 < N && !SignHolds(p.down[r][c], g[r][c], g[r + 1][c])) return 0;
      }
    return 1;
  }
  // Squares are filled in row order, so cell 7 on a 5 x 5 board is row 1, column 2.
  int r = cell / N, c = cell % N, total = 0;
  // Passing limit - total down and stopping once total reaches limit keeps the count at or below
  // limit. With a limit of 2, the search ends as soon as a second solution turns up.
  for (int d = 1; d <= N && total < limit; ++d) {
    if (p.given[r][c] && p.given[r][c] != d) continue;
    bool ok = true;
    // Only the squares before this one in its row and column are filled, so they are the only ones
    // checked for a repeated digit.
    for (int k = 0; k < c && ok; ++k) ok = g[r][k] != d;
    for (int k = 0; k < r && ok; ++k) ok = g[k][c] != d;
    // The left and upper neighbours are already set, so the sign between each of them and this
    // square can be checked now, which prunes early.
    if (ok && c > 0) ok = SignHolds(p.across[r][c - 1], g[r][c - 1], d);
    if (ok && r > 0) ok = SignHolds(p.down[r - 1][c], g[r - 1][c], d);
    if (!ok) continue;
    g[r][c] = d;
    total += CountFutoshiki(p, g, cell + 1, limit - total);
    // Clearing the square keeps g unchanged for the next digit and for the caller.
    g[r][c] = 0;
  }
  return total;
}

class FutoshikiStarter : public ::testing::Test {
 protected:
  // Every square of the 9 x 9 board first gets marker values, so the tests can see which squares
  // and fields the starter overwrites. The bounds are then set to index 4 before demo 0 is
  // installed.
  void SetUp() override {
    for (int r = 0; r <= 8; ++r)
      for (int c = 0; c <= 8; ++c) {
        auto& sq = FutoshikiPuzzle[r][c];
        sq.Fixed = true;
        sq.Value = 4;
        sq.AcrossArrow = sq.DownArrow = 2;
        sq.Small.Set(3, 1);
        sq.ThisText.Set("34");
        sq.Spare = 9;
      }
    FutoshikiCreate::FutoshikiInfo.LastRow = 4;
    FutoshikiCreate::FutoshikiInfo.LastCol = 4;
    FutoshikiCreate::GetDemo(0, FutoshikiPuzzle);
  }
};

TEST_F(FutoshikiStarter, InstallsTheTabledBoardAndLeavesTheRestAlone) {
  const char* solution[N] = {"35241", "14352", "41523", "52134", "23415"};
  // Signs of the table: {row, col, across, down}.
  const int signs[][4] = {{0, 0, 2, 1}, {0, 1, 0, 1}, {0, 2, 2, 0}, {1, 1, 0, 1}, {1, 3, 1, 0},
                          {2, 0, 0, 2}, {2, 2, 1, 1}, {2, 4, 0, 2}, {3, 0, 1, 0}, {3, 1, 1, 0},
                          {3, 4, 0, 2}, {4, 1, 2, 0}, {4, 3, 2, 0}};
  int across[N][N] = {}, down[N][N] = {};
  // A square missing from the sign table keeps 0 in both directions.
  for (const auto& s : signs) across[s[0]][s[1]] = s[2], down[s[0]][s[1]] = s[3];
  const int givens[][3] = {{0, 2, 2}, {0, 4, 1}, {2, 3, 2}, {3, 0, 5}};
  int signCount = 0, fixedCount = 0;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      SCOPED_TRACE(testing::Message() << "square " << r << "," << c);
      const auto& sq = FutoshikiPuzzle[r][c];
      bool given = false;
      for (const auto& g : givens) given |= g[0] == r && g[1] == c;
      EXPECT_EQ(sq.Solution, solution[r][c] - '0');
      EXPECT_EQ(sq.Fixed, given);
      // An open square must hold ValueEmpty, not its solution digit.
      EXPECT_EQ(sq.Value, given ? sq.Solution : records::ValueEmpty);
      EXPECT_EQ(sq.AcrossArrow, across[r][c]);
      EXPECT_EQ(sq.DownArrow, down[r][c]);
      for (int k = 1; k <= 9; ++k) EXPECT_EQ(sq.Small.Get(k), 0);
      EXPECT_EQ(sq.ThisText.Get(), "");
      EXPECT_EQ(sq.Spare, 0);
      signCount += (sq.AcrossArrow != 0) + (sq.DownArrow != 0);
      fixedCount += sq.Fixed;
    }
  // The table holds 8 across signs and 7 down signs, giving 15 in all, with 4 givens.
  EXPECT_EQ(signCount, 15);
  EXPECT_EQ(fixedCount, 4);
  // Squares beyond the 5 x 5 board keep what they held.
  EXPECT_EQ(FutoshikiPuzzle[5][0].Value, 4);
  // These squares lie outside the 5 x 5 board, so they must keep the markers set in SetUp.
  EXPECT_EQ(FutoshikiPuzzle[0][5].ThisText.Get(), "34");
  EXPECT_EQ(FutoshikiPuzzle[8][8].Spare, 9);
}

TEST_F(FutoshikiStarter, SolutionObeysEveryRuleAndIsTheOnlyOne) {
  Puzzle p{};
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const auto& sq = FutoshikiPuzzle[r][c];
      p.given[r][c] = sq.Fixed ? sq.Value : 0;
      p.across[r][c] = sq.AcrossArrow;
      p.down[r][c] = sq.DownArrow;
      // No sign may point off the right or bottom edge of the board.
      if (c == N - 1) {
        EXPECT_EQ(sq.AcrossArrow, 0);
      }
      if (r == N - 1) {
        EXPECT_EQ(sq.DownArrow, 0);
      }
    }
  int sol[N][N];
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) sol[r][c] = FutoshikiPuzzle[r][c].Solution;
  for (int i = 0; i < N; ++i) {
    unsigned row = 0, col = 0;
    // Each digit sets its own bit. 0x3E is bits 1 to 5, which is reached only when every digit
    // 1..5 appears exactly once in the line.
    for (int k = 0; k < N; ++k) row |= 1u << sol[i][k], col |= 1u << sol[k][i];
    EXPECT_EQ(row, 0x3Eu) << "row " << i;
    EXPECT_EQ(col, 0x3Eu) << "column " << i;
  }
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      if (c + 1 < N) {
        EXPECT_TRUE(SignHolds(p.across[r][c], sol[r][c], sol[r][c + 1])) << r << "," << c;
      }
      if (r + 1 < N) {
        EXPECT_TRUE(SignHolds(p.down[r][c], sol[r][c], sol[r + 1][c])) << r << "," << c;
      }
    }
  int g[N][N] = {};
  // With a limit of 2, a result of 1 proves the givens and signs allow exactly one solution.
  EXPECT_EQ(CountFutoshiki(p, g, 0, 2), 1);
}

}  // namespace
