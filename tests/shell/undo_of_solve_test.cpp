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
#include "platform/gui/InputSeams.h"
#include "platform/gui/Menu.h"
#include "shell/Startup.h"

namespace {

// Each square of a board as the player sees it: its digit, and its
// candidates as the input mode holds them (the typed text in keyboard mode,
// the marks in mouse mode; the other mode's copy is rebuilt at a switch).
template <class Board>
std::string SquaresOf(const Board& board, bool keyboard) {
  std::string s;
  for (const auto& row : board) {
    for (const auto& sq : row) {
      s += std::to_string(sq.Value);
      if (keyboard) {
        s += "'" + sq.ThisText.Get() + "'";
      } else {
        s += ':';
        for (int d = 1; d <= 9; ++d)
          if (sq.Small.Get(d)) s += char('0' + d);
      }
      s += ' ';
    }
    s += '\n';
  }
  return s;
}

std::string BoardOf(int kind) {
  const bool keyboard = shell::KindAt(kind)->playState->KeyboardMode;
  switch (kind) {
    case KindSudoku: return SquaresOf(Sudoku::State.Puzzle, keyboard);
    case KindFutoshiki: return SquaresOf(Futoshiki::State.Puzzle, keyboard);
    case KindKakuro: return SquaresOf(Kakuro::State.Puzzle, keyboard);
    case KindHexagon: return SquaresOf(Hexagon::State.Puzzle, keyboard);
    default: return {};
  }
}

class UndoOfSolve : public shelltest::KindPage {
 protected:
  // A key combination pressed in the window, with the menu's states brought
  // up to date first, as the idle event loop brings them.
  void Keys(const std::string& keys) {
    Startup::TheMenuBar()->RunEnabling(w);
    ASSERT_TRUE(platform::seams::PressKeys(*w, keys)) << keys;
  }
};

TEST_P(UndoOfSolve, GivesBackTheBoardAsItWasJustBeforeAndRedoSolvesAgain) {
  // What the player does before Solve: keys pressed in the window, and
  // "Restart" for the Restart button (which has no key).
  const struct Case {
    const char* what;
    std::vector<const char*> play;
  } cases[] = {
      {"a digit and a note typed in keyboard mode", {"Ctrl+K", "4", "Tab", "7", "8"}},
      {"typed, then restarted in keyboard mode", {"Ctrl+K", "4", "Tab", "7", "Restart"}},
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
