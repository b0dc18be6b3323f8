// The sum filler: digits distinct within every group, the group logic that
// works out what the totals decide (against a slow version written here and
// against the Kakuro solver), and fillings that the logic fixes completely.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/sums/detail/KakuroSteps.h"
#include "engines/sums/SumFill.h"
#include "tests/engines/sums/KakuroTestGrids.h"

namespace {

using sums::Mask;
using sums::TGroup;
using sums::TSumPuzzle;

class SeededDraws {
 public:
  // rnd_ is declared before use_, so it is built first and is still alive when use_ is given a
  // reference to it.
  explicit SeededDraws(std::uint64_t seed) : rnd_(seed), use_(rnd_) {}

 private:
  platform::Random rnd_;
  engines::UseRnd use_;
};

using kaktest::FromPicture;

// Returns true only if every group holds digits in 1..9 with none repeated.
bool Distinct(const TSumPuzzle& p, const std::vector<std::int8_t>& digits) {
  for (const TGroup& g : p.Groups) {
    unsigned used = 0;
    for (int cell : g.Cells) {
      if (digits[cell] < 1 || digits[cell] > 9 || (used & (1u << digits[cell]))) return false;
      used |= 1u << digits[cell];
    }
  }
  return true;
}

// '#' marks a blocked square and '.' a square to fill; FromPicture turns the picture into groups
// of squares.
const std::vector<std::string> kBoard = {"#####", "#....", "#..#.", "#....", "#.#.."};

TEST(SumFill, DistinctDigitsFromEachSquaresCandidatesAndTheGivenTotals) {
  SeededDraws seed(5);
  TSumPuzzle p = FromPicture(kBoard);
  std::mt19937 rng(17);
  int found = 0;
  for (int round = 0; round < 200; ++round) {
    std::vector<Mask> cand(p.Cells);
    // Each square gets random candidate bits 1 through 9 (0x3FE) plus one DigitBit, so no square
    // starts with an empty mask.
    for (Mask& m : cand) m = static_cast<Mask>((rng() & 0x3FE) | sums::DigitBit(1 + rng() % 9));
    // About one group in three gets a total from 5 to 24; a total of 0 leaves the group
    // unconstrained, and the checks below skip such groups.
    for (TGroup& g : p.Groups) g.Total = rng() % 3 == 0 ? static_cast<int>(5 + rng() % 20) : 0;
    std::vector<std::int8_t> digits(p.Cells, 0);
    const bool ok = sums::FillDistinct(p, cand, digits, round % 2 == 0, 100000);
    if (!ok) continue;
    ++found;
    EXPECT_TRUE(Distinct(p, digits));
    for (int i = 0; i < p.Cells; ++i) EXPECT_TRUE(cand[i] & sums::DigitBit(digits[i])) << "square " << i;
    for (const TGroup& g : p.Groups) {
      if (!g.Total) continue;
      int sum = 0;
      for (int cell : g.Cells) sum += digits[cell];
      EXPECT_EQ(sum, g.Total);
    }
  }
  // The random candidates are tight enough that many rounds fail, but more than 20 of the 200 must
  // succeed.
  EXPECT_GT(found, 20);

  // No filling: two squares of one group with the same single candidate, or
  // a group of two that must make 2.
  std::vector<std::int8_t> digits(p.Cells, 0);
  std::vector<Mask> cand(p.Cells, sums::AllDigits);
  cand[0] = cand[1] = sums::DigitBit(4);
  for (TGroup& g : p.Groups) g.Total = 0;
  EXPECT_FALSE(sums::FillDistinct(p, cand, digits, false, 100000));
  // Two distinct digits add up to at least 1 + 2 = 3, so a total of 2 cannot be met.
  TSumPuzzle pair{2, {TGroup{{0, 1}, 2}}};
  std::vector<Mask> two(2, sums::AllDigits);
  EXPECT_FALSE(sums::FillDistinct(pair, two, digits, false, 100000));
}

// The same logic written plainly: a digit stays while some filling of each
// of its groups (brute force over the squares' candidates) uses it.
bool SlowGroupLogic(const TSumPuzzle& p, const std::vector<int>& totals, std::vector<Mask>& cand) {
  // Every square starts with all digits; each pass keeps, per square, only the digits that appear
  // in some distinct filling of the group that meets its total, and passes repeat until nothing
  // changes.
  cand.assign(p.Cells, sums::AllDigits);
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t g = 0; g < p.Groups.size(); ++g) {
      const std::vector<int>& cells = p.Groups[g].Cells;
      std::vector<Mask> kept(cells.size(), 0);
      std::vector<int> digit(cells.size());
      // Every assignment of distinct candidates.
      auto walk = [&](auto&& self, std::size_t i, unsigned used, int sum) -> void {
        if (i == cells.size()) {
          if (sum != totals[g]) return;
          for (std::size_t k = 0; k < cells.size(); ++k) kept[k] |= sums::DigitBit(digit[k]);
          return;
        }
        for (int d = 1; d <= 9; ++d)
          if ((cand[cells[i]] & sums::DigitBit(d)) && !(used & (1u << d))) {
            digit[i] = d;
            self(self, i + 1, used | (1u << d), sum + d);
          }
      };
      walk(walk, 0, 0, 0);
      for (std::size_t k = 0; k < cells.size(); ++k) {
        if (kept[k] == cand[cells[k]]) continue;
        cand[cells[k]] = kept[k];
        changed = true;
        // The empty mask is stored before returning false, so a caller can see which square ran
        // out of candidates.
        if (!kept[k]) return false;
      }
    }
  }
  return true;
}

TEST(SumFill, GroupLogicMatchesAPlainVersionAndTheKakuroSolver) {
  SeededDraws seed(11);
  KakuroCreate::InitKakuroData();
  std::mt19937 rng(23);
  const std::vector<std::vector<std::string>> boards = {
      kBoard, {"####", "#...", "#...", "#..#"}, {"######", "#..#..", "#.....", "##...#", "#..#..", "#..#.."}};
  int fixedAll = 0, open = 0;
  for (int round = 0; round < 240; ++round) {
    std::vector<std::pair<int, int>> squares;
    const std::vector<std::string>& board = boards[round % boards.size()];
    TSumPuzzle p = FromPicture(board, &squares);
    std::vector<std::int8_t> digits(p.Cells);
    const std::vector<Mask> any(p.Cells, sums::AllDigits);
    // Digits are filled without constraints and the totals are taken from them, so each puzzle has
    // at least one filling.
    ASSERT_TRUE(sums::FillDistinct(p, any, digits, round % 3 != 0, 100000));
    std::vector<int> totals;
    for (const TGroup& g : p.Groups) {
      int sum = 0;
      for (int cell : g.Cells) sum += digits[cell];
      totals.push_back(sum);
    }
    // Now and then a total that the digits do not make.
    if (round % 5 == 0) totals[rng() % totals.size()] += 1 + static_cast<int>(rng() % 3);

    sums::TGroupLogic logic(p);
    std::vector<Mask> fast(p.Cells), slow;
    const bool fastOk = logic.Solve(totals, fast);
    const bool slowOk = SlowGroupLogic(p, totals, slow);
    // The fast logic and the slow version must agree on success and, when both succeed, on every
    // square's candidates.
    ASSERT_EQ(fastOk, slowOk) << "round " << round;
    if (fastOk) {
      EXPECT_EQ(fast, slow) << "round " << round;
    }
    if (round % 5 == 0) continue;

    // The Kakuro solver accepts exactly the boards that the logic fixes.
    std::vector<std::string> pic = board;
    // The digits are written into the picture at their squares' positions, giving the layout the
    // solver reads.
    for (int i = 0; i < p.Cells; ++i) pic[squares[i].first][squares[i].second] = static_cast<char>('0' + digits[i]);
    KakuroCreate::TKakuroInfo info{};
    info.LastRow = static_cast<std::int8_t>(pic.size() - 1);
    info.LastCol = static_cast<std::int8_t>(pic[0].size() - 1);
    KakuroCreate::TWorkGrid work{};
    KakuroCreate::TPlayGrid play{};
    kaktest::BuildWork(pic, work);
    std::int32_t err = 0;
    KakuroCreate::SolveKakuroGrid(info, work, play, err);
    const bool fixes = sums::TGroupLogic::Open(fast) == 0;
    // The solver reports no error exactly when the logic leaves no square open.
    EXPECT_EQ(err == 0, fixes) << "round " << round;
    fixes ? ++fixedAll : ++open;
  }
  // Both outcomes must occur often enough for the comparison to mean something.
  EXPECT_GT(fixedAll, 10);
  EXPECT_GT(open, 10);
}

TEST(SumFill, UniqueFillingIsFixedByTheLogic) {
  SeededDraws seed(3);
  for (const auto& board : {kBoard, std::vector<std::string>{"#######", "#...#..", "#......", "##.....",
                                                             "#...#..", "#......", "#..#..."}}) {
    const TSumPuzzle p = FromPicture(board);
    std::vector<std::int8_t> digits;
    // The default TUniqueFill settings are used; the slow logic must then reduce each square to
    // exactly its filled digit.
    ASSERT_TRUE(sums::FillUnique(p, sums::TUniqueFill{}, digits));
    ASSERT_EQ(static_cast<int>(digits.size()), p.Cells);
    EXPECT_TRUE(Distinct(p, digits));
    std::vector<int> totals;
    for (const TGroup& g : p.Groups) {
      int sum = 0;
      for (int cell : g.Cells) sum += digits[cell];
      totals.push_back(sum);
    }
    std::vector<Mask> cand;
    ASSERT_TRUE(SlowGroupLogic(p, totals, cand));
    for (int i = 0; i < p.Cells; ++i) EXPECT_EQ(cand[i], sums::DigitBit(digits[i])) << "square " << i;
  }
}

}  // namespace
