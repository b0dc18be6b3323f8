// The kinds' size tables: the button the dialogs turn on for the current
// puzzle is the one that stands for its board, and a button index or board
// that no button names reads as the last button, as the dialogs rely on.
#include <gtest/gtest.h>

#include <string>

#include "records/FutoshikiSizes.h"
#include "records/HexagonSizes.h"
#include "records/KakuroSizes.h"
#include "records/SudokuSizes.h"

namespace {

using records::BoardSize;

// Every create button's board leads back to that button, and to a print
// button that exists; every print button's board leads back to it.
template <class Table>
void ExpectRoundTrips(const Table& sizes, const std::string& kind) {
  SCOPED_TRACE(kind);
  for (int i = 0; i < Table::kCreateCount; ++i) {
    const records::CreateSizeButton& b = sizes.create[static_cast<std::size_t>(i)];
    SCOPED_TRACE(b.caption);
    EXPECT_EQ(sizes.CreateButtonOfCol(b.board.lastCol), i);
    EXPECT_EQ(sizes.PrintButtonOfCol(b.board.lastCol), b.printButton);
    ASSERT_GE(b.printButton, 0);
    ASSERT_LT(b.printButton, Table::kPrintCount);
    EXPECT_TRUE(sizes.Offers(b.board));
  }
  for (int j = 0; j < Table::kPrintCount; ++j) {
    const records::PrintSizeButton& b = sizes.print[static_cast<std::size_t>(j)];
    SCOPED_TRACE(b.caption);
    EXPECT_EQ(sizes.PrintButtonOfCol(b.board.lastCol), j);
    if (Table::kCreateCount > 0) { EXPECT_TRUE(sizes.Offers(b.board)) << "a board to print that cannot be created"; }
  }
}

TEST(SizeTables, EveryButtonIsTheOneShownForItsOwnBoard) {
  ExpectRoundTrips(Sudoku::Sizes, "Sudoku");
  ExpectRoundTrips(Futoshiki::Sizes, "Futoshiki");
  ExpectRoundTrips(Kakuro::Sizes, "Kakuro");
  ExpectRoundTrips(Hexagon::Sizes, "Hexagon");
  // The Hexagon settings find the board by its last row.
  for (int i = 0; i < Hexagon::Sizes.kCreateCount; ++i)
    EXPECT_EQ(Hexagon::Sizes.CreateButtonOfRow(Hexagon::Sizes.create[static_cast<std::size_t>(i)].board.lastRow), i);
}

TEST(SizeTables, AnUnknownButtonOrBoardReadsAsTheLastButton) {
  // The create dialog reports button 3 when none of the first three is on,
  // which a kind of three sizes reads as its largest.
  struct Row {
    const char* what;
    BoardSize got, want;
  };
  const Row rows[] = {
      {"Futoshiki create 3", Futoshiki::Sizes.ChosenBoard(3, false), {8, 8}},
      {"Futoshiki create -1", Futoshiki::Sizes.ChosenBoard(-1, false), {8, 8}},
      {"Futoshiki print 2", Futoshiki::Sizes.ChosenBoard(2, true), {8, 8}},
      {"Kakuro create 4", Kakuro::Sizes.ChosenBoard(4, false), {11, 13}},
      {"Kakuro print -1", Kakuro::Sizes.ChosenBoard(-1, true), {11, 13}},
      {"Hexagon create 3", Hexagon::Sizes.ChosenBoard(3, false), {11, 13}},
      {"Sudoku print 1", Sudoku::Sizes.PrintBoard(1), {8, 8}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.got, r.want);
  }
  EXPECT_EQ(Futoshiki::Sizes.CreateButtonOfCol(5), 2);
  EXPECT_EQ(Kakuro::Sizes.CreateButtonOfCol(0), 3);
  EXPECT_EQ(Kakuro::Sizes.PrintButtonOfCol(0), 1);
  EXPECT_EQ(Hexagon::Sizes.CreateButtonOfRow(10), 1);
  // A kind of one size has no create button to turn on.
  EXPECT_EQ(Sudoku::Sizes.CreateButtonOfCol(Sudoku::LastIdx), -1);
  EXPECT_EQ(Sudoku::Sizes.PrintButtonOfCol(Sudoku::LastIdx), 0);
}

}  // namespace
