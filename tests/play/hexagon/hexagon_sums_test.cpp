// Hexagon sums against the combination table: the combination filter over a
// sum hexagon's ring and the pencil marks it gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/hexagon/HexagonSums.h"
#include "play/shared/SumCombinations.h"

namespace {

using Hexagon::State;

class HexagonSumsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play::FillCombinationTable(play::Poss);
    State.Puzzle = Hexagon::Board{};
    Hexagon::State.PossStrsA.assign(21, 0);
    Hexagon::State.PossStrsD.assign(21, 0);
    for (auto& row : State.Puzzle)
      for (auto& cell : row) cell.Value = records::ValueEmpty;
    // The sum hexagon (2, 3): 17 over four white hexagons of its ring, which
    // also holds a grey one and a border cell; a 3 and a 5 entered.
    Sum(2, 3, 17, 4);
    Cell(1, 2, Hexagon::ColourWhite).Value = 3;
    Cell(1, 3, Hexagon::ColourWhite).Value = 5;
    Cell(1, 4, Hexagon::ColourNone);
    Cell(2, 4, Hexagon::ColourGrey);
    Cell(3, 3, Hexagon::ColourWhite);
    Cell(2, 2, Hexagon::ColourWhite);
  }
  static Hexagon::TSolveSquare& Cell(int r, int c, int colour) {
    State.Puzzle[r][c].Colour = colour;
    return State.Puzzle[r][c];
  }
  // A sum hexagon; its ring is (r-1, c-1), (r-1, c), (r-1, c+1), (r, c+1),
  // (r+1, c), (r, c-1).
  static void Sum(int r, int c, int total, int count) {
    Cell(r, c, Hexagon::ColourBlack).Number = total;
    State.Puzzle[r][c].SeqNr = count;
  }
  static void Mark(int r, int c, const std::string& digits) {
    for (char ch : digits) State.Puzzle[r][c].Small.Set(ch - '0', 1);
  }
  static std::string Marks(int r, int c) {
    std::string out;
    for (int d = 1; d <= 9; ++d)
      if (State.Puzzle[r][c].Small.Get(d) == 1) out += static_cast<char>('0' + d);
    return out;
  }
  static std::vector<std::string> Fitting(std::span<const play::DigitMask> sets, const play::FitFlags& fits) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < sets.size(); ++i)
      if (fits[i]) out.push_back(play::SetText(sets[i]));
    return out;
  }
};

TEST_F(HexagonSumsTest, FilterKeepsTheCombinationsHoldingEveryEnteredDigit) {
  Mark(2, 2, "149");
  Mark(1, 2, "9");
  Hexagon::State.CheckMode = true;
  const play::SumFit fit = Hexagon::FilterSum(2, 3, Hexagon::kArrayLastRow, Hexagon::kArrayLastCol, false);
  EXPECT_EQ(Hexagon::State.PossStrsA, play::Poss[4][17]);
  EXPECT_EQ(Fitting(Hexagon::State.PossStrsA, Hexagon::State.UsePossStrsA),
            (std::vector<std::string>{"1,3,5,8", "2,3,5,7"}));
  EXPECT_TRUE(Hexagon::State.LArray[3] && Hexagon::State.LArray[5]);
  EXPECT_EQ(Hexagon::State.PossStrsD, std::vector<play::DigitMask>(21, 0)) << "the down list is left alone";

  Hexagon::ApplyTotal(2, 3, fit);
  EXPECT_FALSE(Hexagon::State.CheckMode);
  EXPECT_EQ(Marks(3, 3), "1278");  // unmarked: every candidate, never an entered digit
  EXPECT_EQ(Marks(2, 2), "1");     // marked: thinned, nothing added
  EXPECT_EQ(Marks(1, 2), "9");     // filled: untouched
  // Ring cells are taken without a look at their colour.
  EXPECT_EQ(Marks(2, 4), "1278");
  EXPECT_EQ(Marks(1, 4), "1278");
}

TEST_F(HexagonSumsTest, BoundsOfTheRingAndTheDownList) {
  Cell(3, 3, Hexagon::ColourWhite).Value = 8;
  // Within rows 0..2 the 8 below the sum hexagon is not seen.
  Hexagon::FilterSum(2, 3, 2, 13, true);
  EXPECT_FALSE(Hexagon::State.LArray[8]);
  EXPECT_EQ(Fitting(Hexagon::State.PossStrsD, Hexagon::State.UsePossStrsD).size(), 2u);
  Hexagon::FilterSum(2, 3, Hexagon::kArrayLastRow, Hexagon::kArrayLastCol, true);
  EXPECT_TRUE(Hexagon::State.LArray[8]);
  EXPECT_EQ(Fitting(Hexagon::State.PossStrsD, Hexagon::State.UsePossStrsD), (std::vector<std::string>{"1,3,5,8"}));
  EXPECT_EQ(Hexagon::RingCells(2, 3, 2, 13).size(), 5u);
  EXPECT_EQ(Hexagon::RingCells(2, 3, 11, 3).size(), 4u);
}

TEST_F(HexagonSumsTest, TwoSumsOfOneHexagonLeaveTheDigitsOfBoth) {
  Sum(3, 1, 4, 2);  // its ring holds (2, 2) too: {1, 3}
  Hexagon::ApplyTotal(2, 3, Hexagon::FilterSum(2, 3, Hexagon::kArrayLastRow, Hexagon::kArrayLastCol, false));
  EXPECT_EQ(Marks(2, 2), "1278");
  Hexagon::ApplyTotal(3, 1, Hexagon::FilterSum(3, 1, Hexagon::kArrayLastRow, Hexagon::kArrayLastCol, false));
  EXPECT_EQ(Marks(2, 2), "1");
}

TEST_F(HexagonSumsTest, DamagedSumsStayInsideTheBoard) {
  // A sum hexagon on the border row: ring rows of -1 are passed over.
  Sum(0, 5, 6, 3);
  EXPECT_EQ(Hexagon::RingCells(0, 5, 11, 13).size(), 3u);
  Hexagon::ApplyTotal(0, 5, Hexagon::FilterSum(0, 5, Hexagon::kArrayLastRow, Hexagon::kArrayLastCol, false));
  EXPECT_EQ(Marks(0, 6), "123");
  // In the last row and column the ring reaches past the array.
  Sum(11, 13, 6, 3);
  EXPECT_EQ(Hexagon::RingCells(11, 13, 11, 13).size(), 3u);
  Hexagon::ApplyTotal(11, 13, Hexagon::FilterSum(11, 13, Hexagon::kArrayLastRow, Hexagon::kArrayLastCol, false));
  // Counts and totals outside the table, and sum hexagons outside the array.
  for (auto [r, c, total, count] : {std::tuple{2, 3, 17, 12}, {2, 3, 90, 4}, {2, 3, 17, -1}, {40, 3, 17, 4}, {2, -3, 17, 4}}) {
    if (r <= 11 && c >= 0) {
      State.Puzzle[r][c].Number = total;
      State.Puzzle[r][c].SeqNr = count;
    }
    const play::SumFit fit = Hexagon::FilterSum(r, c, Hexagon::kArrayLastRow, Hexagon::kArrayLastCol, false);
    EXPECT_TRUE(Hexagon::State.PossStrsA.empty()) << r << " " << total << " " << count;
    Hexagon::ApplyTotal(r, c, fit);
  }
  EXPECT_EQ(Marks(3, 3), "") << "no combination: an unmarked hexagon stays unmarked";
}

}  // namespace
