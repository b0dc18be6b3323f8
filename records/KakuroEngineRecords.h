#pragma once
// The records a Kakuro being made passes between the pattern generator, the
// filling step and the logical solver: the work square, the pattern square
// and their grids. Both grids are 0..13 x 0..15, two rows and two columns
// more than the largest board (LastRow 11, LastCol 13), so that the pattern
// can carry a black border beyond the board's last row and column.
#include <cstdint>

#include "records/Records.h"

namespace KakuroCreate {

// Square colours of the work and pattern grids.
inline constexpr std::int8_t ColourNone = 0;   // pattern square not decided yet
inline constexpr std::int8_t ColourBlack = 1;  // clue square
inline constexpr std::int8_t ColourWhite = 2;  // square to fill

// Index of the two run directions in Total, SeqNr and NoFilled.
inline constexpr int Across = 0;
inline constexpr int Down = 1;

// One square of the work grid.
struct TKakuroSquare {
  // Clue square: total and length of the run it heads across (0) and down
  // (1); 0 where it heads none.
  records::Array<std::int8_t, 2> Total;
  records::Array<std::int8_t, 2> SeqNr;
  records::Array<std::int8_t, 2> NoFilled;  // free for the filling step
  bool Fixed = false;                      // white: the solver decided its digit
  std::int8_t DownClueRow = 0;             // white: row of the clue heading its down run
  std::int8_t AcrossClueCol = 0;           // white: column of the clue heading its across run
  records::Array<std::int8_t, 10> Possibilities;  // white: 1 while digit (index) is a candidate
  std::int8_t Colour = ColourNone;
  std::int8_t Value = 0;                   // white: its digit, -1 while undecided

  bool operator==(const TKakuroSquare&) const = default;
};

// One square of the black-and-white pattern under construction.
struct TBWSquare {
  std::int8_t Colour = ColourNone;
  std::int8_t AcrossCount = 0;  // run counter of the pattern rules
  std::int8_t DownCount = 0;
  bool Fixed = false;           // the colour is decided

  bool operator==(const TBWSquare&) const = default;
};

inline constexpr int GridRows = 14;
inline constexpr int GridCols = 16;

using TWorkGrid = records::Grid<TKakuroSquare, GridRows, GridCols>;
using TBWGrid = records::Grid<TBWSquare, GridRows, GridCols>;

}  // namespace KakuroCreate
