#pragma once
// The program's pictures, drawn on first use: the two input-mode pictures
// of the mode buttons, and the frame of each puzzle kind's picture for the
// instructions (the kind draws its board, shell/pages/wndMain<Kind>.cpp).
#include "platform/gui/Picture.h"

namespace Pictures {

const platform::Picture& imgMouse();
const platform::Picture& imgKey();

// A kind's picture for its instructions: on white, a small board of the kind
// that `drawBoard` draws in the top part (kBoardSize pixels from kBoardTop),
// the kind's name centred below. Drawn on first use.
inline constexpr int kBoardTop = 6;
inline constexpr int kBoardSize = 60;
const platform::Picture& KindPicture(const char* name, void (*drawBoard)(platform::Graphics&));
// A digit centred in a square of such a board, in the board font.
void Digit(platform::Graphics& g, const char* d, double cellLeft, double cellTop, double cell, platform::Color c);
// Releases every picture drawn so far (at shut-down).
void ReleaseAll();

}  // namespace Pictures
