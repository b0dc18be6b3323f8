// The Kakuro and Hexagon engines through their narrow entries: one attempt
// from settings and a random generator gives a puzzle of one solution or
// nothing, draws only from the generator it is handed, and gives the same
// puzzles for the same seed.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/sums/HexagonEngine.h"
#include "engines/sums/KakuroEngine.h"
#include "engines/sums/SumRules.h"
#include "tests/engines/sums/HexagonCounter.h"
#include "tests/engines/sums/KakuroTestGrids.h"
#include "tests/support/FirstPuzzle.h"

namespace {

using testenv::FirstPuzzle;

class SumEngineEntry : public ::testing::Test {
 protected:
  // The digit table is built once for the whole suite.
  static void SetUpTestSuite() { KakuroCreate::InitKakuroData(); }
  // The global generator and the draw script are reset after each test so the next test does not
  // inherit them.
  void TearDown() override {
    engines::SetRnd(nullptr);
    engines::SetDrawScript({});
  }
};

TEST_F(SumEngineEntry, KakuroAttemptsGiveUniquePuzzlesRepeatablyBySeed) {
  struct Row {
    int lastCol, difficulty;
  };
  for (const Row row : {Row{7, 0}, Row{9, 1}, Row{13, 2}}) {
    SCOPED_TRACE(testing::Message() << "lastCol " << row.lastCol << " difficulty " << row.difficulty);
    const auto s = GeneratorSettings::ForKakuro(row.lastCol, row.difficulty);
    const KakuroCreate::TKakuroInfo info = KakuroCreate::JobInfo(s, row.difficulty);
    // The program's generator is left alone: the attempts draw from theirs.
    platform::Random program(99);
    engines::SetRnd(&program);
    const int programDraw = platform::Random(99).InRange(0, 1000000);
    std::vector<Kakuro::Board> boards;
    // Each run uses its own generator with the same seed, so the two boards must match exactly.
    for (int run = 0; run < 2; ++run) {
      platform::Random rnd(321);
      auto board = FirstPuzzle([&] { return KakuroCreate::CreateOnce(info, KakuroCreate::PatternLimits(s), rnd); });
      ASSERT_TRUE(board.has_value());
      boards.push_back(*board);
    }
    EXPECT_TRUE(boards[0] == boards[1]);
    EXPECT_EQ(&engines::Rnd(), &program);
    EXPECT_EQ(program.InRange(0, 1000000), programDraw);
    std::vector<int> first;
    // The solution counter must find exactly one filling, and that filling must equal the digits
    // stored in the board's white squares.
    ASSERT_EQ(kaktest::Counter(kaktest::RunsOfPlay(s.LastRow, s.LastCol, boards[0])).Count(2, &first), 1);
    for (int r = 0; r <= s.LastRow; ++r)
      for (int c = 0; c <= s.LastCol; ++c)
        if (boards[0][r][c].Colour == Kakuro::ColourWhite) { EXPECT_EQ(boards[0][r][c].Number, first[r * 16 + c]); }
  }
}

TEST_F(SumEngineEntry, HexagonAttemptsGiveUniquePuzzlesRepeatablyBySeed) {
  for (int lastRow : {9, 11})
    for (int difficulty : {0, 2}) {
      SCOPED_TRACE(testing::Message() << "lastRow " << lastRow << " difficulty " << difficulty);
      const auto s = GeneratorSettings::ForHexagon(lastRow, difficulty);
      const HexagonCreate::THexagonInfo info = HexagonCreate::JobInfo(s, difficulty);
      // The ring-size limits come straight from the settings' MinSeqNr and MaxSeqNr.
      const HexagonCreate::TRingLimits limits{s.MinSeqNr, s.MaxSeqNr};
      std::vector<Hexagon::Board> boards;
      for (int run = 0; run < 2; ++run) {
        platform::Random rnd(654);
        auto board = FirstPuzzle([&] { return HexagonCreate::CreateOnce(info, limits, rnd); });
        ASSERT_TRUE(board.has_value());
        boards.push_back(*board);
      }
      EXPECT_TRUE(boards[0] == boards[1]);
      hextest::Counter counter(boards[0], s.LastRow, s.LastCol);
      // The count only means something if the board has white cells.
      ASSERT_FALSE(counter.whites.empty());
      EXPECT_EQ(counter.Count(), 1);
    }
}

// A pattern limit no board can keep gives nothing, attempt after attempt.
TEST_F(SumEngineEntry, ImpossibleLimitsGiveNothing) {
  platform::Random rnd(5);
  const auto ks = GeneratorSettings::ForKakuro(7, 0);
  KakuroCreate::TPatternLimits none = KakuroCreate::PatternLimits(ks);
  // With no black squares allowed, the Kakuro pattern limits cannot be met; the Hexagon attempt
  // gets ring limits of {0, 0}.
  none.MaxBlack = 0;
  const auto hs = GeneratorSettings::ForHexagon(9, 0);
  for (int a = 0; a < 5; ++a) {
    EXPECT_FALSE(KakuroCreate::CreateOnce(KakuroCreate::JobInfo(ks, 0), none, rnd).has_value());
    EXPECT_FALSE(HexagonCreate::CreateOnce(HexagonCreate::JobInfo(hs, 0), {0, 0}, rnd).has_value());
  }
}

}  // namespace
