#pragma once
// The module state of Sudoku play: the current board, selection, input mode,
// undo ring and print buffer. The records are in records/SudokuRecords.h.
//
// Every array has a fixed shape and lives for the whole run; every element
// starts zero (numbers 0, flags false, texts empty).
#include <cstdint>

#include "records/SudokuRecords.h"

namespace Sudoku {

// The current board, indexed [row][column].
inline Board SudokuPuzzle;
inline std::int32_t SelectedRow = 0;   // SelectNone (-1) when nothing is selected
inline std::int32_t SelectedCol = 0;
inline bool KeyboardMode = false;      // false mouse mode, true keyboard mode
inline bool SudPaused = false;
inline bool CheckMode = false;
inline bool ThisInitClick = false;
// Text size and key-field height for a keyboard text of n characters.
inline records::Array<std::int8_t, 11> NumFont;
inline records::Array<std::int8_t, 11> EdHeight;
inline std::int32_t FileSaveId = 0;
// Undo ring counters and storage: [slot][row][column], slots 1..1000.
inline std::int32_t ThisSaveIdx = 0;
inline std::int32_t IdxSaveIdx = 0;
inline std::int32_t MaxSaveIdx = 0;
inline std::int32_t MinSaveIdx = 0;
inline records::SlotArray<SaveBoard, Preferences::SaveSlots> SaveSudokuPuzzle;
inline records::SlotArray<Preferences::TSaveInfo, Preferences::SaveSlots> SaveInfo;
// Boards waiting to be printed: at most six per page on four pages.
inline records::Array<Board, 24> PrintSudokuPuzzle;

}  // namespace Sudoku
