// Hexagon play on the shared board play: the board press, the starting
// selection and the re-selection, Pencilmarks over every sum, the puzzle
// actions and the check before printing.
#include <string>

#include "engines/sums/HexagonInfo.h"
#include "platform/core/Threads.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonDraw.h"
#include "play/hexagon/HexagonGeometry.h"
#include "play/hexagon/HexagonSums.h"
#include "play/hexagon/HexagonView.h"
#include "play/shared/BoardColours.h"
#include "play/shared/BoardPlay.h"
#include "play/shared/BoardRules.h"
#include "play/shared/PossibilitiesList.h"
#include "play/shared/FrameCodes.h"

namespace Hexagon {

namespace {

// The board press; the play core passes on every press to it, the page's
// and its own simulated ones, unless the board is paused.
void PressBoard(int x, int y);

using HexagonCreate::HexagonInfo;

int LastRow() { return HexagonInfo.LastRow; }
int LastCol() { return HexagonInfo.LastCol; }

// White hexagons are played; sums, grey hexagons and empty places are not.
// Leaving keyboard mode rebuilds the marks of every empty cell that is not a
// sum from its text; entering it, the texts of the white hexagons only.
struct HexSquares {
  static bool IsGiven(const TSolveSquare& sq) { return sq.Colour != ColourWhite; }
  static bool Counts(const TSolveSquare& sq) { return sq.Colour == ColourWhite; }
  static int Solution(const TSolveSquare& sq) { return sq.Number; }
  static bool ToMarks(const TSolveSquare& sq) { return sq.Colour != ColourBlack; }
  static bool ToTexts(const TSolveSquare& sq) { return sq.Colour == ColourWhite; }
};

play::Point PointOf(Cell cell) {
  const Pixel p = ClickPoint(cell, State.QuarterW, State.HalfH);
  return play::Point{p.x, p.y};
}

bool IsColour(Cell cell, std::int32_t colour) {
  return OnBoard(cell, LastRow(), LastCol()) && State.Puzzle[cell.row][cell.col].Colour == colour;
}

struct Kind : play::SumKindFacts {
  using View = Hexagon::View;
  using Squares = HexSquares;
  static inline auto& State = Hexagon::State;
  static inline auto& Info = HexagonInfo;

  static bool Playable() { return BoardFits(); }
  static play::Area PlayArea() { return play::Area{1, 1, LastRow(), LastCol()}; }
  static void Pencilmarks();
  // Centred between the inner box edges and in the hexagon's height.
  static play::KeyPlace KeyFieldPlace(int row, int col, int height, bool) {
    const Pixel p = Hexagon::KeyFieldPlace(State.Posns[row][col], State.HalfH, {View::CanvasLeft(), View::CanvasTop()},
                                           View::KeyWidth(), height);
    return play::KeyPlace{p.x, p.y};
  }
  static int KeyWidth(int length) { return State.EdWidth[length]; }
  static play::Point PointOf(int row, int col, play::Aim) { return Hexagon::PointOf({row, col}); }
  static void ClickCanvas(int x, int y) { PressBoard(x, y); }
  static void StartSelection();
  static void Reselect();
};

using Play = play::BoardPlay<Kind>;

void PressCell(Cell cell) {
  const play::Point p = PointOf(cell);
  Play::Click(p.x, p.y);
}

// Mouse mode starts on the first sum, in reading order, that has a white
// hexagon right of it in its row; without one nothing changes.
void Kind::StartSelection() {
  for (int r = 0; r <= LastRow(); ++r)
    for (int c = 0; c < LastCol(); ++c) {
      platform::Yield();
      if (State.Puzzle[r][c].Colour == ColourBlack && State.Puzzle[r][c + 1].Colour == ColourWhite) {
        PressCell({r, c});
        return;
      }
    }
}

// Mouse mode presses the selected sum again, or the Across sum of a selected
// hexagon; keyboard mode the selected white hexagon, or the first white
// neighbour of the selection from neighbour 6 down to 1. Nothing selected,
// or nothing of that kind to press: the starting selection.
void Kind::Reselect() {
  const Cell sel{Hexagon::State.SelectedRow, Hexagon::State.SelectedCol};
  if (sel.row < 0 || !OnBoard(sel, LastRow(), LastCol())) {
    Play::InitClick();
    return;
  }
  if (!Hexagon::State.KeyboardMode) {
    if (IsColour(sel, ColourBlack)) {
      PressCell(sel);
      return;
    }
    const Cell across = AcrossDown(sel).across;
    if (IsColour(across, ColourBlack))
      PressCell(across);
    else
      Play::InitClick();
    return;
  }
  if (IsColour(sel, ColourWhite)) {
    PressCell(sel);
    return;
  }
  for (int k = 6; k >= 1; --k) {
    const Cell n = Neighbour(sel, k);
    if (IsColour(n, ColourWhite)) {
      PressCell(n);
      return;
    }
  }
  Play::InitClick();
}

// Every sum in reading order thins (or fills) the marks around it, as a press
// on it would; then the selection is pressed again.
void Kind::Pencilmarks() {
  for (int r = 0; r <= LastRow(); ++r)
    for (int c = 0; c <= LastCol(); ++c) {
      platform::Yield();
      if (State.Puzzle[r][c].Colour != ColourBlack) continue;
      ApplyTotal(r, c, FilterSum(r, c, kArrayLastRow, kArrayLastCol, false));
    }
  Reselect();
  View::RefreshPoss();
}

// The heading of a sum's list: the prefix, its total and its count.
std::string Heading(const char* prefix, Cell sum) {
  int total = 0, count = 0;
  if (play::InBoard(State.Puzzle, {sum.row, sum.col})) {
    total = State.Puzzle[sum.row][sum.col].Number;
    count = State.Puzzle[sum.row][sum.col].SeqNr;
  }
  return play::SumHeading(prefix, total, count);
}

void PressKeyboard(int r, int c) {
  State.LArray.Fill(false);
  State.SelectedRow = r;
  State.SelectedCol = c;
  Play::PlaceKeyField(r, c);
  State.ThisInitClick = true;
  const SumPair sums = AcrossDown({r, c});
  FilterSum(sums.across.row, sums.across.col, LastRow(), LastCol(), false);
  State.HeaderA = Heading("Across : ", sums.across);
  State.LArray.Fill(false);
  FilterSum(sums.down.row, sums.down.col, LastRow(), LastCol(), true);
  State.HeaderD = Heading("Down : ", sums.down);
  View::RefreshPoss();
  State.ThisInitClick = false;
}

void PressMouse(int r, int c, int x, int y, bool contextual) {
  View::KeyShow(false);
  TSolveSquare& sq = State.Puzzle[r][c];
  if (sq.Colour == ColourBlack) {
    State.SelectedRow = r;
    State.SelectedCol = c;
    const play::SumFit fit = FilterSum(r, c, kArrayLastRow, kArrayLastCol, false);
    State.HeaderA = Heading("", {r, c});
    // A press that only restores the selection leaves the marks alone.
    if (!Play::Restoring()) ApplyTotal(r, c, fit);
    View::RefreshCanvas();
    View::RefreshPoss();
    return;
  }
  if (!contextual && sq.Value >= 1) {
    State.SelectedRow = records::SelectNone;
    sq.Value = records::ValueEmpty;
    View::RefreshCanvas();
    View::RefreshPoss();
    return;
  }
  const int d = DigitAt(State.Posns[r][c], {x, y});
  if (!contextual) {
    sq.Value = d;
    Play::CheckFilled();
    View::RefreshPoss();
  } else {
    play::ToggleMark(sq, d);
  }
  State.SelectedRow = records::SelectNone;
  View::RefreshCanvas();
}

}  // namespace

const play::PlayOperations Ops = Play::Operations();

namespace {

void PressBoard(int x, int y) {
  if (!BoardFits() || State.QuarterW <= 0 || State.HalfH <= 0) return;
  const std::optional<Cell> hit = HexagonAt(State.Posns, LastRow(), LastCol(), {x, y});
  if (!hit) return;
  const int r = hit->row, c = hit->col;
  const std::int32_t colour = State.Puzzle[r][c].Colour;
  // Only sums and white hexagons take a press: a grey hexagon, an empty place
  // or a cell of a colour no board has changes nothing.
  if (colour != ColourBlack && colour != ColourWhite) return;
  State.CheckMode = false;
  const bool contextual = View::IsContextualClick();
  if (State.KeyboardMode) {
    if (colour == ColourWhite) PressKeyboard(r, c);
    return;
  }
  PressMouse(r, c, x, y, contextual);
}

}  // namespace

void ClearBeyondBoard() {
  if (!BoardFits()) return;
  for (int r = 0; r <= MaxLastRow; ++r)
    for (int c = 0; c <= MaxLastCol; ++c) {
      if (r <= LastRow() && c <= LastCol()) continue;
      TSolveSquare empty;
      empty.Value = records::ValueEmpty;
      State.Puzzle[r][c] = empty;
    }
}

bool CheckForPrint() {
  if (!BoardFits()) return true;
  for (int r = 1; r <= LastRow(); ++r)
    for (int c = 1; c <= LastCol(); ++c) {
      platform::Yield();
      const TSolveSquare& sq = State.Puzzle[r][c];
      if (sq.Colour != ColourWhite) continue;
      int v = sq.Value;
      if (v < 0) v = State.KeyboardMode && sq.ThisText.Length() == 1 ? play::NumericValueOf(sq.ThisText.Get()) : -1;
      if (v != -1 && v != sq.Number) return false;
    }
  return true;
}

void CanvasPossPaint(platform::Graphics& g, int width, int height, int possFont) {
  play::DrawPossibilities(g, PossibilitiesState(), width, height, possFont, play::kColBack);
}

}  // namespace Hexagon
