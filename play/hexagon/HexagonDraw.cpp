/*
 * Draws the Hexagon board from the shared play state, using the cell places in State.Posns and the
 * hexagon measures QuarterW and HalfH. DrawBackground fills the ground and draws the fixed look of
 * every sum, grey and white hexagon. PaintBoard either blits a prepared picture of that background
 * or draws it afresh. It then draws each cell's entry, the Check outlines and, in mouse mode, the
 * ring around the selected sum. Every paint returns early when the board size or the cell measures
 * are out of range.
 */
#include "play/hexagon/HexagonDraw.h"

#include <algorithm>
#include <vector>

#include "engines/sums/HexagonInfo.h"
#include "platform/gui/Picture.h"
#include "play/shared/BoardGround.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/CheckVerdict.h"

namespace Hexagon {

namespace {

using play::Trunc;

// Rounds by adding 0.5 before truncating: 12.6 becomes 13.1, which gives 13.
int Whole(double v) { return Trunc(v + 0.5); }

// Copies integer pixels into the platform's point type, one point per pixel in the same order.
std::vector<platform::Point> PolygonOf(std::span<const Pixel> pts) {
  std::vector<platform::Point> out;
  out.reserve(pts.size());
  for (const Pixel& p : pts) out.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  return out;
}

std::vector<platform::Point> HexagonPolygon(const TPosnSquare& cell) {
  const std::array<Pixel, 6> v = Vertices(cell);
  return PolygonOf(v);
}

// A text centred in the hexagon at the size in force, measured there.
void DrawCentred(platform::Graphics& g, const TPosnSquare& cell, int Q, int H, const std::string& text) {
  // The line height and ascent are rounded from the values at the text size currently set.
  DrawCentredText(g, cell, Q, H, text, Whole(g.TextHeight()), Whole(g.TextAscent()));
}

// The cells of the board the loops visit: rows and columns 1..last.
int LastRow() { return HexagonCreate::HexagonInfo.LastRow; }
int LastCol() { return HexagonCreate::HexagonInfo.LastCol; }

bool IsSelected(int r, int c) { return r == State.SelectedRow && c == State.SelectedCol; }

void PaintCell(platform::Graphics& g, int r, int c, const BoardLook& look, const LabelMetrics& labels) {
  const TSolveSquare& sq = State.Puzzle[r][c];
  const TPosnSquare& cell = State.Posns[r][c];
  const int Q = State.QuarterW, H = State.HalfH;
  const bool selected = IsSelected(r, c);
  const bool white = sq.Colour == ColourWhite;
  const bool black = sq.Colour == ColourBlack;

  // Only a hexagon with a number, or a grey one, takes a fill here. A black hexagon is refilled
  // only when selected, and a white one always, with the key colour when selected.
  if (sq.Number > 0 || sq.Colour == ColourGrey) {
    if (black && selected) {
      DrawHexagon(g, cell, kColSelectedSum);
    } else if (white) {
      DrawHexagon(g, cell, selected ? look.keyBack : kColWhiteFill);
    }
  }

  // An unselected black hexagon gets no text here, because its number comes from the background.
  if (black && selected) {
    g.SetForeColor(kColWhiteFill);
    g.SetTextSize(look.halfFont);
    DrawCentred(g, cell, Q, H, std::to_string(sq.Number));
  } else if (white && sq.Value > 0) {
    g.SetForeColor(play::kColInk);
    g.SetTextSize(look.fullFont);
    DrawCentred(g, cell, Q, H, std::to_string(sq.Value));
  } else if (white && State.KeyboardMode) {
    // The selected hexagon's text is in the key field over it.
    const std::string text = sq.ThisText.Get();
    if (!selected && !text.empty()) {
      g.SetForeColor(kColLabel);
      // The text size is picked by text length and capped at the table's last entry.
      g.SetTextSize(State.NumFont[std::min(static_cast<int>(text.size()), State.NumFont.Last())]);
      DrawCentred(g, cell, Q, H, text);
    }
  } else if (white) {
    // In mouse mode the digit grid is drawn with the marked digits filled, every label shown and
    // the grid lines drawn over it.
    std::array<bool, 10> marked{};
    for (int d = 1; d <= 9; ++d) marked[d] = sq.Small.Get(d) == records::MarkOn;
    g.SetPenWidth(1);
    g.SetTextSize(look.thirdFont);
    const DigitGrid grid = DigitGridOf(cell);
    DrawDigitCells(g, grid, labels, marked, play::kColMarked);
    g.SetForeColor(kColLabel);
    const std::array<Segment, 4> lines = DigitGridLines(grid);
    DrawSegments(g, lines);
  }
}

// The outline colour of a white hexagon under Check: an entry right or
// wrong; an empty hexagon by whether the candidates it shows (marks in mouse
// mode, the text in keyboard mode) hold the solution; none for an empty
// hexagon showing none (false).
bool CheckColour(const TSolveSquare& sq, platform::Color& colour) {
  // A Right verdict outlines in the right colour; any other verdict except None uses the given
  // colour.
  const play::Verdict verdict = play::CheckVerdict(sq, sq.Number, State.KeyboardMode);
  if (verdict == play::Verdict::None) return false;
  colour = verdict == play::Verdict::Right ? play::kColRight : play::kColGiven;
  return true;
}

}  // namespace

// ---- Board elements -------------------------------------------------------

void DrawHexagon(platform::Graphics& g, const TPosnSquare& cell, platform::Color fill) {
  // Fills first and then outlines, so the one-pixel edge stays visible over the fill.
  const std::vector<platform::Point> poly = HexagonPolygon(cell);
  g.SetForeColor(fill);
  g.FillPolygon(poly);
  g.SetForeColor(kColSumFill);
  g.SetPenWidth(1);
  g.DrawPolygon(poly);
}

void OutlineHexagon(platform::Graphics& g, const TPosnSquare& cell) {
  g.SetForeColor(kColSumFill);
  g.SetPenWidth(1);
  g.DrawPolygon(HexagonPolygon(cell));
}

void DrawCentredText(platform::Graphics& g, const TPosnSquare& cell, int Q, int H, const std::string& text,
                     double lineHeight, double ascent) {
  const Pixel at = CentredText(cell.XPos, cell.YPos, Q, H, g.StringWidth(text), lineHeight, ascent);
  g.DrawString(text, at.x, at.y);
}

void DrawSegments(platform::Graphics& g, std::span<const Segment> lines) {
  for (const Segment& s : lines) g.DrawLine(s.from.x, s.from.y, s.to.x, s.to.y);
}

// Measures at the text size in force, so callers set the label size before calling.
LabelMetrics MeasureLabels(platform::Graphics& g) {
  LabelMetrics m;
  m.width4 = g.StringWidth("4");
  m.width41 = g.StringWidth("41");
  m.width2 = g.StringWidth("2");
  m.width1 = g.StringWidth("1");
  m.lineHeight = Whole(g.TextHeight());
  m.ascent = Whole(g.TextAscent());
  return m;
}

void DrawDigitCells(platform::Graphics& g, const DigitGrid& grid, const LabelMetrics& m,
                    const std::array<bool, 10>& fills, platform::Color fillColour) {
  // A digit's cell is filled only when its flag is set, but its label is drawn for each digit
  // 1..9.
  for (int d = 1; d <= 9; ++d) {
    if (fills[d]) {
      g.SetForeColor(fillColour);
      g.FillPolygon(PolygonOf(DigitCellPolygon(grid, d)));
    }
    g.SetForeColor(kColLabel);
    const Pixel at = DigitLabelAt(grid, d, m);
    g.DrawString(std::string(1, static_cast<char>('0' + d)), at.x, at.y);
  }
}

// Any colour other than black, grey or white gets no fill and returns false; the caller then only
// outlines the hexagon.
bool BackgroundFill(std::int32_t colour, platform::Color& fill) {
  switch (colour) {
    case ColourBlack: fill = kColSumFill; return true;
    case ColourGrey: fill = kColGreyFill; return true;
    case ColourWhite: fill = kColWhiteFill; return true;
    default: return false;
  }
}

// ---- The board on screen --------------------------------------------------

bool BoardFits() {
  // Rows and columns start at 1, so a last index of 0 means there is no board.
  return LastRow() >= 1 && LastRow() <= MaxLastRow && LastCol() >= 1 && LastCol() <= MaxLastCol;
}

void DrawBackground(platform::Graphics& g, int W, int H, const BoardLook& look) {
  g.SetForeColor(look.back);
  g.FillRect(0, 0, W, H);
  g.SetTextFont(play::kBoardFont);
  g.SetBold(false);
  g.SetPenWidth(1);
  // The ground is filled even when nothing else can be drawn.
  if (!BoardFits() || State.QuarterW <= 0 || State.HalfH <= 0) return;

  // Index 0 is unused; digits 1..9 are filled in white, so a blank white hexagon shows all nine
  // labels.
  const std::array<bool, 10> allCells = {false, true, true, true, true, true, true, true, true, true};
  g.SetTextSize(look.thirdFont);
  const LabelMetrics labels = MeasureLabels(g);
  for (int r = 1; r <= LastRow(); ++r) {
    for (int c = 1; c <= LastCol(); ++c) {
      const TSolveSquare& sq = State.Puzzle[r][c];
      // Cells with no number that are not grey stay part of the ground.
      if (sq.Number < 1 && sq.Colour != ColourGrey) continue;
      const TPosnSquare& cell = State.Posns[r][c];
      platform::Color fill = 0;
      if (BackgroundFill(sq.Colour, fill))
        DrawHexagon(g, cell, fill);
      else
        OutlineHexagon(g, cell);
      if (sq.Colour == ColourBlack) {
        g.SetForeColor(kColWhiteFill);
        g.SetTextSize(look.halfFont);
        DrawCentred(g, cell, State.QuarterW, State.HalfH, std::to_string(sq.Number));
      } else if (sq.Colour == ColourWhite) {
        g.SetTextSize(look.thirdFont);
        DrawDigitCells(g, DigitGridOf(cell), labels, allCells, kColWhiteFill);
      }
    }
  }
  // The doubled lower-right edge of every sum hexagon lies over its
  // neighbours' fills and outlines.
  g.SetForeColor(kColSumFill);
  // Drawn in a second sweep after every cell, so no later fill or outline covers these edges.
  for (int r = 1; r <= LastRow(); ++r)
    for (int c = 1; c <= LastCol(); ++c)
      if (State.Puzzle[r][c].Colour == ColourBlack) {
        const Segment edge = LowerRightEdge(State.Posns[r][c]);
        DrawSegments(g, std::span<const Segment>(&edge, 1));
      }
}

void PaintBoard(platform::Graphics& g, int W, int H, const platform::Picture* back, const BoardLook& look) {
  // When PaintGround returns true, the paint stops there; it is given State.Paused and the main
  // font.
  if (play::PaintGround(g, W, H, look.back, false, look.mainFont, State.Paused)) return;
  if (!BoardFits() || State.QuarterW <= 0 || State.HalfH <= 0) return;

  // A prepared picture of the background saves redrawing every hexagon and label.
  if (back)
    g.DrawPicture(*back, 0, 0);
  else
    DrawBackground(g, W, H, look);

  g.SetTextFont(play::kBoardFont);
  g.SetTextSize(look.thirdFont);
  const LabelMetrics labels = MeasureLabels(g);
  for (int r = 1; r <= LastRow(); ++r)
    for (int c = 1; c <= LastCol(); ++c) PaintCell(g, r, c, look, labels);

  // Check outlines are drawn 5 pixels wide around white hexagons only, and only where CheckColour
  // gives a verdict. The pen goes back to 1 afterwards.
  if (State.CheckMode) {
    g.SetPenWidth(5);
    for (int r = 0; r <= LastRow(); ++r)
      for (int c = 0; c <= LastCol(); ++c) {
        const TSolveSquare& sq = State.Puzzle[r][c];
        platform::Color colour = 0;
        if (sq.Colour != ColourWhite || !CheckColour(sq, colour)) continue;
        g.SetForeColor(colour);
        const std::array<Segment, 6> lines = CheckOutline(State.Posns[r][c]);
        DrawSegments(g, lines);
      }
    g.SetPenWidth(1);
  }

  // In mouse mode each of the six neighbours of the selected sum that is on the board and white is
  // ringed. The pen width comes from the hexagon's quarter width.
  if (!State.KeyboardMode && State.SelectedRow > 0 && State.SelectedCol > 0 &&
      OnBoard({State.SelectedRow, State.SelectedCol}, LastRow(), LastCol())) {
    g.SetPenWidth(RingPenWidth(State.QuarterW));
    g.SetForeColor(kColSelectedSum);
    for (int k = 1; k <= 6; ++k) {
      const Cell n = Neighbour({State.SelectedRow, State.SelectedCol}, k);
      if (!OnBoard(n, LastRow(), LastCol()) || State.Puzzle[n.row][n.col].Colour != ColourWhite) continue;
      const std::array<Segment, 6> lines = RingOutline(State.Posns[n.row][n.col]);
      DrawSegments(g, lines);
    }
    g.SetPenWidth(1);
  }
}

}  // namespace Hexagon
