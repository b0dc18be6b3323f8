// Filling a sum puzzle by its totals: the narrowing of candidates from where
// they stand (groups with and without totals), and totals chosen so that the
// group logic fixes every square, checked against a plain count of fillings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/sums/SumFill.h"

namespace {

using sums::Mask;
using sums::TGroup;
using sums::TSumPuzzle;

// Builds a candidate mask by OR-ing the bit of each character's digit, so order and repeats do not
// matter: "21" and "12" give the same mask.
Mask Of(const std::string& digits) {
  Mask m = 0;
  for (char ch : digits) m |= sums::DigitBit(ch - '0');
  return m;
}

// Lists the set digits from 1 up to 9 in rising order, the form the expected strings use. Only
// digits 1 to 9 are looked at.
std::string Digits(Mask m) {
  std::string s;
  for (int d = 1; d <= 9; ++d)
    if (m & sums::DigitBit(d)) s += static_cast<char>('0' + d);
  return s;
}

// Squares 0..4; group 0 = {0, 1}, group 1 = {1, 2, 3}, group 2 = {3, 4}.
TSumPuzzle Chain() {
  TSumPuzzle p;
  p.Cells = 5;
  p.Groups = {TGroup{{0, 1}, 0}, TGroup{{1, 2, 3}, 0}, TGroup{{3, 4}, 0}};
  return p;
}

TEST(SumTotalsFill, NarrowGoesOnFromTheCandidatesAsTheyStand) {
  // A total of 0 marks a group without one, and from lists the groups Narrow starts at. For the
  // second case, total 3 on group {0,1} leaves only 1+2, so both squares become "12". Total 6 on
  // {1,2,3}, with square 1 in {1,2}, then leaves 1, 2 and 3 for squares 2 and 3.
  struct Case {
    const char* what;
    std::vector<int> totals;
    std::vector<std::string> before;
    std::vector<int> from;
    bool ok;
    std::vector<std::string> after;
  } cases[] = {
      {"a total keeps the digits that complete its group",
       {3, 0, 0}, {"123456789", "123456789", "123456789", "123456789", "123456789"}, {0}, true,
       {"12", "12", "123456789", "123456789", "123456789"}},
      {"... and the change travels on to the groups it touches",
       {3, 6, 0}, {"123456789", "123456789", "123456789", "123456789", "123456789"}, {0}, true,
       {"12", "12", "123", "123", "123456789"}},
      {"a group without a total keeps its fixed digits out of its other squares",
       {0, 0, 0}, {"123", "2", "23", "123456789", "2"}, {1}, true,
       {"123", "2", "3", "1456789", "2"}},
      {"... and a square fixed that way clears its digit further on",
       {0, 0, 0}, {"123", "2", "23", "34", "34"}, {1}, true,
       {"123", "2", "3", "4", "3"}},
      {"the same digit fixed twice in a group without a total fails",
       {0, 0, 0}, {"5", "5", "12", "12", "12"}, {0}, false, {}},
      {"a total out of reach fails", {0, 0, 25}, {"1", "2", "3", "4", "5"}, {2}, false, {}},
      {"only the listed groups and those a change touches are looked at",
       {0, 4, 0}, {"123456789", "123456789", "123456789", "9", "123456789"}, {0}, true,
       {"123456789", "123456789", "123456789", "9", "123456789"}},
  };
  // Each case gets a fresh puzzle and logic, so nothing carries over from an earlier case.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const TSumPuzzle p = Chain();
    sums::TGroupLogic logic(p);
    std::vector<Mask> cand;
    for (const std::string& s : k.before) cand.push_back(Of(s));
    EXPECT_EQ(logic.Narrow(k.totals, cand, k.from), k.ok);
    // After a failure the candidates may be left part-narrowed, so they are only compared when the
    // case succeeds.
    if (!k.ok) continue;
    for (std::size_t i = 0; i < cand.size(); ++i) EXPECT_EQ(Digits(cand[i]), k.after[i]) << "square " << i;
  }
}

TEST(SumTotalsFill, NarrowFromEveryGroupEndsWhereSolveDoes) {
  // A fixed seed makes the 200 rounds the same on every run.
  platform::Random rnd(8);
  const TSumPuzzle p = Chain();
  sums::TGroupLogic logic(p);
  for (int round = 0; round < 200; ++round) {
    std::vector<int> totals;
    for (const TGroup& g : p.Groups) {
      const int n = static_cast<int>(g.Cells.size());
      totals.push_back(rnd.InRange(sums::MinTotal(n), sums::MaxTotal(n)));
    }
    std::vector<Mask> solved(p.Cells), narrowed(p.Cells, sums::AllDigits);
    const bool a = logic.Solve(totals, solved);
    // Starting from all three groups with every digit open, Narrow must agree with Solve on
    // success and, when both succeed, on every square's candidates.
    const bool b = logic.Narrow(totals, narrowed, std::vector<int>{0, 1, 2});
    EXPECT_EQ(a, b) << "round " << round;
    if (a && b) {
      EXPECT_EQ(solved, narrowed) << "round " << round;
    }
  }
}

// The fillings of a puzzle with totals, counted square by square (at most
// `limit`).
long CountFillings(const TSumPuzzle& p, const std::vector<int>& totals, std::vector<int>& digit, int cell,
                   long limit) {
  // Once every square has a digit, each group's sum must equal its total exactly. The pruning
  // below only rules out sums above the total.
  if (cell == p.Cells) {
    for (std::size_t g = 0; g < p.Groups.size(); ++g) {
      int sum = 0;
      for (int x : p.Groups[g].Cells) sum += digit[x];
      if (sum != totals[g]) return 0;
    }
    return 1;
  }
  // The limit passed down is limit - found, so the whole count never passes limit. With limit 2, a
  // first filling leaves the next branch a limit of 1.
  long found = 0;
  for (int d = 1; d <= 9 && found < limit; ++d) {
    bool clash = false;
    for (std::size_t g = 0; g < p.Groups.size(); ++g) {
      const std::vector<int>& cells = p.Groups[g].Cells;
      // Only the groups holding this square constrain its digit.
      if (std::find(cells.begin(), cells.end(), cell) == cells.end()) continue;
      int sum = d;
      for (int x : cells) {
        if (x < 0 || x >= cell) continue;  // only the squares filled so far
        clash = clash || digit[x] == d;
        sum += digit[x];
      }
      // Digits are at least 1, so a partial sum already above the total can never come back down
      // to it.
      clash = clash || sum > totals[g];
    }
    if (clash) continue;
    digit[cell] = d;
    found += CountFillings(p, totals, digit, cell + 1, limit - found);
  }
  // The square is emptied again before returning, so no digit of this branch is left in the array.
  digit[cell] = 0;
  return found;
}

// Random small puzzles: whenever totals are found, the logic fixes every
// square to the digits handed back, which are then the only filling.
TEST(SumTotalsFill, TotalsFoundHaveOneFillingThatTheLogicFixes) {
  platform::Random rnd(2025);
  const engines::UseRnd useRnd(rnd);
  int filled = 0;
  for (int round = 0; round < 150; ++round) {
    TSumPuzzle p;
    p.Cells = rnd.InRange(3, 7);
    std::vector<int> inGroups(p.Cells, 0);
    const int groups = rnd.InRange(2, 4);
    for (int g = 0; g < groups; ++g) {
      TGroup group;
      // Each square joins a group with a one-in-three chance. The last group also takes every
      // square no earlier group holds, so every square is in some group.
      for (int cell = 0; cell < p.Cells; ++cell)
        if (rnd.InRange(0, 2) == 0 || (g == groups - 1 && inGroups[cell] == 0)) group.Cells.push_back(cell);
      // A group left empty gets one random square.
      if (group.Cells.empty()) group.Cells.push_back(rnd.InRange(0, p.Cells - 1));
      for (int cell : group.Cells) ++inGroups[cell];
      p.Groups.push_back(group);
    }
    sums::TTotalsFill options;
    options.Choices = 1 + round % 4;
    std::vector<int> totals;
    std::vector<std::int8_t> digits;
    // Rounds where no totals are found are skipped. The final check needs more than 20 filled
    // rounds, so the assertions are not vacuous.
    if (!sums::FillByTotals(p, options, totals, digits)) continue;
    ++filled;
    SCOPED_TRACE(testing::Message() << "round " << round);
    ASSERT_EQ(totals.size(), p.Groups.size());
    ASSERT_EQ(static_cast<int>(digits.size()), p.Cells);
    sums::TGroupLogic logic(p);
    std::vector<Mask> cand(p.Cells);
    // The candidates start as zero masks. Solve must end with each square fixed to exactly the
    // digit FillByTotals handed back.
    ASSERT_TRUE(logic.Solve(totals, cand));
    for (int i = 0; i < p.Cells; ++i) EXPECT_EQ(cand[i], sums::DigitBit(digits[i])) << "square " << i;
    std::vector<int> digit(p.Cells, 0);
    // A limit of 2 is enough to tell one filling from several without counting them all.
    EXPECT_EQ(CountFillings(p, totals, digit, 0, 2), 1);
  }
  EXPECT_GT(filled, 20);
}

}  // namespace
