#pragma once
// The menu bar's entries: the File menu with the four commands of each kind's
// selector, and the puzzle menu with the twelve right-hand actions.
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

inline constexpr const char* kFileMenuName = "FileMenu";
inline constexpr const char* kFileMenuCaption = "&File";
inline constexpr const char* kPuzzleMenuName = "PuzzleMenu";
inline constexpr const char* kPuzzleMenuInitialCaption = "Sudoku";
inline constexpr const char* kPuzzleFnName = "mnPuzzleFn";

struct MenuEntry {
  std::string name;
  std::string caption;        // "-" for a separator
  std::int32_t index = -1;    // mnPuzzleFn entries only: 0..11
  std::string shortcut;       // key sequence in portable text ("Ctrl+K"); empty for none
  // File commands: the selector kind and row that they click.
  std::int32_t kind = -1;
  std::int32_t row = -1;
  bool IsSeparator() const { return caption == "-"; }
};

// Entries of each menu, top to bottom.
const std::vector<MenuEntry>& FileMenuEntries();
const std::vector<MenuEntry>& PuzzleMenuEntries();

// Puzzle command codes (the index of an mnPuzzleFn entry).
enum PuzzleFn : std::int32_t {
  FnPause = 0,
  FnResume = 1,
  FnMouseMode = 2,
  FnKeyboardMode = 3,
  FnRestart = 4,
  FnSolve = 5,
  FnCheck = 6,
  FnUndo = 7,
  FnRedo = 8,
  FnPencilmarks = 9,
  FnSaveToFile = 10,
  FnLoadFromFile = 11,
};
inline constexpr std::int32_t kPuzzleFnCount = 12;

// What a puzzle command runs.
struct PuzzleAction {
  enum What { None, Pause, Resume, Mode, Puzz, Save, Load } what = None;
  std::int32_t arg = 0;  // mode index for Mode, puzzle button index for Puzz
  bool operator==(const PuzzleAction&) const = default;
};
PuzzleAction PuzzleActionFor(std::int32_t index);

}  // namespace shell
