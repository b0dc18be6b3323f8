// The combination table and the fit of a sum's combinations to its digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "play/shared/SumCombinations.h"

namespace {

// Builds a freshly filled table for each test that needs one.
play::CombinationTable Table() {
  play::CombinationTable t;
  play::FillCombinationTable(t);
  return t;
}

// The set is indexed by the digit itself, so index 0 is never set.
play::DigitSet Digits(std::initializer_list<int> ds) {
  play::DigitSet s;
  for (int d : ds) s[d] = true;
  return s;
}

// Returns the set's digits in ascending order as one string; for example, {9,4} gives "49".
std::string DigitsOf(const play::DigitSet& s) {
  std::string out;
  for (int d = 1; d <= 9; ++d)
    if (s[d]) out += static_cast<char>('0' + d);
  return out;
}

// Every subset of nine digits is a bit mask here, with bit d-1 standing for digit d. Subsets of
// two or more digits are grouped by (count, total). Each table entry must list exactly its group's
// subsets, ordered as digit lists are compared, so entries for counts 0 and 1 must be empty.
TEST(CombinationTableTest, EqualsTheSubsetsOfOneToNineByCountAndTotal) {
  // Built another way: every subset of nine digits as a digit list, the
  // sets of one entry sorted as digit sequences.
  std::map<std::pair<int, int>, std::vector<std::vector<int>>> bySum;
  // Masks 1..511 cover every nonempty subset of nine bits.
  for (unsigned subset = 1; subset < 512; ++subset) {
    const int count = std::popcount(subset);
    // A single digit is not counted as a combination, so no count-1 entry is expected.
    if (count < 2) continue;
    std::vector<int> set;
    int total = 0;
    for (int d = 1; d <= 9; ++d)
      if (subset & (1u << (d - 1))) {
        set.push_back(d);
        total += d;
      }
    bySum[{count, total}].push_back(set);
  }
  const auto table = Table();
  int filled = 0, sets = 0;
  for (int n = 0; n <= 9; ++n) {
    for (int t = 0; t <= 45; ++t) {
      std::vector<std::vector<int>> expected;
      if (auto it = bySum.find({n, t}); it != bySum.end()) {
        expected = it->second;
        std::sort(expected.begin(), expected.end());
        ++filled;
        sets += static_cast<int>(expected.size());
      }
      std::vector<std::vector<int>> got;
      // Table masks put digit d at bit d, unlike the loop above, so 0x3FE (bits 1..9) is the only
      // range allowed.
      for (const play::DigitMask m : table[n][t]) {
        EXPECT_EQ(m & ~0x3FEu, 0u) << "only bits 1..9, count " << n << " total " << t;
        std::vector<int> set;
        // Bits 0..15 are scanned, not 1..9, so a stray bit would show up as a wrong digit in the
        // comparison.
        for (int d = 0; d <= 15; ++d)
          if (m & (1u << d)) set.push_back(d);
        got.push_back(set);
      }
      EXPECT_EQ(got, expected) << "count " << n << " total " << t;
    }
  }
  // Every total from the least to the greatest sum of n digits can be reached, giving 15 totals
  // for two digits (3..17), then 19, 21, 21, 19, 15, 9 and 1 for three to nine digits, which makes
  // 120. The 502 sets are the 511 nonempty subsets minus the 9 single digits.
  EXPECT_EQ(filled, 120);
  EXPECT_EQ(sets, 502);
}

// SetText joins a set's digits with commas, and joined puts "/" between sets. The empty cases are
// totals out of reach (2 in 2, 18 in 2, 44 in 9) and counts of 0 or 1.
TEST(CombinationTableTest, TellingEntriesAsShownAndTheLargest) {
  const auto table = Table();
  const struct {
    int n, t;
    const char* text;
  } cases[] = {
      {2, 3, "1,2"},
      {2, 5, "1,4/2,3"},
      {2, 17, "8,9"},
      {3, 6, "1,2,3"},
      {3, 15, "1,5,9/1,6,8/2,4,9/2,5,8/2,6,7/3,4,8/3,5,7/4,5,6"},
      {3, 23, "6,8,9"},
      {4, 20, "1,2,8,9/1,3,7,9/1,4,6,9/1,4,7,8/1,5,6,8/2,3,6,9/2,3,7,8/2,4,5,9/2,4,6,8/2,5,6,7/3,4,5,8/3,4,6,7"},
      {7, 41, "2,4,5,6,7,8,9"},
      {8, 40, "1,2,3,4,6,7,8,9"},
      {9, 45, "1,2,3,4,5,6,7,8,9"},
      {2, 2, ""},
      {2, 18, ""},
      {9, 44, ""},
      {1, 5, ""},
      {0, 0, ""},
  };
  const auto joined = [](std::span<const play::DigitMask> sets) {
    std::string out;
    for (const play::DigitMask set : sets) out += (out.empty() ? "" : "/") + play::SetText(set);
    return out;
  };
  for (const auto& c : cases) EXPECT_EQ(joined(table[c.n][c.t]), c.text) << c.n << " " << c.t;

  // The longest entry has 12 sets, as both 5 digits totalling 25 and 4 totalling 20 do, and
  // kFitSlots must hold that many.
  std::size_t most = 0;
  for (int n = 0; n <= 9; ++n)
    for (int t = 0; t <= 45; ++t) most = std::max(most, table[n][t].size());
  EXPECT_EQ(most, 12u);
  EXPECT_LE(most, static_cast<std::size_t>(play::kFitSlots));
  EXPECT_EQ(table[5][25].size(), 12u);
  EXPECT_EQ(play::SetText(0), "");
}

// Filling leaves the count-1 entry alone, so the {4} set by hand survives. CombinationsOf gives an
// empty view for the out-of-range counts and totals below, and the entry itself otherwise.
TEST(CombinationTableTest, FillingLeavesOtherEntriesAndLookupsOutsideAreEmpty) {
  play::CombinationTable t;
  t[1][4] = {0x10};
  play::FillCombinationTable(t);
  EXPECT_EQ(t[1][4], std::vector<play::DigitMask>{0x10});
  for (auto [n, total] : {std::pair{-1, 5}, {10, 20}, {3, -2}, {3, 46}, {127, 127}})
    EXPECT_TRUE(play::CombinationsOf(t, n, total).empty()) << n << " " << total;
  const auto entry = play::CombinationsOf(t, 2, 5);
  EXPECT_EQ(std::vector<play::DigitMask>(entry.begin(), entry.end()), t[2][5]);
}

// A set fits when it holds every entered digit. Usable is the union of the fitting sets, and
// Candidates() is that union minus the entered digits.
TEST(SumFitTest, FitsAndCandidatesByEnteredDigits) {
  const auto table = Table();
  const struct {
    int n, t;
    play::DigitSet entered;
    std::vector<bool> fits;
    const char* usable;
    const char* candidates;
  } cases[] = {
      {2, 3, {}, {true}, "12", "12"},
      // 15 in 3 with a 9: "1,5,9" and "2,4,9" fit.
      {3, 15, Digits({9}), {true, false, true, false, false, false, false, false}, "12459", "1245"},
      // 8 and 9 never stand together in 15 in 3.
      {3, 15, Digits({8, 9}), std::vector<bool>(8, false), "", ""},
      // A digit no set holds rules out every set.
      {2, 3, Digits({7}), {false}, "", ""},
      // Entered digits need not stand in one place: 3 and 5 in 17 in 4.
      {4, 17, Digits({3, 5}), {}, "123578", "1278"},
      // Outside the table: no sets at all.
      {1, 4, {}, {}, "", ""},
  };
  for (const auto& c : cases) {
    const play::SumFit fit = play::FitSum(table, c.n, c.t, c.entered);
    // Only as many flags as a case lists are compared, so an empty list checks just usable and
    // candidates.
    for (std::size_t i = 0; i < c.fits.size(); ++i) EXPECT_EQ(fit.fits[i], c.fits[i]) << c.n << " " << c.t << " " << i;
    EXPECT_EQ(DigitsOf(fit.usable), c.usable) << c.n << " " << c.t;
    EXPECT_EQ(DigitsOf(fit.Candidates()), c.candidates) << c.n << " " << c.t;
  }
  // 17 in 4 holding 3 and 5 is exactly {1,3,5,8} and {2,3,5,7}.
  const play::SumFit fit = play::FitSum(table, 4, 17, Digits({3, 5}));
  // The sets come in table order, and only {1,3,5,8} and {2,3,5,7} hold both 3 and 5.
  std::vector<std::string> fitting;
  for (std::size_t i = 0; i < fit.sets.size(); ++i)
    if (fit.fits[i]) fitting.push_back(play::SetText(fit.sets[i]));
  EXPECT_EQ(fitting, (std::vector<std::string>{"1,3,5,8", "2,3,5,7"}));
}

// Has only what the marking functions read: Value, which starts empty, and Small, marks indexed by
// digits 1..9 with slot 0 unused.
struct Square {
  int Value = records::ValueEmpty;
  records::Array<std::int8_t, 10> Small;
};

// PruneMarks changes only a square with a negative value, so 0 counts as filled. A square with no
// mark equal to 1 is unmarked, and its whole mark array is overwritten with the candidates, wiping
// odd values. A marked square loses its marks on digits outside the candidates, while other values
// stay.
TEST(SumFitTest, MarksOfEmptySquaresOnlyThinOrFillWhenUnmarked) {
  const play::DigitSet cand = Digits({1, 2, 4, 5});
  const struct {
    const char* what;
    int value;
    std::vector<std::pair<int, int>> before;  // (digit, mark value)
    std::vector<int> after;                   // the mark value of digits 1..9
  } cases[] = {
      {"unmarked gets the candidates", -1, {}, {1, 1, 0, 1, 1, 0, 0, 0, 0}},
      {"marked 3 and 4 keeps 4", -1, {{3, 1}, {4, 1}}, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
      {"marked 3 and 6 ends unmarked", -1, {{3, 1}, {6, 1}}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"odd values are no marks and get overwritten", -1, {{3, 2}, {7, -1}}, {1, 1, 0, 1, 1, 0, 0, 0, 0}},
      {"odd value beside a mark stays", -1, {{6, 1}, {7, 2}, {1, 1}}, {1, 0, 0, 0, 0, 0, 2, 0, 0}},
      {"a filled square is never touched", 9, {{3, 1}}, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
      {"a value of 0 is not empty", 0, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Square sq;
    sq.Value = c.value;
    for (auto [d, v] : c.before) sq.Small[d] = static_cast<std::int8_t>(v);
    play::PruneMarks(sq, cand);
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(sq.Small[d], c.after[d - 1]) << c.what << ", digit " << d;
    Square again = sq;
    play::PruneMarks(again, cand);
    // For example, marks 3 and 6 with candidates 1, 2, 4 and 5 are all cleared. The second pass
    // then sees an unmarked square and marks 1, 2, 4 and 5.
    const bool thinnedAway = c.value < 0 && !c.before.empty() && sq.Small == Square().Small;
    records::Array<std::int8_t, 10> candidateMarks;
    for (int d : {1, 2, 4, 5}) candidateMarks[d] = 1;
    // A square thinned to no mark is unmarked next time and gets every candidate.
    EXPECT_EQ(again.Small, thinnedAway ? candidateMarks : sq.Small) << c.what;
  }
}

// Both functions skip cells outside the 3-by-3 grid and values that are not digits 1..9. Only 4 is
// collected, and only the empty (2,2) gets mark 5, while (0,1) holding 4 and (1,1) holding 0 get
// none.
TEST(SumFitTest, DamagedCellsAndValuesAreSkipped) {
  records::Grid<Square, 3, 3> board;
  board[0][1].Value = 4;
  board[0][2].Value = 12;  // no digit
  board[1][1].Value = 0;   // no digit
  const play::BoardCell cells[] = {{0, 1}, {0, 2}, {1, 1}, {2, 2}, {-1, 0}, {3, 0}, {0, 7}};
  EXPECT_EQ(DigitsOf(play::EnteredDigits(board, cells)), "4");
  play::PruneSumMarks(board, cells, Digits({5}));  // the cells outside are passed over
  EXPECT_EQ(board[2][2].Small[5], 1);
  EXPECT_EQ(board[0][1].Small[5], 0);
  EXPECT_EQ(board[1][1].Small[5], 0);
}

TEST(SumFitTest, HeadingsAndStoring) {
  EXPECT_EQ(play::SumHeading("", 16, 2), "16 in 2");
  EXPECT_EQ(play::SumHeading("Across : ", 23, 3), "Across : 23 in 3");
  EXPECT_EQ(play::SumHeading("Down : ", 6, 3), "Down : 6 in 3");

  const auto table = Table();
  play::SetList sets;
  // The list starts as 21 full masks and every flag starts true, so the result shows that StoreFit
  // replaces both. The list shrinks to the fit's two sets, and fits[1] turns false.
  sets.assign(21, 0x3FE);
  play::FitFlags fits;
  fits.Fill(true);
  play::StoreFit(play::FitSum(table, 2, 5, Digits({4})), sets, fits);
  // 0x12 sets bits 1 and 4, and 0x0C sets bits 2 and 3; only {1,4} holds the entered 4.
  EXPECT_EQ(sets, (std::vector<play::DigitMask>{0x12, 0x0C}));  // {1,4} and {2,3}
  EXPECT_TRUE(fits[0]);
  EXPECT_FALSE(fits[1]);
}

// A sum's list is kept in place: it holds as many sets as the most any sum
// has, starts with 21 empty sets in a play state, and refuses more sets than
// it has slots without changing what it held.
TEST(SumFitTest, SetListsHoldTheLongestListAndRefuseMore) {
  const auto table = Table();
  std::size_t longest = 0;
  for (int count = 1; count <= 9; ++count)
    for (int total = 1; total <= 45; ++total) longest = std::max(longest, table[count][total].size());
  play::SetList sets;
  EXPECT_EQ(sets, std::vector<play::DigitMask>(21, 0)) << "a list starts with 21 empty sets";
  sets.clear();
  EXPECT_TRUE(sets.empty());
  for (int count = 1; count <= 9; ++count)
    for (int total = 1; total <= 45; ++total) {
      // Assigning each entry must keep it whole, which holds only if no entry exceeds the list's
      // slots.
      sets = table[count][total];
      ASSERT_EQ(sets, table[count][total]) << count << " in " << total;
    }
  EXPECT_LE(longest, static_cast<std::size_t>(play::kFitSlots));

  EXPECT_EQ(play::SumLists{}.PossStrsA, std::vector<play::DigitMask>(21, 0));
  EXPECT_EQ(play::SumLists{}.PossStrsD, std::vector<play::DigitMask>(21, 0));

  sets = {0x12, 0x0C};
  const std::vector<play::DigitMask> tooMany(play::kFitSlots + 1, 0x2);
  // Assigning kFitSlots + 1 sets, either way, throws, and the list keeps {1,4} and {2,3} as they
  // were.
  EXPECT_THROW(sets = tooMany, records::OutOfBoundsException);
  EXPECT_THROW(sets.assign(play::kFitSlots + 1, 0), records::OutOfBoundsException);
  EXPECT_EQ(sets, (std::vector<play::DigitMask>{0x12, 0x0C}));

  // Headings too are kept in place: the longest a list can have fits, and a
  // longer text is refused without changing the heading.
  play::Heading heading;
  EXPECT_TRUE(heading.empty());
  // "Across : 45 in 9" is 16 characters; a 32-character text is refused.
  const std::string longestHeading = play::SumHeading("Across : ", 45, 9);
  heading = longestHeading;
  EXPECT_EQ(heading, longestHeading);
  EXPECT_THROW(heading = std::string(32, 'x'), records::OutOfBoundsException);
  EXPECT_EQ(heading, longestHeading);
  heading.clear();
  EXPECT_EQ(heading, "");
}

}  // namespace
