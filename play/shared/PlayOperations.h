#pragma once
// The operations of a kind's play that the main window, the dialogs and the
// menus call on the kind's current puzzle. Each kind offers one such record
// (Sudoku::Ops, ...); the shared board play (play/shared/BoardPlay.h) fills
// it.
#include <cstdint>
#include <string>

namespace play {

struct PlayOperations {
  // Undo history: restart from the current board / record a step if changed.
  void (*InitSave)();
  void (*IncSave)();
  // Starting selection, and restoring the selection by a simulated click.
  void (*InitClick)();
  void (*ReClick)();
  // The board comes from the program's defaults: its first layout gives it
  // the starting selection of a new puzzle and starts its history there.
  void (*StartAfresh)();
  // Enabled and pressed states of the right-hand controls.
  void (*SetButtons)();
  // The puzzle is done with (revealed by Solve, or completed right by the
  // player): the clock stands still and " Solved" shows in place of Pause
  // until play starts again (Restart, a created or a loaded puzzle).
  bool (*Finished)();
  // 0 mouse mode, 1 keyboard mode.
  void (*bnModeAction)(std::int32_t index);
  // 0 Restart, 1 Solve, 2 Check, 3 Undo, 4 Redo, 5 Pencilmarks.
  void (*bnPuzzAction)(std::int32_t index);
  // After a relayout: the key field back on the selected square in keyboard
  // mode, or hidden (also when the board has no place on the page).
  void (*RestoreKeyField)(bool laidOut);
  // A press on the board at (x, y) in the canvas's coordinates.
  void (*ClickCanvas)(std::int32_t x, std::int32_t y);
  // Counts the empty squares (stopping at 3) and applies the completion.
  std::int32_t (*CheckFilled)();
  // The key field's events: the text changed (by the user or the program),
  // and a key arrived before the field takes it (true: the key is consumed).
  void (*KeyTextChanged)();
  bool (*KeyDown)(const std::string& key);
};

}  // namespace play
