// The starter Hexagon puzzle: what the installer writes and that the puzzle
// is sound.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/engines/sums/SumCounter.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/Starters.h"
#include "records/HexagonRecords.h"

namespace {

using namespace Hexagon;
constexpr int Last = 9;

Board HexagonPuzzle;  // the board the starter is installed into

// The white cells around a sum hexagon (r, c) in an odd column, clockwise
// from the upper left.
std::vector<int> RingOf(int r, int c) {
  const int dr[6] = {-1, -1, -1, 0, 1, 0};
  const int dc[6] = {-1, 0, 1, 1, 0, -1};
  std::vector<int> ring;
  for (int k = 0; k < 6; ++k) {
    int rr = r + dr[k], cc = c + dc[k];
    if (rr < 0 || cc < 0 || rr > Last || cc > Last) continue;
    // Cells are packed as row * 16 + col so one int can index the 16 * 16 vectors in the tests;
    // for example, cell (1, 2) becomes 18.
    if (HexagonPuzzle[rr][cc].Colour == ColourWhite) ring.push_back(rr * 16 + cc);
  }
  return ring;
}

using Sum = sumtest::SumGroup;

class HexagonStarter : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every square of the full 12 x 14 area gets non-zero values before the starter is installed,
    // so the tests can tell which fields GetDemo resets and which it leaves alone.
    for (int r = 0; r <= 11; ++r)
      for (int c = 0; c <= 13; ++c) {
        auto& sq = HexagonPuzzle[r][c];
        sq.Colour = ColourGrey;
        sq.Number = sq.SeqNr = 21;
        sq.Value = 6;
        sq.Small.Set(2, 1);
        sq.ThisText.Set("26");
        sq.Spare = 1;
      }
    // The size is set before GetDemo, and the tests expect nothing outside rows and columns
    // 0..Last to change.
    HexagonCreate::HexagonInfo.LastRow = Last;
    HexagonCreate::HexagonInfo.LastCol = Last;
    HexagonCreate::GetDemo(0, HexagonPuzzle);
  }
};

TEST_F(HexagonStarter, InstallsTheTabledCellsOnTheLattice) {
  std::map<int, int> counts;
  for (int r = 0; r <= Last; ++r)
    for (int c = 0; c <= Last; ++c) {
      SCOPED_TRACE(testing::Message() << "cell " << r << "," << c);
      const auto& sq = HexagonPuzzle[r][c];
      ++counts[sq.Colour];
      EXPECT_EQ(sq.Value, -1);
      for (int k = 1; k <= 9; ++k) EXPECT_EQ(sq.Small.Get(k), 0);
      EXPECT_EQ(sq.ThisText.Get(), "");
      EXPECT_EQ(sq.Spare, 0);
      // Sum hexagons sit in odd rows at columns 3, 7, … (c % 4 == 3) and in even rows at columns
      // 1, 5, 9 (c % 4 == 1), never in row or column 0; for example, (1, 3) and (8, 5) both
      // qualify.
      bool sumPlace = r >= 1 && c >= 1 && ((r % 2 == 1 && c % 4 == 3) || (r % 2 == 0 && c % 4 == 1));
      EXPECT_EQ(sq.Colour == ColourBlack, sumPlace);
      // No cell exists in row 0, in column 0, at (1, 1), (1, 5) and (1, 9), or anywhere in the
      // last row except where a sum hexagon stands.
      bool noCell = r == 0 || c == 0 || (r == 1 && c % 4 == 1) || (r == Last && !sumPlace);
      EXPECT_EQ(sq.Colour == ColourNone, noCell);
      if (sq.Colour != ColourBlack) { EXPECT_EQ(sq.SeqNr, 0); }
      if (sq.Colour == ColourNone || sq.Colour == ColourGrey) { EXPECT_EQ(sq.Number, 0); }
    }
  // The four counts add up to 100, which is every square of the 10 x 10 board.
  EXPECT_EQ(counts[ColourWhite], 25);
  EXPECT_EQ(counts[ColourBlack], 22);
  EXPECT_EQ(counts[ColourGrey], 24);
  EXPECT_EQ(counts[ColourNone], 29);
  EXPECT_EQ(HexagonPuzzle[1][3].Number, 6);
  EXPECT_EQ(HexagonPuzzle[1][3].SeqNr, 2);
  EXPECT_EQ(HexagonPuzzle[8][5].Number, 6);
  EXPECT_EQ(HexagonPuzzle[8][5].SeqNr, 3);
  EXPECT_EQ(HexagonPuzzle[2][3].Colour, ColourGrey);
  EXPECT_EQ(HexagonPuzzle[1][2].Colour, ColourWhite);
  EXPECT_EQ(HexagonPuzzle[1][2].Number, 5);
  // Beyond the board nothing changed.
  EXPECT_EQ(HexagonPuzzle[10][0].Colour, ColourGrey);
  EXPECT_EQ(HexagonPuzzle[0][10].ThisText.Get(), "26");
}

TEST_F(HexagonStarter, SolutionObeysEverySumAndIsTheOnlyOne) {
  std::vector<Sum> sums;
  // inSums counts, for each packed cell, how many rings contain it.
  std::vector<int> inSums(16 * 16, 0), whites;
  for (int r = 0; r <= Last; ++r)
    for (int c = 0; c <= Last; ++c) {
      const auto& sq = HexagonPuzzle[r][c];
      if (sq.Colour != ColourBlack) continue;
      Sum s{sq.Number, RingOf(r, c)};
      EXPECT_EQ(static_cast<int>(s.cells.size()), sq.SeqNr) << "ring of " << r << "," << c;
      int sum = 0;
      unsigned used = 0;
      for (int x : s.cells) {
        int d = HexagonPuzzle[x / 16][x % 16].Number;
        EXPECT_TRUE(d >= 1 && d <= 9);
        // Bit d of used marks digit d as seen; digits run 1..9, so the mask fits in an unsigned.
        EXPECT_FALSE(used & (1u << d)) << "digit repeated in the ring of " << r << "," << c;
        used |= 1u << d;
        sum += d;
        ++inSums[x];
      }
      EXPECT_EQ(sum, sq.Number) << "ring of " << r << "," << c;
      sums.push_back(s);
    }
  for (int r = 0; r <= Last; ++r)
    for (int c = 0; c <= Last; ++c)
      if (HexagonPuzzle[r][c].Colour == ColourWhite) {
        // Every white cell must be shared by exactly two sum rings.
        EXPECT_EQ(inSums[r * 16 + c], 2) << "cell " << r << "," << c << " lies in exactly two sums";
        whites.push_back(r * 16 + c);
      }
  std::vector<int> digit(16 * 16, 0);
  // The sums must allow exactly one filling of the white cells, namely the one the starter
  // installs.
  EXPECT_EQ(sumtest::CountFillings(sums, whites, digit, 0, 2), 1);
}

}  // namespace
