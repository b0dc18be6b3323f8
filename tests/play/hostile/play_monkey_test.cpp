// Seeded random play on the main window, Sudoku and Futoshiki of every size:
// whatever the user presses, types, pastes, resizes or loads, nothing throws,
// the undo indexes stay in order within 1..1000, the givens stay, Undo
// followed by Redo gives back the board, and the state, the clock and the
// Pause button agree with the board.
#include <gtest/gtest.h>

#include "PlayMonkey.h"
#include "support/FreshRun.h"

namespace {

struct Run {
  std::uint32_t seed;
  std::vector<int> screens;
};

class PlayMonkeyTest : public ::testing::TestWithParam<Run> {};

TEST_P(PlayMonkeyTest, InvariantsHoldThroughRandomPlay) {
  // Play starts as a first run does, whatever ran before in this process.
  testenv::StartRun();
  monkey::Monkey m(GetParam().seed);
  RecordProperty("events", m.Run(1500, GetParam().screens));
  RecordProperty("loads_accepted", m.loadsAccepted);
  RecordProperty("loads_refused", m.loadsRefused);
  RecordProperty("undo_redo_checks", m.undoRedoChecks);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayMonkeyTest,
                         ::testing::Values(Run{1, {ScreenSudoku}}, Run{2, {ScreenFutoshiki}},
                                           Run{3, {ScreenSudoku, ScreenFutoshiki}},
                                           Run{4, {ScreenSudoku, ScreenFutoshiki, ScreenKakuro, ScreenHexagon}}),
                         [](const ::testing::TestParamInfo<Run>& info) { return "seed" + std::to_string(info.param.seed); });

}  // namespace

