// The combination rules: the text table and its lookups, the pair table of
// single shared digits, and the mask questions the engines ask of a group of
// squares, each against a brute force written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "engines/sums/SumRules.h"
#include "records/KakuroEngineRecords.h"

namespace {

using sums::Mask;

// Brute force: the digits of every set of `count` distinct digits adding up
// to `total`.
std::string Expected(int count, int total) {
  // Character k becomes '1' when digit k + 1 appears in any set among the 512 subsets of the
  // digits 1..9; for count 2 and total 4 only {1, 3} fits, giving "101000000".
  std::string s(9, '0');
  for (unsigned m = 0; m < 512; ++m) {
    int sum = 0;
    for (int k = 0; k < 9; ++k)
      if (m & (1u << k)) sum += k + 1;
    if (std::popcount(m) != count || sum != total) continue;
    for (int k = 0; k < 9; ++k)
      if (m & (1u << k)) s[k] = '1';
  }
  return s;
}

class RuleTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    KakuroCreate::InitKakuroData();
    KakuroCreate::InitTotalsEasy();
  }
};

TEST_F(RuleTable, EveryEntryFollowsTheRule) {
  int reachable = 0;
  std::vector<int> perCount(10, 0);
  for (int n = 1; n <= 9; ++n)
    for (int t = 1; t <= 45; ++t) {
      const std::string want = Expected(n, t);
      // The table is indexed as [count][total].
      EXPECT_EQ(KakuroCreate::KakuroData[n][t], want) << n << "," << t;
      if (want != "000000000") {
        ++reachable;
        ++perCount[n];
        EXPECT_GE(t, sums::MinTotal(n));
        EXPECT_LE(t, sums::MaxTotal(n));
      }
    }
  // There are 129 reachable pairs in all; per count, for example, count 1 reaches totals 1..9 (9
  // pairs) and count 9 reaches only 45 (1 pair).
  EXPECT_EQ(reachable, 129);
  EXPECT_EQ(perCount, (std::vector<int>{0, 9, 15, 19, 21, 21, 19, 15, 9, 1}));
  // Entries for count 0 or total 0 are empty strings, not strings of zeros.
  EXPECT_EQ(KakuroCreate::KakuroData[0][5], "");
  EXPECT_EQ(KakuroCreate::KakuroData[3][0], "");

  const struct {
    int count, total;
    const char* entry;
  } telling[] = {{1, 9, "000000001"},  {1, 10, "000000000"}, {2, 3, "110000000"},  {2, 4, "101000000"},
                 {2, 10, "111101111"}, {2, 16, "000000101"}, {3, 7, "110100000"},  {4, 30, "000001111"},
                 {8, 44, "011111111"}, {9, 45, "111111111"}};
  // For count 2 and total 10 the pairs are 1+9, 2+8, 3+7 and 4+6; digit 5 is missing because 5+5
  // repeats a digit.
  for (const auto& c : telling) EXPECT_EQ(KakuroCreate::KakuroData[c.count][c.total], c.entry);
}

TEST_F(RuleTable, LookupsWriteDigitsOneToNineOrReportBadArguments) {
  const KakuroCreate::TKakuroInfo info{};
  const struct {
    int count, total;
    std::vector<int> poss;  // poss(1..9), or empty when err is 1
  } cases[] = {
      {2, 3, {1, 1, 0, 0, 0, 0, 0, 0, 0}}, {9, 45, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {2, 16, {0, 0, 0, 0, 0, 0, 1, 0, 1}}, {1, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {2, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0}},  {0, 5, {}},
      {10, 5, {}},                          {3, 0, {}},
      {3, 46, {}},
  };
  for (bool hexagon : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (hexagon ? "hexagon " : "kakuro ") << c.count << "," << c.total);
      sums::TPossArray poss;
      // Filling every slot with 7 shows which slots the lookup writes; slot 0 must stay untouched.
      poss.Fill(7);
      // err is preset to the opposite of the expected result, so the test proves the call both
      // sets and clears it.
      std::int32_t err = 1;  // a valid call clears an earlier error
      if (c.poss.empty()) err = 0;
      if (hexagon)
        HexagonCreate::GetNumberData(c.count, c.total, poss, err);
      else
        KakuroCreate::GetNumberData(c.count, c.total, info, poss, err);
      EXPECT_EQ(poss[0], 7) << "poss(0) is never written";
      if (c.poss.empty()) {
        EXPECT_EQ(err, 1);
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(poss[k], 7) << "left as it was";
        continue;
      }
      EXPECT_EQ(err, 0);
      for (int k = 1; k <= 9; ++k) EXPECT_EQ(poss[k], c.poss[k - 1]) << "digit " << k;
    }
}

TEST_F(RuleTable, PairsOfTotalsThatLeaveOneSharedDigit) {
  using KakuroCreate::TotalsEasy;
  // Expected list lengths for run sizes a and b, with 2 <= a <= 4 and a <= b <= 6; every other
  // entry is 0.
  const int sizes[5][7] = {{}, {}, {0, 0, 26, 18, 14, 12, 12}, {0, 0, 0, 14, 12, 10, 4}, {0, 0, 0, 0, 8, 4, 3}};
  for (int a = 0; a <= 4; ++a)
    for (int b = 0; b <= 6; ++b) {
      SCOPED_TRACE(testing::Message() << "lists " << a << "," << b);
      int listed = 0;
      int prev = -1;
      // Each list holds up to 26 pairs; a pair (0, 0) marks an unused slot, and used slots must
      // all come first.
      for (int i = 0; i <= 25; ++i) {
        const int t1 = TotalsEasy[a][b][i][0], t2 = TotalsEasy[a][b][i][1];
        if (t1 == 0 && t2 == 0) continue;
        ASSERT_EQ(i, listed) << "lists have no gaps";
        ++listed;
        // Totals stay below 100, so t1 * 100 + t2 orders the pairs by t1 first and t2 second.
        EXPECT_GT(t1 * 100 + t2, prev) << "ordered by t1, then t2";
        prev = t1 * 100 + t2;
        // Independent check: exactly one digit fits both runs.
        const std::string e1 = Expected(a, t1), e2 = Expected(b, t2);
        int shared = 0;
        for (int k = 0; k < 9; ++k) shared += e1[k] == '1' && e2[k] == '1';
        EXPECT_EQ(shared, 1) << t1 << "," << t2;
      }
      EXPECT_EQ(listed, sizes[a][b]);
    }
  // For two runs of two squares the first pair is (3, 4), whose only sets are {1, 2} and {1, 3},
  // sharing just the digit 1.
  EXPECT_EQ(TotalsEasy[2][2][0][0], 3);
  EXPECT_EQ(TotalsEasy[2][2][0][1], 4);
  EXPECT_EQ(TotalsEasy[2][2][1][1], 11);
  EXPECT_EQ(TotalsEasy[2][2][2][0], 4);
  EXPECT_EQ(TotalsEasy[2][2][3][1], 6);
  // The pairs kept out, although they share one digit.
  const struct {
    int a, b, t1, t2;
  } out[] = {{4, 4, 12, 29}, {4, 4, 29, 12}, {4, 6, 10, 38}, {4, 6, 11, 39}, {4, 6, 29, 21}};
  for (const auto& o : out)
    for (int i = 0; i <= 25; ++i)
      EXPECT_FALSE(TotalsEasy[o.a][o.b][i][0] == o.t1 && TotalsEasy[o.a][o.b][i][1] == o.t2);
}

TEST(EngineRecords, IndexedFieldsRefuseIndexesOutsideTheirRange) {
  KakuroCreate::TKakuroSquare sq;
  // Each of these indexes lies outside its field's range and must throw.
  EXPECT_THROW(sq.Total.Get(2), records::OutOfBoundsException);
  EXPECT_THROW(sq.SeqNr.Get(2), records::OutOfBoundsException);
  EXPECT_THROW(sq.NoFilled.Set(-1, 1), records::OutOfBoundsException);
  EXPECT_THROW(sq.Possibilities.Get(10), records::OutOfBoundsException);
  EXPECT_THROW(sq.Possibilities.Set(-1, 1), records::OutOfBoundsException);
  // The square must still equal a default square, so the refused Set calls wrote nothing.
  EXPECT_EQ(sq, KakuroCreate::TKakuroSquare{}) << "a refused write stores nothing";
}

// Brute force over every assignment of digits to the squares.
struct Brute {
  // sets collects each distinct digit set found; supported collects, per square, every digit used
  // in some filling.
  std::vector<Mask> sets;
  std::vector<Mask> supported;
};
void Enumerate(int total, const std::vector<Mask>& cand, std::size_t i, unsigned used, int sum,
               std::vector<int>& digits, Brute& out) {
  if (i == cand.size()) {
    if (sum != total) return;
    Mask set = 0;
    for (std::size_t k = 0; k < digits.size(); ++k) {
      set |= sums::DigitBit(digits[k]);
      out.supported[k] |= sums::DigitBit(digits[k]);
    }
    bool known = false;
    // The digit set is added only if it has not been seen before.
    for (Mask s : out.sets) known |= s == set;
    if (!known) out.sets.push_back(set);
    return;
  }
  for (int d = 1; d <= 9; ++d) {
    // Digits are tried in ascending order, so once d overshoots the total, every larger digit does
    // too.
    if (sum + d > total) break;
    if (!(cand[i] & sums::DigitBit(d)) || (used & (1u << d))) continue;
    digits[i] = d;
    Enumerate(total, cand, i + 1, used | (1u << d), sum + d, digits, out);
  }
}

TEST(DigitSets, ListEverySetOfACountAndTotal) {
  EXPECT_EQ(std::vector<Mask>(sums::DigitSets(2, 4).begin(), sums::DigitSets(2, 4).end()),
            std::vector<Mask>{sums::DigitBit(1) | sums::DigitBit(3)});
  // Eight sets of three distinct digits add up to 15.
  EXPECT_EQ(sums::DigitSets(3, 15).size(), 8u);
  EXPECT_TRUE(sums::DigitSets(2, 2).empty());
  EXPECT_TRUE(sums::DigitSets(0, 0).empty());
  // Ten distinct digits cannot be drawn from 1..9.
  EXPECT_TRUE(sums::DigitSets(10, 45).empty());
  EXPECT_EQ(sums::CombinationDigits(9, 45), sums::AllDigits);
  EXPECT_EQ(sums::CombinationDigits(1, 10), 0);
}

// Random groups of 1..9 squares with random candidates and totals: the fitting
// sets and each square's supported digits are exactly what the brute force
// finds.
TEST(DigitSets, FittingSetsAndSupportedDigitsMatchABruteForce) {
  std::mt19937 rng(1807);
  int fillable = 0;
  for (int round = 0; round < 1500; ++round) {
    // Groups have 1 to 7 squares; every fiftieth round adds 2, reaching up to 9.
    const int n = 1 + static_cast<int>(rng() % 7) + (round % 50 == 0 ? 2 : 0);
    std::vector<Mask> cand(n);
    // Each digit joins a square's candidates with a chance of density in 10, where density runs
    // from 2 to 9.
    const int density = 2 + static_cast<int>(rng() % 8);
    for (Mask& m : cand) {
      for (int d = 1; d <= 9; ++d)
        if (static_cast<int>(rng() % 10) < density) m |= sums::DigitBit(d);
    }
    // The total is drawn from MinTotal(n) to MaxTotal(n), so it is always reachable by some n
    // distinct digits.
    const int total = sums::MinTotal(n) + static_cast<int>(rng() % (sums::MaxTotal(n) - sums::MinTotal(n) + 1));
    Brute want{{}, std::vector<Mask>(n, 0)};
    std::vector<int> digits(n);
    Enumerate(total, cand, 0, 0, 0, digits, want);
    // Sorting the brute-force sets lets them be compared directly with what FittingDigitSets
    // returns.
    std::sort(want.sets.begin(), want.sets.end());

    SCOPED_TRACE(testing::Message() << "round " << round);
    EXPECT_EQ(sums::FittingDigitSets(total, cand), want.sets);
    // Every entry starts at 0xFFFF so that each one must be overwritten; the call must return true
    // exactly when some set fits.
    std::vector<Mask> got(n, 0xFFFF);
    EXPECT_EQ(sums::SupportedDigits(total, cand, got), !want.sets.empty());
    EXPECT_EQ(got, want.supported);
    fillable += !want.sets.empty();
  }
  EXPECT_GT(fillable, 300) << "the random groups should often be fillable";
}

}  // namespace
