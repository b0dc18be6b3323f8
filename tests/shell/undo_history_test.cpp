// Undo and Redo give back exactly the boards the history holds, played
// through the window's own keys, buttons and presses on each kind from a
// fresh start: a mode switch and Restart become steps of their own with the
// board from just before them, and a selection that the program restores
// (after a switch, Undo, Redo, Resume or a new layout) changes no square.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kind_page_fixture.h"

namespace {

using shelltest::BoardOf;

// How many undo slots of a kind hold a board.
int SlotsMade(int kind) {
  switch (kind) {
    case KindSudoku: return Sudoku::State.SavePuzzle.MadeCount();
    case KindFutoshiki: return Futoshiki::State.SavePuzzle.MadeCount();
    case KindKakuro: return Kakuro::State.SavePuzzle.MadeCount();
    case KindHexagon: return Hexagon::State.SavePuzzle.MadeCount();
    default: return 0;
  }
}

class UndoHistory : public shelltest::KindPage {
 protected:
  // From the kind's puzzle restarted in mouse mode.
  void FromTheStart() {
    Push(PuzzRestart);
    w->AllbnMode[ModeMouse]->Push();
    ASSERT_TRUE(Playing());
  }
  bool Keyboard() const { return K().playState->KeyboardMode; }
  bool Enabled(int action) const { return w->AllbnPuzz[std::size_t(action)]->Enabled(); }
  platform::EditField* Key() const { return w->Boards[K().index].key; }
  // The selected square's text erased from the key field, key by key.
  void EraseKeyField() {
    const std::size_t n = Key()->Text().size();
    for (std::size_t i = 0; i < n; ++i) Keys("Backspace");
    ASSERT_EQ(Key()->Text(), "");
  }
  // A press on the square under the key field, as the player clicks it.
  void PressKeySquare() {
    platform::Canvas* canvas = w->Boards[K().index].canvas;
    ASSERT_TRUE(Key()->Visible());
    canvas->SimulateMouseDown(Key()->Left() + Key()->Width() / 2 - canvas->Left(),
                              Key()->Top() + Key()->Height() / 2 - canvas->Top());
  }
};

// Digits typed since the last step are part of the board the switch takes
// away from: Undo of the switch gives them back in the mode they were typed
// in, and Redo the switched board.
TEST_P(UndoHistory, UndoOfAModeSwitchGivesBackTheDigitsTypedBeforeIt) {
  FromTheStart();
  Keys("Ctrl+K");
  Keys("9");
  Keys("Tab");
  Keys("1");
  const std::string typed = BoardOf(GetParam());
  Keys("Ctrl+K");
  ASSERT_FALSE(Keyboard());
  const std::string switched = BoardOf(GetParam());

  Keys("Ctrl+Z");
  EXPECT_TRUE(Keyboard());
  EXPECT_EQ(BoardOf(GetParam()), typed);
  EXPECT_TRUE(Enabled(PuzzRedo));
  Keys("Ctrl+Shift+Z");
  EXPECT_FALSE(Keyboard());
  EXPECT_EQ(BoardOf(GetParam()), switched);
  Keys("Ctrl+Z");
  EXPECT_EQ(BoardOf(GetParam()), typed);
}

// Restart is a step where the history is kept (every kind but Sudoku): Undo
// right after it gives back the board from just before it, and a board that
// comes back full and right is finished. Sudoku starts its history afresh.
TEST_P(UndoHistory, UndoRightAfterRestartGivesBackTheBoardFromJustBeforeIt) {
  const bool keeps = GetParam() != KindSudoku;
  const struct Case {
    const char* what;
    std::vector<const char*> play;
    bool finished;  // the board before Restart is the solution
  } cases[] = {
      {"filled in mouse mode", {"Ctrl+K", "3", "Tab", "5", "Ctrl+K"}, false},
      {"typed in keyboard mode", {"Ctrl+K", "3", "Tab", "5", "Tab", "4"}, false},
      {"solved", {"Ctrl+S"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FromTheStart();
    for (const char* key : c.play) Keys(key);
    const bool keyboard = Keyboard();
    const std::string before = BoardOf(GetParam());

    Push(PuzzRestart);
    ASSERT_TRUE(Playing());
    const std::string restarted = BoardOf(GetParam());
    ASSERT_NE(restarted, before);
    if (!keeps) {
      EXPECT_FALSE(Enabled(PuzzUndo));
      continue;
    }
    Keys("Ctrl+Z");
    EXPECT_EQ(Keyboard(), keyboard);
    EXPECT_EQ(BoardOf(GetParam()), before);
    EXPECT_EQ(SolvedShown(), c.finished);
    Keys("Ctrl+Shift+Z");
    EXPECT_EQ(BoardOf(GetParam()), restarted);
  }
}

// Check's outlines belong to the board they judged: Undo takes them away
// and Check can be pressed again.
TEST_P(UndoHistory, UndoEndsCheck) {
  FromTheStart();
  Keys("Ctrl+P");
  Keys("Ctrl+C");
  ASSERT_TRUE(K().playState->CheckMode);
  ASSERT_FALSE(Enabled(PuzzCheck));
  Keys("Ctrl+Z");
  EXPECT_FALSE(K().playState->CheckMode);
  EXPECT_TRUE(Enabled(PuzzCheck));
}

// Typing holds Redo back only until the next press records the board: text
// typed and erased again records nothing, and Redo comes back.
TEST_P(UndoHistory, RedoComesBackAfterTypingThatChangesNothing) {
  FromTheStart();
  Keys("Ctrl+K");
  Keys("4");
  PressKeySquare();
  Keys("Ctrl+Z");
  ASSERT_TRUE(Enabled(PuzzRedo));
  Keys("5");
  EXPECT_FALSE(Enabled(PuzzRedo)) << "typing starts a new branch";
  Keys("Backspace");
  PressKeySquare();
  EXPECT_TRUE(Enabled(PuzzRedo));
}

// At the first step of a history, Undo stays grey while typed text waits to
// become a step, and a new puzzle gives the memory of the old history back.
TEST_P(UndoHistory, ANewPuzzleStartsTheHistoryAfresh) {
  FromTheStart();
  for (int i = 0; i < 5; ++i) Keys("Ctrl+K");
  ASSERT_TRUE(Keyboard());
  EXPECT_GE(SlotsMade(GetParam()), 5);
  Save("keyboard.dat");
  Load("keyboard.dat");
  EXPECT_EQ(SlotsMade(GetParam()), 1);
  ASSERT_FALSE(Enabled(PuzzUndo));

  Keys("4");
  EXPECT_FALSE(Enabled(PuzzUndo));
  PressKeySquare();
  EXPECT_TRUE(Enabled(PuzzUndo));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UndoHistory, ::testing::Values(KindSudoku, KindFutoshiki, KindKakuro, KindHexagon),
                         shelltest::KindName);

// On Kakuro and Hexagon a press on a total marks its run. The program's own
// presses that only restore the selection leave every square as it is.
using SumSelection = UndoHistory;

// Notes that the selected total rules out survive the switch to mouse mode
// and every restore of the selection after it: Undo and Redo of the switch,
// Resume, a new layout, Undo of Solve.
TEST_P(SumSelection, ARestoredSelectionChangesNoSquare) {
  FromTheStart();
  Keys("Ctrl+K");
  ASSERT_NO_FATAL_FAILURE(EraseKeyField());
  for (char d = '1'; d <= '9'; ++d) Keys(std::string(1, d));
  Keys("Tab");
  const std::string typed = BoardOf(GetParam());

  Keys("Ctrl+K");
  ASSERT_FALSE(Keyboard());
  ASSERT_NE(K().playState->SelectedRow, records::SelectNone) << "a total is selected again";
  const std::string switched = BoardOf(GetParam());
  const std::vector<std::pair<const char*, std::function<void()>>> restores = {
      {"Undo and Redo of the switch", [&] {
         Keys("Ctrl+Z");
         Keys("Ctrl+Shift+Z");
       }},
      {"Pause and Resume", [&] {
         w->AllbnPause->Push();
         w->Boards[K().index].resume->Push();
       }},
      {"a new layout", [&] { platform::seams::ResizeByUser(*w, 1400, 900); }},
      {"Undo of Solve", [&] {
         Keys("Ctrl+S");
         Keys("Ctrl+Z");
       }},
  };
  for (const auto& [what, restore] : restores) {
    SCOPED_TRACE(what);
    restore();
    EXPECT_EQ(BoardOf(GetParam()), switched);
  }

  // Back in keyboard mode the notes are as typed, by Undo and by a switch.
  Keys("Ctrl+Z");
  ASSERT_TRUE(Keyboard());
  EXPECT_EQ(BoardOf(GetParam()), typed);
  Keys("Ctrl+Shift+Z");
  Keys("Ctrl+K");
  EXPECT_EQ(BoardOf(GetParam()), typed);
}

// The board the program starts with is the one it closed with, and the first
// step of the new run's history is that board too, with nothing selected.
TEST_P(SumSelection, TheFirstStepOfARunIsTheBoardItStartedWith) {
  FromTheStart();
  Keys("Ctrl+K");
  ASSERT_NO_FATAL_FAILURE(EraseKeyField());
  Keys("7");
  Keys("8");
  Keys("9");
  Keys("Ctrl+K");
  const std::string closed = BoardOf(GetParam());

  Startup::WriteSettingsAtClose();
  wndMain::Release();
  OpenWindow();
  EXPECT_EQ(BoardOf(GetParam()), closed);
  Keys("Ctrl+K");
  Keys("Ctrl+Z");
  EXPECT_FALSE(Keyboard());
  EXPECT_EQ(BoardOf(GetParam()), closed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SumSelection, ::testing::Values(KindKakuro, KindHexagon), shelltest::KindName);

}  // namespace
