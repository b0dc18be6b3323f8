#pragma once
// The Kakuro records: square colours, one square of a board, the board and
// its undo snapshot, and the header record of a puzzle.
//
// Boards are 0..11 x 0..13; rows 0..LastRow and columns 0..LastCol of the
// header are in use, row 0 and column 0 being clue squares.
#include <cstdint>

#include "records/Records.h"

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

}  // namespace Kakuro

namespace KakuroCreate {

// Header record of a Kakuro: the current puzzle's and the one a create
// worker hands to the engine.
struct TKakuroInfo {
  std::int8_t Difficulty = 0;  // DiffEasy 0, DiffMedium 1, DiffHard 2
  std::int8_t LastRow = 0;     // last row index; row 0 holds clue squares only
  std::int8_t LastCol = 0;     // last column index; column 0 holds clue squares only
  bool Symmetric = false;      // the pattern is point-symmetric
  std::int32_t Elapsed = 0;    // seconds of play
  std::int8_t State = 0;       // StatePlaying 2, StateRevealed 1

  bool operator==(const TKakuroInfo&) const = default;
};

}  // namespace KakuroCreate
