// The record building blocks: every indexed field and board tests its index,
// and the text field keeps what it is given, up to its capacity.
#include <gtest/gtest.h>

#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "records/Records.h"

namespace {

using records::OutOfBoundsException;

TEST(SettingsRecords, IndexedFieldsRefuseIndexesOutsideTheirRange) {
  Preferences::TSaveSquare save;
  Hexagon::TSolveSquare cell;
  Hexagon::TPosnSquare posn;
  for (int i : {-1, 10, 1000}) {
    SCOPED_TRACE(i);
    EXPECT_THROW(save.Small.Set(i, 1), OutOfBoundsException);
    EXPECT_THROW(save.Small.Get(i), OutOfBoundsException);
    EXPECT_THROW(cell.Small.Set(i, 1), OutOfBoundsException);
  }
  for (int i : {-1, 7}) {
    EXPECT_THROW(posn.WhiteRow.Get(i), OutOfBoundsException);
    EXPECT_THROW(posn.XPoints.Set(i, 3), OutOfBoundsException);
  }
  EXPECT_EQ(save, Preferences::TSaveSquare{}) << "a refused set stores nothing";
  EXPECT_EQ(cell, Hexagon::TSolveSquare{});
  save.Small.Set(0, 0);
  save.Small.Set(9, -1);
  EXPECT_EQ(save.Small.Get(9), -1);
  posn.WhiteCol.Set(3, -1);
  EXPECT_EQ(posn.WhiteCol.Get(3), -1);
  EXPECT_EQ(posn.WhiteRow.Get(0), 0);
  // Boards and undo rings test both indexes.
  EXPECT_THROW((void)Kakuro::State.Puzzle[12][0], OutOfBoundsException);
  EXPECT_THROW((void)Kakuro::State.Puzzle[0][14], OutOfBoundsException);
  EXPECT_THROW((void)Hexagon::State.SavePuzzle[1001][0][0], OutOfBoundsException);
  EXPECT_NO_THROW((void)Hexagon::State.SavePuzzle[1000][11][13]);
}

TEST(SettingsRecords, TextFieldHoldsUpToTenBytesAndCopiesWithItsRecord) {
  const struct {
    std::string in, out;
  } rows[] = {{"", ""}, {"5", "5"}, {"123456789", "123456789"}, {"1234567890", "1234567890"},
              {"123456789012", "1234567890"}, {std::string("1\0002", 3), std::string("1\0002", 3)}};
  for (const auto& row : rows) {
    Kakuro::TSolveSquare sq;
    sq.ThisText.Set("999");
    sq.ThisText.Set(row.in);
    Kakuro::TSolveSquare copy = sq;
    sq.ThisText.Clear();
    EXPECT_EQ(copy.ThisText.Get(), row.out);
    EXPECT_EQ(sq.ThisText.Get(), "");
  }
}

TEST(SettingsRecords, SlotArrayMakesAnElementOnItsFirstWriteFromTheBlank) {
  records::SlotArray<Preferences::TSaveInfo, 5> slots;
  const auto& read = slots;
  // Indexes are tested on every access, and a refused one makes nothing.
  for (int i : {-1, 5, 1001}) {
    SCOPED_TRACE(i);
    EXPECT_THROW((void)slots[i], OutOfBoundsException);
    EXPECT_THROW((void)read[i], OutOfBoundsException);
    EXPECT_THROW(slots.Set(i, {}), OutOfBoundsException);
  }
  // An element not yet made reads as the blank (at first the record's
  // default) and reading it makes nothing.
  EXPECT_EQ(read[4], Preferences::TSaveInfo{});
  EXPECT_EQ(slots.MadeCount(), 0);
  slots[2].SelectedCol = 7;
  EXPECT_TRUE(slots.Made(2));
  EXPECT_EQ(slots.MadeCount(), 1);
  EXPECT_EQ(read[2].SelectedCol, 7);
  // Reset forgets every element; each then reads as, and is made from, the
  // new blank.
  const Preferences::TSaveInfo blank{false, -1, -1, false};
  slots.Reset(blank);
  EXPECT_EQ(slots.MadeCount(), 0);
  EXPECT_FALSE(slots.Made(2));
  EXPECT_EQ(read[2], blank);
  slots[3].KeyboardMode = true;
  EXPECT_EQ(slots.Get(3), (Preferences::TSaveInfo{true, -1, -1, false}));
  EXPECT_EQ(slots.Get(0), blank);
  EXPECT_EQ(slots.MadeCount(), 1);
}

}  // namespace
