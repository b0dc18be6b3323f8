#pragma once
// The numbers of the Hexagon page layout: the hexagon size and the board
// canvas that fit a page, the window title, and the text sizes of the board,
// the possibilities list and the key field, fitted by measuring sample texts.
#include <cstdint>
#include <string>

#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonGeometry.h"

namespace platform {
class Graphics;
}

namespace Hexagon {

struct BoardPlace {
  HexSize size;    // Q and H
  int sides = 0;   // board width in hexagon sides: (3 lastCol + 1) div 2
  int width = 0;   // canvas: 2Q x sides + 5
  int height = 0;  // canvas: 2H x lastRow + 5
  int left = 0;    // canvas place, centred in the page
  int top = 0;
};

// The board of rows 1..lastRow and columns 1..lastCol in a page of
// pageWidth x pageHeight at (pageLeft, pageTop), 10 pixels to spare on each
// side: the widest side s that fits across gives H = s x Sin60 and Q = s / 2,
// unless H would not fit down, when the largest H that fits gives
// Q = H / (2 Sin60). A board without rows or columns, or a page too small for
// any hexagon, gets Q = H = 0.
BoardPlace PlaceBoard(int pageLeft, int pageTop, int pageWidth, int pageHeight, int lastRow, int lastCol);

// "Velmor Number Dodoraz : Easy Hexagon    # rows = 9,  # cols = 9".
std::string WindowTitle(int difficulty, int lastRow, int lastCol);

struct BoardFontSizes {
  int full = 0;   // an entry filling a hexagon: "33" narrower than 2Q
  int half = 0;   // the totals: the same test, so always full
  int third = 0;  // digit labels and marks: line height below 7Q / 8
  int poss = 0;   // the possibilities list: its widest line within its width
};

// Fits the board's text sizes in g (whose font the caller chose), each search
// going on from the size the one before reached, falling one point at a time
// to 3 at the least; the possibilities list starts from mainFont and must fit
// possWidth. g is left at the last size tried.
BoardFontSizes FitBoardFonts(platform::Graphics& g, int Q, int mainFont, int possWidth);

using KeySizeTable = records::Array<std::int8_t, 11>;
using KeyWidthTable = records::Array<std::int32_t, 11>;

// The key field's tables by the length n (0..10) of its text, measured in
// sizer in the board typeface: falling from fullFont without rising again,
// the size at which a sample of max(n, 2) nines between blanks is narrower
// than the inner box of `cell` plus Q / 5; then the width of those nines and
// one blank, the line height, and the size less one for the field's text.
void FitKeyField(platform::Graphics& sizer, int fullFont, const TPosnSquare& cell, int Q, KeySizeTable& numFont,
                 KeySizeTable& edHeight, KeyWidthTable& edWidth);

}  // namespace Hexagon
