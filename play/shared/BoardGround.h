#pragma once
// The ground every board paint starts from, on screen: the page colour, a
// frame for the kinds whose board fills its canvas, and "Puzzle Paused" in
// place of a paused board.
#include "platform/gui/Graphics.h"
#include "play/shared/BoardColours.h"

namespace play {

// What a board of sums (Kakuro, Hexagon) takes from its page to draw.
struct SumBoardLook {
  int fullFont = 12;   // an entered digit, a typed text of one character
  int halfFont = 8;    // the totals
  int thirdFont = 6;   // the faint digits and the marks
  int mainFont = 14;   // "Puzzle Paused"
  platform::Color back = kColBack;
  platform::Color keyBack = kColKeyField;
};

// Fills W x H with back, draws a frame around it when asked, and leaves the
// board typeface at mainFont in ink. A paused board shows only "Puzzle
// Paused", centred; true then, and the paint ends there.
bool PaintGround(platform::Graphics& g, int W, int H, platform::Color back, bool frame, int mainFont, bool paused);

}  // namespace play
