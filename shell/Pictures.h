#pragma once
// The program's pictures, drawn on first use: the two input-mode pictures
// of the mode buttons and one picture per puzzle kind for the instructions.
#include "platform/gui/Picture.h"

namespace Pictures {

const platform::Picture& imgMouse();
const platform::Picture& imgKey();
const platform::Picture& imgSud();
const platform::Picture& imgKak();
const platform::Picture& imgFut();
const platform::Picture& imgHex();
// Releases every picture drawn so far (at shut-down).
void ReleaseAll();

}  // namespace Pictures
