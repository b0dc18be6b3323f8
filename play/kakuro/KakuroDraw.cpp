/*
 * Draws the Kakuro board. It has element routines that screen and paper both use: clue squares,
 * centred text, digit cells, pencil marks, edges, and check and run outlines. It also has the two
 * screen routines built from them. DrawBackground paints the layer that changes only with the
 * board: white, the clues and the grey digit cells. PaintBoard copies that layer from a picture of
 * the canvas's size, or redraws it. It then lays the squares' contents, edges, the selection
 * outline, check outlines and a border over it. Both screen routines read State and KakuroInfo,
 * and DrawnArea keeps the rows and columns they visit inside the board array.
 */
#include "play/kakuro/KakuroDraw.h"

#include <algorithm>
#include <string>

#include "engines/sums/KakuroInfo.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroLayout.h"
#include "play/shared/BoardGround.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/CheckVerdict.h"

namespace Kakuro {

namespace {

using play::Trunc;

// A text measure as the whole number of pixels it stands for.
int Whole(double v) { return Trunc(v + 0.5); }

bool IsClue(const TSolveSquare& sq) { return sq.Colour == ColourBlack; }
bool IsWhite(const TSolveSquare& sq) { return sq.Colour == ColourWhite; }
// Digits outside 1..9 give false without reading Small.
bool Marked(const TSolveSquare& sq, int d) { return d >= 1 && d <= 9 && sq.Small.Get(d) == records::MarkOn; }

// The part of the current board that is drawn: rows 0..lastRow and columns
// 0..lastCol, held to the board array; empty (-1) for a header that
// describes no board.
struct Drawn {
  // Both start at -1, so a default Drawn is empty and Has is false for every square.
  int lastRow = -1;
  int lastCol = -1;
  bool Empty() const { return lastRow < 0 || lastCol < 0; }
  bool Has(int r, int c) const { return r >= 0 && r <= lastRow && c >= 0 && c <= lastCol; }
};

// Clamping to MaxLastRow/MaxLastCol keeps every loop over the drawn area inside State.Puzzle, even
// for a header larger than the array; a negative LastRow or LastCol leaves it empty.
Drawn DrawnArea() {
  const auto& info = KakuroCreate::KakuroInfo;
  Drawn d;
  if (info.LastRow < 0 || info.LastCol < 0) return d;
  d.lastRow = std::min<int>(info.LastRow, MaxLastRow);
  d.lastCol = std::min<int>(info.LastCol, MaxLastCol);
  return d;
}

// A neighbour outside the drawn area counts as no clue, so the edges along the board's border take
// the ink colour.
bool ClueAt(const Drawn& a, int r, int c) { return a.Has(r, c) && IsClue(State.Puzzle[r][c]); }

// An entry fills the square with the page's back colour, hiding the background's grey digit cells
// before the digit is drawn; an empty square only gets its marks drawn over them.
void DrawMouseSquare(platform::Graphics& g, const TSolveSquare& sq, int x, int y, const SquareMeasures& m,
                     const BoardLook& look) {
  if (sq.Value >= 0) {
    g.SetForeColor(look.back);
    g.FillRect(x, y, m.cell, m.cell);
    g.SetForeColor(play::kColInk);
    g.SetTextSize(look.fullFont);
    DrawSquareText(g, std::to_string(static_cast<int>(sq.Value)), x, y, m.cell);
    return;
  }
  // Index 0 stays false; DrawPencilMarks reads only 1..9.
  bool marked[10] = {};
  for (int d = 1; d <= 9; ++d) marked[d] = Marked(sq, d);
  DrawPencilMarks(g, x, y, m, marked, look.thirdFont);
}

// Every unselected white square is refilled white, so the background's grey digit cells never show
// in keyboard mode; the selected one gets only the key field's colour.
void DrawKeyboardSquare(platform::Graphics& g, const TSolveSquare& sq, bool selected, int x, int y, int cell,
                        const BoardLook& look) {
  if (selected) {
    // The key field over it shows its text.
    g.SetForeColor(look.keyBack);
    g.FillRect(x, y, cell, cell);
    return;
  }
  g.SetForeColor(kColBoard);
  g.FillRect(x, y, cell, cell);
  g.SetForeColor(play::kColInk);
  if (sq.Value >= 0) {
    g.SetTextSize(look.fullFont);
    DrawSquareText(g, std::to_string(static_cast<int>(sq.Value)), x, y, cell);
  } else if (!sq.ThisText.Empty()) {
    // The size comes from NumFont by text length, capped at 10: "1234" uses NumFont[4], and any
    // text of 10 or more characters uses NumFont[10].
    g.SetTextSize(State.NumFont[std::min(sq.ThisText.Length(), 10)]);
    DrawSquareText(g, sq.ThisText.Get(), x, y, cell);
  }
}

// Green for a right entry, or for candidates shown (marks in mouse mode,
// the text in keyboard mode) that hold the solution; red for a wrong entry or
// candidates without it; no outline for an empty square showing none (false).
bool CheckColour(const TSolveSquare& sq, platform::Color& colour) {
  // A white square's Number is its solution digit, and that is what the verdict is checked
  // against; any verdict other than Right is drawn in kColGiven. On false, colour is left
  // untouched.
  const play::Verdict verdict = play::CheckVerdict(sq, sq.Number, State.KeyboardMode);
  if (verdict == play::Verdict::None) return false;
  colour = verdict == play::Verdict::Right ? play::kColRight : play::kColGiven;
  return true;
}

}  // namespace

ClueLook ScreenClueLook(int cell, int halfFont) {
  ClueLook look;
  // The half rounds up: cell 25 gives half 13, and totals are centred in a box of the same height.
  look.half = Trunc((cell + 1) / 2.0);
  look.box = look.half;
  look.downLift = 2;
  look.textSize = halfFont;
  return look;
}

ClueLook PaperClueLook(int cell, int textSize) {
  ClueLook look;
  look.fill = kColPaperClue;
  // The half rounds down: cell 25 gives half 12, with a box of 11.
  look.half = Trunc(cell / 2.0);
  look.box = look.half - 1;
  look.downLift = 0;
  look.textSize = textSize;
  return look;
}

void DrawClueSquare(platform::Graphics& g, int x, int y, int cell, int across, int down, const ClueLook& look) {
  // A side below 1 draws nothing, not even the fill.
  if (cell < 1) return;
  g.SetForeColor(look.fill);
  g.FillRect(x, y, cell, cell);
  // The across triangle is the top-left, top-right and bottom-right corners, the upper-right half;
  // the down triangle is the lower-left. The totals are drawn after it, so they stay on top of the
  // shade.
  if (look.shaded != ClueHalf::None) {
    g.SetForeColor(look.shade);
    if (look.shaded == ClueHalf::Across)
      g.FillPolygon({{double(x), double(y)}, {double(x + cell), double(y)}, {double(x + cell), double(y + cell)}});
    else
      g.FillPolygon({{double(x), double(y)}, {double(x + cell), double(y + cell)}, {double(x), double(y + cell)}});
  }
  g.SetForeColor(look.ink);
  if (across + down > 0) g.DrawLine(x, y, x + cell, y + cell);
  g.SetTextSize(look.textSize);
  // The text height is rounded to whole pixels before centring. Example: cell 25 on screen (half
  // 13, box 13), th 10, a total 12 wide at x = 0, y = 0: across at (13, 11), down at (1, 22).
  const double th = Whole(g.TextHeight());
  const int h = look.half;
  if (across > 0) {
    const std::string s = std::to_string(across);
    const double w = g.StringWidth(s);
    g.DrawString(s, Trunc(x + h + (h - w) / 2.0), Trunc(y + th + (look.box - th) / 2.0));
  }
  if (down > 0) {
    const std::string s = std::to_string(down);
    const double w = g.StringWidth(s);
    g.DrawString(s, Trunc(x + 1 + (h - w) / 2.0), Trunc(y + h + th - look.downLift + (look.box - th) / 2.0));
  }
}

// The baseline sits at ascent plus half the spare height. Example: cell 30, height 16, ascent 12,
// width 8 at (0, 0): drawn at (11, 19).
void DrawSquareText(platform::Graphics& g, const std::string& text, int x, int y, int cell) {
  const double w = g.StringWidth(text);
  const int th = Whole(g.TextHeight());
  const int ascent = Whole(g.TextAscent());
  g.DrawString(text, Trunc(x + (cell - w) / 2.0), Trunc((y + ascent) + (cell - th) / 2.0));
}

// dx centres the width of "2" in a third, and that offset serves all nine digits. dy is the
// baseline: half the spare height plus the ascent. Example: cell 30 gives third 10; with height 8
// and ascent 6, dy = 1 + 6 = 7.
SquareMeasures MeasureSquares(platform::Graphics& g, int cell, int thirdFont) {
  SquareMeasures m;
  m.cell = cell;
  m.half = Trunc((cell + 1) / 2.0);
  m.third = Trunc((cell + 1) / 3.0);
  g.SetTextSize(thirdFont);
  m.dx = Trunc((m.third - g.StringWidth("2")) / 2.0);
  m.dy = Trunc((m.third - Whole(g.TextHeight())) / 2.0 + Whole(g.TextAscent()));
  return m;
}

void DrawDigitCells(platform::Graphics& g, int x, int y, const SquareMeasures& m) {
  for (int d = 1; d <= 9; ++d) {
    // Digit d sits in row (d-1)/3 and column (d-1)%3: 6 falls in row 1, column 2.
    const int j = (d - 1) / 3, k = (d - 1) % 3;
    g.DrawString(std::string(1, static_cast<char>('0' + d)), x + k * m.third + m.dx, y + j * m.third + m.dy);
  }
}

void DrawPencilMarks(platform::Graphics& g, int x, int y, const SquareMeasures& m, const bool (&marked)[10],
                     int thirdFont) {
  const int t = m.third;
  g.SetForeColor(play::kColMarked);
  for (int d = 1; d <= 9; ++d)
    if (marked[d]) g.FillRect(x + (d - 1) % 3 * t, y + (d - 1) / 3 * t, t, t);
  g.SetForeColor(play::kColPencil);
  g.SetTextSize(thirdFont);
  for (int d = 1; d <= 9; ++d) {
    if (!marked[d]) continue;
    const int j = (d - 1) / 3, k = (d - 1) % 3;
    g.DrawString(std::string(1, static_cast<char>('0' + d)), x + k * t + m.dx, y + j * t + m.dy);
  }
  g.DrawLine(x + t, y, x + t, y + m.cell);
  g.DrawLine(x + 2 * t, y, x + 2 * t, y + m.cell);
  g.DrawLine(x, y + t, x + m.cell, y + t);
  g.DrawLine(x, y + 2 * t, x + m.cell, y + 2 * t);
}

// Each line shared by two squares is drawn by both of them. The square later in row-major order
// (right or below) draws it last, so its colour follows whether the square left of or above it is
// a clue.
void DrawSquareEdges(platform::Graphics& g, int x, int y, int cell, const bool (&clue)[4]) {
  g.SetPenWidth(1);
  const auto edge = [&g](bool clueBeyond, int x1, int y1, int x2, int y2) {
    g.SetForeColor(clueBeyond ? kColClueInk : play::kColInk);
    g.DrawLine(x1, y1, x2, y2);
  };
  edge(clue[0], x, y, x + cell, y);
  edge(clue[1], x, y + cell, x + cell, y + cell);
  edge(clue[2], x, y, x, y + cell);
  edge(clue[3], x + cell, y, x + cell, y + cell);
}

// Example: cell 30 at (0, 0) in the last row and column, with clue squares above and left. Top at
// y 0, width 5; bottom at y 27; right at x 24; left at x -1. Without those clues the top is at y
// 1, width 4, and the left is at x 0.
void DrawCheckOutline(platform::Graphics& g, int x, int y, int cell, platform::Color colour, OutlineSides sides) {
  g.SetForeColor(colour);
  if (sides.clueAbove) {
    g.SetPenWidth(5);
    g.DrawLine(x, y, x + cell - 3, y);
  } else {
    g.SetPenWidth(4);
    g.DrawLine(x, y + 1, x + cell - 3, y + 1);
  }
  g.SetPenWidth(4);
  const int bottom = sides.lastRow ? y + cell - 3 : y + cell - 2;
  g.DrawLine(x, bottom, x + cell - 3, bottom);
  g.SetPenWidth(5);
  const int right = sides.lastCol ? x + cell - 6 : x + cell - 4;
  g.DrawLine(right, y + 2, right, y + cell - 2);
  const int left = sides.clueLeft ? x - 1 : x;
  g.DrawLine(left, y + 2, left, y + cell - 2);
}

// Across, the path runs along the top to x + (length + 1) * cell, down, back along the bottom to
// the clue's right edge, then up its diagonal, enclosing the upper-right half of the clue.
// Example: x = 60, cell 30, length 3 reaches x 180. Down, the path starts with the diagonal and
// encloses the lower-left half and the column below it.
void DrawRunOutline(platform::Graphics& g, int x, int y, int cell, bool across, int length) {
  g.SetPenWidth(3);
  g.SetForeColor(kColSelected);
  if (across) {
    const int r = x + (length + 1) * cell;
    g.DrawLine(x, y, r, y);
    g.DrawLine(r, y, r, y + cell);
    g.DrawLine(r, y + cell, x + cell, y + cell);
    g.DrawLine(x + cell, y + cell, x, y);
  } else {
    const int b = y + (length + 1) * cell;
    g.DrawLine(x, y, x + cell, y + cell);
    g.DrawLine(x + cell, y + cell, x + cell, b);
    g.DrawLine(x + cell, b, x, b);
    g.DrawLine(x, b, x, y);
  }
}

void DrawBackground(platform::Graphics& g, int W, int H, const BoardLook& look) {
  g.SetForeColor(kColBoard);
  // The canvas is filled white even when there is no board to draw.
  g.FillRect(0, 0, W, H);
  const Drawn a = DrawnArea();
  if (a.Empty()) return;
  const int cell = CellSize(W, a.lastCol);
  if (cell < 1) return;
  // The font is set before MeasureSquares because the digit-cell offsets are measured in it.
  g.SetTextFont(play::kBoardFont);
  const SquareMeasures m = MeasureSquares(g, cell, look.thirdFont);
  const ClueLook clue = ScreenClueLook(cell, look.halfFont);
  for (int r = 0; r <= a.lastRow; ++r)
    for (int c = 0; c <= a.lastCol; ++c) {
      const TSolveSquare& sq = State.Puzzle[r][c];
      if (IsClue(sq)) DrawClueSquare(g, c * cell, r * cell, cell, sq.Number, sq.DownTotal, clue);
    }
  // DrawClueSquare leaves the colour at its ink and the text size at the totals' size, so both are
  // set again for the digit cells.
  g.SetForeColor(play::kColPencil);
  g.SetTextSize(look.thirdFont);
  for (int r = 0; r <= a.lastRow; ++r)
    for (int c = 0; c <= a.lastCol; ++c)
      if (IsWhite(State.Puzzle[r][c])) DrawDigitCells(g, c * cell, r * cell, m);
}

void PaintBoard(platform::Graphics& g, int W, int H, const BoardLook& look, const platform::Picture* background) {
  // When PaintGround returns true, nothing else is drawn.
  if (play::PaintGround(g, W, H, look.back, true, look.mainFont, State.Paused)) return;
  // A picture is used only when it has exactly the canvas's size; otherwise the layer is drawn
  // afresh.
  if (background && background->Width() == W && background->Height() == H)
    g.DrawPicture(*background, 0, 0);
  else
    DrawBackground(g, W, H, look);

  const Drawn a = DrawnArea();
  // With no board or no room the cell size is 0, and everything but the border is skipped.
  const int cell = a.Empty() ? 0 : CellSize(W, a.lastCol);
  if (cell >= 1) {
    const SquareMeasures m = MeasureSquares(g, cell, look.thirdFont);
    // A selected square outside the drawn area, or a negative row or column, selects nothing, so
    // it is never used as an index.
    const bool selection = a.Has(State.SelectedRow, State.SelectedCol);
    for (int r = 0; r <= a.lastRow; ++r)
      for (int c = 0; c <= a.lastCol; ++c) {
        const TSolveSquare& sq = State.Puzzle[r][c];
        const int x = c * cell, y = r * cell;
        const bool selected = selection && r == State.SelectedRow && c == State.SelectedCol;
        // Keyboard mode redraws only white squares. Mouse mode redraws only the selected clue
        // square, with its chosen half shaded; unselected clue squares stay as the background drew
        // them.
        if (State.KeyboardMode) {
          if (IsWhite(sq)) DrawKeyboardSquare(g, sq, selected, x, y, cell, look);
        } else if (IsClue(sq)) {
          if (!selected) continue;
          ClueLook clue = ScreenClueLook(cell, look.halfFont);
          clue.shaded = State.SelectedAcross ? ClueHalf::Across : ClueHalf::Down;
          DrawClueSquare(g, x, y, cell, sq.Number, sq.DownTotal, clue);
        } else if (IsWhite(sq)) {
          DrawMouseSquare(g, sq, x, y, m, look);
        }
      }

    for (int r = 0; r <= a.lastRow; ++r)
      for (int c = 0; c <= a.lastCol; ++c) {
        const bool clue[4] = {ClueAt(a, r - 1, c), ClueAt(a, r + 1, c), ClueAt(a, r, c - 1), ClueAt(a, r, c + 1)};
        DrawSquareEdges(g, c * cell, r * cell, cell, clue);
      }

    // The run outline is drawn only in mouse mode. Its length is the selected square's AcrossSeqNr
    // or DownSeqNr, chosen by SelectedAcross.
    if (!State.KeyboardMode && selection) {
      const TSolveSquare& sq = State.Puzzle[State.SelectedRow][State.SelectedCol];
      DrawRunOutline(g, State.SelectedCol * cell, State.SelectedRow * cell, cell, State.SelectedAcross,
                     State.SelectedAcross ? sq.AcrossSeqNr : sq.DownSeqNr);
    }

    g.SetPenWidth(4);
    if (State.CheckMode) {
      for (int r = 0; r <= a.lastRow; ++r)
        for (int c = 0; c <= a.lastCol; ++c) {
          const TSolveSquare& sq = State.Puzzle[r][c];
          platform::Color colour = 0;
          // Only white squares that CheckColour gives a colour for get an outline.
          if (!IsWhite(sq) || !CheckColour(sq, colour)) continue;
          OutlineSides sides;
          sides.clueAbove = ClueAt(a, r - 1, c);
          sides.clueLeft = ClueAt(a, r, c - 1);
          sides.lastRow = r == a.lastRow;
          sides.lastCol = c == a.lastCol;
          DrawCheckOutline(g, c * cell, r * cell, cell, colour, sides);
        }
    }
  }
  // The border is drawn last, over everything, including a board-less or paused canvas.
  g.SetPenWidth(2);
  g.SetForeColor(play::kColInk);
  g.DrawRect(0, 0, W, H);
}

}  // namespace Kakuro
