// The starter Sudoku: what the installer writes and that the puzzle is sound.
#include <gtest/gtest.h>

#include <array>

#include "engines/latin/SudokuStarter.h"
#include "records/SudokuRecords.h"

namespace {

// This global board is shared by the fixture and the tests, and the starter writes into it.
Sudoku::Board SudokuPuzzle;  // the board the starter is installed into

// Counts the completions of a 9 x 9 grid (0 = open), stopping at `limit`.
int CountSudokuSolutions(std::array<int, 81> g, int limit) {
  // The search branches on the open square with the fewest candidates. bestCount starts at 10,
  // above the most any square can have, so the first open square is always a candidate. A square
  // with no candidates yields no digits below, so its branch counts 0.
  int best = -1, bestCount = 10;
  for (int i = 0; i < 81; ++i) {
    if (g[i]) continue;
    int r = i / 9, c = i % 9, n = 0;
    for (int d = 1; d <= 9; ++d) {
      bool ok = true;
      for (int k = 0; k < 9 && ok; ++k) {
        // The k-th square of the block holding (r, c) is at a row offset of k / 3 and a column
        // offset of k % 3. For example, r = 4, c = 7, k = 5 gives (4, 8).
        int br = r / 3 * 3 + k / 3, bc = c / 3 * 3 + k % 3;
        ok = g[r * 9 + k] != d && g[k * 9 + c] != d && g[br * 9 + bc] != d;
      }
      n += ok;
    }
    if (n < bestCount) best = i, bestCount = n;
  }
  // When no square is open, the grid is a full solution and counts as one.
  if (best < 0) return 1;
  int r = best / 9, c = best % 9, total = 0;
  // Passing limit - total down and stopping at the limit caps the count. With a limit of 2, the
  // search ends on finding a second solution.
  for (int d = 1; d <= 9 && total < limit; ++d) {
    bool ok = true;
    for (int k = 0; k < 9 && ok; ++k) {
      int br = r / 3 * 3 + k / 3, bc = c / 3 * 3 + k % 3;
      ok = g[r * 9 + k] != d && g[k * 9 + c] != d && g[br * 9 + bc] != d;
    }
    if (!ok) continue;
    g[best] = d;
    total += CountSudokuSolutions(g, limit - total);
    g[best] = 0;
  }
  return total;
}

class SudokuStarter : public ::testing::Test {
 protected:
  // Every square gets values no installed square may keep: a wrong Fixed and Value, all marks on,
  // text and Spare.
  void SetUp() override {
    // A board full of leftovers of an earlier game.
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) {
        auto& sq = SudokuPuzzle[r][c];
        sq.Fixed = true;
        sq.Solution = 0;
        sq.Value = 7;
        for (int k = 1; k <= 9; ++k) sq.Small.Set(k, 1);
        sq.ThisText.Set("123456789");
        sq.Spare = 5;
      }
    SudokuCreate::GetDemo(0, SudokuPuzzle);
  }
};

TEST_F(SudokuStarter, InstallsTheTabledBoardOverAnyLeftovers) {
  // A '.' marks an open square; a digit is a given, and it must equal that square's solution
  // digit.
  const char* givens[9] = {".2..8....", ".6..1..95", ".5..97.1.", "7..3..6..", "1..2.....",
                           "2......58", "..21.6...", "..3...7.2", ".98..53.."};
  const char* solution[9] = {"921583476", "367412895", "854697213", "789351624", "145268937",
                             "236974158", "472136589", "513849762", "698725341"};
  int fixedCount = 0;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      SCOPED_TRACE(testing::Message() << "square " << r << "," << c);
      const auto& sq = SudokuPuzzle[r][c];
      EXPECT_EQ(sq.Solution, solution[r][c] - '0');
      bool given = givens[r][c] != '.';
      EXPECT_EQ(sq.Fixed, given);
      EXPECT_EQ(sq.Value, given ? sq.Solution : records::ValueEmpty);
      // Every mark from 1 to 9 must be set back to MarkOff.
      for (int k = 1; k <= 9; ++k) EXPECT_EQ(sq.Small.Get(k), records::MarkOff);
      EXPECT_EQ(sq.ThisText.Get(), "");
      EXPECT_EQ(sq.Spare, 0);
      fixedCount += sq.Fixed;
    }
  // The given strings hold 28 digits, so exactly 28 squares must be fixed.
  EXPECT_EQ(fixedCount, 28);
  EXPECT_EQ(SudokuCreate::DemoText(0).size(), 109u);
}

TEST_F(SudokuStarter, SolutionObeysEveryRuleAndIsTheOnlyOne) {
  std::array<int, 81> givens{};
  for (int i = 0; i < 9; ++i) {
    unsigned row = 0, col = 0, box = 0;
    for (int k = 0; k < 9; ++k) {
      row |= 1u << SudokuPuzzle[i][k].Solution;
      col |= 1u << SudokuPuzzle[k][i].Solution;
      // Block i starts at row i / 3 * 3 and column i % 3 * 3, and k walks its nine squares in row
      // order.
      box |= 1u << SudokuPuzzle[i / 3 * 3 + k / 3][i % 3 * 3 + k % 3].Solution;
    }
    // 0x3FE is bits 1 to 9, which is reached only when each digit 1..9 appears exactly once.
    EXPECT_EQ(row, 0x3FEu) << "row " << i;
    EXPECT_EQ(col, 0x3FEu) << "column " << i;
    EXPECT_EQ(box, 0x3FEu) << "block " << i;
  }
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (SudokuPuzzle[r][c].Fixed) givens[r * 9 + c] = SudokuPuzzle[r][c].Value;
  // With a limit of 2, a count of 1 proves the 28 givens allow exactly one solution.
  EXPECT_EQ(CountSudokuSolutions(givens, 2), 1);
}

// Mark indexes 0 to 9 are accepted, while 10 and -1 raise OutOfBoundsException.
TEST(SudokuBoardRecord, MarkIndexOutsideZeroToNineRaisesAndTouchesNothing) {
  Sudoku::TSolveSquare sq;
  sq.Small.Set(0, 0);
  sq.Small.Set(9, 1);
  EXPECT_EQ(sq.Small.Get(9), 1);
  EXPECT_THROW(sq.Small.Get(10), records::OutOfBoundsException);
  EXPECT_THROW(sq.Small.Get(-1), records::OutOfBoundsException);
  Sudoku::TSolveSquare before = sq;
  EXPECT_THROW(sq.Small.Set(10, 1), records::OutOfBoundsException);
  // The refused write must leave the square exactly as it was.
  EXPECT_EQ(sq, before);
  // The board's rows run 0 to 8, so row 9 raises as well.
  EXPECT_THROW((void)SudokuPuzzle[9][0], records::OutOfBoundsException);
}

TEST(SudokuBoardRecord, TextFieldKeepsUpToTenBytes) {
  Sudoku::TSolveSquare sq;
  EXPECT_EQ(sq.ThisText.Get(), "");
  sq.ThisText.Set("123456789");
  EXPECT_EQ(sq.ThisText.Get(), "123456789");
  sq.ThisText.Set("");
  EXPECT_EQ(sq.ThisText.Get(), "");
  // A 14-character text keeps only its first 10 characters.
  sq.ThisText.Set("12345678901234");
  EXPECT_EQ(sq.ThisText.Get(), "1234567890");
}

}  // namespace
