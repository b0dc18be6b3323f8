/*
 * Sizes the printed board and the board's fonts. PlaceBoard picks Q and H from the page less a
 * 20-pixel margin and centres the board. FitBoardFonts and FitKeyField shrink text sizes until
 * sample strings fit widths or heights taken from Q and the inner box, setting the context to each
 * size tried. WindowTitle builds the caption.
 */
#include "play/hexagon/HexagonLayout.h"

#include <algorithm>

#include "platform/core/Threads.h"
#include "platform/gui/Graphics.h"
#include "play/shared/BoardColours.h"
#include "play/shared/BoardGeometry.h"

namespace Hexagon {

namespace {

using play::Trunc;

// Rounds the ruler's height to the nearest pixel; adding 0.5 before truncation rounds correctly
// for non-negative heights.
int WholeHeight(platform::TextRuler& ruler, int size) { return Trunc(ruler.TextHeight(size) + 0.5); }

// Clamps, so a size or height beyond the int8 range saturates instead of wrapping.
std::int8_t ToInt8(int v) { return static_cast<std::int8_t>(std::clamp(v, -128, 127)); }

}  // namespace

BoardPlace PlaceBoard(int pageLeft, int pageTop, int pageWidth, int pageHeight, int lastRow, int lastCol) {
  BoardPlace b;
  if (lastRow >= 1 && lastCol >= 1) {
    b.sides = (3 * lastCol + 1) / 2;
    // For a 620 x 800 page and a 9 x 9 board: sides 14, s = trunc(600/14) = 42 and h =
    // trunc(780/18) = 43. Since 42 x Sin60 = 36.4 fits, Q is 21 and H is 36, and the board is 593
    // x 653.
    const int s = Trunc((pageWidth - 20) / static_cast<double>(b.sides));
    const int h = Trunc((pageHeight - 20) / (2.0 * lastRow));
    if (s * kSin60 <= h) {
      b.size = {Trunc(s / 2.0), Trunc(s * kSin60)};
    } else {
      b.size = {Trunc(h / (kSin60 * 2)), h};
    }
    // A page narrower or lower than its margins has no room for a hexagon.
    if (b.size.Q <= 0 || b.size.H <= 0) b.size = {};
  }
  b.width = 2 * b.size.Q * b.sides + 5;
  b.height = 2 * b.size.H * std::max(lastRow, 0) + 5;
  b.left = Trunc(pageLeft + (pageWidth - b.width) / 2.0);
  b.top = Trunc(pageTop + (pageHeight - b.height) / 2.0);
  return b;
}

std::string WindowTitle(int difficulty, int lastRow, int lastCol) {
  // Any difficulty other than 0 or 1 takes the Hard word.
  const char* word = difficulty == 0   ? "Easy Hexagon  "
                     : difficulty == 1 ? "Medium Hexagon  "
                                       : "Hard Hexagon  ";
  return std::string("Velmor Number Dodoraz : ") + word + "  # rows = " + std::to_string(lastRow) +
         ",  # cols = " + std::to_string(lastCol);
}

BoardFontSizes FitBoardFonts(platform::Graphics& g, int Q, int mainFont, int possWidth) {
  // The context is set to each size tried, as a yield may show it.
  platform::TextRuler ruler(g);
  auto widthOf = [&g, &ruler](const char* text) {
    return [&g, &ruler, text](int size) {
      g.SetTextSize(size);
      return ruler.StringWidth(size, text);
    };
  };
  BoardFontSizes f;
  f.full = play::ShrinkTextSize(40, 2 * Q, widthOf("33"));
  f.half = play::ShrinkTextSize(f.full, 2 * Q, widthOf("33"));
  f.third = play::ShrinkTextSize(f.half, Trunc(7 * Q / 8.0), [&g, &ruler](int size) {
    g.SetTextSize(size);
    return static_cast<double>(WholeHeight(ruler, size));
  });
  f.poss = play::ShrinkTextSize(mainFont, possWidth, widthOf("xx1,2,3,4,5,6,7,8,9xx"));
  return f;
}

void FitKeyField(platform::Graphics& sizer, int fullFont, const TPosnSquare& cell, int Q, KeySizeTable& numFont,
                 KeySizeTable& edHeight, KeyWidthTable& edWidth) {
  sizer.SetTextFont(play::kBoardFont);
  sizer.SetTextSize(fullFont);
  // The inner box width plus a fifth of Q, so an inner box of 33 at Q 10 gives 35.
  const int limit = Trunc((cell.BoxRight - cell.BoxLeft) + Q / 5.0);
  platform::TextRuler ruler(sizer);
  int size = fullFont;
  for (int n = 0; n <= 10; ++n) {
    // Counts 0 and 1 still measure two nines; each count starts its search from the size found for
    // the count before.
    const std::string nines(std::max(n, 2), '9');
    // Up to six nines the sample has two blanks after them, from seven on one.
    const std::string sample = " " + nines + (n <= 6 ? "  " : " ");
    size = play::ShrinkTextSize(size, limit, [&sizer, &ruler, &sample](int s) {
      sizer.SetTextSize(s);
      return ruler.StringWidth(s, sample);
    });
    sizer.SetTextSize(size);
    // Stored per count: the width of the nines plus one blank, the whole-pixel height, and a font
    // one below the fitted size.
    edWidth[n] = Trunc(ruler.StringWidth(size, nines + " "));
    edHeight[n] = ToInt8(WholeHeight(ruler, size));
    numFont[n] = ToInt8(size - 1);
    platform::Yield();
  }
}

}  // namespace Hexagon
