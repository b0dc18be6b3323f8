/*
 * Paints the Sudoku board from State onto a W by H canvas and places a printed board on a page.
 * DrawBoard stops early when PaintGround reports it has painted everything. Otherwise it takes a
 * square side of W/9 truncated and draws each square in the keyboard or mouse look. The check
 * outlines go on in a second pass when CheckMode is on, and the grid lines and outer border are
 * drawn last. The mouse look shows a 3 x 3 grid of pencil digits in each empty square, while the
 * keyboard look shows typed text and the selected square.
 */
#include "play/sudoku/SudokuDraw.h"

#include <cmath>
#include <string>

#include "play/shared/BoardGround.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/CheckVerdict.h"
#include "play/sudoku/SudokuBoard.h"

namespace Sudoku {

namespace {

using play::Trunc;

int Whole(double v) { return static_cast<int>(std::lround(v)); }

// Draws text centred in the square at (x, y) of side c.
void DrawCentred(platform::Graphics& g, const std::string& text, int x, int y, int c) {
  const double w = g.StringWidth(text);
  // Height and ascent are rounded to whole pixels before the text is centred vertically.
  const int th = Whole(g.TextHeight());
  const int asc = Whole(g.TextAscent());
  g.DrawString(text, Trunc(x + (c - w) / 2), Trunc((y + asc) + (c - th) / 2.0));
}

// Digits outside 0..9 count as unmarked, so Small is never read out of range.
bool Marked(const TSolveSquare& sq, int d) { return d >= 0 && d <= 9 && sq.Small.Get(d) == records::MarkOn; }

void DrawMouseSquare(platform::Graphics& g, const TSolveSquare& sq, int x, int y, int c, float t, int xoff,
                     int yoff, const BoardLook& look) {
  if (sq.Value >= 0) {
    // A showNo of 0 turns the highlight of matching entries off.
    if (look.showNo != 0 && sq.Value == look.showNo) {
      g.SetForeColor(play::kColShown);
      g.FillRect(x, y, c, c);
    }
    g.SetForeColor(sq.Fixed ? play::kColGiven : play::kColInk);
    g.SetTextSize(look.fullFont);
    DrawCentred(g, std::to_string(static_cast<int>(sq.Value)), x, y, c);
    return;
  }
  const double td = t;
  // Digit d sits in column (d-1)%3 and row (d-1)/3, so 5 is in the middle. With c = 60 and t = 20
  // the cells start at x, x+20 and x+40, and the third digit column is shifted 1 pixel left.
  const int cellX[3] = {x, Trunc(x + td), Trunc(x + 2 * td)};
  const int cellY[3] = {y, Trunc(y + td), Trunc(y + 2 * td)};
  const int digitX[3] = {x + xoff, Trunc(x + td + xoff), Trunc(x + 2 * td + xoff - 1)};
  const int digitY[3] = {y + yoff, Trunc(y + td + yoff), Trunc(y + 2 * td + yoff - 1)};
  g.SetForeColor(play::kColMarked);
  for (int d = 1; d <= 9; ++d)
    if (Marked(sq, d)) g.FillRect(cellX[(d - 1) % 3], cellY[(d - 1) / 3], Trunc(td), Trunc(td));
  g.SetForeColor(play::kColPencil);
  g.SetTextSize(look.thirdFont);
  for (int d = 1; d <= 9; ++d)
    g.DrawString(std::to_string(d), digitX[(d - 1) % 3], digitY[(d - 1) / 3]);
  g.DrawLine(Trunc(x + td), y, Trunc(x + td), y + c);
  g.DrawLine(Trunc(x + 2 * td), y, Trunc(x + 2 * td), y + c);
  g.DrawLine(x, Trunc(y + td), x + c, Trunc(y + td));
  g.DrawLine(x, Trunc(y + 2 * td), x + c, Trunc(y + 2 * td));
}

void DrawKeyboardSquare(platform::Graphics& g, const TSolveSquare& sq, int r, int k, int x, int y, int c,
                        const BoardLook& look) {
  // The selected square is only filled with keyBack, and nothing else is drawn on it.
  if (r == State.SelectedRow && k == State.SelectedCol) {
    g.SetForeColor(look.keyBack);
    g.FillRect(x, y, c, c);
    return;
  }
  if (look.showNo != 0 && sq.Value == look.showNo) {
    g.SetForeColor(play::kColShown);
    g.FillRect(x, y, c, c);
  }
  g.SetForeColor(play::kColInk);
  std::string text;
  if (sq.Value >= 0) {
    g.SetTextSize(look.fullFont);
    if (sq.Fixed) g.SetForeColor(play::kColGiven);
    text = std::to_string(static_cast<int>(sq.Value));
  } else if (!sq.ThisText.Empty()) {
    // Typed text takes its font from State.NumFont, indexed by the text's length.
    g.SetTextSize(State.NumFont[sq.ThisText.Length()]);
    text = sq.ThisText.Get();
  }
  if (!text.empty()) DrawCentred(g, text, x, y, c);
}

void DrawOutline(platform::Graphics& g, const TSolveSquare& sq, int r, int k, int x, int y, int c) {
  const play::Verdict verdict = play::CheckVerdict(sq, sq.Solution, State.KeyboardMode);
  if (verdict == play::Verdict::None) return;
  g.SetForeColor(verdict == play::Verdict::Right ? play::kColRight : play::kColGiven);
  // The insets grow beside block edges and the board's right edge, so the 3-pixel grid lines drawn
  // afterwards do not hide the outline.
  const int a = r % 3 == 0 ? 3 : 2;
  const int b = r % 3 == 2 ? 3 : 2;
  const int e = k == 8 ? 6 : 4;
  const int f = k % 3 == 0 ? 2 : 0;
  g.SetPenWidth(4);
  g.DrawLine(x, y + a, x + c - 2, y + a);
  g.DrawLine(x, y + c - b, x + c - 2, y + c - b);
  g.SetPenWidth(5);
  g.DrawLine(x + c - e, y + 1, x + c - e, y + c - 1);
  g.DrawLine(x + f, y + 1, x + f, y + c - 1);
}

}  // namespace

void DrawBoard(platform::Graphics& g, int W, int H, const BoardLook& look) {
  if (play::PaintGround(g, W, H, look.back, true, look.mainFont, State.Paused)) return;
  // With W = 450, c is 50 and t is about 16.67.
  const int c = Trunc(W / 9.0);
  if (c < 1) return;  // no room for a board
  const float t = static_cast<float>(c) / 3.0f;
  g.SetTextSize(look.thirdFont);
  // Every pencil digit is centred using the width of "2".
  const int xoff = Trunc((t - g.StringWidth("2")) / 2);
  const int yoff = Trunc((t - Whole(g.TextHeight())) / 2 + Whole(g.TextAscent()));

  for (int r = 0; r <= LastIdx; ++r)
    for (int k = 0; k <= LastIdx; ++k) {
      const auto& sq = State.Puzzle[r][k];
      const int x = k * c, y = r * c;
      if (State.KeyboardMode)
        DrawKeyboardSquare(g, sq, r, k, x, y, c, look);
      else
        DrawMouseSquare(g, sq, x, y, c, t, xoff, yoff, look);
    }

  // The outlines come after every square is filled, so a neighbouring fill cannot cover them.
  if (State.CheckMode) {
    for (int r = 0; r <= LastIdx; ++r)
      for (int k = 0; k <= LastIdx; ++k) DrawOutline(g, State.Puzzle[r][k], r, k, k * c, r * c, c);
  }

  g.SetForeColor(play::kColInk);
  DrawGridLines(g, 0, 0, c);
  g.SetPenWidth(3);
  g.DrawLine(0, 0, W, 0);
  // The border goes over the grid at 3 and then 4 pixels, with the bottom and right lines pulled 2
  // and 3 pixels inside the canvas.
  g.DrawLine(W, H - 2, 0, H - 2);
  g.DrawLine(0, H, 0, 0);
  g.SetPenWidth(4);
  g.DrawLine(W - 3, 0, W - 3, H);
}

void DrawGridLines(platform::Graphics& g, int left, int top, int c) {
  const auto pen = [&g](int i) {
    const int w = i % 3 == 0 ? 3 : 1;
    g.SetPenWidth(w);
    g.SetPenHeight(w);
  };
  for (int i = 0; i <= 9; ++i) {
    pen(i);
    g.DrawLine(left, top + i * c, left + 9 * c, top + i * c);
  }
  for (int i = 0; i <= 9; ++i) {
    pen(i);
    g.DrawLine(left + i * c, top, left + i * c, top + 9 * c);
  }
  g.SetPenWidth(1);
  g.SetPenHeight(1);
}

PagePlace PlaceBoard(int W, int H, int L, int T) {
  PagePlace p;
  // This leaves a 10-pixel margin on each side, and the smaller cell wins. For W=400 and H=300 the
  // cells are 42 and 31, so cell is 31, side is 279, left is L+60 and top is T+10.
  const int byWidth = Trunc((W - 20) / 9.0);
  const int byHeight = Trunc((H - 20) / 9.0);
  p.cell = byHeight < byWidth ? byHeight : byWidth;
  // A page under 20 pixels makes cell 0 instead of negative, so side is 0 and only the centre
  // point is placed.
  if (p.cell < 1) p.cell = 0;
  p.side = 9 * p.cell;
  p.left = Trunc(L + (W - p.side) / 2.0);
  p.top = Trunc(T + (H - p.side) / 2.0);
  return p;
}

}  // namespace Sudoku
