#pragma once
// Drawing of the Sudoku board into any drawing context (the board canvas or
// an off-screen picture), and the arithmetic of the Sudoku page layout.
#include <cstdint>

#include "platform/gui/Graphics.h"

namespace Sudoku {

// Board colours.
inline constexpr platform::Color kColGiven = 0xE51225;      // givens, red outlines
inline constexpr platform::Color kColRight = 0x23F523;      // green outlines
inline constexpr platform::Color kColShown = 0x4D58E3;      // the highlighted digit
inline constexpr platform::Color kColMarked = 0xF3F315;     // a pencil-marked cell
inline constexpr platform::Color kColPencil = 0x928C92;     // pencil digits and lines
inline constexpr platform::Color kColInk = 0x000000;        // entries, texts, lines
inline constexpr platform::Color kColBack = 0xF2F2F2;       // the window's background
inline constexpr platform::Color kColKeyField = 0xFEFC6D;   // the key field's background
inline constexpr const char* kBoardFont = "Times New Roman";

// What the paint reads besides the module state.
struct BoardLook {
  int fullFont = 12;    // digit of a filled square
  int thirdFont = 6;    // pencil digits
  int showNo = 0;       // the highlighted digit, 0 none
  int mainFont = 14;    // "Puzzle Paused"
  platform::Color back = kColBack;
  platform::Color keyBack = kColKeyField;
};

// Draws the whole board from the module state into g, W x H pixels. Keeps no
// state and never yields.
void DrawBoard(platform::Graphics& g, int W, int H, const BoardLook& look);

// The board's place on a page of W x H at (L, T): square size c (0 when the
// page has no room for a board), board side 9c, and its left and top.
struct PagePlace {
  int cell = 0;
  int side = 0;
  int left = 0;
  int top = 0;
};
PagePlace PlaceBoard(int W, int H, int L, int T);

}  // namespace Sudoku
