#pragma once
// The play state of one kind: the current board, the selection, the input
// mode, the pause, the undo ring and the print buffer. Each kind keeps one
// instance (play/<kind>/<Kind>Board.h), with its own extra fields in a record
// derived from this one; the play core, the registry, the installer and the
// settings reach a kind's state through that one object.
//
// Every field starts zero (numbers 0, flags false, texts empty) and lives for
// the whole run.
#include <cstdint>

#include "records/Records.h"

namespace play {

// The part that does not depend on the kind's board type.
struct KindState {
  std::int32_t SelectedRow = 0;  // SelectNone (-1) when nothing is selected
  std::int32_t SelectedCol = 0;
  bool KeyboardMode = false;  // false mouse mode, true keyboard mode
  bool Paused = false;
  bool CheckMode = false;
  // Set while the program itself puts a text into the key field.
  bool ThisInitClick = false;
  std::int32_t FileSaveId = 0;
  // Undo ring counters.
  std::int32_t ThisSaveIdx = 0;
  std::int32_t IdxSaveIdx = 0;
  std::int32_t MinSaveIdx = 0;
  std::int32_t MaxSaveIdx = 0;
  // Text size and key-field height for a keyboard text of n characters.
  records::Array<std::int8_t, 11> NumFont;
  records::Array<std::int8_t, 11> EdHeight;

  // A puzzle just put on the board: unpaused, nothing selected, no check
  // showing.
  void Fresh() {
    Paused = false;
    SelectedRow = records::SelectNone;
    CheckMode = false;
  }
};

template <class Board, class SaveBoard>
struct PlayState : KindState {
  // The current board, indexed [row][column].
  Board Puzzle;
  // Boards waiting to be printed: at most six per page on four pages.
  records::Array<Board, 24> PrintPuzzle;
  // Undo ring storage, slots 1..1000: the boards and the selection of each.
  records::SlotArray<SaveBoard, Preferences::SaveSlots> SavePuzzle;
  records::SlotArray<Preferences::TSaveInfo, Preferences::SaveSlots> SaveInfo;
};

}  // namespace play
