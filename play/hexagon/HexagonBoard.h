#pragma once
// The Hexagon board records and the module state of Hexagon play.
//
// Header-only so that the engines and tests can use the board without linking
// the program. Boards are 0..11 x 0..13; row 0 and column 0 are a border and
// rows 1..LastRow, columns 1..LastCol of HexagonCreate::HexagonInfo hold the
// hexagons.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/UndoRecords.h"

namespace Hexagon {

inline constexpr std::int32_t ColourNone = 0;   // no hexagon
inline constexpr std::int32_t ColourBlack = 1;  // sum hexagon
inline constexpr std::int32_t ColourWhite = 2;  // hexagon to fill
inline constexpr std::int32_t ColourGrey = 3;   // blocked hexagon

struct TSolveSquare {
  std::int32_t Colour = 0;
  std::int32_t Number = 0;  // black: total of its ring; white: solution digit
  std::int32_t SeqNr = 0;   // black: number of white hexagons in its ring
  std::int32_t Value = 0;   // white: digit entered or -1; other cells -1
  records::Array<std::int32_t, 10> Small;  // pencil marks, index = digit
  records::TText ThisText;
  std::int32_t Spare = 0;

  bool operator==(const TSolveSquare&) const = default;
};

// Screen geometry of one cell of the board canvas.
struct TPosnSquare {
  std::int32_t XPos = 0;
  std::int32_t YPos = 0;
  records::Array<std::int32_t, 7> XPoints;  // vertices 1..6; 0 unused
  records::Array<std::int32_t, 7> YPoints;
  std::int32_t BoxRight = 0;
  std::int32_t BoxLeft = 0;
  records::Array<std::int8_t, 7> WhiteCol;  // neighbours 1..6; 0 unused
  records::Array<std::int8_t, 7> WhiteRow;

  bool operator==(const TPosnSquare&) const = default;
};

inline constexpr int MaxLastRow = 11;
inline constexpr int MaxLastCol = 13;

using Board = records::Grid<TSolveSquare, 12, 14>;
using SaveBoard = records::Grid<Preferences::TSaveSquare, 12, 14>;

inline Board HexagonPuzzle;
inline records::Grid<TPosnSquare, 12, 14> Posns;
inline std::int32_t QuarterW = 0;
inline std::int32_t HalfH = 0;
inline std::int32_t SelectedRow = 0;  // SelectNone (-1) when nothing is selected
inline std::int32_t SelectedCol = 0;
inline bool KeyboardMode = false;
inline bool HexPaused = false;
inline bool CheckMode = false;
inline bool ThisInitClick = false;
inline std::int32_t FileSaveId = 0;
inline records::Array<std::int8_t, 11> NumFont;
inline records::Array<std::int8_t, 11> EdHeight;
inline records::Array<std::int32_t, 11> EdWidth;
inline std::vector<std::string> PossStrsA(21);
inline records::Array<bool, 21> UsePossStrsA;
inline std::string HeaderA;
inline std::vector<std::string> PossStrsD(21);
inline records::Array<bool, 21> UsePossStrsD;
inline std::string HeaderD;
inline records::Array<bool, 10> LArray;
inline records::Array<SaveBoard, Preferences::SaveSlots> SaveHexagonPuzzle;
inline records::Array<Preferences::TSaveInfo, Preferences::SaveSlots> SaveInfo;
inline std::int32_t ThisSaveIdx = 0;
inline std::int32_t IdxSaveIdx = 0;
inline std::int32_t MinSaveIdx = 0;
inline std::int32_t MaxSaveIdx = 0;
inline records::Array<Board, 24> PrintHexagonPuzzle;

}  // namespace Hexagon
