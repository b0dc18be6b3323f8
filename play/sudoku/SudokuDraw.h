#pragma once
// Drawing of the Sudoku board into any drawing context (the board canvas or
// an off-screen picture), and the arithmetic of the Sudoku page layout.
#include <cstdint>

#include "platform/gui/Graphics.h"
#include "play/shared/BoardColours.h"

namespace Sudoku {

// What the paint reads besides the module state.
struct BoardLook {
  int fullFont = 12;    // digit of a filled square
  int thirdFont = 6;    // pencil digits
  int showNo = 0;       // the highlighted digit, 0 none
  int mainFont = 14;    // "Puzzle Paused"
  platform::Color back = play::kColBack;
  platform::Color keyBack = play::kColKeyField;
};

// Draws the whole board from the module state into g, W x H pixels. Keeps no
// state and never yields.
void DrawBoard(platform::Graphics& g, int W, int H, const BoardLook& look);

// The lines of a board of squares of side c whose top-left corner is at
// (left, top), in the colour in force: the ten horizontal lines from the top,
// then the ten vertical ones from the left, 3 wide around the blocks and 1
// wide inside them. The pen is left 1 wide. The board on screen and on paper
// both draw their lines here.
void DrawGridLines(platform::Graphics& g, int left, int top, int c);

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
