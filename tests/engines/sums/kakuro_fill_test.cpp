// The Kakuro filling step: what it writes into a work grid that an earlier
// attempt left dirty, what it refuses, and the solver's verdict on patterns
// filled with random digits instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/sums/detail/KakuroSteps.h"
#include "engines/sums/SumFill.h"
#include "tests/engines/sums/KakuroTestGrids.h"

namespace {

using namespace KakuroCreate;

class KakuroFill : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitKakuroData(); }
  void SetUp() override {
    engines::SetRnd(&rnd_);
    info_.LastRow = 9;
    info_.LastCol = 11;
    info_.Symmetric = true;
    info_.Difficulty = records::DiffMedium;
    limits_.MinBlack = 34;
    limits_.MaxBlack = 40;
    const int medium[] = {0, 6, 4, 2, 2, 1, 1, 0, 0, 0};
    for (int k = 1; k <= 9; ++k) limits_.Checks[k] = medium[k];
  }
  void TearDown() override { engines::SetRnd(nullptr); }

  // A fresh pattern in the work grid, on top of whatever the grid held.
  void NewPattern() {
    std::int32_t err = 1;
    while (err != 0) BWCreateBlkWht(info_, limits_, *work_, err);
  }

  platform::Random rnd_{77};
  TKakuroInfo info_{};
  TPatternLimits limits_;
  std::unique_ptr<TWorkGrid> work_ = std::make_unique<TWorkGrid>();
  std::unique_ptr<TPlayGrid> play_ = std::make_unique<TPlayGrid>();
};

TEST_F(KakuroFill, WritesEveryClueAndRunHeadOverWhatAnEarlierAttemptLeft) {
  for (int round = 0; round < 6; ++round) {
    for (auto& row : *work_)
      for (auto& sq : row) {
        sq.Total.Fill(17);
        sq.SeqNr.Fill(3);
        sq.DownClueRow = 5;
        sq.AcrossClueCol = 6;
        sq.Fixed = true;
      }
    NewPattern();
    std::int32_t err = 0;
    FillGrid(info_, *work_, err);
    if (err != 0) continue;  // a pattern may be given up
    const TWorkGrid& w = *work_;
    for (int r = 0; r <= info_.LastRow; ++r)
      for (int c = 0; c <= info_.LastCol; ++c) {
        SCOPED_TRACE(testing::Message() << "square " << r << "," << c);
        const TKakuroSquare& sq = w[r][c];
        if (sq.Colour == ColourWhite) {
          int hc = c, hr = r;
          while (w[r][hc].Colour == ColourWhite) --hc;
          while (w[hr][c].Colour == ColourWhite) --hr;
          EXPECT_EQ(sq.AcrossClueCol, hc);
          EXPECT_EQ(sq.DownClueRow, hr);
          continue;
        }
        for (int dir : {Across, Down}) {
          int n = 0;
          for (;;) {
            const int rr = dir == Across ? r : r + n + 1, cc = dir == Across ? c + n + 1 : c;
            if (rr > info_.LastRow || cc > info_.LastCol || w[rr][cc].Colour != ColourWhite) break;
            ++n;
          }
          EXPECT_EQ(sq.SeqNr.Get(dir), n);
          EXPECT_TRUE(n > 0 ? sq.Total.Get(dir) >= sums::MinTotal(n) : sq.Total.Get(dir) == 0);
        }
      }
    SolveKakuroGrid(info_, *work_, *play_, err);
    EXPECT_EQ(err, 0) << "the solver accepts what the filling step fills";
    EXPECT_EQ(kaktest::Counter(kaktest::RunsOfPlay(info_.LastRow, info_.LastCol, *play_)).Count(2), 1);
  }
}

TEST_F(KakuroFill, RefusesAGridThatIsNoPattern) {
  NewPattern();
  (*work_)[3][4].Colour = ColourNone;
  std::int32_t err = 0;
  FillGrid(info_, *work_, err);
  EXPECT_EQ(err, 1);

  // Ten white squares in a row cannot hold distinct digits.
  info_ = TKakuroInfo{};
  info_.LastRow = 3;
  info_.LastCol = 10;
  for (int r = 0; r <= 3; ++r)
    for (int c = 0; c <= 10; ++c) (*work_)[r][c].Colour = (r == 0 || c == 0) ? ColourBlack : ColourWhite;
  err = 0;
  FillGrid(info_, *work_, err);
  EXPECT_EQ(err, 1);
}

// Patterns filled with random distinct digits: a board with two solutions is
// never accepted, and an accepted one has one solution, the digits filled.
TEST_F(KakuroFill, SolverNeverAcceptsRandomFillingsWithTwoSolutions) {
  int ambiguous = 0;
  for (int round = 0; round < 40; ++round) {
    NewPattern();
    std::vector<std::string> pic(info_.LastRow + 1, std::string(info_.LastCol + 1, '#'));
    for (int r = 1; r <= info_.LastRow; ++r)
      for (int c = 1; c <= info_.LastCol; ++c)
        if ((*work_)[r][c].Colour == ColourWhite) pic[r][c] = '.';
    std::vector<std::pair<int, int>> squares;
    const sums::TSumPuzzle p = kaktest::FromPicture(pic, &squares);
    std::vector<std::int8_t> digits(p.Cells);
    ASSERT_TRUE(sums::FillDistinct(p, std::vector<sums::Mask>(p.Cells, sums::AllDigits), digits, round % 2 == 0,
                                   1000000));
    for (int i = 0; i < p.Cells; ++i) pic[squares[i].first][squares[i].second] = static_cast<char>('0' + digits[i]);
    kaktest::BuildWork(pic, *work_);
    std::int32_t err = 0;
    SolveKakuroGrid(info_, *work_, *play_, err);
    kaktest::Counter counter(kaktest::RunsOfWork(info_.LastRow, info_.LastCol, *work_));
    if (err == 0) {
      EXPECT_EQ(counter.Count(2), 1) << "round " << round;
      for (int i = 0; i < p.Cells; ++i) EXPECT_EQ((*play_)[squares[i].first][squares[i].second].Number, digits[i]);
    } else {
      // Refused; most such boards have a second solution, which the counter
      // usually finds quickly.
      ambiguous += counter.Count(2, nullptr, 20000) == 2;
    }
  }
  EXPECT_GT(ambiguous, 20);
}

}  // namespace
