// Kakuro runs against the combination table: the possibilities state of a
// run and the pencil marks it gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/sums/KakuroInfo.h"
#include "play/kakuro/KakuroSums.h"
#include "play/shared/sum_texts.h"

namespace {

using Kakuro::State;

// Resets the shared Kakuro::State and KakuroInfo before each test, because SetPossStrs, ApplyTotal
// and PossibilitiesState work on these globals; FeasibilityTable also calls SetUp once per case to
// start each case afresh.
class KakuroSumsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    State.Puzzle = Kakuro::Board{};
    Kakuro::State.SelectedRow = records::SelectNone;
    KakuroCreate::KakuroInfo.LastRow = 3;
    KakuroCreate::KakuroInfo.LastCol = 3;
    // The across and down lists start as 21 empty entries;
    // EachDirectionFillsItsOwnListAndRunsIntersect expects the across list to still show these 21
    // empty texts after a down-only pass.
    Kakuro::State.PossStrsA.assign(21, 0);
    Kakuro::State.PossStrsD.assign(21, 0);
    Kakuro::State.UsePossStrsA.Fill(false);
    Kakuro::State.UsePossStrsD.Fill(false);
    // Fills the shared Poss table that InitFillsTheSharedTable reads; it runs after the lists are
    // cleared.
    Kakuro::InitPossStrs();
    // Paints through row 11 and column 13, past LastRow and LastCol of 3, so the damaged-run tests
    // find white squares such as (1, 4) and (11, 1) outside the area in use; row 0 and column 0
    // are the black clue squares.
    for (int r = 0; r <= 11; ++r)
      for (int c = 0; c <= 13; ++c) {
        auto& sq = State.Puzzle[r][c];
        sq.Colour = r == 0 || c == 0 ? Kakuro::ColourBlack : Kakuro::ColourWhite;
        sq.Value = records::ValueEmpty;
      }
  }
  // An across clue lives in the clue square itself: Number holds the total and AcrossSeqNr the run
  // length, both narrowed to int8 so the odd cases' -3, -4 and 50 arrive unchanged.
  static void Across(int r, int c, int total, int length) {
    State.Puzzle[r][c].Number = static_cast<std::int8_t>(total);
    State.Puzzle[r][c].AcrossSeqNr = static_cast<std::int8_t>(length);
  }
  static void Down(int r, int c, int total, int length) {
    State.Puzzle[r][c].DownTotal = static_cast<std::int8_t>(total);
    State.Puzzle[r][c].DownSeqNr = static_cast<std::int8_t>(length);
  }
  // Turns on the pencil mark of each digit character given; an empty string leaves the square
  // unmarked.
  static void Mark(int r, int c, const std::string& digits) {
    for (char ch : digits) State.Puzzle[r][c].Small.Set(ch - '0', records::MarkOn);
  }
  // Reads the pencil marks back as ascending digits, "" when none is on, so expectations compare
  // as plain strings.
  static std::string Marks(int r, int c) {
    std::string out;
    for (int d = 1; d <= 9; ++d)
      if (State.Puzzle[r][c].Small.Get(d) == records::MarkOn) out += static_cast<char>('0' + d);
    return out;
  }
  // Index 0 of the ten flags is skipped; only digits 1 to 9 are reported.
  static std::string DigitsOf(const records::Array<bool, 10>& s) {
    std::string out;
    for (int d = 1; d <= 9; ++d)
      if (s[d]) out += static_cast<char>('0' + d);
    return out;
  }
};

// Case "a 9": only 1,5,9 and 2,4,9 hold a 9, giving fits 10100000 and usable digits 12459; the
// empty unmarked square gets 1245 (usable minus the entered 9), the marks 34 are cut to 4, and the
// 3 on the square holding 9 stays. Case "8 and 9": no combination holds both, so nothing fits and
// the marks 123 are emptied.
TEST_F(KakuroSumsTest, FeasibilityTable) {
  play::SumFit fit;
  // The across run of (1, 0): 15 in the three squares (1, 1) .. (1, 3).
  const struct {
    const char* what;
    int values[3];
    const char* marks[3];
    const char* fits;  // one flag per combination
    const char* entered;
    const char* usable;
    const char* after[3];
    // In the thinned case the marks 36 meet 1245 in nothing, so the second pass sees square 2 as
    // unmarked and fills it, changing the board.
    bool stable = true;  // a second pass changes nothing
  } cases[] = {
      {"nothing entered", {-1, -1, -1}, {"", "", ""}, "11111111", "", "123456789",
       {"123456789", "123456789", "123456789"}},
      {"a 9", {-1, -1, 9}, {"", "34", "3"}, "10100000", "9", "12459", {"1245", "4", "3"}},
      {"a 9, marks thinned away", {-1, -1, 9}, {"12", "36", ""}, "10100000", "9", "12459", {"12", "", ""}, false},
      {"8 and 9 never together", {8, -1, 9}, {"", "123", ""}, "00000000", "89", "", {"", "", ""}},
      {"a wrong digit counts like a right one", {-1, 7, -1}, {"", "", ""}, "00001010", "7", "23567",
       {"2356", "", "2356"}},
  };
  for (const auto& c : cases) {
    SetUp();
    Across(1, 0, 15, 3);
    for (int k = 0; k < 3; ++k) {
      State.Puzzle[1][k + 1].Value = static_cast<std::int8_t>(c.values[k]);
      Mark(1, k + 1, c.marks[k]);
    }
    // Check mode is switched on first so the test can show that SetPossStrs keeps it and
    // ApplyTotal turns it off.
    Kakuro::State.CheckMode = true;
    fit = Kakuro::SetPossStrs(1, 0, true);
    // The combination list depends only on total and length, so it is the same in every case
    // whatever digits are entered.
    EXPECT_EQ(SetTexts(Kakuro::State.PossStrsA),
              (std::vector<std::string>{"1,5,9", "1,6,8", "2,4,9", "2,5,8", "2,6,7", "3,4,8", "3,5,7", "4,5,6"}))
        << c.what;
    std::string fits;
    // The first eight fit flags line up with the eight combinations above, in order.
    for (int i = 0; i < 8; ++i) fits += Kakuro::State.UsePossStrsA[i] ? '1' : '0';
    EXPECT_EQ(fits, c.fits) << c.what;
    EXPECT_EQ(DigitsOf(Kakuro::State.LArray), c.entered) << c.what;
    EXPECT_EQ(DigitsOf(Kakuro::State.PossArr), c.usable) << c.what;
    EXPECT_TRUE(Kakuro::State.CheckMode) << c.what << ": evaluating alone leaves check mode";

    Kakuro::ApplyTotal(1, 0, true, fit);
    EXPECT_FALSE(Kakuro::State.CheckMode) << c.what;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Marks(1, k + 1), c.after[k]) << c.what << ", square " << k + 1;
    // Snapshot of the board after one pass, compared after a second pass to see whether applying
    // the same run twice is stable.
    const Kakuro::Board once = State.Puzzle;
    fit = Kakuro::SetPossStrs(1, 0, true);
    Kakuro::ApplyTotal(1, 0, true, fit);
    EXPECT_EQ(State.Puzzle == once, c.stable) << c.what;
    // A square whose marks were all thinned away counts as unmarked next time.
    if (!c.stable) {
      EXPECT_EQ(Marks(1, 2), "1245") << c.what;
    }
  }
}

// The down pass marks both its squares with the union 1..6 of 1,6 2,5 3,4; the across pass then
// cuts (1, 1)'s marks to their overlap with 2..9, giving 23456, while the unmarked (1, 2) takes
// all of 23456789.
TEST_F(KakuroSumsTest, EachDirectionFillsItsOwnListAndRunsIntersect) {
  play::SumFit fit;
  // (1, 1) lies in the down run of (0, 1), 7 in 2, and the across run of
  // (1, 0), 11 in 2.
  Down(0, 1, 7, 2);
  Across(1, 0, 11, 2);
  fit = Kakuro::SetPossStrs(0, 1, false);
  EXPECT_EQ(SetTexts(Kakuro::State.PossStrsD), (std::vector<std::string>{"1,6", "2,5", "3,4"}));
  EXPECT_EQ(SetTexts(Kakuro::State.PossStrsA), std::vector<std::string>(21, "")) << "the across list is left alone";
  Kakuro::ApplyTotal(0, 1, false, fit);
  EXPECT_EQ(Marks(1, 1), "123456");
  EXPECT_EQ(Marks(2, 1), "123456");
  fit = Kakuro::SetPossStrs(1, 0, true);
  EXPECT_EQ(SetTexts(Kakuro::State.PossStrsA), (std::vector<std::string>{"2,9", "3,8", "4,7", "5,6"}));
  EXPECT_EQ(Kakuro::State.PossStrsD.size(), 3u) << "the down list is left alone";
  Kakuro::ApplyTotal(1, 0, true, fit);
  EXPECT_EQ(Marks(1, 1), "23456");     // the two runs' digits together
  EXPECT_EQ(Marks(1, 2), "23456789");  // a square of the across run only
  EXPECT_EQ(Marks(2, 1), "123456");
  EXPECT_EQ(Marks(2, 2), "") << "outside both runs";
  // The list shows the module's lists by direction.
  Kakuro::State.SelectedRow = 1;
  const play::PossState shown = Kakuro::PossibilitiesState();
  EXPECT_TRUE(shown.selected);
  EXPECT_EQ(shown.across.sets.size(), 4u);
  EXPECT_EQ(shown.down.sets.size(), 3u);
  EXPECT_FALSE(shown.across.fits.empty());
}

// Across 45 in 9 from (1, 0) would run past LastCol 3, so only (1, 1) to (1, 3) take part; the 12
// at (1, 2) is not counted as an entered digit.
TEST_F(KakuroSumsTest, DamagedRunsStayInsideTheBoard) {
  play::SumFit fit;
  // A run longer than the board, a digit out of range inside it.
  Across(1, 0, 45, 9);
  State.Puzzle[1][2].Value = 12;
  fit = Kakuro::SetPossStrs(1, 0, true);
  EXPECT_EQ(SetTexts(Kakuro::State.PossStrsA), (std::vector<std::string>{"1,2,3,4,5,6,7,8,9"}));
  EXPECT_EQ(DigitsOf(Kakuro::State.LArray), "");
  Kakuro::ApplyTotal(1, 0, true, fit);
  EXPECT_EQ(Marks(1, 1), "123456789");
  EXPECT_EQ(Marks(1, 4), "") << "past the last column in use";
  // Arguments run board, last row, last column, clue row, clue column, direction; the run is
  // clipped to the three columns in use.
  EXPECT_EQ(Kakuro::RunCells(State.Puzzle, 3, 3, 1, 0, true).size(), 3u);

  // A header claiming more rows than the board array has.
  KakuroCreate::KakuroInfo.LastRow = 40;
  Down(5, 1, 45, 9);
  EXPECT_EQ(Kakuro::RunCells(State.Puzzle, 40, 3, 5, 1, false).size(), 6u);  // rows 6..11
  fit = Kakuro::SetPossStrs(5, 1, false);
  Kakuro::ApplyTotal(5, 1, false, fit);
  EXPECT_EQ(Marks(11, 1), "123456789");

  // Totals and lengths the table does not have, and clue squares outside.
  const struct {
    int row, col, total, length;
  } odd[] = {{2, 0, 50, 3}, {2, 0, -3, 2}, {2, 0, 6, -4}, {2, 0, 6, 1}, {30, 0, 6, 3}, {-1, 0, 6, 3}, {2, 60, 6, 3}};
  for (const auto& o : odd) {
    if (o.row >= 0 && o.row <= 11 && o.col <= 13) Across(o.row, o.col, o.total, o.length);
    Mark(2, 1, "5");
    fit = Kakuro::SetPossStrs(o.row, o.col, true);
    EXPECT_TRUE(Kakuro::State.PossStrsA.empty()) << o.row << " " << o.total << " " << o.length;
    Kakuro::ApplyTotal(o.row, o.col, true, fit);
  }
}

// Poss is indexed by length then total; a one-square run has no entry.
TEST_F(KakuroSumsTest, InitFillsTheSharedTable) {
  EXPECT_EQ(SetTexts(Kakuro::Poss[2][5]), (std::vector<std::string>{"1,4", "2,3"}));
  EXPECT_EQ(SetTexts(Kakuro::Poss[9][45]), (std::vector<std::string>{"1,2,3,4,5,6,7,8,9"}));
  EXPECT_TRUE(Kakuro::Poss[1][5].empty());
}

}  // namespace
