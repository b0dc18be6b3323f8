#pragma once
// The Hexagon board drawn into a drawing context: one routine per board
// element (a hexagon's shape, a text centred in it, a set of lines, the digit
// cells of a white hexagon), used alike by the board canvas, its background
// picture and the printed page; and the two layers of the board on screen.
//
// The background layer holds what play never changes: the ground, every sum
// hexagon with its total, every grey hexagon and every white hexagon with its
// empty digit grid and faint digits 1 to 9. The paint draws that layer (the
// picture the page layout made, or the layer itself when there is none) and
// over it the live state: the selected sum or hexagon, entries, typed texts,
// pencil marks, check outlines and the ring of the selected sum.
//
// Nothing here changes state or yields.
#include <array>
#include <span>
#include <string>

#include "platform/gui/Graphics.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonGeometry.h"
#include "play/shared/BoardGround.h"
#include "play/shared/BoardColours.h"

namespace platform {
class Picture;
}

namespace Hexagon {

inline constexpr platform::Color kColSumFill = 0x000000;      // sum hexagons, outlines, entries
inline constexpr platform::Color kColGreyFill = 0x817B80;     // blocked hexagons
inline constexpr platform::Color kColWhiteFill = 0xFFFFFF;    // white hexagons, digit cells, totals
inline constexpr platform::Color kColSelectedSum = 0x4D58E3;  // the selected sum and its ring
inline constexpr platform::Color kColLabel = 0x928C92;        // faint digits, grid lines, typed texts

// ---- Board elements -------------------------------------------------------

// The hexagon of `cell` filled with `fill`, then outlined in black with a
// 1-pixel pen.
void DrawHexagon(platform::Graphics& g, const TPosnSquare& cell, platform::Color fill);
// Its black outline alone.
void OutlineHexagon(platform::Graphics& g, const TPosnSquare& cell);

// A text centred in the hexagon (see CentredText), at the size and colour in
// force; the line height and ascent are the caller's measures at that size.
void DrawCentredText(platform::Graphics& g, const TPosnSquare& cell, int Q, int H, const std::string& text,
                     double lineHeight, double ascent);

// Lines in the colour and pen in force.
void DrawSegments(platform::Graphics& g, std::span<const Segment> lines);

// The label measures of LabelMetrics at the size in force, heights and
// ascents in whole pixels.
LabelMetrics MeasureLabels(platform::Graphics& g);

// The nine digit cells of a white hexagon with their faint labels, at the
// size in force. `fills[d]` says whether digit cell d is filled, and
// `fillColour` with what, before its label is drawn.
void DrawDigitCells(platform::Graphics& g, const DigitGrid& grid, const LabelMetrics& m,
                    const std::array<bool, 10>& fills, platform::Color fillColour);

// The fill of a hexagon of the given colour in the background layer and on
// paper: black, grey or white; any other colour none (false).
bool BackgroundFill(std::int32_t colour, platform::Color& fill);

// ---- The board on screen --------------------------------------------------

// True when the current header describes a board the arrays hold: rows
// 1..11 and columns 1..13 at most, at least one of each. Nothing else is
// laid out, drawn or played.
bool BoardFits();

// What the drawing takes from the main window.
using BoardLook = play::SumBoardLook;

// The background layer of the current board, W x H, from the module state
// and the cell table (as the page layout left them).
void DrawBackground(platform::Graphics& g, int W, int H, const BoardLook& look);

// The whole paint of the board canvas, W x H: while paused only the pause
// text; otherwise the background layer (`back`, or drawn afresh when it is
// nullptr) and the live state over it. A board that does not fit the arrays
// or has no hexagon size shows the ground only.
void PaintBoard(platform::Graphics& g, int W, int H, const platform::Picture* back, const BoardLook& look);

}  // namespace Hexagon
