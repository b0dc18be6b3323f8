#pragma once
// The text sizes of a board page: the three board sizes and the key field's
// tables of text size and height by the length of its text.
#include <cstdint>

#include "platform/gui/Graphics.h"
#include "records/Records.h"

namespace play {

struct BoardFontSizes {
  int full = 0;   // a digit filling a square
  int half = 0;   // half a square: the start of the key-field search
  int third = 0;  // a pencil-mark digit
};

// The chain of shrink searches in g for squares (or boxes) of side `side`,
// falling from 40: the width of "33" below side, then below side / 2, then
// the text height below side / 4. g is left at the third size.
BoardFontSizes MeasureBoardFonts(platform::Graphics& g, int side);

using KeyTable = records::Array<std::int8_t, 11>;

// The key field's tables, measured in sizer in the board typeface: entries 0
// and 1 at the full size; entry n = 2..10 the largest size, falling from the
// half size, at which " " + n nines + " " is narrower than fieldWidth, with
// the text height at that size. Every height is capped at maxHeight.
void MeasureKeyTables(platform::Graphics& sizer, const BoardFontSizes& sizes, double fieldWidth, int maxHeight,
                      KeyTable& numFont, KeyTable& edHeight);

}  // namespace play
