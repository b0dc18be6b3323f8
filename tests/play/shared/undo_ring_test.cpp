#include <gtest/gtest.h>

#include "play/shared/UndoRing.h"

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

}  // namespace
