#pragma once
// The Futoshiki board record and the module state of Futoshiki play.
//
// Header-only so that the engines and tests can use the board without linking
// the program. Boards are 0..8 x 0..8; a puzzle of size N uses the top-left
// N x N part (N = LastRow + 1 of FutoshikiCreate::FutoshikiInfo).
#include <cstdint>

#include "shell/UndoRecords.h"

namespace Futoshiki {

// Sign codes between a square and its right (AcrossArrow) or lower
// (DownArrow) neighbour.
inline constexpr std::int8_t ArrowNone = 0;
inline constexpr std::int8_t ArrowGreater = 1;  // this square is the greater
inline constexpr std::int8_t ArrowLess = 2;     // this square is the smaller

struct TSolveSquare {
  bool Fixed = false;              // given digit
  std::int8_t Solution = 0;        // solution digit 1..N
  std::int8_t AcrossArrow = 0;     // sign towards the right neighbour
  std::int8_t DownArrow = 0;       // sign towards the square below
  std::int8_t Value = 0;           // digit in the square, ValueEmpty (-1) when empty
  records::Array<std::int8_t, 10> Small;  // pencil marks, index = digit
  records::TText ThisText;         // keyboard-mode text
  std::int8_t Spare = 0;           // always 0; carried by the settings file

  bool operator==(const TSolveSquare&) const = default;
};

inline constexpr int LastIdx = 8;

using Board = records::Grid<TSolveSquare, 9, 9>;
using SaveBoard = records::Grid<Preferences::TSaveSquare, 9, 9>;

inline Board FutoshikiPuzzle;
inline records::Array<Board, 24> PrintFutoshikiPuzzle;
inline records::Array<SaveBoard, Preferences::SaveSlots> SaveFutoshikiPuzzle;
inline records::Array<Preferences::TSaveInfo, Preferences::SaveSlots> SaveInfo;
inline std::int32_t ThisSaveIdx = 0;
inline std::int32_t IdxSaveIdx = 0;
inline std::int32_t MinSaveIdx = 0;
inline std::int32_t MaxSaveIdx = 0;
inline std::int32_t SelectedRow = 0;  // SelectNone (-1) when nothing is selected
inline std::int32_t SelectedCol = 0;
inline bool KeyboardMode = false;
inline bool CheckMode = false;
inline bool FutPaused = false;
inline bool ThisInitClick = false;
inline std::int32_t FileSaveId = 0;
inline records::Array<std::int8_t, 11> NumFont;
inline records::Array<std::int8_t, 11> EdHeight;

}  // namespace Futoshiki
