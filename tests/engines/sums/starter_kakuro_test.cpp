// The starter Kakuro: what the installer writes and that the puzzle is sound.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engines/sums/SumCounter.h"
#include "engines/sums/KakuroInfo.h"
#include "engines/sums/Starters.h"
#include "records/KakuroRecords.h"

namespace {

using Kakuro::ColourBlack;
using Kakuro::ColourWhite;
Kakuro::Board KakuroPuzzle;  // the board the starter is installed into
// The starter board covers rows and columns 0..7; SetUp also fills squares out to 11 x 13 so stray
// writes show up.
constexpr int Last = 7;

// One run (lane) of white squares (row * 16 + col) with the total of the
// clue that heads it.
using Lane = sumtest::SumGroup;

// Reads the runs off the board the way a player sees them, checking the
// run-length fields of the clues against the layout.
std::vector<Lane> RunsOf(bool across) {
  // For a down run the loop indices are swapped, with a as the column and b as the row, so one
  // walk serves both directions.
  std::vector<Lane> runs;
  for (int a = 0; a <= Last; ++a)
    for (int b = 0; b <= Last; ++b) {
      int r = across ? a : b, c = across ? b : a;
      const auto& clue = KakuroPuzzle[r][c];
      if (clue.Colour != ColourBlack) continue;
      // An across total is read from Number and a down total from DownTotal.
      Lane run{across ? clue.Number : clue.DownTotal, {}};
      for (int k = 1;; ++k) {
        int rr = across ? r : r + k, cc = across ? c + k : c;
        // A run ends at the board's edge or at the first square that is not white.
        if (rr > Last || cc > Last || KakuroPuzzle[rr][cc].Colour != ColourWhite) break;
        run.cells.push_back(rr * 16 + cc);
      }
      int len = across ? clue.AcrossSeqNr : clue.DownSeqNr;
      EXPECT_EQ(static_cast<int>(run.cells.size()), len) << (across ? "across" : "down") << " clue " << r << "," << c;
      // A clue with no run in this direction must carry a total of 0 and is dropped, so every
      // returned run has at least one square.
      if (run.cells.empty()) {
        EXPECT_EQ(run.total, 0) << "clue " << r << "," << c;
        continue;
      }
      runs.push_back(run);
    }
  return runs;
}

class KakuroStarter : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int r = 0; r <= 11; ++r)
      for (int c = 0; c <= 13; ++c) {
        auto& sq = KakuroPuzzle[r][c];
        sq.Colour = ColourWhite;
        sq.Number = sq.DownTotal = 33;
        sq.AcrossSeqNr = sq.DownSeqNr = 7;
        sq.Value = 5;
        sq.Small.Set(4, 1);
        sq.ThisText.Set("45");
        sq.Spare = 3;
        // 11 is not a valid column on an 8 x 8 board, so a clue square that still holds it
        // afterwards shows that the installer left the field alone.
        sq.DownClueRow = sq.AcrossClueCol = 11;
      }
    KakuroCreate::KakuroInfo.LastRow = Last;
    KakuroCreate::KakuroInfo.LastCol = Last;
    KakuroCreate::GetDemo(0, KakuroPuzzle);
  }
};

TEST_F(KakuroStarter, InstallsAFreshBoardWithItsRunHeads) {
  const auto& corner = KakuroPuzzle[0][0];
  EXPECT_EQ(corner.Colour, ColourBlack);
  // The corner square carries no totals and no run lengths.
  EXPECT_EQ(corner.Number + corner.DownTotal + corner.AcrossSeqNr + corner.DownSeqNr, 0);
  const auto& clue = KakuroPuzzle[1][1];
  EXPECT_EQ(clue.Colour, ColourBlack);
  // Clue (1, 1) heads an across run of 2 squares that totals 4 and a down run of 2 squares that
  // totals 3.
  EXPECT_EQ(clue.Number, 4);
  EXPECT_EQ(clue.DownTotal, 3);
  EXPECT_EQ(clue.AcrossSeqNr, 2);
  EXPECT_EQ(clue.DownSeqNr, 2);
  const auto& w21 = KakuroPuzzle[2][1];
  EXPECT_EQ(w21.Colour, ColourWhite);
  EXPECT_EQ(w21.Number, 2);
  // Square (2, 1) has black (2, 0) to its left and clue (1, 1) above it.
  EXPECT_EQ(w21.AcrossClueCol, 0);
  EXPECT_EQ(w21.DownClueRow, 1);
  EXPECT_EQ(KakuroPuzzle[1][2].AcrossClueCol, 1);
  EXPECT_EQ(KakuroPuzzle[1][2].DownClueRow, 0);

  int whites = 0;
  for (int r = 0; r <= Last; ++r)
    for (int c = 0; c <= Last; ++c) {
      SCOPED_TRACE(testing::Message() << "square " << r << "," << c);
      const auto& sq = KakuroPuzzle[r][c];
      ASSERT_TRUE(sq.Colour == ColourBlack || sq.Colour == ColourWhite);
      if (r == 0 || c == 0) { EXPECT_EQ(sq.Colour, ColourBlack); }
      EXPECT_EQ(sq.Value, records::ValueEmpty);
      for (int k = 1; k <= 9; ++k) EXPECT_EQ(sq.Small.Get(k), 0);
      EXPECT_EQ(sq.ThisText.Get(), "");
      EXPECT_EQ(sq.Spare, 0);
      if (sq.Colour == ColourBlack) {
        // Clue squares keep their old run heads.
        EXPECT_EQ(sq.AcrossClueCol, 11);
        // The white-square checks below do not apply to clue squares.
        continue;
      }
      ++whites;
      // White squares keep no totals or run lengths.
      EXPECT_EQ(sq.DownTotal + sq.AcrossSeqNr + sq.DownSeqNr, 0);
      // The run heads are the nearest clue squares to the left and above.
      int hc = c, hr = r;
      while (KakuroPuzzle[r][hc].Colour != ColourBlack) --hc;
      while (KakuroPuzzle[hr][c].Colour != ColourBlack) --hr;
      // The two walks that find hc and hr end because row 0 and column 0 are all black, as the
      // check at the top of the loop requires.
      EXPECT_EQ(sq.AcrossClueCol, hc);
      EXPECT_EQ(sq.DownClueRow, hr);
    }
  EXPECT_EQ(whites, 26);
  // Beyond the 8 x 8 board nothing changed.
  EXPECT_EQ(KakuroPuzzle[8][0].Number, 33);
  EXPECT_EQ(KakuroPuzzle[0][8].ThisText.Get(), "45");
}

TEST_F(KakuroStarter, SolutionObeysEveryRunAndIsTheOnlyOne) {
  std::vector<Lane> runs = RunsOf(true);
  std::vector<Lane> down = RunsOf(false);
  // Across runs come first, then down runs, all fed into one count.
  runs.insert(runs.end(), down.begin(), down.end());
  std::vector<int> whites;
  std::vector<int> inRuns(16 * 16, 0);
  for (const Lane& run : runs) {
    // Every run holds 2 to 9 squares; a longer run could not have distinct digits.
    EXPECT_GE(run.cells.size(), 2u);
    EXPECT_LE(run.cells.size(), 9u);
    int sum = 0;
    unsigned used = 0;
    for (int x : run.cells) {
      int d = KakuroPuzzle[x / 16][x % 16].Number;
      EXPECT_TRUE(d >= 1 && d <= 9);
      EXPECT_FALSE(used & (1u << d)) << "digit repeated in a run";
      used |= 1u << d;
      sum += d;
      ++inRuns[x];
    }
    EXPECT_EQ(sum, run.total);
  }
  for (int r = 0; r <= Last; ++r)
    for (int c = 0; c <= Last; ++c)
      if (KakuroPuzzle[r][c].Colour == ColourWhite) {
        // Every white square belongs to exactly one across run and one down run.
        EXPECT_EQ(inRuns[r * 16 + c], 2) << "square " << r << "," << c << " lies in one across and one down run";
        whites.push_back(r * 16 + c);
      }
  std::vector<int> digit(16 * 16, 0);
  EXPECT_EQ(sumtest::CountFillings(runs, whites, digit, 0, 2), 1);
}

}  // namespace
