/*
 * Measures a board's text sizes by shrink searches: three sizes for the squares, then tables of
 * size and height by text length for the key field. Each search continues from the last size
 * found, so every size is at most the one before it.
 */
#include "play/shared/BoardFonts.h"

#include <algorithm>
#include <string>

#include "platform/core/Threads.h"
#include "play/shared/BoardColours.h"
#include "play/shared/BoardGeometry.h"

namespace play {

namespace {

// Clamps to -128..127 so that a large size or height cannot wrap when it is stored in the int8
// tables.
std::int8_t ToInt8(int v) { return static_cast<std::int8_t>(std::clamp(v, -128, 127)); }

// A text height as the whole number of pixels it stands for.
int WholeHeight(const platform::Graphics& g) { return Trunc(g.TextHeight() + 0.5); }
// Rounds half up: a height of 14.5 pixels counts as 15.
int WholeHeight(platform::TextRuler& ruler, int size) { return Trunc(ruler.TextHeight(size) + 0.5); }

}  // namespace

BoardFontSizes MeasureBoardFonts(platform::Graphics& g, int side) {
  // The context is set to each size tried, as a yield may show it.
  platform::TextRuler ruler(g);
  auto widthOf33 = [&g, &ruler](int s) {
    g.SetTextSize(s);
    return ruler.StringWidth(s, "33");
  };
  BoardFontSizes f;
  f.full = ShrinkTextSize(40, side, widthOf33);
  f.half = ShrinkTextSize(f.full, side / 2.0, widthOf33);
  f.third = ShrinkTextSize(f.half, side / 4.0, [&g, &ruler](int s) {
    g.SetTextSize(s);
    return static_cast<double>(WholeHeight(ruler, s));
  });
  g.SetTextSize(f.third);
  return f;
}

void MeasureKeyTables(platform::Graphics& sizer, const BoardFontSizes& sizes, double fieldWidth, int maxHeight,
                      KeyTable& numFont, KeyTable& edHeight) {
  sizer.SetTextSize(sizes.full);
  sizer.SetTextFont(kBoardFont);
  edHeight[0] = ToInt8(WholeHeight(sizer));
  numFont[0] = ToInt8(sizes.full);
  edHeight[1] = ToInt8(WholeHeight(sizer));
  numFont[1] = ToInt8(sizes.full);
  sizer.SetTextSize(sizes.half);
  platform::TextRuler ruler(sizer);
  int size = sizes.half;
  for (int n = 2; n <= 10; ++n) {
    // For n = 3 the text is " 999 ", with a space on each side.
    const std::string text = " " + std::string(n, '9') + " ";
    size = ShrinkTextSize(size, fieldWidth, [&sizer, &ruler, &text](int s) {
      sizer.SetTextSize(s);
      return ruler.StringWidth(s, text);
    });
    sizer.SetTextSize(size);
    edHeight[n] = ToInt8(WholeHeight(ruler, size));
    numFont[n] = ToInt8(size);
    platform::Yield();
  }
  for (int n = 0; n <= 10; ++n) {
    // A negative maxHeight caps the height at 0.
    if (edHeight[n] > maxHeight) edHeight[n] = ToInt8(std::max(0, maxHeight));
    platform::Yield();
  }
}

}  // namespace play
