// The kind registry: one entry per kind in the order of the left column,
// each naming everything an entry must.
#include <gtest/gtest.h>

#include "play/shared/FrameCodes.h"
#include "shell/Kinds.h"

namespace {

TEST(KindRegistry, EveryKindHasACompleteEntryFoundByIndexAndScreen) {
  for (int i = 0; i < shell::kKindCount; ++i) {
    SCOPED_TRACE(i);
    const shell::Kind* k = shell::KindAt(i);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->index, i);
    EXPECT_EQ(k->screen, ScreenSudoku + i);
    EXPECT_EQ(shell::KindOfScreen(k->screen), k);
    EXPECT_EQ(shell::AllKinds()[i], k);
    EXPECT_TRUE(shell::Complete(*k));
    // The sum kinds list combinations; the others show filled digits.
    EXPECT_EQ(k->possPaint != nullptr, i == KindKakuro || i == KindHexagon);
  }
  EXPECT_EQ(shell::KindAt(-1), nullptr);
  EXPECT_EQ(shell::KindAt(shell::kKindCount), nullptr);
  EXPECT_EQ(shell::KindOfScreen(ScreenSudoku - 1), nullptr);
}

TEST(KindRegistry, AnEntryWithoutItsPlayOperationsIsIncomplete) {
  shell::Kind k = *shell::KindAt(KindKakuro);
  k.ops = nullptr;
  EXPECT_FALSE(shell::Complete(k));
  k = *shell::KindAt(KindKakuro);
  k.possPaint = nullptr;  // the one field an entry may leave out
  EXPECT_TRUE(shell::Complete(k));
}

}  // namespace
