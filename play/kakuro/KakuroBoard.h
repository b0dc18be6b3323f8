#pragma once
// The Kakuro board record and the module state of Kakuro play.
//
// Header-only so that the engines and tests can use the board without linking
// the program. Boards are 0..11 x 0..13; rows 0..LastRow and columns
// 0..LastCol of KakuroCreate::KakuroInfo are in use, row 0 and column 0 being
// clue squares.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/UndoRecords.h"

namespace Kakuro {

inline constexpr std::int8_t ColourBlack = 1;  // clue square
inline constexpr std::int8_t ColourWhite = 2;  // square to fill

struct TSolveSquare {
  std::int8_t Colour = 0;
  std::int8_t Number = 0;       // clue: across total (0 none); white: solution digit
  std::int8_t DownTotal = 0;    // clue: down total (0 none)
  std::int8_t AcrossSeqNr = 0;  // clue: across run length, 0 or 2..9
  std::int8_t DownSeqNr = 0;    // clue: down run length, 0 or 2..9
  std::int8_t Value = 0;        // white: digit entered or ValueEmpty; clue: ValueEmpty
  records::Array<std::int8_t, 10> Small;  // pencil marks, index = digit
  records::TText ThisText;      // keyboard-mode text
  std::int8_t Spare = 0;        // always 0
  std::int8_t DownClueRow = 0;    // white: row of the clue heading its down run
  std::int8_t AcrossClueCol = 0;  // white: column of the clue heading its across run

  bool operator==(const TSolveSquare&) const = default;
};

inline constexpr int MaxLastRow = 11;
inline constexpr int MaxLastCol = 13;

using Board = records::Grid<TSolveSquare, 12, 14>;
using SaveBoard = records::Grid<Preferences::TSaveSquare, 12, 14>;

inline Board KakuroPuzzle;
inline records::Array<Board, 24> PrintKakuroPuzzle;
inline records::Array<SaveBoard, Preferences::SaveSlots> SaveKakuroPuzzle;
inline records::Array<Preferences::TSaveInfo, Preferences::SaveSlots> SaveInfo;

inline std::int32_t SelectedRow = 0;  // SelectNone (-1) when nothing is selected
inline std::int32_t SelectedCol = 0;
inline bool SelectedAcross = false;
inline bool KakPaused = false;
inline bool KeyboardMode = false;
inline bool CheckMode = false;
inline bool ThisInitClick = false;
inline std::int32_t FileSaveId = 0;
inline std::int32_t ThisSaveIdx = 0;
inline std::int32_t IdxSaveIdx = 0;
inline std::int32_t MinSaveIdx = 0;
inline std::int32_t MaxSaveIdx = 0;
inline records::Array<std::int8_t, 11> NumFont;
inline records::Array<std::int8_t, 11> EdHeight;

// Combination table by run length and total: "1,2,4/1,3,..." style lists.
inline records::Grid<std::string, 10, 46> Poss;
inline records::Array<bool, 10> LArray;
inline records::Array<bool, 10> PossArr;
// Combinations of the selected across / down run, and which still fit.
inline std::vector<std::string> PossStrsA(21);
inline std::vector<std::string> PossStrsD(21);
inline records::Array<bool, 21> UsePossStrsA;
inline records::Array<bool, 21> UsePossStrsD;
inline std::string HeaderA;
inline std::string HeaderD;

}  // namespace Kakuro
