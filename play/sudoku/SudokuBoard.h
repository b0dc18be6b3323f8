#pragma once
// The Sudoku board record and the module state of Sudoku play.
//
// Header-only so that the engines and tests can use the board without linking
// the program. Every array has a fixed shape and lives for the whole run;
// every element starts zero (numbers 0, flags false, texts empty).
#include <cstdint>

#include "shell/UndoRecords.h"

namespace Sudoku {

// One square of a Sudoku board.
struct TSolveSquare {
  bool Fixed = false;              // the digit is a given of the puzzle
  std::int8_t Solution = 0;        // solution digit 1..9
  std::int8_t Value = 0;           // digit in the square, ValueEmpty (-1) when empty
  records::Array<std::int8_t, 10> Small;  // pencil mark of digit i (MarkOn/MarkOff); 0 unused
  records::TText ThisText;         // keyboard-mode text, at most 10 bytes
  std::int8_t Spare = 0;           // always 0; carried by the settings file

  bool operator==(const TSolveSquare&) const = default;
};

inline constexpr int LastIdx = 8;  // rows and columns run 0..8

using Board = records::Grid<TSolveSquare, 9, 9>;
using SaveBoard = records::Grid<Preferences::TSaveSquare, 9, 9>;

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
inline records::Array<SaveBoard, Preferences::SaveSlots> SaveSudokuPuzzle;
inline records::Array<Preferences::TSaveInfo, Preferences::SaveSlots> SaveInfo;
// Boards waiting to be printed: at most six per page on four pages.
inline records::Array<Board, 24> PrintSudokuPuzzle;

}  // namespace Sudoku
