// Undo of Solve gives back the board exactly as it stood just before Solve,
// also where part of it had not become an undo step yet: digits and notes
// typed since the last step, or a board restarted with its history kept (as
// every kind but Sudoku keeps it). Redo goes to the solved board again, and the
// puzzle stays finished throughout. Played through the window's own keys on
// each kind, from a fresh start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kind_page_fixture.h"

namespace {

using shelltest::BoardOf;

using UndoOfSolve = shelltest::KindPage;

TEST_P(UndoOfSolve, GivesBackTheBoardAsItWasJustBeforeAndRedoSolvesAgain) {
  // What the player does before Solve: keys pressed in the window, and
  // "Restart" for the Restart button (which has no key).
  const struct Case {
    const char* what;
    std::vector<const char*> play;
  } cases[] = {
      {"a digit and a note typed in keyboard mode", {"Ctrl+K", "4", "Tab", "7", "8"}},
      {"typed, then restarted in keyboard mode", {"Ctrl+K", "4", "Tab", "7", "Restart"}},
      {"filled in mouse mode, then restarted", {"Ctrl+K", "4", "Tab", "7", "Ctrl+K", "Restart"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Push(PuzzRestart);
    w->AllbnMode[ModeMouse]->Push();
    ASSERT_TRUE(Playing());
    for (const char* step : c.play) {
      if (std::string(step) == "Restart")
        Push(PuzzRestart);
      else
        Keys(step);
    }
    const std::string before = BoardOf(GetParam());

    Keys("Ctrl+S");
    ASSERT_TRUE(SolvedShown());
    const std::string solved = BoardOf(GetParam());
    ASSERT_NE(solved, before);

    Keys("Ctrl+Z");
    EXPECT_EQ(BoardOf(GetParam()), before);
    // A revealed puzzle stays finished: " Solved" shows and the clock stands.
    EXPECT_TRUE(SolvedShown());
    EXPECT_EQ(*K().state, records::StateRevealed);

    Keys("Ctrl+Shift+Z");
    EXPECT_EQ(BoardOf(GetParam()), solved);
    EXPECT_TRUE(SolvedShown());
    Keys("Ctrl+Z");
    EXPECT_EQ(BoardOf(GetParam()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, UndoOfSolve, ::testing::Values(KindSudoku, KindFutoshiki, KindKakuro, KindHexagon),
                         shelltest::KindName);

}  // namespace
