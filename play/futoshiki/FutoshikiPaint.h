#pragma once
// The Futoshiki board as drawn on the board canvas: squares with their digits,
// pencil marks or typed texts, the check outlines, the box outlines and the
// inequality signs. The paint reads the module state only and never yields.
#include "platform/gui/Graphics.h"
#include "play/shared/BoardColours.h"

namespace Futoshiki {

// What the paint takes from the main window.
struct PaintFonts {
  int fullFont = 0;   // a digit filling a box
  int thirdFont = 0;  // a pencil-mark digit
  int mainFont = 14;  // "Puzzle Paused"
  int showNo = 0;     // the digit whose filled squares are highlighted, 0 none
};

// Draws the whole board into g, a canvas of w x h.
void PaintBoard(platform::Graphics& g, int w, int h, const PaintFonts& fonts);

// The two strokes of a sign code (ArrowGreater or ArrowLess; nothing for any
// other) in the gap right of (across) or below the box of side s whose
// square, of pitch p, has its corner at (x, y), in the colour and pen in
// force. The thirds and the half of the box are added to the whole
// coordinates before they are truncated. The board on screen and on paper
// both draw their signs here.
void DrawSign(platform::Graphics& g, int x, int y, int p, int s, bool across, int code);

}  // namespace Futoshiki
