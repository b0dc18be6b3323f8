/*
 * Checks the File and Puzzle menu tables and two functions built on the puzzle menu's index, which
 * runs 0 to 11 across the entries and skips the separators. ExpectEntries compares a table with
 * the expected rows field by field, in order. PuzzleActionFor maps an index to a right-hand button
 * and its argument. PuzzleMenuEnabled turns a MenuState into one flag per index, and Enabled
 * writes those flags as a string of 0s and 1s for comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/MenuEnabling.h"
#include "shell/MenuTable.h"

namespace {

// An expected entry. The index is -1 for separators and for every File entry, and an empty
// shortcut means the entry has none.
struct Row {
  const char* name;
  const char* caption;
  int index;
  const char* shortcut;
};

void ExpectEntries(const std::vector<shell::MenuEntry>& got, const std::vector<Row>& want) {
  // The sizes must match before the loop indexes got[i], so that an extra or missing entry fails
  // here.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].name, want[i].name);
    EXPECT_EQ(got[i].caption, want[i].caption);
    EXPECT_EQ(got[i].index, want[i].index);
    EXPECT_EQ(got[i].shortcut, want[i].shortcut);
  }
}

TEST(MenuTable, FileMenuEntriesInOrder) {
  ExpectEntries(shell::FileMenuEntries(),
                {{"UntitledSeparator", "-", -1, ""},
                 {"mnFileSolveSudoku", "Solve Sudoku", -1, ""},
                 {"mnFileCreateSuduko", "Create Sudoku", -1, ""},
                 {"mnFilePrintCurrentSudoku", "Print Current Sudoku", -1, ""},
                 {"mnFilePrintMultipleSudokus", "Print Multiple Sudokus", -1, ""},
                 {"UntitledSeparator0", "-", -1, ""},
                 {"mnFileSolveKakuro", "Solve Kakuro", -1, ""},
                 {"mnFileCreateKakuro", "Create Kakuro", -1, ""},
                 {"mnFilePrintCurrentKakuro", "Print Current Kakuro", -1, ""},
                 {"mnFilePrintMultipleKakuros", "Print Multiple Kakuros", -1, ""},
                 {"UntitledSeparator1", "-", -1, ""},
                 {"mnFileSolveFutoshiki", "Solve Futoshiki", -1, ""},
                 {"mnFileCreateFutoshiki", "Create Futoshiki", -1, ""},
                 {"mnFilePrintCurrentFutoshiki", "Print Current Futoshiki", -1, ""},
                 {"mnFilePrintMultipleFutoshikis", "Print Multiple Futoshikis", -1, ""},
                 {"UntitledSeparator2", "-", -1, ""},
                 {"mnFileSolveHexagon", "Solve Hexagon", -1, ""},
                 {"mnFileCreateHexagon", "Create Hexagon", -1, ""},
                 {"mnFilePrintCurrentHexagon", "Print Current Hexagon", -1, ""},
                 {"mnFilePrintMultipleHexagons", "Print Multiple Hexagons", -1, ""}});
  // Each File command clicks row 1..4 of its kind, kinds in the fixed order.
  int n = 0;
  // n counts the non-separator entries only, giving kind n / 4 and row n % 4 + 1. For example,
  // mnFileCreateKakuro is the sixth command, so n = 5, kind 1 and row 2.
  for (const auto& e : shell::FileMenuEntries()) {
    if (e.IsSeparator()) continue;
    EXPECT_EQ(e.kind, n / 4) << e.name;
    EXPECT_EQ(e.row, n % 4 + 1) << e.name;
    ++n;
  }
  // Four kinds times four rows make 16 commands.
  EXPECT_EQ(n, 16);
}

TEST(MenuTable, PuzzleMenuEntriesInOrder) {
  // Mouse Mode and Keyboard Mode share Ctrl+K. The enabling tests below show that only one of the
  // two is ever enabled.
  ExpectEntries(shell::PuzzleMenuEntries(),
                {{"mnPuzzleFn", "Pause", 0, ""},
                 {"mnPuzzleFn", "Resume", 1, ""},
                 {"UntitledSeparator3", "-", -1, ""},
                 {"mnPuzzleFn", "Mouse Mode", 2, "Ctrl+K"},
                 {"mnPuzzleFn", "Keyboard Mode", 3, "Ctrl+K"},
                 {"UntitledSeparator4", "-", -1, ""},
                 {"mnPuzzleFn", "Restart", 4, ""},
                 {"mnPuzzleFn", "Solve puzzle", 5, "Ctrl+S"},
                 {"mnPuzzleFn", "Check puzzle", 6, "Ctrl+C"},
                 {"mnPuzzleFn", "Undo last move", 7, "Ctrl+Z"},
                 {"mnPuzzleFn", "Redo move", 8, "Ctrl+Shift+Z"},
                 {"mnPuzzleFn", "Pencilmarks", 9, "Ctrl+P"},
                 {"UntitledSeparator5", "-", -1, ""},
                 {"mnPuzzleFn", "Save to file", 10, ""},
                 {"mnPuzzleFn", "Load from file", 11, ""}});
}

TEST(MenuCommands, PuzzleIndexesMapToTheRightHandActions) {
  using A = shell::PuzzleAction;
  // Indexes 2 and 3 pass the mode 0 or 1. Indexes 4 to 9 pass index - 4 to the puzzle buttons, so
  // 9 gives Puzz 5, the Pencilmarks button. Indexes past 11 and negative ones give None.
  const std::vector<std::pair<int, A>> cases = {
      {0, {A::Pause, 0}}, {1, {A::Resume, 0}}, {2, {A::Mode, 0}}, {3, {A::Mode, 1}},
      {4, {A::Puzz, 0}},  {5, {A::Puzz, 1}},   {9, {A::Puzz, 5}}, {10, {A::Save, 0}},
      {11, {A::Load, 0}}, {12, {A::None, 0}},  {-1, {A::None, 0}},
  };
  for (const auto& [index, action] : cases) EXPECT_EQ(shell::PuzzleActionFor(index), action) << index;
}

std::string Enabled(const shell::MenuState& s) {
  std::string out;
  for (bool b : shell::PuzzleMenuEnabled(s)) out += b ? '1' : '0';
  return out;
}

// In "playing" the string reads as follows: index 0 (Pause) is 1, index 1 (Resume) is 0, index 2
// (Mouse Mode) is 0 because that mode is in force, and index 3 is 1. Indexes 4 to 9 copy
// puzzEnabled as 101101, and Save and Load are 11. Keyboard mode swaps indexes 2 and 3. Pausing
// leaves only Resume enabled. The instructions row or a disabled column leaves only Pause enabled.
TEST(MenuEnabling, FourStates) {
  shell::MenuState playing;
  playing.thisBtnIdx = 1;
  playing.buttonsEnabled = true;
  playing.puzzEnabled = {true, false, true, true, false, true};  // Solve and Redo disabled
  playing.saveEnabled = true;
  playing.loadEnabled = true;

  shell::MenuState keyboard = playing;
  keyboard.keyboardMode = true;

  shell::MenuState paused = playing;  // pausing disables the column
  paused.paused = true;
  paused.buttonsEnabled = false;

  shell::MenuState help = playing;  // the instructions enable the column
  help.thisBtnIdx = 5;
  shell::MenuState helpPaused = help;
  helpPaused.paused = true;

  shell::MenuState disabled = playing;
  disabled.buttonsEnabled = false;

  // Index:           0123456789AB
  EXPECT_EQ(Enabled(playing), "100110110111");
  EXPECT_EQ(Enabled(keyboard), "101010110111");
  EXPECT_EQ(Enabled(paused), "010000000000");
  EXPECT_EQ(Enabled(help), "100000000000");
  EXPECT_EQ(Enabled(helpPaused), "010000000000");
  EXPECT_EQ(Enabled(disabled), "100000000000");
}

TEST(MenuEnabling, ModesNeverBothEnabled) {
  // Tries all 16 combinations of page, column, pause and mode. Pause and Resume always differ from
  // each other, and the two modes are never both enabled.
  for (int bits = 0; bits < 16; ++bits) {
    shell::MenuState s;
    s.thisBtnIdx = (bits & 1) ? 5 : 1;
    s.buttonsEnabled = bits & 2;
    s.paused = bits & 4;
    s.keyboardMode = bits & 8;
    const auto e = shell::PuzzleMenuEnabled(s);
    EXPECT_FALSE(e[shell::FnMouseMode] && e[shell::FnKeyboardMode]) << bits;
    EXPECT_NE(e[shell::FnPause], e[shell::FnResume]) << bits;
  }
}

}  // namespace
