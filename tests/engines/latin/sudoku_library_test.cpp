// The built-in Sudoku libraries: their entries, the picking rules with the
// usage flags and the settings write, and the decoding of entry texts.
#include <gtest/gtest.h>

#include <string>

#include "engines/EngineHooks.h"
#include "engines/latin/LibraryUsage.h"
#include "engines/latin/SudokuCounter.h"
#include "engines/latin/detail/SudokuLibrary.h"
#include "engines/latin/detail/SudokuSteps.h"
#include "engines/latin/SudokuRater.h"

using sudokutest::BruteForce;
using sudokutest::Digits;
using namespace SudokuCreate;

namespace {

Digits GivensOf(const TCreateGrid& g) {
  Digits d{};
  for (int s = 0; s < 81; ++s) d[s] = g[s / 9][s % 9].Fixed ? g[s / 9][s % 9].Value : 0;
  return d;
}

// Counts settings writes and draws the scan's start from a known seed.
class SudokuLibraryPick : public ::testing::Test {
 protected:
  void SetUp() override {
    InitCanned();
    writes_ = 0;
    engines::SetSettingsWriter([this] { ++writes_; });
    for (int i = 0; i <= 500; ++i) {
      LatinCommon::LibraryUsage.SudEasyUsed[i] = false;
      LatinCommon::LibraryUsage.SudHardUsed[i] = false;
    }
  }
  void TearDown() override {
    engines::SetSettingsWriter(nullptr);
    engines::SetRnd(nullptr);
  }
  // Seeds the engine's generator so that the next start drawn is `start`.
  void NextStartIs(int start) {
    for (std::uint64_t seed = 1;; ++seed) {
      platform::Random probe(seed);
      if (probe.InRange(1, 500) == start) {
        rnd_.Seed(seed);
        engines::SetRnd(&rnd_);
        return;
      }
    }
  }
  int Used(bool hard) const {
    int n = 0;
    for (int i = 0; i <= 500; ++i)
      n += (hard ? LatinCommon::LibraryUsage.SudHardUsed[i] : LatinCommon::LibraryUsage.SudEasyUsed[i]) ? 1 : 0;
    return n;
  }

  platform::Random rnd_;
  int writes_ = 0;
};

}  // namespace

TEST(SudokuLibrary, EveryEntryDecodesIsAcceptedAtItsDifficultyAndHasOneSolution) {
  InitCanned();
  EXPECT_TRUE(SudEasy[0].empty());
  EXPECT_TRUE(SudHard[0].empty());
  for (int hard = 0; hard < 2; ++hard) {
    const int difficulty = hard ? 2 : 0;
    int realHard = 0;
    for (int i = 1; i <= 500; ++i) {
      const std::string& text = hard ? SudHard[i] : SudEasy[i];
      const std::string full = LatinCommon::ExpandRuns(text, true);
      ASSERT_EQ(full.size(), 81u) << text;
      ASSERT_EQ(full.find_first_not_of("0123456789"), std::string::npos) << text;
      TCreateGrid g;
      DecodeSudoku(text, g);
      const Digits givens = GivensOf(g);
      Sudoku::Board play;
      ASSERT_TRUE(SolveSudoku(difficulty, g, play)) << (hard ? "SudHard " : "SudEasy ") << i;
      const auto solutions = BruteForce::Solutions(givens, 2);
      ASSERT_EQ(solutions.size(), 1u) << i;
      for (int s = 0; s < 81; ++s) ASSERT_EQ(play[s / 9][s % 9].Solution, solutions[0][s]);
      if (hard) {
        TCreateGrid again;
        DecodeSudoku(text, again);
        if (!SolvesAtLevel(again, 3)) ++realHard;
        EXPECT_FALSE(sudokutest::Rater::Finishes(givens, true)) << "SudHard " << i;
      } else {
        EXPECT_TRUE(sudokutest::Rater::Finishes(givens, false)) << "SudEasy " << i;
      }
    }
    if (hard) {
      EXPECT_EQ(realHard, 500) << "Hard entries that level 3 cannot finish";
    }
  }
}

// A library's table reads its texts where they are compiled in: entry i is
// text i - 1, entry 0 and every entry of a table not yet bound is empty, and
// an index outside the table throws as an Array's does.
TEST(SudokuLibrary, TextTableReadsTheListItIsBoundTo) {
  static const char* const kTexts[3] = {"5A3", "", "123456789"};
  records::TextTable<4> table;
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(table[i], "") << i;
  table.Bind(kTexts);
  EXPECT_EQ(table[0], "");
  EXPECT_EQ(table[1], "5A3");
  EXPECT_EQ(table[2], "");
  EXPECT_EQ(table.Get(3), "123456789");
  for (long i : {-1L, 4L}) {
    EXPECT_THROW(table[i], records::OutOfBoundsException) << i;
    EXPECT_THROW(table.Get(i), records::OutOfBoundsException) << i;
  }
}

TEST(SudokuLibrary, DecodeCases) {
  struct Case {
    std::string text;
    int blanksFrom, blanksTo;  // squares blank in between, both included
    int lastGiven;             // square holding the given after the run, -1 none
  };
  const Case cases[] = {
      {"5A3", 1, 16, 17},   // 5, sixteen blanks up to (1,7), 3 at (1,8)
      {"5a3", 1, 16, 17},   // a small letter expands like its capital
      {"5QA3", 1, 18, 19},  // Q then A: eighteen blanks
      {"5AQ3", 1, 18, 19},  // A then Q: the same
      {"5qa3", 1, 18, 19},
  };
  for (const Case& t : cases) {
    TCreateGrid g;
    DecodeSudoku(t.text + std::string(81, '0'), g);
    EXPECT_TRUE(g[0][0].Fixed) << t.text;
    EXPECT_EQ(g[0][0].Value, 5) << t.text;
    for (int s = t.blanksFrom; s <= t.blanksTo; ++s) {
      EXPECT_FALSE(g[s / 9][s % 9].Fixed) << t.text << " square " << s;
      EXPECT_EQ(g[s / 9][s % 9].Value, 0);
    }
    EXPECT_TRUE(g[t.lastGiven / 9][t.lastGiven % 9].Fixed) << t.text;
    EXPECT_EQ(g[t.lastGiven / 9][t.lastGiven % 9].Value, 3) << t.text;
  }
  // A character that is no digit, and squares past the end of a short text,
  // become givens of Value 0; characters after the 81st are ignored.
  TCreateGrid g;
  DecodeSudoku("x" + std::string(70, '0'), g);
  EXPECT_TRUE(g[0][0].Fixed);
  EXPECT_EQ(g[0][0].Value, 0);
  EXPECT_FALSE(g[7][7].Fixed);  // square 70
  EXPECT_TRUE(g[7][8].Fixed);   // square 71, past the end
  EXPECT_EQ(g[8][8].Value, 0);
  DecodeSudoku(std::string(81, '0') + "999", g);
  for (int s = 0; s < 81; ++s) EXPECT_FALSE(g[s / 9][s % 9].Fixed);
  // Such a candidate is never accepted.
  TCreateGrid bad;
  DecodeSudoku("", bad);
  Sudoku::Board play;
  EXPECT_FALSE(SolveSudoku(0, bad, play));
}

TEST_F(SudokuLibraryPick, TakesTheEntryAfterTheStartMarksItAndWritesTheSettingsOnce) {
  struct Case {
    int start, expected;
  };
  for (const Case& t : {Case{250, 251}, Case{500, 1}, Case{1, 2}, Case{499, 500}}) {
    for (int hard = 0; hard < 2; ++hard) {
      SetUp();
      NextStartIs(t.start);
      TCreateGrid g;
      EXPECT_TRUE(GetCannedSudoku(hard ? 2 : 0, g));
      auto& flags = hard ? LatinCommon::LibraryUsage.SudHardUsed : LatinCommon::LibraryUsage.SudEasyUsed;
      EXPECT_TRUE(flags[t.expected]) << t.start;
      EXPECT_EQ(Used(hard), 1);
      EXPECT_EQ(Used(!hard), 0);
      EXPECT_EQ(writes_, 1);
      TCreateGrid expected;
      DecodeSudoku(hard ? SudHard[t.expected] : SudEasy[t.expected], expected);
      EXPECT_EQ(GivensOf(g), GivensOf(expected));
    }
  }
}

TEST_F(SudokuLibraryPick, SkipsUsedEntriesWrapsAndStartsANewCycleAtTheStart) {
  // Entries after the start already used: the next free one is taken.
  NextStartIs(498);
  for (int i : {499, 500, 1}) LatinCommon::LibraryUsage.SudEasyUsed[i] = true;
  TCreateGrid g;
  GetCannedSudoku(0, g);
  EXPECT_TRUE(LatinCommon::LibraryUsage.SudEasyUsed[2]);
  EXPECT_EQ(Used(false), 4);

  // All flags set: one lap, then all cleared (index 0 too) and the start taken.
  SetUp();
  for (int i = 0; i <= 500; ++i) LatinCommon::LibraryUsage.SudHardUsed[i] = true;
  NextStartIs(123);
  GetCannedSudoku(2, g);
  EXPECT_EQ(Used(true), 1);
  EXPECT_TRUE(LatinCommon::LibraryUsage.SudHardUsed[123]);
  EXPECT_EQ(writes_, 1);

  // Only the start free: the others are tried first, then all are cleared
  // on the return to the start, which is taken.
  SetUp();
  for (int i = 1; i <= 500; ++i) LatinCommon::LibraryUsage.SudEasyUsed[i] = i != 77;
  NextStartIs(77);
  GetCannedSudoku(0, g);
  EXPECT_EQ(Used(false), 1);
  EXPECT_TRUE(LatinCommon::LibraryUsage.SudEasyUsed[77]);
}

TEST_F(SudokuLibraryPick, MediumPicksNothingAndGivesAnEmptyCandidate) {
  NextStartIs(10);
  TCreateGrid g;
  EXPECT_TRUE(GetCannedSudoku(1, g));
  EXPECT_EQ(Used(false) + Used(true), 0);
  EXPECT_EQ(writes_, 0);
  for (int s = 0; s < 81; ++s) {
    EXPECT_TRUE(g[s / 9][s % 9].Fixed);
    EXPECT_EQ(g[s / 9][s % 9].Value, 0);
  }
  // The start is drawn for Medium too.
  platform::Random probe;
  rnd_.Seed(99);
  probe.Seed(99);
  probe.InRange(1, 500);
  GetCannedSudoku(1, g);
  EXPECT_EQ(rnd_.InRange(1, 1000000), probe.InRange(1, 1000000));
}
