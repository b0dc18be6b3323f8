#include "shell/MenuTable.h"

#include <string>

#include "shell/Kinds.h"

namespace shell {

namespace {
MenuEntry Sep(const std::string& name) { return MenuEntry{name, "-", -1, "", -1, -1}; }
MenuEntry File(const std::string& name, const std::string& caption, std::int32_t kind, std::int32_t row) {
  return MenuEntry{name, caption, -1, "", kind, row};
}
MenuEntry Fn(std::int32_t index, const char* caption, const char* shortcut) {
  return MenuEntry{kPuzzleFnName, caption, index, shortcut, -1, -1};
}

// The File commands of a kind's selector, rows 1..4: what their names and
// captions put before the kind's word (its registry entry's fileWords in the
// names; its name, or for Print Multiple its plural, in the captions). The
// Sudoku create command's name keeps its old spelling, "mnFileCreateSuduko".
struct FileCommand {
  const char* name;
  const char* caption;
};
constexpr FileCommand kFileCommands[4] = {
    {"mnFileSolve", "Solve "},
    {"mnFileCreate", "Create "},
    {"mnFilePrintCurrent", "Print Current "},
    {"mnFilePrintMultiple", "Print Multiple "},
};
}  // namespace

const std::vector<MenuEntry>& FileMenuEntries() {
  // Each kind's commands after a separator of their own.
  static const std::vector<MenuEntry> entries = [] {
    std::vector<MenuEntry> e;
    for (std::int32_t kind = 0; kind < kKindCount; ++kind) {
      e.push_back(Sep(kind == 0 ? "UntitledSeparator" : "UntitledSeparator" + std::to_string(kind - 1)));
      for (std::int32_t row = 1; row <= 4; ++row) {
        const FileCommand& command = kFileCommands[row - 1];
        const Kind* k = KindAt(kind);
        const std::string shown = row == 4 ? k->fileWords[3] : k->name;
        e.push_back(File(command.name + std::string(k->fileWords[row - 1]), command.caption + shown, kind, row));
      }
    }
    return e;
  }();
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
