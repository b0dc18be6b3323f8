#pragma once
// Drawing of the Kakuro board into any drawing context (the board canvas,
// its background picture, a printed page), one routine per element of the
// board. The screen's paint and background picture are put together from
// them here; printed pages call the element routines with a look of their
// own. Nothing here yields, and nothing is drawn for a square side below 1.
#include <string>

#include "platform/gui/Graphics.h"
#include "platform/gui/Picture.h"
#include "play/shared/BoardGround.h"
#include "play/shared/BoardColours.h"
#include "records/KakuroRecords.h"

namespace Kakuro {

inline constexpr platform::Color kColClue = 0x000000;       // clue squares on screen
inline constexpr platform::Color kColClueInk = 0xFFFFFF;    // diagonals, totals, lines between clues
inline constexpr platform::Color kColSelected = 0x4D58E3;   // the selected clue half and run outline
inline constexpr platform::Color kColBoard = 0xFFFFFF;      // white squares
inline constexpr platform::Color kColPaperClue = 0x817B80;  // clue squares on paper

// The half of a clue square: across (above the diagonal from the top-left to
// the bottom-right corner, with the across total) or down (below it).
enum class ClueHalf { None, Across, Down };

// How a clue square is drawn.
struct ClueLook {
  platform::Color fill = kColClue;
  platform::Color ink = kColClueInk;  // diagonal and totals
  int half = 0;       // the side of the box of a total
  int box = 0;        // the height a total is centred in
  int downLift = 0;   // the down total stands this many pixels above its centre
  int textSize = 0;   // of the totals
  ClueHalf shaded = ClueHalf::None;  // a half filled with `shade` under the totals
  platform::Color shade = kColSelected;
};

// On screen: black, half = (cell + 1) / 2, totals centred on it, the down
// total 2 pixels higher.
ClueLook ScreenClueLook(int cell, int halfFont);
// On paper: grey, half = cell / 2, totals centred on half - 1.
ClueLook PaperClueLook(int cell, int textSize);

// A clue square of side cell with its top-left corner at (x, y), heading an
// across run of total `across` and a down run of total `down` (0: none):
// filled, the shaded half (if any), the diagonal when it heads a run, and
// each total above 0 centred by its measured width in its half: the across
// total in the upper right, the down total in the lower left. Text in the
// font in force; the colour is left at the ink.
void DrawClueSquare(platform::Graphics& g, int x, int y, int cell, int across, int down, const ClueLook& look);

// A text centred in a square of side cell at (x, y), at the text size and
// colour in force: an entered digit, a typed text, an answer on paper.
void DrawSquareText(platform::Graphics& g, const std::string& text, int x, int y, int cell);

// The measures of the squares of a board of side cell, with the digit cells'
// text measured at thirdFont in the font in force.
struct SquareMeasures {
  int cell = 0;
  int half = 0;   // (cell + 1) / 2
  int third = 0;  // (cell + 1) / 3: the side of a digit cell
  int dx = 0;     // a digit's left end and baseline inside its digit cell
  int dy = 0;
};
SquareMeasures MeasureSquares(platform::Graphics& g, int cell, int thirdFont);

// The nine grey digits of the digit cells of a white square at (x, y),
// 1 2 3 / 4 5 6 / 7 8 9 from the top left, at the text size in force.
void DrawDigitCells(platform::Graphics& g, int x, int y, const SquareMeasures& m);

// The pencil marks of an empty white square in mouse mode: the digit cell of
// every mark on filled yellow with its digit drawn again, then the grey lines
// that cut the square into thirds. marked[d] for d = 1..9.
void DrawPencilMarks(platform::Graphics& g, int x, int y, const SquareMeasures& m, const bool (&marked)[10],
                     int thirdFont);

// The four edges of a square, top, bottom, left, right; each white when the
// square on its other side is a clue square (clue[0..3] in that order), else
// black. Pen width 1.
void DrawSquareEdges(platform::Graphics& g, int x, int y, int cell, const bool (&clue)[4]);

// The check outline of a white square at (x, y) in the colour given: on the
// border line where a clue square is above or left, one pixel inside along a
// white square, drawn in from the board's last row and column.
struct OutlineSides {
  bool clueAbove = false;
  bool clueLeft = false;
  bool lastRow = false;
  bool lastCol = false;
};
void DrawCheckOutline(platform::Graphics& g, int x, int y, int cell, platform::Color colour, OutlineSides sides);

// The outline of a selected run, 3 pixels wide in the selection colour,
// around the selected half of the clue square at (x, y) and the `length`
// squares of its run.
void DrawRunOutline(platform::Graphics& g, int x, int y, int cell, bool across, int length);

// What the board's paint takes from the page besides the module state.
using BoardLook = play::SumBoardLook;

// The board's lower layer, which changes only with the board and the square
// size: white, the clue squares with their diagonals and totals, and the
// grey digits of every white square. Square size = W / (LastCol + 1).
void DrawBackground(platform::Graphics& g, int W, int H, const BoardLook& look);

// The whole board of the current Kakuro into a canvas of W x H: the
// background (the picture when it has the canvas's size, else drawn afresh),
// then by input mode the selected clue half, entries, pencil marks or typed
// texts, the grid lines, the selected run's outline and the check outlines;
// only "Puzzle Paused" while paused.
void PaintBoard(platform::Graphics& g, int W, int H, const BoardLook& look, const platform::Picture* background);

}  // namespace Kakuro
