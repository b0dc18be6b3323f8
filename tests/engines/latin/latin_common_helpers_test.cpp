// What the Sudoku and Futoshiki engines share: candidate arrays, zero-run
// letters and the library scan with its usage flags.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/latin/LatinCommon.h"

using namespace LatinCommon;

TEST(LatinCandidates, CheckedIndexesAndCounting) {
  TPossArray p;
  EXPECT_THROW(p.Get(10), std::out_of_range);
  EXPECT_THROW(p.Set(-1, 1), std::out_of_range);
  EXPECT_THROW(p.Set(10, 1), std::out_of_range);
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(p.Get(i), 0);  // the refused writes wrote nothing

  struct Case {
    std::string digits;  // candidates set to 1
    int n;               // digits looked at: 1..n
    unsigned mask;
  };
  const Case cases[] = {
      {"", 9, 0},
      {"5", 9, 1u << 5},
      {"279", 9, (1u << 2) | (1u << 7) | (1u << 9)},
      {"279", 5, 1u << 2},  // a 5 x 5 board looks at 1..5 only
      {"123456789", 7, 0xFEu},
  };
  for (const Case& t : cases) {
    TPossArray q;
    q.Set(0, 1);  // index 0 is no digit and never counts
    for (char ch : t.digits) q.Set(ch - '0', 1);
    EXPECT_EQ(PossMask(q, t.n), t.mask) << t.digits;
  }

  struct Square {
    TPossArray Poss;
    int NumPoss = 0;
  } sq;
  for (int d = 1; d <= 9; ++d) sq.Poss.Set(d, 1);
  sq.NumPoss = 9;
  EXPECT_TRUE(StrikePoss(sq, 4));
  EXPECT_FALSE(StrikePoss(sq, 4));  // already struck: no second count
  EXPECT_EQ(sq.NumPoss, 8);
  EXPECT_EQ(sq.Poss.Get(4), 0);
  EXPECT_EQ(sq.Poss.Get(0), 0);
}

TEST(LatinRuns, LettersExpandAndCompress) {
  std::string letters;
  for (int n = 16; n >= 2; --n) {
    const char c = RunLetter(n);
    letters.push_back(c);
    EXPECT_EQ(RunLength(c), n);
  }
  EXPECT_EQ(letters, "ABCDEFGHJKLMNPQ");
  for (char c : {'I', 'O', 'a', '0', '9', 'R', 'Z'}) EXPECT_EQ(RunLength(c), 0) << c;
  EXPECT_EQ(RunLetter(1), 0);
  EXPECT_EQ(RunLetter(17), 0);

  struct Case {
    std::string text;
    bool anyCase;
    std::string expanded;
  };
  const std::string z16(16, '0'), z18(18, '0');
  const Case cases[] = {
      {"5A3", true, "5" + z16 + "3"},
      {"5a3", true, "5" + z16 + "3"},
      {"5a3", false, "5a3"},  // small letters are signs when case counts
      {"QA", true, z18},
      {"AQ", false, z18},
      {"2cA3", false, "2c" + z16 + "3"},
      {"Pb", false, "000b"},
      {"io", true, "io"},
      {"", true, ""},
  };
  for (const Case& t : cases) EXPECT_EQ(ExpandRuns(t.text, t.anyCase), t.expanded) << t.text;

  EXPECT_EQ(CompressRuns("5" + z16 + "3"), "5A3");
  EXPECT_EQ(CompressRuns(z18), "AQ");
  EXPECT_EQ(CompressRuns(std::string(17, '0')), "A0");
  EXPECT_EQ(CompressRuns("102"), "102");
  EXPECT_EQ(CompressRuns("000b0"), "Pb0");
  // Any digit string survives the round trip.
  std::mt19937 rng(5);
  for (int n = 0; n < 200; ++n) {
    std::string s;
    for (int i = 0; i < 81; ++i) s.push_back(rng() % 3 ? '0' : char('1' + rng() % 9));
    const std::string packed = CompressRuns(s);
    EXPECT_LE(packed.size(), s.size());
    EXPECT_EQ(ExpandRuns(packed, false), s);
  }
}

// Usage flags that count the scan's reads, so that a scan that never ends
// fails instead of hanging: a whole scan reads each flag at most twice.
struct CountedFlags {
  bool f[501] = {};
  int reads = 0;
  bool& operator[](int i) {
    if (++reads > 4 * 501) throw std::runtime_error("the scan does not end");
    return f[i];
  }
};

TEST(LatinLibraryScan, FollowsTheCycleRules) {
  struct Case {
    const char* name;
    int start;
    std::vector<int> used;  // flags set before the scan; {-1} for all
    int expected;
    int usedAfter;  // flags set after the pick
  };
  const Case cases[] = {
      {"next after start", 250, {}, 251, 1},
      {"start 500 tries 1 first", 500, {}, 1, 1},
      {"start 1 tries 2 first", 1, {}, 2, 1},
      {"start 499 gives out the last entry", 499, {}, 500, 1},
      {"the last entry after used ones", 497, {498, 499}, 500, 3},
      {"used entries skipped", 498, {499, 500, 1}, 2, 4},
      {"all used: cleared, start taken", 123, {-1}, 123, 1},
      {"only start free: cleared, start taken", 77, {-2}, 77, 1},
      {"only the last entry free, start there", 500, {-2}, 500, 1},
  };
  for (const Case& t : cases) {
    CountedFlags flags;
    if (!t.used.empty() && t.used[0] == -1) {
      for (bool& f : flags.f) f = true;
    } else if (!t.used.empty() && t.used[0] == -2) {
      for (int i = 1; i <= 500; ++i) flags.f[i] = i != t.start;
    } else {
      for (int i : t.used) flags.f[i] = true;
    }
    int writes = 0;
    engines::SetSettingsWriter([&] { ++writes; });
    int taken = -1;
    EXPECT_NO_THROW(taken = PickEntry(flags, t.start)) << t.name;
    engines::SetSettingsWriter(nullptr);
    EXPECT_EQ(taken, t.expected) << t.name;
    if (taken < 0) continue;
    EXPECT_TRUE(flags.f[t.expected]) << t.name;
    EXPECT_EQ(writes, 1) << t.name;
    int n = 0;
    for (bool f : flags.f) n += f ? 1 : 0;
    EXPECT_EQ(n, t.usedAfter) << t.name;
    EXPECT_FALSE(flags.f[0]) << t.name;
  }
  // A smaller library (a row of another array) wraps at its own end.
  bool row[2][8] = {};
  EXPECT_EQ(NextUnused(row[1], 7, 7), 1);
  EXPECT_EQ(NextUnused(row[1], 3, 7), 4);
  EXPECT_FALSE(row[1][4]);  // the scan alone sets nothing
}

TEST(LatinRandom, DrawStartAndShuffleUseTheProgramGenerator) {
  platform::Random rnd(11);
  const engines::UseRnd useRnd(rnd);
  // Every entry can be the start, the first and the last included.
  std::set<int> drawn;
  for (int n = 0; n < 20000; ++n) drawn.insert(DrawStart());
  EXPECT_EQ(drawn.size(), 500u);
  EXPECT_EQ(*drawn.begin(), 1);
  EXPECT_EQ(*drawn.rbegin(), 500);
  int a[20];
  for (int i = 0; i < 20; ++i) a[i] = i;
  Shuffle(a, 20);
  int sum = 0;
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    sum += a[i];
    moved |= a[i] != i;
  }
  EXPECT_EQ(sum, 190);
  EXPECT_TRUE(moved);
}
