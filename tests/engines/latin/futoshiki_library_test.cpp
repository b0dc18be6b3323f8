// The built-in Futoshiki libraries: their text form, the picking of the next
// unused puzzle with its usage flags, and the shipped entries themselves.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "engines/EngineHooks.h"
#include "engines/latin/detail/FutoshikiSteps.h"
#include "engines/latin/LibraryUsage.h"
#include "tools/futoshiki/FutoshikiCounter.h"
#include "tests/engines/latin/FutoshikiRater.h"

namespace {

using namespace FutoshikiCreate;

struct Square {
  bool fixed;
  int value, across, down;
};

Square At(const TCreateGrid& g, int n, int i) {
  const TCreateSquare& sq = g[i / n][i % n];
  return {sq.Fixed, sq.Value, sq.AcrossArrow, sq.DownArrow};
}

void ExpectSquare(const TCreateGrid& g, int n, int i, Square want, const std::string& what) {
  Square got = At(g, n, i);
  EXPECT_EQ(got.fixed, want.fixed) << what << " square " << i;
  EXPECT_EQ(got.value, want.value) << what << " square " << i;
  EXPECT_EQ(got.across, want.across) << what << " square " << i;
  EXPECT_EQ(got.down, want.down) << what << " square " << i;
}

// A grid whose every field holds a marker, to see what decoding writes.
TCreateGrid MarkedGrid() {
  TCreateGrid g{};
  for (auto& row : g)
    for (auto& sq : row) {
      sq.Fixed = true;
      sq.Value = 77;
      sq.AcrossArrow = 7;
      sq.DownArrow = 7;
      sq.NumPoss = 33;
    }
  return g;
}

TEST(FutoshikiLibraryText, DecodeCases) {
  const Square blank{false, 0, 0, 0}, givenZero{true, 0, 0, 0};
  struct Case {
    std::string text;
    std::function<Square(int)> want;
  } cases[] = {
      // A run letter after a digit: 16 blanks, then a given 3 at (3,2).
      {"2cA3bQ",
       [&](int i) -> Square {
         if (i == 0) return {true, 2, 1, 0};
         if (i <= 16) return blank;
         if (i == 17) return {true, 3, 0, 2};
         if (i <= 23) return blank;  // "Q" and the four appended zeros
         return givenZero;           // past the end of the text
       }},
      {"5b0",
       [&](int i) -> Square {
         if (i == 0) return {true, 5, 0, 2};
         if (i <= 5) return blank;  // one written, four appended
         return givenZero;          // past the end of the text
       }},
      {"5B",
       [&](int i) -> Square {
         if (i == 0) return {true, 5, 0, 0};
         if (i <= 19) return blank;
         return givenZero;
       }},
      // Neither "I" nor "O" is a run; a character that is no digit is a given 0.
      {"1IOx9",
       [&](int i) -> Square {
         if (i == 0) return {true, 1, 0, 0};
         if (i <= 3) return givenZero;
         if (i == 4) return {true, 9, 0, 0};
         if (i <= 8) return blank;
         return givenZero;
       }},
  };
  for (const Case& k : cases) {
    TCreateGrid g = MarkedGrid();
    DecodeLibraryText(k.text, 5, g);
    for (int i = 0; i < 25; ++i) ExpectSquare(g, 5, i, k.want(i), k.text);
    // Nothing outside the board, and nothing but the four fields.
    EXPECT_EQ(g[0][5].Value, 77);
    EXPECT_EQ(g[5][0].Value, 77);
    EXPECT_EQ(g[2][2].NumPoss, 33);
  }
  // "2cA3" on 5 x 5 followed by any more text: the first 18 squares as above.
  TCreateGrid g = MarkedGrid();
  DecodeLibraryText("2cA3" + std::string(40, '4'), 5, g);
  ExpectSquare(g, 5, 0, {true, 2, 1, 0}, "2cA3...");
  for (int i = 1; i <= 16; ++i) ExpectSquare(g, 5, i, blank, "2cA3...");
  ExpectSquare(g, 5, 17, {true, 3, 0, 0}, "2cA3...");
}

TEST(FutoshikiLibraryText, EveryRunLetterAndSignLetter) {
  const std::string letters = "ABCDEFGHJKLMNPQ";
  for (std::size_t k = 0; k < letters.size(); ++k) {
    const int run = 16 - static_cast<int>(k);
    for (char sign = 'a'; sign <= 'h'; ++sign) {
      const std::string text = std::string("1") + letters[k] + sign + "2";
      TCreateGrid g{};
      DecodeLibraryText(text, 9, g);
      const int code = sign - 'a' + 1;
      for (int i = 1; i < run; ++i) ExpectSquare(g, 9, i, {false, 0, 0, 0}, text);
      // The sign belongs to the last blank of the run.
      ExpectSquare(g, 9, run, {false, 0, code / 3, code % 3}, text);
      ExpectSquare(g, 9, run + 1, {true, 2, 0, 0}, text);
    }
  }
}

TEST(FutoshikiLibraryText, TrailingBlanksMayBeLeftOut) {
  TCreateGrid full = MarkedGrid(), shortened = MarkedGrid();
  DecodeLibraryText("7d" + std::string(80, '0'), 9, full);
  DecodeLibraryText("7dAAAAD", 9, shortened);  // 77 blanks written, 4 left out
  for (int i = 0; i < 81; ++i) {
    Square a = At(full, 9, i), b = At(shortened, 9, i);
    EXPECT_EQ(a.fixed, b.fixed) << i;
    EXPECT_EQ(a.value, b.value) << i;
    EXPECT_EQ(a.across, b.across) << i;
    EXPECT_EQ(a.down, b.down) << i;
  }
  ExpectSquare(shortened, 9, 0, {true, 7, 1, 1}, "7dAAAAD");
  ExpectSquare(shortened, 9, 80, {false, 0, 0, 0}, "7dAAAAD");
}

TEST(FutoshikiLibraryText, EncodeRoundTrips) {
  platform::Random rnd(11);
  for (int trial = 0; trial < 60; ++trial) {
    const int n = 5 + 2 * (trial % 3);
    TCreateGrid g{};
    const int density = rnd.InRange(0, 100);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        auto& sq = g[r][c];
        sq.Fixed = rnd.InRange(1, 100) <= density / 3;
        sq.Value = sq.Fixed ? rnd.InRange(1, n) : 0;
        sq.AcrossArrow = c + 1 < n && rnd.InRange(1, 100) <= density ? rnd.InRange(1, 2) : 0;
        sq.DownArrow = r + 1 < n && rnd.InRange(1, 100) <= density ? rnd.InRange(1, 2) : 0;
      }
    const std::string text = EncodeLibraryText(n, g);
    for (char ch : text)
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) && ch != 'I' && ch != 'O') << text;
    TCreateGrid back = MarkedGrid();
    DecodeLibraryText(text, n, back);
    for (int i = 0; i < n * n; ++i) {
      Square a = At(g, n, i);
      ExpectSquare(back, n, i, a, text);
    }
  }
}

// Library picking, with the engines' generator seeded so that the scan
// starts where a case wants it to.
class FutoshikiLibraryPick : public testing::Test {
 protected:
  void SetUp() override {
    InitCannedEasy();
    InitCannedHard();
    for (int row = 0; row < 2; ++row) LatinCommon::LibraryUsage.FutEasyUsed[row].Fill(false);
    for (int row = 0; row < 3; ++row) LatinCommon::LibraryUsage.FutHardUsed[row].Fill(false);
    writes_ = 0;
    engines::SetSettingsWriter([this] {
      ++writes_;
      onWrite_();
    });
  }
  void TearDown() override {
    engines::SetSettingsWriter(nullptr);
    engines::SetRnd(nullptr);
  }

  // Seeds the generator so that its next draw of 1..500 is start; returns the seed.
  std::uint64_t StartAt(int start) {
    for (std::uint64_t seed = 1;; ++seed) {
      platform::Random probe(seed);
      if (probe.InRange(1, 500) == start) {
        rnd_.Seed(seed);
        engines::SetRnd(&rnd_);
        return seed;
      }
    }
  }

  platform::Random rnd_{1};
  int writes_ = 0;
  std::function<void()> onWrite_ = [] {};
};

TEST_F(FutoshikiLibraryPick, ScanStartsAfterStartAndWraps) {
  struct Case {
    int start, taken;
  } cases[] = {{500, 1}, {1, 2}, {250, 251}, {499, 500}};
  for (const Case& k : cases) {
    SetUp();
    StartAt(k.start);
    TCreateGrid g{};
    bool flagAtWrite = false, decodedAtWrite = true;
    onWrite_ = [&] {
      flagAtWrite = LatinCommon::LibraryUsage.FutHardUsed[1][k.taken];
      decodedAtWrite =
          g[0][0].Fixed || g[0][0].Value != 0 || g[0][0].AcrossArrow || g[0][0].DownArrow;
    };
    EXPECT_TRUE(GetCannedFutoshiki(7, 2, g));
    EXPECT_EQ(writes_, 1);
    EXPECT_TRUE(flagAtWrite) << k.start;
    EXPECT_FALSE(decodedAtWrite) << "the settings are written before decoding";
    for (int i = 0; i <= 500; ++i)
      EXPECT_EQ(LatinCommon::LibraryUsage.FutHardUsed[1][i], i == k.taken) << k.start << " " << i;
  }
}

TEST_F(FutoshikiLibraryPick, FullRowStartsANewCycleAtStart) {
  for (int i = 0; i <= 500; ++i) LatinCommon::LibraryUsage.FutEasyUsed[1].Set(i, true);
  StartAt(123);
  TCreateGrid g{};
  GetCannedFutoshiki(9, 0, g);
  for (int i = 0; i <= 500; ++i) EXPECT_EQ(LatinCommon::LibraryUsage.FutEasyUsed[1][i], i == 123) << i;
  // Grid holds entry 123 of the 9 x 9 Easy library.
  TCreateGrid want{};
  DecodeLibraryText(FutE9[123], 9, want);
  for (int i = 0; i < 81; ++i) ExpectSquare(g, 9, i, At(want, 9, i), "FutE9[123]");
}

TEST_F(FutoshikiLibraryPick, OnlyStartFreeIsTakenLastAndClearsTheRow) {
  for (int i = 1; i <= 500; ++i) LatinCommon::LibraryUsage.FutHardUsed[0].Set(i, i != 77);
  StartAt(77);
  TCreateGrid g{};
  GetCannedFutoshiki(5, 2, g);
  for (int i = 0; i <= 500; ++i) EXPECT_EQ(LatinCommon::LibraryUsage.FutHardUsed[0][i], i == 77) << i;
  EXPECT_EQ(writes_, 1);
}

TEST_F(FutoshikiLibraryPick, LibraryAndFlagRowBySizeAndDifficulty) {
  struct Case {
    int n, diff;
    bool easyFlags;
    int row;
    const records::TextTable<501>* library;
  } cases[] = {
      {7, 0, true, 0, &FutE7},  {9, 0, true, 1, &FutE9},  {5, 0, true, 1, &FutE9},
      {5, 2, false, 0, &FutH5}, {7, 2, false, 1, &FutH7}, {9, 2, false, 2, &FutH9},
  };
  for (const Case& k : cases) {
    SetUp();
    StartAt(41);
    TCreateGrid g{};
    EXPECT_TRUE(GetCannedFutoshiki(k.n, k.diff, g));
    for (int row = 0; row < 2; ++row)
      EXPECT_EQ(LatinCommon::LibraryUsage.FutEasyUsed[row][42], k.easyFlags && row == k.row)
          << k.n << "/" << k.diff;
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(LatinCommon::LibraryUsage.FutHardUsed[row][42], !k.easyFlags && row == k.row)
          << k.n << "/" << k.diff;
    TCreateGrid want{};
    DecodeLibraryText((*k.library)[42], k.n, want);
    for (int i = 0; i < k.n * k.n; ++i) ExpectSquare(g, k.n, i, At(want, k.n, i), "entry 42");
  }
}

TEST_F(FutoshikiLibraryPick, MediumPicksNothingButStillDrawsAndDecodes) {
  for (int n : {5, 7, 9}) {
    SetUp();
    const std::uint64_t seed = StartAt(300);
    TCreateGrid g = MarkedGrid();
    EXPECT_TRUE(GetCannedFutoshiki(n, 1, g));
    EXPECT_EQ(writes_, 0);
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i <= 500; ++i) EXPECT_FALSE(LatinCommon::LibraryUsage.FutEasyUsed[row][i]);
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i <= 500; ++i) EXPECT_FALSE(LatinCommon::LibraryUsage.FutHardUsed[row][i]);
    for (int i = 0; i < n * n; ++i)
      ExpectSquare(g, n, i, i < 4 ? Square{false, 0, 0, 0} : Square{true, 0, 0, 0}, "medium");
    // The start was drawn all the same: the generator moved on by one draw.
    platform::Random probe(seed);
    probe.InRange(1, 500);
    EXPECT_EQ(engines::Rnd().InRange(1, 1000000), probe.InRange(1, 1000000));
  }
}

// Every shipped entry decodes to a board without signs off the edge that the
// solver accepts at its size and difficulty; the entries differ; each is
// proven unique by the independent counter; and each is as hard as its
// library says: an Easy entry the rater's basic techniques finish, a Hard
// entry neither the Medium level of its size nor the rater with pairs does.
struct Lib {
  const char* name;
  const records::TextTable<501>* texts;
  int n, diff;
};
void PrintTo(const Lib& lib, std::ostream* os) { *os << lib.name; }
const Lib kLibs[] = {{"FutE7", &FutE7, 7, 0},
                     {"FutE9", &FutE9, 9, 0},
                     {"FutH5", &FutH5, 5, 2},
                     {"FutH7", &FutH7, 7, 2},
                     {"FutH9", &FutH9, 9, 2}};

class FutoshikiLibraryEntries : public testing::TestWithParam<Lib> {};

TEST_P(FutoshikiLibraryEntries, AreAcceptedUniqueAndOfTheirGrade) {
  InitCannedEasy();
  InitCannedHard();
  const Lib& lib = GetParam();
  std::set<std::string> distinct;
  TInputs medium;
  medium.MaxPoss = FutoshikiCreate::GeneratorSettings(lib.n, 1).MaxPoss;
  for (int i = 1; i <= 500; ++i) {
    const std::string& text = (*lib.texts)[i];
    distinct.insert(text);
    TCreateGrid g{};
    DecodeLibraryText(text, lib.n, g);
    for (int k = 0; k < lib.n; ++k) {
      ASSERT_EQ(g[k][lib.n - 1].AcrossArrow, ArrowNone) << lib.name << " " << i;
      ASSERT_EQ(g[lib.n - 1][k].DownArrow, ArrowNone) << lib.name << " " << i;
    }
    const TCreateGrid candidate = g;
    Futoshiki::Board play{};
    ASSERT_TRUE(SolveFutoshiki(lib.n, InputsOf(::GeneratorSettings::ForFutoshiki(lib.n, lib.diff)), g, play)) << lib.name << " " << i << " " << text;
    futcount::Board b;
    b.n = lib.n;
    for (int r = 0; r < lib.n; ++r)
      for (int c = 0; c < lib.n; ++c) {
        b.given[r][c] = candidate[r][c].Fixed ? candidate[r][c].Value : 0;
        b.across[r][c] = candidate[r][c].AcrossArrow;
        b.down[r][c] = candidate[r][c].DownArrow;
      }
    ASSERT_EQ(futcount::Counter::Count(b, 2), 1) << lib.name << " " << i;
    if (lib.diff == 0) {
      EXPECT_TRUE(futtest::Rater::Finishes(b, false)) << lib.name << " " << i;
    } else {
      TCreateGrid work = candidate;
      EXPECT_FALSE(SolveFutoshiki(lib.n, medium, work, play)) << lib.name << " " << i;
      EXPECT_FALSE(futtest::Rater::Finishes(b, true)) << lib.name << " " << i;
    }
  }
  EXPECT_EQ(distinct.size(), 500u) << lib.name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, FutoshikiLibraryEntries, testing::ValuesIn(kLibs),
                         [](const testing::TestParamInfo<Lib>& info) { return std::string(info.param.name); });

}  // namespace
