/*
 * Paints the plain ground of an on-screen board and, when the board is paused, the centred pause
 * notice in its place.
 */
#include "play/shared/BoardGround.h"

#include <string>

#include "play/shared/BoardColours.h"
#include "play/shared/BoardGeometry.h"

namespace play {

bool PaintGround(platform::Graphics& g, int W, int H, platform::Color back, bool frame, int mainFont, bool paused) {
  g.SetTextFont(kBoardFont);
  g.SetForeColor(back);
  g.FillRect(0, 0, W, H);
  g.SetForeColor(kColInk);
  if (frame) {
    g.SetPenWidth(1);
    g.DrawRect(0, 0, W, H);
  }
  g.SetTextSize(mainFont);
  if (!paused) return false;
  const std::string text = "Puzzle Paused";
  // The height is rounded to whole pixels first, then both offsets are dropped to whole pixels.
  g.DrawString(text, Trunc((W - g.StringWidth(text)) / 2.0), Trunc((H - Trunc(g.TextHeight() + 0.5)) / 2.0));
  return true;
}

}  // namespace play
