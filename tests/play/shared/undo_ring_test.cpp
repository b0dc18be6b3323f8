#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "play/shared/Snapshots.h"
#include "play/shared/UndoRing.h"
#include "records/SudokuRecords.h"

namespace {

struct Ring {
  std::int32_t This = 0, Idx = 0, Min = 0, Max = 0;
  play::UndoIndexes ix() { return {This, Idx, Min, Max}; }
};

TEST(UndoRingTest, SlotRuleMapsStepsOntoSlotsOneToThousand) {
  const std::pair<int, int> cases[] = {{1, 1}, {999, 999}, {1000, 1000}, {1001, 1}, {1500, 500}, {2000, 1000}, {2001, 1}, {0, 0}};
  for (auto [step, slot] : cases) EXPECT_EQ(play::SlotOfStep(step), slot) << "step " << step;
}

TEST(UndoRingTest, FirstStepAfterResetIsOneOneOneWithNoUndoOrRedo) {
  Ring r;
  r.This = 77, r.Idx = 77, r.Min = 3, r.Max = 90;
  play::ResetIndexes(r.ix());
  EXPECT_TRUE(play::RingEmpty(r.ix()));
  EXPECT_EQ(play::AdvanceStep(r.ix()), 1);
  EXPECT_EQ(r.This, 1);
  EXPECT_EQ(r.Idx, 1);
  EXPECT_EQ(r.Min, 1);
  EXPECT_EQ(r.Max, 1);
  EXPECT_FALSE(play::CanUndo(r.ix()));
  EXPECT_FALSE(play::CanRedo(r.ix()));
}

TEST(UndoRingTest, NineHundredNinetyNineChangesFillTheRingThenItWraps) {
  Ring r;
  play::AdvanceStep(r.ix());
  for (int i = 0; i < 999; ++i) play::AdvanceStep(r.ix());
  EXPECT_EQ(r.This, 1000);
  EXPECT_EQ(r.Idx, 1000);
  EXPECT_EQ(r.Min, 1);
  play::AdvanceStep(r.ix());
  EXPECT_EQ(r.This, 1001);
  EXPECT_EQ(r.Idx, 1);
  EXPECT_EQ(r.Min, 2);
  EXPECT_EQ(r.Max - r.Min, 999);
}

TEST(UndoRingTest, NewStepAfterDeepUndoKeepsTheFloorOnStepsStillHeld) {
  // Model which step each slot holds and check that every step Undo can reach
  // is still in its slot.
  Ring r;
  int slotHolds[1001] = {};
  auto record = [&] {
    const int slot = play::AdvanceStep(r.ix());
    slotHolds[slot] = r.This;
  };
  record();
  for (int i = 1; i < 1500; ++i) record();
  ASSERT_EQ(r.This, 1500);
  ASSERT_EQ(r.Min, 501);
  for (int i = 0; i < 900; ++i) ASSERT_TRUE(play::StepBack(r.ix()));
  ASSERT_EQ(r.This, 600);
  record();  // step 601 replaces the abandoned 601..1500
  EXPECT_EQ(r.This, 601);
  EXPECT_EQ(r.Max, 601);
  EXPECT_EQ(r.Min, 501) << "the floor must not drop below the oldest step held";
  int undos = 0;
  while (play::StepBack(r.ix())) {
    ++undos;
    EXPECT_EQ(slotHolds[r.Idx], r.This) << "Undo reached a slot that holds another step";
  }
  EXPECT_EQ(undos, 100);
  EXPECT_EQ(r.This, 501);
  // Growing on from there moves the floor up again as slots are reused.
  while (r.This < 601) ASSERT_TRUE(play::StepForward(r.ix()));
  for (int i = 0; i < 1000; ++i) record();
  EXPECT_EQ(r.Max - r.Min, 999);
  for (int s = r.Min; s <= r.Max; ++s) ASSERT_EQ(slotHolds[play::SlotOfStep(s)], s);
}

TEST(UndoRingTest, UndoAndRedoStopAtTheirOwnBounds) {
  Ring r;
  play::AdvanceStep(r.ix());
  EXPECT_FALSE(play::StepBack(r.ix())) << "Undo at step 1";
  EXPECT_FALSE(play::StepForward(r.ix())) << "Redo at the newest step";
  EXPECT_EQ(r.This, 1);
  EXPECT_EQ(r.Idx, 1);
  play::AdvanceStep(r.ix());
  play::AdvanceStep(r.ix());
  EXPECT_TRUE(play::StepBack(r.ix()));
  EXPECT_EQ(r.This, 2);
  EXPECT_TRUE(play::CanRedo(r.ix()));
  EXPECT_TRUE(play::StepForward(r.ix()));
  EXPECT_FALSE(play::StepForward(r.ix()));
  EXPECT_EQ(r.This, 3);
  EXPECT_EQ(r.Idx, 3);
  // A new step after an Undo takes the undone step's number and ends Redo.
  play::StepBack(r.ix());
  play::AdvanceStep(r.ix());
  EXPECT_EQ(r.This, 3);
  EXPECT_FALSE(play::CanRedo(r.ix()));
}

// A whole ring of Sudoku boards as a kind keeps it. The board of step content
// n holds n in base 9 in the entries of the top row's first four squares and
// is recorded with the selection (n % 9, n / 9 % 9), so every recorded board
// differs from the one before and tells what it is.
struct BoardRing {
  std::int32_t This = 0, Idx = 0, Min = 0, Max = 0;
  std::unique_ptr<Sudoku::Board> board = std::make_unique<Sudoku::Board>();
  std::unique_ptr<records::SlotArray<Sudoku::SaveBoard, Preferences::SaveSlots>> boards =
      std::make_unique<records::SlotArray<Sudoku::SaveBoard, Preferences::SaveSlots>>();
  std::unique_ptr<records::SlotArray<Preferences::TSaveInfo, Preferences::SaveSlots>> infos =
      std::make_unique<records::SlotArray<Preferences::TSaveInfo, Preferences::SaveSlots>>();

  auto ring() { return play::MakeUndoRing(play::UndoIndexes{This, Idx, Min, Max}, *boards, *infos, 8, 8); }

  bool Record(int n) {
    for (int i = 0, rest = n; i < 4; ++i, rest /= 9) (*board)[0][i].Value = static_cast<std::int8_t>(rest % 9 + 1);
    return ring().Record(*board, false, n % 9, n / 9 % 9);
  }
  // The content the board shows, or -1 when a restore brought back something
  // that is no recorded board or a selection that is not its own.
  int Shown(const Preferences::TSaveInfo& info) const {
    int n = 0;
    for (int i = 3; i >= 0; --i) n = n * 9 + ((*board)[0][i].Value - 1);
    return info.SelectedRow == n % 9 && info.SelectedCol == n / 9 % 9 ? n : -1;
  }
  // Undo (back) or Redo; the content then shown, or 0 beyond the bounds.
  int Step(bool back) {
    Preferences::TSaveInfo info;
    return ring().Step(back, *board, info) ? Shown(info) : 0;
  }
};

TEST(UndoRingTest, TheNewestThousandStepsAreKeptAndEachRestoresItsOwnBoard) {
  BoardRing r;
  r.ring().Clear();
  for (int n = 1; n <= 1500; ++n) ASSERT_TRUE(r.Record(n)) << n;
  EXPECT_EQ(r.This, 1500);
  EXPECT_EQ(r.Min, 501);
  EXPECT_EQ(r.Max, 1500);
  // Undo reaches back 999 steps, each bringing back its own board and
  // selection; at the floor it does nothing.
  for (int n = 1499; n >= 501; --n) ASSERT_EQ(r.Step(true), n);
  EXPECT_EQ(r.Step(true), 0) << "Undo below the floor";
  EXPECT_EQ(r.This, 501);
  EXPECT_EQ((*r.board)[0][0].Value, 501 % 9 + 1) << "a refused Undo leaves the board alone";
  // Redo brings each step back up to the newest, and no further.
  for (int n = 502; n <= 1500; ++n) ASSERT_EQ(r.Step(false), n);
  EXPECT_EQ(r.Step(false), 0) << "Redo above the newest step";
  EXPECT_EQ(r.This, 1500);
}

TEST(UndoRingTest, NewStepAfterDeepUndoReachesBackOnlyToBoardsStillHeld) {
  // Steps 1001..1500 have reused the slots of steps 1..500; after a new step
  // from step 600, Undo must stop at step 501 rather than reach those slots.
  BoardRing r;
  r.ring().Clear();
  for (int n = 1; n <= 1500; ++n) ASSERT_TRUE(r.Record(n));
  for (int n = 1499; n >= 600; --n) ASSERT_EQ(r.Step(true), n);
  ASSERT_TRUE(r.Record(5000));
  EXPECT_EQ(r.This, 601);
  EXPECT_EQ(r.Max, 601);
  EXPECT_EQ(r.Step(false), 0) << "the undone steps can no longer be redone";
  for (int n = 600; n >= 501; --n) ASSERT_EQ(r.Step(true), n);
  EXPECT_EQ(r.Step(true), 0);
  for (int n = 502; n <= 600; ++n) ASSERT_EQ(r.Step(false), n);
  EXPECT_EQ(r.Step(false), 5000);
  EXPECT_EQ(r.Step(false), 0);
}

TEST(UndoRingTest, SlotsAreMadeForTheStepsRecordedAndGivenBackByClear) {
  BoardRing r;
  r.ring().Clear();
  EXPECT_EQ(r.boards->MadeCount(), 0) << "an empty history holds no board";
  for (int n = 1; n <= 10; ++n) r.Record(n);
  EXPECT_EQ(r.boards->MadeCount(), 10);
  EXPECT_EQ(r.infos->MadeCount(), 10);
  EXPECT_FALSE(r.boards->Made(0));
  EXPECT_FALSE(r.boards->Made(11));
  // However long the play, the history never holds more than its 1000 steps.
  for (int n = 11; n <= 2500; ++n) r.Record(n);
  EXPECT_EQ(r.boards->MadeCount(), 1000);
  EXPECT_FALSE(r.boards->Made(0));

  // A new history gives every slot back; each then reads as cleared.
  r.ring().Clear();
  EXPECT_EQ(r.boards->MadeCount(), 0);
  EXPECT_EQ(r.infos->MadeCount(), 0);
  for (int slot : {0, 1, 1000}) {
    EXPECT_EQ(std::as_const(*r.boards)[slot][8][8].Value, records::ValueEmpty) << slot;
    EXPECT_EQ(std::as_const(*r.boards)[slot][0][0].Small.Get(9), records::MarkOff) << slot;
    EXPECT_EQ(std::as_const(*r.infos)[slot].SelectedRow, records::SelectNone) << slot;
  }
  EXPECT_EQ(r.boards->MadeCount(), 0) << "reading a slot makes nothing";
  EXPECT_TRUE(r.Record(7));
  EXPECT_EQ(r.This, 1);
  EXPECT_EQ(r.boards->MadeCount(), 1);
  EXPECT_EQ(r.Step(true), 0);
}

}  // namespace
