/*
 * Paints the Futoshiki board into a canvas of width w. When PaintGround reports true, nothing else
 * is drawn. Otherwise each square is painted in keyboard or mouse style. In check mode the check
 * outlines go over the squares, and then the black box outlines and the inequality signs in the
 * gaps go on top. The pitch is w / N and a box is 4/5 of it; in mouse mode an empty box is split
 * into a 3 x 3 grid of thirds for the pencil digits.
 */
#include "play/futoshiki/FutoshikiPaint.h"

#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiRules.h"
#include "play/shared/BoardGround.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/CheckVerdict.h"

namespace Futoshiki {

namespace {

using play::Trunc;

// Draws text centred in the box of side s at (x, y) at the size in force.
void DrawCentred(platform::Graphics& g, const std::string& text, int x, int y, int s) {
  // Example: s = 40 and a text 10 wide draws at x + 15; the baseline is moved down by the ascent
  // so the text height is centred.
  g.DrawString(text, Trunc(x + (s - g.StringWidth(text)) / 2.0),
               Trunc(y + g.TextAscent() + (s - g.TextHeight()) / 2.0));
}

// Digits outside 0..9 count as unmarked, and Small is not read for them.
bool Marked(const TSolveSquare& sq, int d) { return d >= 0 && d <= 9 && sq.Small.Get(d) == records::MarkOn; }

// t and h are a third and a half of the box, kept as floats so the 3 x 3 cells keep fractional
// edges. xoff and yoff place a pencil digit inside its cell, and gap is a sixth of the space
// between boxes.
struct Geometry {
  int p = 0, s = 0, gap = 0;
  float t = 0, h = 0;
  int xoff = 0, yoff = 0;
};

// A filled square shows only its digit, on the highlight when it equals showNo. An empty one first
// fills its marked cells and then writes every digit 1..n in its cell, so unmarked digits still
// show as choices.
void PaintMouseSquare(platform::Graphics& g, const TSolveSquare& sq, int x, int y, int n, const Geometry& k,
                      const PaintFonts& fonts) {
  if (sq.Value >= 0) {
    if (fonts.showNo >= 1 && sq.Value == fonts.showNo) {
      g.SetForeColor(play::kColShown);
      g.FillRect(x, y, k.s, k.s);
    }
    g.SetForeColor(sq.Fixed ? play::kColGiven : platform::kBlack);
    g.SetTextSize(fonts.fullFont);
    DrawCentred(g, std::to_string(sq.Value), x, y, k.s);
    return;
  }
  g.SetForeColor(play::kColMarked);
  for (int d = 1; d <= n; ++d) {
    if (!Marked(sq, d)) continue;
    // Digit d goes to column (d - 1) % 3 and row (d - 1) / 3: 5 is the centre cell and 7 the
    // bottom-left.
    const int c = (d - 1) % 3, r = (d - 1) / 3;
    g.FillRect(Trunc(x + c * k.t), Trunc(y + r * k.t), Trunc(k.t), Trunc(k.t));
  }
  g.SetForeColor(play::kColPencil);
  g.SetTextSize(fonts.thirdFont);
  for (int d = 1; d <= n; ++d) {
    const int c = (d - 1) % 3, r = (d - 1) / 3;
    g.DrawString(std::to_string(d), Trunc(x + c * k.t + k.xoff), Trunc(y + r * k.t + k.yoff));
  }
  // The dividers end on the outline's last pixel (x + s - 1), not past it.
  g.SetPenWidth(1);
  for (int i = 1; i <= 2; ++i) {
    const int xi = Trunc(x + i * k.t);
    const int yi = Trunc(y + i * k.t);
    g.DrawLine(xi, y, xi, y + k.s - 1);
    g.DrawLine(x, yi, x + k.s - 1, yi);
  }
}

void PaintKeyboardSquare(platform::Graphics& g, const TSolveSquare& sq, int row, int col, int x, int y,
                         const Geometry& k, const PaintFonts& fonts) {
  // The selected square only gets the key field colour, with no digit or text drawn.
  if (row == State.SelectedRow && col == State.SelectedCol) {
    g.SetForeColor(play::kColKeyField);
    g.FillRect(x, y, k.s, k.s);
    return;
  }
  if (fonts.showNo >= 1 && sq.Value == fonts.showNo) {
    g.SetForeColor(play::kColShown);
    g.FillRect(x, y, k.s, k.s);
  }
  g.SetForeColor(platform::kBlack);
  std::string text;
  if (sq.Value >= 0) {
    g.SetForeColor(sq.Fixed ? play::kColGiven : platform::kBlack);
    g.SetTextSize(fonts.fullFont);
    text = std::to_string(sq.Value);
  } else {
    text = sq.ThisText.Get();
    // Typed text takes a font chosen by its length from State.NumFont.
    if (!text.empty()) g.SetTextSize(State.NumFont.Get(static_cast<int>(text.size())));
  }
  if (!text.empty()) DrawCentred(g, text, x, y, k.s);
}

void PaintCheckOutline(platform::Graphics& g, const TSolveSquare& sq, int x, int y, int s) {
  // A square with no verdict gets no outline. A right one is outlined in kColRight, any other
  // verdict in kColGiven, with all four lines inside the box.
  const play::Verdict verdict = play::CheckVerdict(sq, sq.Solution, State.KeyboardMode);
  if (verdict == play::Verdict::None) return;
  g.SetForeColor(verdict == play::Verdict::Right ? play::kColRight : play::kColGiven);
  g.SetPenWidth(4);
  g.DrawLine(x, y + 2, x + s - 3, y + 2);
  g.DrawLine(x, y + s - 3, x + s - 3, y + s - 3);
  g.SetPenWidth(5);
  g.DrawLine(x + s - 5, y + 2, x + s - 5, y + s - 2);
  g.DrawLine(x, y + 2, x, y + s - 2);
}

}  // namespace

void PaintBoard(platform::Graphics& g, int w, int h, const PaintFonts& fonts) {
  if (play::PaintGround(g, w, h, play::kColBack, false, fonts.mainFont, State.Paused)) return;
  const int n = BoardSize();
  if (n == 0) return;

  Geometry k;
  // Example: w = 350 and n = 7 give p = 50, s = 40, t = 13.33 and gap = 1.
  k.p = Trunc(static_cast<double>(w) / n);
  k.s = Trunc(4.0 * k.p / 5.0);
  // Below 3 pixels a third of the box is under one pixel, so no squares, outlines or signs are
  // painted.
  if (k.s < 3) return;
  k.t = static_cast<float>(k.s) / 3.0f;
  k.h = static_cast<float>(k.s) / 2.0f;
  k.gap = Trunc((k.p - k.s) / 6.0);
  g.SetTextSize(fonts.thirdFont);
  k.xoff = Trunc((k.t - g.StringWidth("2")) / 2.0);
  k.yoff = Trunc((k.t - g.TextHeight()) / 2.0 + g.TextAscent());

  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int x = c * k.p, y = r * k.p;
      if (State.KeyboardMode) {
        PaintKeyboardSquare(g, State.Puzzle[r][c], r, c, x, y, k, fonts);
      } else {
        PaintMouseSquare(g, State.Puzzle[r][c], x, y, n, k, fonts);
      }
    }
  }
  // The outlines go after every square and before the black box edges, so those edges are drawn
  // over them.
  if (State.CheckMode) {
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) PaintCheckOutline(g, State.Puzzle[r][c], c * k.p, r * k.p, k.s);
  }
  g.SetPenWidth(1);
  g.SetForeColor(platform::kBlack);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int x = c * k.p, y = r * k.p;
      g.DrawRect(x, y, k.s, k.s);
      const TSolveSquare& sq = State.Puzzle[r][c];
      // Signs are drawn only where SignOnBoard allows, each from this square's own AcrossArrow or
      // DownArrow code.
      if (SignOnBoard(n, r, c, true)) DrawSign(g, x, y, k.p, k.s, true, sq.AcrossArrow);
      if (SignOnBoard(n, r, c, false)) DrawSign(g, x, y, k.p, k.s, false, sq.DownArrow);
    }
  }
}

void DrawSign(platform::Graphics& g, int x, int y, int p, int s, bool across, int code) {
  // Any code other than the two arrows draws nothing.
  if (code != ArrowGreater && code != ArrowLess) return;
  const double third = s / 3.0;
  const double half = s / 2.0;
  const int gap = Trunc((p - s) / 6.0);
  // The sign's near and far ends across the gap, and its three points along
  // the box side: a third, the half and two thirds of the way.
  const int nearEnd = (across ? x : y) + s + gap;
  const int farEnd = (across ? x : y) + p - gap;
  const int along = across ? y : x;
  // Example: p = 50, s = 40 and x = y = 0 across give nearEnd = 41, farEnd = 49, a = 13, m = 20
  // and b = 26. ArrowGreater then draws a point at x = 49, opening back at x = 41.
  const int a = Trunc(along + third), m = Trunc(along + half), b = Trunc(along + 2 * third);
  // ArrowGreater opens towards this square: its point lies at the far end.
  const int tip = code == ArrowGreater ? farEnd : nearEnd;
  const int open = code == ArrowGreater ? nearEnd : farEnd;
  if (across) {
    g.DrawLine(open, a, tip, m);
    g.DrawLine(tip, m, open, b);
  } else {
    g.DrawLine(a, open, m, tip);
    g.DrawLine(m, tip, b, open);
  }
}

}  // namespace Futoshiki
