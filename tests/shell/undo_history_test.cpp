// Undo and Redo give back exactly the boards the history holds, played
// through the window's own keys, buttons and presses on each kind from a
// fresh start: a mode switch and Restart become steps of their own with the
// board from just before them, and a selection that the program restores
// (after a switch, Undo, Redo, Resume or a new layout) changes no square.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "kind_page_fixture.h"
#include "play/hexagon/HexagonGeometry.h"
#include "play/kakuro/KakuroLayout.h"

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
  int ValueAt(int row, int col) const { return shelltest::ValueOf(GetParam(), row, col); }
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
// in, and Redo the switched board. A note of one digit typed twice ("55")
// becomes that digit in mouse mode; Undo gives back the note, and its square
// empty again (else it would count as filled, for the completion and Check).
TEST_P(UndoHistory, UndoOfAModeSwitchGivesBackTheDigitsTypedBeforeIt) {
  const struct Case {
    const char* what;
    std::vector<const char*> typing;
  } cases[] = {
      {"a digit in two squares", {"9", "Tab", "1"}},
      {"a note of one digit twice", {"5", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FromTheStart();
    Keys("Ctrl+K");
    ASSERT_NO_FATAL_FAILURE(EraseKeyField());
    const int row = K().playState->SelectedRow, col = K().playState->SelectedCol;
    for (const char* key : c.typing) Keys(key);
    const std::string typed = BoardOf(GetParam());
    Keys("Ctrl+K");
    ASSERT_FALSE(Keyboard());
    const std::string switched = BoardOf(GetParam());
    ASSERT_NE(switched, typed);

    Keys("Ctrl+Z");
    EXPECT_TRUE(Keyboard());
    EXPECT_EQ(BoardOf(GetParam()), typed);
    EXPECT_EQ(ValueAt(row, col), c.typing.size() == 2 ? records::ValueEmpty : 9);
    EXPECT_TRUE(Enabled(PuzzRedo));
    Keys("Ctrl+Shift+Z");
    EXPECT_FALSE(Keyboard());
    EXPECT_EQ(BoardOf(GetParam()), switched);
    Keys("Ctrl+Z");
    EXPECT_EQ(BoardOf(GetParam()), typed);
  }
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

// Futoshiki, Kakuro and Hexagon keep their history through Restart.
using RestartInHistory = UndoHistory;

// A Restart that leaves the board as the current step holds it records no
// step, and text typed and erased before it changed nothing: Redo stays.
TEST_P(RestartInHistory, ARestartThatChangesNothingKeepsRedo) {
  FromTheStart();
  Keys("Ctrl+K");
  Push(PuzzRestart);  // the board of keyboard mode, every text empty
  Keys("4");
  PressKeySquare();
  Keys("Ctrl+Z");
  ASSERT_TRUE(Enabled(PuzzRedo));
  const std::string untouched = BoardOf(GetParam());
  Keys("5");
  Keys("Backspace");
  ASSERT_EQ(BoardOf(GetParam()), untouched);

  Push(PuzzRestart);
  EXPECT_EQ(BoardOf(GetParam()), untouched);
  EXPECT_TRUE(Enabled(PuzzRedo));
  Keys("Ctrl+Shift+Z");
  EXPECT_NE(BoardOf(GetParam()), untouched) << "Redo gives the 4 back";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RestartInHistory, ::testing::Values(KindFutoshiki, KindKakuro, KindHexagon),
                         shelltest::KindName);

// On Kakuro and Hexagon a press on a total marks its run. The program's own
// presses that only restore the selection leave every square as it is.
class SumSelection : public UndoHistory {
 protected:
  // The squares of the first total's run on the starter, with the marks a
  // press on that total gives them: Kakuro's 4 in 2 and Hexagon's 6 in 2.
  struct FirstRun {
    int row, col1, col2;
    const char* marks;
  };
  FirstRun First() const { return GetParam() == KindKakuro ? FirstRun{1, 2, 3, "13"} : FirstRun{1, 2, 4, "1245"}; }

  // A press on digit d's cell of square (row, col), left or right, where the
  // kind's own hit test puts that cell; on the given sum kind's page, which
  // is shown.
  void PressDigit(int row, int col, int d, bool contextual) { PressDigit(GetParam(), row, col, d, contextual); }
  void PressDigit(int kind, int row, int col, int d, bool contextual) {
    platform::Canvas* canvas = w->Boards[shell::KindAt(kind)->index].canvas;
    const int width = canvas->Width(), height = canvas->Height();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (DigitUnder(kind, x, y, row, col) == d) {
          canvas->SimulateMouseDown(x, y, contextual);
          return;
        }
    FAIL() << "no cell of digit " << d << " in square " << row << "," << col;
  }

  // The kind's grid one row shorter.
  void DropARow() const {
    if (GetParam() == KindKakuro)
      KakuroCreate::KakuroInfo.LastRow -= 1;
    else
      HexagonCreate::HexagonInfo.LastRow -= 1;
  }

  // Where the settings file of the defaults first differs once a change is
  // made to them.
  static std::size_t ByteOf(const std::function<void()>& change) {
    Preferences::Initialize();
    const platform::Bytes before = Preferences::EncodePreferences();
    change();
    const platform::Bytes after = Preferences::EncodePreferences();
    Preferences::Initialize();
    const auto at = std::size_t(std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin());
    EXPECT_LT(at, before.size()) << "the change shows in the file";
    return std::min(at, before.size() - 1);
  }

 private:
  // The digit cell under (x, y) when the point is in square (row, col); else 0.
  int DigitUnder(int kind, int x, int y, int row, int col) const {
    if (kind == KindKakuro) {
      const auto& info = KakuroCreate::KakuroInfo;
      const Kakuro::Hit hit =
          Kakuro::HitTest(w->Boards[shell::KindAt(kind)->index].canvas->Width(), info.LastRow, info.LastCol, x, y);
      return hit.onBoard && hit.row == row && hit.col == col ? hit.digit : 0;
    }
    const auto& info = HexagonCreate::HexagonInfo;
    const auto& cell = Hexagon::State.Posns[row][col];
    if (x < cell.BoxLeft - 1 || x > cell.BoxRight + 1) return 0;
    const auto at = Hexagon::HexagonAt(Hexagon::State.Posns, info.LastRow, info.LastCol, {x, y});
    return at && at->row == row && at->col == col ? Hexagon::DigitAt(cell, {x, y}) : 0;
  }
};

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

// A run that starts from the program's defaults (no settings file, or one it
// cannot use) starts as a new puzzle does: in mouse mode, its first total
// selected and its run marked. That board is the first step of the history,
// and a save of it loads back as the same board.
TEST_P(SumSelection, AFirstStartMarksTheFirstRunAsANewPuzzleDoes) {
  using Settings = std::optional<platform::Bytes>;
  const struct Case {
    const char* what;
    std::function<Settings()> settings;  // nullopt: no settings file
    int only = -1;                        // the case is for this kind alone
  } cases[] = {
      {"no settings file", [] { return Settings(); }},
      {"a settings file the program cannot use", [] { return Settings(platform::Bytes(10, 'x')); }},
      // Kakuro's part of it is refused, in keyboard mode (Hexagon's is a
      // usable board of 2 x 2).
      {"every byte 1", [] { return Settings(platform::Bytes(7799, 0x01)); }, KindKakuro},
      {"the kind's part in keyboard mode, its grid off the board",
       [&] {
         // The file the program writes, with the kind's mode byte and its
         // row count changed where the defaults keep them.
         Preferences::Initialize();
         platform::Bytes bytes = Preferences::EncodePreferences();
         const std::size_t mode = ByteOf([&] { K().playState->KeyboardMode = !K().playState->KeyboardMode; });
         const std::size_t rows = ByteOf([&] { DropARow(); });
         bytes[mode] = 1;
         bytes[rows] = 60;
         return Settings(bytes);
       }},
  };
  for (const Case& c : cases) {
    if (c.only >= 0 && c.only != GetParam()) continue;
    SCOPED_TRACE(c.what);
    wndMain::Release();
    const platform::FolderItem file = Preferences::SettingsFile();
    std::remove(file.Path().c_str());
    if (const Settings bytes = c.settings()) {
      ASSERT_TRUE(file.WriteReplacing(*bytes));
    }
    OpenWindow();

    const FirstRun run = First();
    EXPECT_FALSE(Keyboard());
    EXPECT_EQ(K().playState->SelectedRow, run.row);
    EXPECT_EQ(shelltest::MarksOf(GetParam(), run.row, run.col1), run.marks);
    EXPECT_EQ(shelltest::MarksOf(GetParam(), run.row, run.col2), run.marks);
    const std::string started = BoardOf(GetParam());
    EXPECT_FALSE(Enabled(PuzzUndo)) << "the marked board is the first step";

    // Undo of Solve gives back the board as it was on screen.
    Keys("Ctrl+S");
    Keys("Ctrl+Z");
    EXPECT_EQ(BoardOf(GetParam()), started);
    EXPECT_FALSE(Enabled(PuzzUndo));

    Save("first.dat");
    Load("first.dat");
    EXPECT_EQ(shelltest::MarksOf(GetParam(), run.row, run.col1), run.marks);
    Save("second.dat");
    EXPECT_EQ(platform::FolderItem(dir_ + "/second.dat").ReadAll(), platform::FolderItem(dir_ + "/first.dat").ReadAll());
  }
}

// A starter that no run has shown yet is still the one the defaults give:
// whenever it is first shown, however many runs later, it starts as at the
// first start. One that was shown starts as it was closed, a mark the
// player took off included.
TEST_P(SumSelection, AStarterNeverShownStartsAsAtTheFirstStart) {
  const FirstRun run = First();
  const int other = GetParam() == KindKakuro ? KindHexagon : KindKakuro;
  wndMain::Release();
  std::remove(Preferences::SettingsFile().Path().c_str());
  OpenWindowOn(KindSudoku);
  RunAgainOn(other);
  RunAgainOn(GetParam());
  EXPECT_EQ(K().playState->SelectedRow, run.row);
  EXPECT_EQ(shelltest::MarksOf(GetParam(), run.row, run.col1), run.marks);
  EXPECT_EQ(shelltest::MarksOf(GetParam(), run.row, run.col2), run.marks);
  EXPECT_FALSE(Enabled(PuzzUndo)) << "the marked board is the first step";

  ASSERT_NO_FATAL_FAILURE(PressDigit(run.row, run.col1, run.marks[0] - '0', true));
  const std::string closed = BoardOf(GetParam());
  RunAgainOn(KindSudoku);
  RunAgainOn(GetParam());
  EXPECT_EQ(BoardOf(GetParam()), closed);
  EXPECT_EQ(shelltest::MarksOf(GetParam(), run.row, run.col1), run.marks + 1);
}

// A settings file damaged in one kind's part alone: that kind starts as at
// the first start, every other kind as it was closed. The other sum kind
// was closed with its first run's marks taken off, which its first start
// would give back.
TEST_P(SumSelection, ADamagedPartStartsAfreshAndTheOthersAsTheyWereClosed) {
  const FirstRun run = First();
  const int other = GetParam() == KindKakuro ? KindHexagon : KindKakuro;
  Show(other, RowSolve);
  const FirstRun otherRun = GetParam() == KindKakuro ? FirstRun{1, 2, 4, "1245"} : FirstRun{1, 2, 3, "13"};
  for (const char* d = otherRun.marks; *d; ++d) {
    ASSERT_NO_FATAL_FAILURE(PressDigit(other, otherRun.row, otherRun.col1, *d - '0', true));
    ASSERT_NO_FATAL_FAILURE(PressDigit(other, otherRun.row, otherRun.col2, *d - '0', true));
  }
  Tick();
  Tick();
  ASSERT_EQ(*shell::KindAt(other)->elapsed, 1);
  Show(KindSudoku, RowSolve);
  Keys("Ctrl+P");
  Show(KindFutoshiki, RowSolve);
  Keys("Ctrl+K");
  std::string closed[shell::kKindCount];
  for (int kind = 0; kind < shell::kKindCount; ++kind) closed[kind] = BoardOf(kind);

  Startup::WriteSettingsAtClose();
  wndMain::Release();
  // A state no puzzle has: the part is refused.
  if (GetParam() == KindKakuro)
    KakuroCreate::KakuroInfo.State = 9;
  else
    HexagonCreate::HexagonInfo.State = 9;
  ASSERT_TRUE(Preferences::SettingsFile().WriteReplacing(Preferences::EncodePreferences()));
  OpenWindowOn(KindSudoku);
  for (const int kind : {KindSudoku, KindFutoshiki, other}) {
    SCOPED_TRACE(shell::KindAt(kind)->name);
    Show(kind, RowSolve);
    EXPECT_EQ(BoardOf(kind), closed[kind]);
  }
  EXPECT_EQ(shelltest::MarksOf(other, otherRun.row, otherRun.col1), "");
  Show(GetParam(), RowSolve);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(K().playState->SelectedRow, run.row);
  EXPECT_EQ(shelltest::MarksOf(GetParam(), run.row, run.col1), run.marks);
}

// The instructions select the first total when nothing is selected, to show
// its list; like every selection the program makes by itself, that marks
// nothing. The marks the player took off the first run stay off (a press
// on the total would give them back), and Undo and Redo step between boards
// that were on screen.
TEST_P(SumSelection, TheInstructionsSelectWithoutMarking) {
  const FirstRun run = First();
  std::string beforeLast;
  for (const char* d = run.marks; *d; ++d) {  // the player's right clicks: marks off
    beforeLast = BoardOf(GetParam());
    ASSERT_NO_FATAL_FAILURE(PressDigit(run.row, run.col1, *d - '0', true));
  }
  ASSERT_EQ(shelltest::MarksOf(GetParam(), run.row, run.col1), "");
  ASSERT_EQ(K().playState->SelectedRow, records::SelectNone);
  const std::string played = BoardOf(GetParam());

  Show(GetParam(), RowInstructions);
  Show(GetParam(), RowSolve);
  EXPECT_EQ(BoardOf(GetParam()), played);
  EXPECT_NE(K().playState->SelectedRow, records::SelectNone) << "the first total is selected for its list";
  Keys("Ctrl+Z");
  EXPECT_EQ(BoardOf(GetParam()), beforeLast);
  Keys("Ctrl+Shift+Z");
  EXPECT_EQ(BoardOf(GetParam()), played);
}

// Pencilmarks weighs every total, then presses the selected one again as the
// player would: its run is marked from what it allows, also a square that
// the totals before left no digit because of a wrong entry.
TEST_P(SumSelection, PencilmarksEndsByMarkingTheSelectedRun) {
  FromTheStart();
  const FirstRun run = First();
  struct Press {
    int row, col, digit;
    bool right;  // a right click: the mark on or off
  };
  // Kakuro: with its marks taken off, (1, 2) gets only a 2 from its down
  // run, where 7 stands in place of 8, and its across run (4 in 2) rules
  // the 2 out. Hexagon: 2 in place of 1 beside 6 in 2 leaves (1, 2) only a
  // 4, which its other total rules out.
  const bool isKakuro = GetParam() == KindKakuro;
  const std::vector<Press> presses =
      isKakuro ? std::vector<Press>{{1, 2, 1, true}, {1, 2, 3, true}, {4, 2, 7, false}, {2, 2, 4, false}, {3, 2, 3, false}}
               : std::vector<Press>{{1, 4, 2, false}};
  for (const Press& p : presses) ASSERT_NO_FATAL_FAILURE(PressDigit(p.row, p.col, p.digit, p.right));
  Keys("Ctrl+P");
  EXPECT_EQ(K().playState->SelectedRow, run.row);
  EXPECT_EQ(shelltest::MarksOf(GetParam(), run.row, run.col1), isKakuro ? "13" : "4");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SumSelection, ::testing::Values(KindKakuro, KindHexagon), shelltest::KindName);

}  // namespace
