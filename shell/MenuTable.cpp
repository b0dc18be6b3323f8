#include "shell/MenuTable.h"

namespace shell {

namespace {
MenuEntry Sep(const char* name) { return MenuEntry{name, "-", -1, "", -1, -1}; }
MenuEntry File(const char* name, const char* caption, std::int32_t kind, std::int32_t row) {
  return MenuEntry{name, caption, -1, "", kind, row};
}
MenuEntry Fn(std::int32_t index, const char* caption, const char* shortcut) {
  return MenuEntry{kPuzzleFnName, caption, index, shortcut, -1, -1};
}
}  // namespace

const std::vector<MenuEntry>& FileMenuEntries() {
  static const std::vector<MenuEntry> entries = {
      Sep("UntitledSeparator"),
      File("mnFileSolveSudoku", "Solve Sudoku", 0, 1),
      File("mnFileCreateSuduko", "Create Suduko", 0, 2),
      File("mnFilePrintCurrentSudoku", "Print Current Sudoku", 0, 3),
      File("mnFilePrintMultipleSudokus", "Print Multiple Sudokus", 0, 4),
      Sep("UntitledSeparator0"),
      File("mnFileSolveKakuro", "Solve Kakuro", 1, 1),
      File("mnFileCreateKakuro", "Create Kakuro", 1, 2),
      File("mnFilePrintCurrentKakuro", "Print Current Kakuro", 1, 3),
      File("mnFilePrintMultipleKakuros", "Print Multiple Kakuros", 1, 4),
      Sep("UntitledSeparator1"),
      File("mnFileSolveFutoshiki", "Solve Futoshiki", 2, 1),
      File("mnFileCreateFutoshiki", "Create Futoshiki", 2, 2),
      File("mnFilePrintCurrentFutoshiki", "Print Current Futoshiki", 2, 3),
      File("mnFilePrintMultipleFutoshikis", "Print Multiple Futoshikis", 2, 4),
      Sep("UntitledSeparator2"),
      File("mnFileSolveHexagon", "Solve Hexagon", 3, 1),
      File("mnFileCreateHexagon", "Create Hexagon", 3, 2),
      File("mnFilePrintCurrentHexagon", "Print Current Hexagon", 3, 3),
      File("mnFilePrintMultipleHexagons", "Print Multiple Hexagons", 3, 4),
  };
  return entries;
}

const std::vector<MenuEntry>& PuzzleMenuEntries() {
  // The primary menu-shortcut modifier is Ctrl on this desktop.
  static const std::vector<MenuEntry> entries = {
      Fn(FnPause, "Pause", ""),
      Fn(FnResume, "Resume", ""),
      Sep("UntitledSeparator3"),
      Fn(FnMouseMode, "Mouse Mode", "Ctrl+K"),
      Fn(FnKeyboardMode, "Keyboard Mode", "Ctrl+K"),
      Sep("UntitledSeparator4"),
      Fn(FnRestart, "Restart", ""),
      Fn(FnSolve, "Solve puzzle", "Ctrl+S"),
      Fn(FnCheck, "Check puzzle", "Ctrl+C"),
      Fn(FnUndo, "Undo last move", "Ctrl+Z"),
      Fn(FnRedo, "Redo move", "Ctrl+Shift+Z"),
      Fn(FnPencilmarks, "Pencilmarks", "Ctrl+P"),
      Sep("UntitledSeparator5"),
      Fn(FnSaveToFile, "Save to file", ""),
      Fn(FnLoadFromFile, "Load from file", ""),
  };
  return entries;
}

PuzzleAction PuzzleActionFor(std::int32_t index) {
  switch (index) {
    case FnPause: return {PuzzleAction::Pause, 0};
    case FnResume: return {PuzzleAction::Resume, 0};
    case FnMouseMode: return {PuzzleAction::Mode, 0};
    case FnKeyboardMode: return {PuzzleAction::Mode, 1};
    case FnSaveToFile: return {PuzzleAction::Save, 0};
    case FnLoadFromFile: return {PuzzleAction::Load, 0};
    default:
      if (index >= FnRestart && index <= FnPencilmarks) return {PuzzleAction::Puzz, index - FnRestart};
      return {};
  }
}

}  // namespace shell
