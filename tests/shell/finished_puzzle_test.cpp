// A finished puzzle (revealed by Solve, or completed right by the player)
// stays finished on every page: its clock stays stopped and " Solved" stays
// in place of Pause through Undo, Redo, Check, page switches, the
// instructions, mode switches and cancelled dialogs, and a tick of the clock
// counts nothing; a finished puzzle stays finished through a saved file, and
// a revealed one through a restart of the program. Only Restart, a created
// puzzle or a loaded one plays again.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "kind_page_fixture.h"
#include "dialogs/Launchers.h"
#include "dialogs/wndCreate.h"
#include "dialogs/wndPrint.h"
#include "dialogs/wndPrintMult.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "shell/DialogLinks.h"
#include "shell/Startup.h"

namespace {

// Fills every open empty square of the area with its solution (value and
// keyboard text) except the last one in reading order, which is left empty;
// gives that square's solution.
template <class Board, class Open, class Solution>
int FillAllButLast(Board& b, int r0, int c0, int r1, int c1, Open open, Solution solution) {
  decltype(&b[0][0]) last = nullptr;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      auto& sq = b[r][c];
      if (!open(sq)) continue;
      sq.Value = static_cast<decltype(sq.Value)>(solution(sq));
      sq.ThisText.Set(std::to_string(solution(sq)));
      last = &sq;
    }
  if (!last) return -1;
  last->Value = -1;
  last->ThisText.Set("");
  return solution(*last);
}

int FillKind(int kind) {
  switch (kind) {
    case KindSudoku:
      return FillAllButLast(
          Sudoku::State.Puzzle, 0, 0, 8, 8, [](auto& sq) { return !sq.Fixed; },
          [](auto& sq) { return int{sq.Solution}; });
    case KindFutoshiki: {
      const auto& info = FutoshikiCreate::FutoshikiInfo;
      return FillAllButLast(
          Futoshiki::State.Puzzle, 0, 0, info.LastRow, info.LastCol, [](auto& sq) { return !sq.Fixed; },
          [](auto& sq) { return int{sq.Solution}; });
    }
    case KindKakuro: {
      const auto& info = KakuroCreate::KakuroInfo;
      return FillAllButLast(
          Kakuro::State.Puzzle, 0, 0, info.LastRow, info.LastCol,
          [](auto& sq) { return sq.Colour == Kakuro::ColourWhite; }, [](auto& sq) { return int{sq.Number}; });
    }
    case KindHexagon: {
      const auto& info = HexagonCreate::HexagonInfo;
      return FillAllButLast(
          Hexagon::State.Puzzle, 1, 1, info.LastRow, info.LastCol,
          [](auto& sq) { return sq.Colour == Hexagon::ColourWhite; }, [](auto& sq) { return int{sq.Number}; });
    }
    default: return -1;
  }
}

class FinishedPuzzle : public shelltest::KindPage {
 protected:
  // Opens a dialog of the kind and leaves it with Cancel.
  static void Cancelled(void (*launch)(const dialogs::DialogKind&), const shell::Kind& k) {
    bool shown = false;
    platform::seams::SetModalHook([&](platform::Window& d) {
      shown = true;
      if (auto* c = dynamic_cast<wndCreate*>(&d)) c->bnCancel->Push();
      else if (auto* p = dynamic_cast<wndPrint*>(&d)) p->bnCancel->Push();
      else if (auto* m = dynamic_cast<wndPrintMult*>(&d)) m->bnCancel->Push();
      else d.Close();
    });
    launch(*shell::DialogKindAt(k.index));
    platform::seams::SetModalHook(nullptr);
    EXPECT_TRUE(shown);
  }

  // Everything but Restart, Create and Load leaves a finished puzzle
  // finished, with its state and its time as they are.
  void ExpectStaysFinished(int state) {
    const int other = GetParam() == KindSudoku ? KindKakuro : KindSudoku;
    const struct {
      const char* what;
      std::function<void()> act;
    } actions[] = {
        {"Undo", [&] { Push(PuzzUndo); }},
        {"Redo", [&] { Push(PuzzRedo); }},
        {"Undo again", [&] { Push(PuzzUndo); }},
        {"Check", [&] { Push(PuzzCheck); }},
        {"another page and back", [&] { Show(other, RowSolve), Show(GetParam(), RowSolve); }},
        {"the instructions and back", [&] { Show(GetParam(), RowInstructions), Show(GetParam(), RowSolve); }},
        {"mouse mode", [&] { w->AllbnMode[ModeMouse]->Push(); }},
        {"keyboard mode", [&] { w->AllbnMode[ModeKeyboard]->Push(); }},
        {"Create cancelled", [&] { Cancelled(dialogs::LaunchCreate, K()); }},
        {"Print cancelled", [&] { Cancelled(dialogs::LaunchPrint, K()); }},
        {"Print multiple cancelled", [&] { Cancelled(dialogs::LaunchPrintMult, K()); }},
    };
    const std::int32_t elapsed = *K().elapsed;
    for (const auto& a : actions) {
      SCOPED_TRACE(a.what);
      a.act();
      EXPECT_TRUE(SolvedShown());
      EXPECT_EQ(*K().state, state);
      EXPECT_EQ(*K().elapsed, elapsed);
    }
  }

  // In keyboard mode, every open square filled right but one (the last in
  // reading order), which is selected: its digit (below 1 when the board
  // has no open square) and its place.
  struct OpenSquare {
    int digit, row, col;
  };
  OpenSquare AllButOneFilled() {
    w->AllbnMode[ModeKeyboard]->Push();
    const int digit = FillKind(GetParam());
    K().ops->InitClick();  // the only empty square is the first one now
    return OpenSquare{digit, K().playState->SelectedRow, K().playState->SelectedCol};
  }
  // The same from the puzzle restarted.
  OpenSquare OneLeftOpen() {
    Push(PuzzRestart);
    return AllButOneFilled();
  }

  // The player fills the board in keyboard mode, the last square by typing
  // its digit into the key field.
  void CompleteByThePlayer() {
    const OpenSquare open = AllButOneFilled();
    ASSERT_GE(open.digit, 1);
    platform::EditField* key = w->Boards[K().index].key;
    ASSERT_TRUE(key->Visible());
    key->SetText(std::to_string(open.digit));
    EXPECT_FALSE(key->Visible());
    ASSERT_TRUE(SolvedShown());
    EXPECT_EQ(*K().state, records::StatePlaying);
  }
};

TEST_P(FinishedPuzzle, RevealedStaysRevealedUntilRestart) {
  ASSERT_TRUE(Playing());
  Push(PuzzSolve);
  ASSERT_TRUE(SolvedShown());
  ASSERT_EQ(*K().state, records::StateRevealed);
  ExpectStaysFinished(records::StateRevealed);

  // After Undo the file saved says revealed, and loads back finished.
  Push(PuzzUndo);
  Save("revealed.dat");
  Push(PuzzRestart);
  EXPECT_TRUE(Playing());
  Load("revealed.dat");
  EXPECT_TRUE(SolvedShown());
  EXPECT_EQ(*K().state, records::StateRevealed);

  // A restart of the program keeps it revealed.
  Startup::WriteSettingsAtClose();
  wndMain::Release();
  OpenWindow();
  EXPECT_TRUE(SolvedShown());
  EXPECT_EQ(*K().state, records::StateRevealed);

  Push(PuzzRestart);
  EXPECT_TRUE(Playing());
}

TEST_P(FinishedPuzzle, CompletedByThePlayerStaysFinished) {
  ASSERT_TRUE(Playing());
  Save("playing.dat");
  ASSERT_NO_FATAL_FAILURE(CompleteByThePlayer());
  ExpectStaysFinished(records::StatePlaying);

  Load("playing.dat");
  EXPECT_TRUE(Playing());
}

// A completed puzzle is saved with the state of a puzzle in play; read
// again after another puzzle, it comes back finished from its board.
TEST_P(FinishedPuzzle, CompletedComesBackFinishedAfterAnotherPuzzle) {
  ASSERT_TRUE(Playing());
  Save("playing.dat");
  ASSERT_NO_FATAL_FAILURE(CompleteByThePlayer());
  *K().elapsed = 754;
  Save("completed.dat");

  Load("playing.dat");
  ASSERT_TRUE(Playing());
  Load("completed.dat");
  EXPECT_TRUE(SolvedShown());
  EXPECT_EQ(*K().state, records::StatePlaying);
  EXPECT_EQ(*K().elapsed, 754);
  EXPECT_EQ(ClockText(), "00:12:34");
  Tick();
  EXPECT_EQ(*K().elapsed, 754);
}

// A tick still on its way when the puzzle was finished, by the player or by
// Solve, neither counts nor changes the clock field.
TEST_P(FinishedPuzzle, ATickAfterTheEndCountsNothing) {
  ASSERT_TRUE(Playing());
  *K().elapsed = 99;
  Tick();  // the first tick after a start only shows the time
  Tick();
  ASSERT_EQ(*K().elapsed, 100);
  ASSERT_EQ(ClockText(), "00:01:40");

  ASSERT_NO_FATAL_FAILURE(CompleteByThePlayer());
  Tick();
  Tick();
  EXPECT_EQ(*K().elapsed, 100);
  EXPECT_EQ(ClockText(), "00:01:40");
  EXPECT_TRUE(SolvedShown());

  Push(PuzzRestart);
  ASSERT_TRUE(Playing());
  Tick();
  Tick();
  ASSERT_EQ(*K().elapsed, 1);
  Push(PuzzSolve);
  Tick();
  Tick();
  EXPECT_EQ(*K().elapsed, 1);
  EXPECT_EQ(ClockText(), "00:00:01");
  EXPECT_TRUE(SolvedShown());
}

// Loading a finished puzzle shows its time in the clock field at once: no
// tick will come to show it.
TEST_P(FinishedPuzzle, LoadedFinishedPuzzleShowsItsTimeAtOnce) {
  ASSERT_TRUE(Playing());
  *K().elapsed = 3725;
  Push(PuzzSolve);
  ASSERT_TRUE(SolvedShown());
  Save("solved.dat");

  Push(PuzzRestart);
  ASSERT_TRUE(Playing());
  for (int i = 0; i < 8; ++i) Tick();
  ASSERT_EQ(*K().elapsed, 7);
  ASSERT_EQ(ClockText(), "00:00:07");

  Load("solved.dat");
  EXPECT_TRUE(SolvedShown());
  EXPECT_EQ(*K().elapsed, 3725);
  EXPECT_EQ(ClockText(), "01:02:05");
}

// A mode switch that turns the last open square's single note or mark into
// its digit fills the board as a press or a typed digit does: a board full
// and right is finished at once.
TEST_P(FinishedPuzzle, ASwitchThatFillsTheLastSquareFinishesThePuzzle) {
  const struct Case {
    const char* what;
    bool toKeyboard;
    bool leftover = false;  // the square keeps a one-character text of another digit
  } cases[] = {
      {"keyboard to mouse: the note holds the digit twice", false},
      {"mouse to keyboard: the square's one mark", true},
      // Empty in mouse mode, though in keyboard mode the text alone would
      // count as that digit: the board is judged as it stands before the
      // switch.
      {"mouse to keyboard: one mark, and a text left over", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OpenSquare open = OneLeftOpen();
    const int digit = open.digit, row = open.row, col = open.col;
    ASSERT_GE(digit, 1);
    if (c.toKeyboard) {
      Keys("Ctrl+K");
      Keys("Ctrl+P");  // the marks leave the last square its digit alone
      ASSERT_EQ(shelltest::MarksOf(GetParam(), row, col), std::to_string(digit));
      if (c.leftover)
        shelltest::WithBoard(GetParam(), [&](auto& board) { board[row][col].ThisText.Set(std::to_string(digit % 9 + 1)); });
    } else {
      // Pasted at once: a digit typed alone would fill the square.
      w->Boards[K().index].key->SetText(std::to_string(digit * 11));
    }
    ASSERT_EQ(shelltest::ValueOf(GetParam(), row, col), records::ValueEmpty);
    ASSERT_TRUE(Playing());

    Keys("Ctrl+K");
    ASSERT_EQ(K().playState->KeyboardMode, c.toKeyboard);
    EXPECT_TRUE(SolvedShown());
    EXPECT_EQ(shelltest::ValueOf(GetParam(), row, col), digit);
    EXPECT_FALSE(w->AllbnPuzz[PuzzSolve]->Enabled());
    EXPECT_EQ(*K().state, records::StatePlaying);
  }
}

// A switch on a board that was full before it checks nothing: the outlines
// of a full board with a wrong digit stay off, and Check stays offered.
TEST_P(FinishedPuzzle, ASwitchOnABoardAlreadyFullLeavesCheckOff) {
  for (const bool toKeyboard : {true, false}) {
    SCOPED_TRACE(toKeyboard ? "to keyboard mode" : "to mouse mode");
    const OpenSquare open = OneLeftOpen();
    const int digit = open.digit, row = open.row, col = open.col;
    ASSERT_GE(digit, 1);
    const int wrong = digit % 9 + 1;
    shelltest::WithBoard(GetParam(), [&](auto& board) {
      auto& sq = board[row][col];
      sq.Value = static_cast<decltype(sq.Value)>(wrong);
      sq.ThisText.Set(std::to_string(wrong));
    });
    if (toKeyboard) w->AllbnMode[ModeMouse]->Push();
    K().playState->CheckMode = false;
    K().ops->SetButtons();
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(w->AllbnPuzz[PuzzCheck]->Enabled());

    Keys("Ctrl+K");
    ASSERT_EQ(K().playState->KeyboardMode, toKeyboard);
    EXPECT_FALSE(K().playState->CheckMode);
    EXPECT_TRUE(w->AllbnPuzz[PuzzCheck]->Enabled());
    EXPECT_TRUE(Playing());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FinishedPuzzle,
                         ::testing::Values(KindSudoku, KindKakuro, KindFutoshiki, KindHexagon), shelltest::KindName);

// Where Restart is a step of the history (Futoshiki, Kakuro, Hexagon), the
// clock goes with it: Undo back over the Restart gives back the time and the
// finished state the board before it was left with, Redo over it starts the
// clock afresh as Restart did, unfinished and from zero. The same when the
// Restart lies further back in the history.
class RestartStep : public FinishedPuzzle {
 protected:
  // The clock field showing a time of so many seconds.
  static std::string Shown(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
  }
  // Restarted: in play, the clock field emptied at once and the clock
  // running from zero.
  void ExpectRestarted() {
    EXPECT_TRUE(Playing());
    EXPECT_EQ(*K().elapsed, 0);
    EXPECT_EQ(ClockText(), "");
    Tick();
    Tick();
    EXPECT_EQ(*K().elapsed, 1);
    EXPECT_EQ(ClockText(), "00:00:01");
  }
};

TEST_P(RestartStep, UndoGivesBackTheClockFromBeforeRestartAndRedoStartsItAfresh) {
  const struct Case {
    const char* what;
    std::function<void()> play;  // from 11 seconds on the clock
    bool finished;
    int state;
  } cases[] = {
      {"revealed by Solve", [&] { Keys("Ctrl+S"); }, true, records::StateRevealed},
      {"completed by the player", [&] { CompleteByThePlayer(); }, true, records::StatePlaying},
      {"in play", [&] { Keys("Ctrl+P"); }, false, records::StatePlaying},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Push(PuzzRestart);
    w->AllbnMode[ModeMouse]->Push();
    *K().elapsed = 11;
    ASSERT_NO_FATAL_FAILURE(c.play());
    ASSERT_EQ(SolvedShown(), c.finished);

    // The time and state the board before Restart was left with, and a
    // clock that runs on from it when the puzzle was in play.
    int left = 11;
    const auto expectBefore = [&] {
      EXPECT_EQ(SolvedShown(), c.finished);
      EXPECT_EQ(*K().state, c.state);
      EXPECT_EQ(*K().elapsed, left);
      EXPECT_EQ(ClockText(), Shown(left));
      if (!c.finished) {
        EXPECT_TRUE(Playing());
        Tick();
        Tick();
        EXPECT_EQ(*K().elapsed, left + 1);
        left = *K().elapsed;
      }
    };

    Push(PuzzRestart);
    ExpectRestarted();
    const std::string restarted = shelltest::BoardOf(GetParam());
    Push(PuzzUndo);
    expectBefore();
    Push(PuzzRedo);
    EXPECT_EQ(shelltest::BoardOf(GetParam()), restarted);
    ExpectRestarted();

    // With a move after the Restart; Undo back over the Restart gives the
    // time the board was left at by the last Redo.
    Keys("Ctrl+K");
    const bool moved = K().playState->KeyboardMode;
    Push(PuzzUndo);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(*K().elapsed, 1) << "a step within the run after Restart leaves the clock";
    Push(PuzzUndo);
    expectBefore();
    Push(PuzzRedo);
    ExpectRestarted();
    Push(PuzzRedo);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(K().playState->KeyboardMode, moved);
  }

  // The next run starts as the last Redo left the puzzle: in play.
  Startup::WriteSettingsAtClose();
  wndMain::Release();
  OpenWindow();
  EXPECT_TRUE(Playing());
}

// Solve revealed the puzzle after a Restart; Undo back over the Restart
// gives back the puzzle in play, Redo restarts it again, and Redo of Solve
// reveals it again as Solve did. Undo from there leaves it revealed, and so
// do a saved file and the next run.
TEST_P(RestartStep, RedoOfSolvePastARestartRevealsThePuzzleAgain) {
  Keys("Ctrl+P");
  *K().elapsed = 7;
  Push(PuzzRestart);
  Keys("Ctrl+S");
  ASSERT_TRUE(SolvedShown());
  Keys("Ctrl+Z");
  ASSERT_TRUE(SolvedShown());
  Keys("Ctrl+Z");
  ASSERT_TRUE(Playing());
  ASSERT_EQ(*K().elapsed, 7);
  Keys("Ctrl+Shift+Z");
  ASSERT_NO_FATAL_FAILURE(ExpectRestarted());
  Keys("Ctrl+Shift+Z");
  EXPECT_TRUE(SolvedShown());
  EXPECT_EQ(*K().state, records::StateRevealed);
  Keys("Ctrl+Z");
  EXPECT_TRUE(SolvedShown());
  EXPECT_EQ(*K().state, records::StateRevealed);
  EXPECT_EQ(*K().elapsed, 1);

  Save("revealed.dat");
  RunAgainOn(GetParam());
  EXPECT_TRUE(SolvedShown());
  EXPECT_EQ(*K().state, records::StateRevealed);
  EXPECT_EQ(ClockText(), "00:00:01");
  Push(PuzzRestart);
  ASSERT_TRUE(Playing());
  Load("revealed.dat");
  EXPECT_TRUE(SolvedShown());
  EXPECT_EQ(*K().state, records::StateRevealed);
}

// Longer ways through a Restart: Undo gives back the clock and the finished
// state from just before it however the history led there, and steps that
// do not pass it leave the clock alone. Each case starts from a puzzle
// revealed at 11 seconds, in keyboard mode.
TEST_P(RestartStep, OnlyAStepOverTheRestartChangesTheClock) {
  const struct Case {
    const char* what;
    std::function<void()> play;  // after Solve; ends with the Undo under test
    bool solved;                 // that Undo gives back the revealed puzzle
  } cases[] = {
      {"the Restart is the second step of a run",
       [&] {
         RunAgainOn(GetParam());
         Push(PuzzRestart);
         Keys("Ctrl+K");
         Keys("Ctrl+Z");
         Keys("Ctrl+Z");
       },
       true},
      {"a Restart that changes nothing after another",
       [&] {
         Push(PuzzRestart);
         for (int i = 0; i < 4; ++i) Tick();
         Push(PuzzRestart);
         Keys("Ctrl+Z");
       },
       true},
      {"text typed after the Restart",
       [&] {
         Push(PuzzRestart);
         Tick();
         Tick();
         const std::string restarted = shelltest::BoardOf(GetParam());
         Keys("4");
         ASSERT_NE(shelltest::BoardOf(GetParam()), restarted);
         Keys("Ctrl+Z");
         EXPECT_EQ(shelltest::BoardOf(GetParam()), restarted);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Push(PuzzRestart);
    w->AllbnMode[ModeKeyboard]->Push();
    *K().elapsed = 11;
    Keys("Ctrl+S");
    ASSERT_TRUE(SolvedShown());
    ASSERT_NO_FATAL_FAILURE(c.play());
    if (c.solved) {
      EXPECT_TRUE(SolvedShown());
      EXPECT_EQ(*K().state, records::StateRevealed);
      EXPECT_EQ(*K().elapsed, 11);
      EXPECT_EQ(ClockText(), "00:00:11");
    } else {
      EXPECT_TRUE(Playing());
      EXPECT_EQ(*K().elapsed, 1);
      EXPECT_EQ(ClockText(), "00:00:01");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RestartStep, ::testing::Values(KindKakuro, KindFutoshiki, KindHexagon),
                         shelltest::KindName);

}  // namespace
