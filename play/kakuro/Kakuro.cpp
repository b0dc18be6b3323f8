#include "play/kakuro/Kakuro.h"

#include <algorithm>
#include <string>

#include "engines/sums/KakuroInfo.h"
#include "platform/core/Threads.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroLayout.h"
#include "play/kakuro/KakuroSums.h"
#include "play/kakuro/KakuroView.h"
#include "play/shared/BoardColours.h"
#include "play/shared/BoardPlay.h"
#include "play/shared/BoardRules.h"
#include "play/shared/FrameCodes.h"
#include "play/shared/PossibilitiesList.h"

namespace Kakuro {

namespace {

// The board press; the play core passes on every press to it, the page's
// and its own simulated ones, unless the board is paused.
void PressBoard(int x, int y);

using KakuroCreate::KakuroInfo;

// Clue squares are never typed into and take no part in the completion;
// white squares hold the solution in Number.
struct KakuroSquares {
  static bool IsGiven(const TSolveSquare& sq) { return sq.Colour != ColourWhite; }
  static bool Counts(const TSolveSquare& sq) { return sq.Colour == ColourWhite; }
  static int Solution(const TSolveSquare& sq) { return sq.Number; }
  static bool ToMarks(const TSolveSquare& sq) { return sq.Colour == ColourWhite; }
  static bool ToTexts(const TSolveSquare& sq) { return sq.Colour == ColourWhite; }
};

bool IsClue(int r, int c) { return State.Puzzle[r][c].Colour == ColourBlack; }
bool IsWhite(int r, int c) { return State.Puzzle[r][c].Colour == ColourWhite; }

int Cell() { return CellSize(View::CanvasWidth(), KakuroInfo.LastCol); }

// What the shared board play needs of Kakuro: the clue squares stand where
// givens stand on the other boards, the selected clue half is kept in every
// undo step, Restart keeps the history, and the starting selection and its
// restore are Kakuro's own.
struct Kind : play::SumKindFacts {
  using View = Kakuro::View;
  using Squares = KakuroSquares;
  static inline auto& State = Kakuro::State;
  static inline auto& Info = KakuroInfo;

  static bool Playable() { return Kakuro::Playable(); }
  static play::Area PlayArea() { return play::Area{0, 0, KakuroInfo.LastRow, KakuroInfo.LastCol}; }
  static void Pencilmarks();
  static play::KeyPlace KeyFieldPlace(int row, int col, int height, bool) {
    const Place p = PlaceKeyField(View::CanvasLeft(), View::CanvasTop(), Cell(), row, col, height);
    return play::KeyPlace{p.left, p.top};
  }
  static play::Point PointOf(int row, int col, play::Aim aim) { return play::GridPoint(row, col, Cell(), aim); }
  static void ClickCanvas(int x, int y) { PressBoard(x, y); }
  static void StartSelection();
  static void Reselect();
};

using Play = play::BoardPlay<Kind>;

// A simulated press, kept inside its square on a board of tiny squares.
void PressAt(Place p, int row, int col) {
  const int cell = Cell();
  if (cell < 1) return;
  Play::Click(std::min(p.left, col * cell + cell - 1), std::min(p.top, row * cell + cell - 1));
}

// Mouse mode's starting selection: the across run of the first clue square,
// in reading order, that has a white square on its right.
void Kind::StartSelection() {
  const int lastRow = KakuroInfo.LastRow, lastCol = KakuroInfo.LastCol;
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c < lastCol; ++c) {
      platform::Yield();
      if (IsClue(r, c) && IsWhite(r, c + 1)) {
        PressAt(AcrossPoint(Cell(), r, c), r, c);
        return;
      }
    }
}

// The selection pressed again in the mode in force. In mouse mode a white
// square left over from keyboard mode gives way to the clue of its across
// run; in keyboard mode a clue half to the first square of its run. What
// cannot be restored gives the starting selection.
void Kind::Reselect() {
  if (!Playable() || !Play::SelectionOnBoard()) {
    Play::InitClick();
    return;
  }
  const int cell = Cell();
  const int r = Kakuro::State.SelectedRow, c = Kakuro::State.SelectedCol;
  if (!Kakuro::State.KeyboardMode) {
    if (IsClue(r, c)) {
      PressAt(Kakuro::State.SelectedAcross ? AcrossPoint(cell, r, c) : DownPoint(cell, r, c), r, c);
      return;
    }
    if (IsWhite(r, c)) {
      const int a = State.Puzzle[r][c].AcrossClueCol;
      Kakuro::State.SelectedCol = a;
      Kakuro::State.SelectedAcross = true;
      if (a >= 0 && a < c && IsClue(r, a)) {
        PressAt(AcrossPoint(cell, r, a), r, a);
        return;
      }
    }
    Play::InitClick();
    return;
  }
  if (IsWhite(r, c)) {
    PressAt(SquarePoint(cell, r, c), r, c);
    return;
  }
  if (IsClue(r, c)) {
    if (Kakuro::State.SelectedAcross && c < KakuroInfo.LastCol && IsWhite(r, c + 1)) {
      Kakuro::State.SelectedCol = c + 1;
      PressAt(SquarePoint(cell, r, c + 1), r, c + 1);
      return;
    }
    if (!Kakuro::State.SelectedAcross && r < KakuroInfo.LastRow && IsWhite(r + 1, c)) {
      Kakuro::State.SelectedRow = r + 1;
      PressAt(SquarePoint(cell, r + 1, c), r + 1, c);
      return;
    }
  }
  Play::InitClick();
}

// Every run of the board weighed and pencilled, clue by clue in reading
// order, the across run before the down run; then the selection again.
void Kind::Pencilmarks() {
  const int lastRow = KakuroInfo.LastRow, lastCol = KakuroInfo.LastCol;
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastCol; ++c) {
      platform::Yield();
      const TSolveSquare& sq = State.Puzzle[r][c];
      if (sq.Colour != ColourBlack) continue;
      if (sq.Number > 0) ApplyTotal(r, c, true, SetPossStrs(r, c, true));
      if (sq.DownTotal > 0) ApplyTotal(r, c, false, SetPossStrs(r, c, false));
    }
  Reselect();
}

// The squares a repaint covers, in rows and columns.
struct Box {
  bool empty = true;
  int minRow = 0, minCol = 0, maxRow = 0, maxCol = 0;
  void Add(int r, int c) {
    if (empty) {
      minRow = maxRow = r;
      minCol = maxCol = c;
      empty = false;
      return;
    }
    minRow = std::min(minRow, r);
    maxRow = std::max(maxRow, r);
    minCol = std::min(minCol, c);
    maxCol = std::max(maxCol, c);
  }
  // A clue square and its run, as far as the board goes.
  void AddRun(int r, int c, bool across) {
    Add(r, c);
    const TSolveSquare& sq = State.Puzzle[r][c];
    const int length = std::max(0, static_cast<int>(across ? sq.AcrossSeqNr : sq.DownSeqNr));
    if (across)
      Add(r, std::min<int>(c + length, KakuroInfo.LastCol));
    else
      Add(std::min<int>(r + length, KakuroInfo.LastRow), c);
  }
};

// The list of one run of a white square in keyboard mode: the clue heading
// it, when the square names a clue square before it; else an empty list.
void FillSquareList(int clueRow, int clueCol, bool across, bool headOk) {
  play::Heading& header = across ? State.HeaderA : State.HeaderD;
  if (!headOk || !IsClue(clueRow, clueCol)) {
    header.clear();
    (across ? State.PossStrsA : State.PossStrsD).clear();
    return;
  }
  SetPossStrs(clueRow, clueCol, across);
  const RunSum sum = RunOf(State.Puzzle[clueRow][clueCol], across);
  header = play::SumHeading(across ? "Across : " : "Down : ", sum.total, sum.count);
}

}  // namespace

bool Playable() {
  return KakuroInfo.LastRow >= 1 && KakuroInfo.LastRow <= MaxLastRow && KakuroInfo.LastCol >= 1 &&
         KakuroInfo.LastCol <= MaxLastCol;
}

const play::PlayOperations Ops = Play::Operations();

namespace {

void PressBoard(int x, int y) {
  if (!Playable()) return;
  const int lastRow = KakuroInfo.LastRow, lastCol = KakuroInfo.LastCol;
  const int cell = Cell();
  const Hit hit = HitTest(View::CanvasWidth(), lastRow, lastCol, x, y);
  if (!hit.onBoard) return;
  const int row = hit.row, col = hit.col;
  TSolveSquare& sq = State.Puzzle[row][col];
  const bool clue = sq.Colour == ColourBlack;
  const bool white = sq.Colour == ColourWhite;
  if (State.KeyboardMode && !white) return;
  if (!State.KeyboardMode) {
    if (clue && (hit.across ? sq.Number <= 0 : sq.DownTotal <= 0)) return;
    if (!clue && !white) return;
  }

  const bool wasCheck = State.CheckMode;
  State.CheckMode = false;
  const bool contextual = View::IsContextualClick();

  if (State.KeyboardMode) {
    State.SelectedRow = row;
    State.SelectedCol = col;
    Play::PlaceKeyField(row, col);
    State.ThisInitClick = true;
    const int a = sq.AcrossClueCol, d = sq.DownClueRow;
    FillSquareList(row, a, true, a >= 0 && a < col);
    FillSquareList(d, col, false, d >= 0 && d < row);
    View::RefreshPoss();
    State.ThisInitClick = false;
    return;
  }

  View::KeyShow(false);
  Box box;
  bool full = wasCheck;
  const bool hadSelection = Play::SelectionOnBoard();
  const int prevRow = State.SelectedRow, prevCol = State.SelectedCol;
  const bool prevAcross = State.SelectedAcross;
  if (white && !contextual && sq.Value >= 0) {
    // Erase: the marks show again, and nothing stays selected.
    if (!wasCheck && hadSelection) box.AddRun(prevRow, prevCol, prevAcross);
    State.SelectedRow = records::SelectNone;
    sq.Value = records::ValueEmpty;
    box.Add(row, col);
  } else if (clue) {
    // A run: selected, listed under its heading, and pencilled, unless the
    // press only restores the selection.
    if (!wasCheck && hadSelection) box.AddRun(prevRow, prevCol, prevAcross);
    State.SelectedRow = row;
    State.SelectedCol = col;
    State.SelectedAcross = hit.across;
    State.HeaderA.clear();
    State.HeaderD.clear();
    const play::SumFit fit = SetPossStrs(row, col, hit.across);
    const RunSum sum = RunOf(sq, hit.across);
    (hit.across ? State.HeaderA : State.HeaderD) = play::SumHeading("", sum.total, sum.count);
    if (!Play::Restoring()) ApplyTotal(row, col, hit.across, fit);
    box.AddRun(row, col, hit.across);
  } else {
    // A digit cell: a right press toggles its mark, a left press on an
    // empty square enters its digit.
    const int d = hit.digit;
    State.SelectedRow = records::SelectNone;
    if (contextual) {
      play::ToggleMark(sq, d);
    } else {
      sq.Value = static_cast<std::int8_t>(d);
      if (Play::CheckFilled() == 0) full = true;
    }
    if (hadSelection) box.AddRun(prevRow, prevCol, prevAcross);
    box.Add(row, col);
  }
  if (full)
    View::RefreshCanvas();
  else
    View::RefreshCanvasRect(box.minCol * cell - 5, box.minRow * cell - 5, (box.maxCol - box.minCol + 1) * cell + 10,
                            (box.maxRow - box.minRow + 1) * cell + 10);
  View::RefreshPoss();
}

}  // namespace

void CanvasPossPaint(platform::Graphics& g, int width, int height, int possFont) {
  play::DrawPossibilities(g, PossibilitiesState(), width, height, possFont, play::kColBack);
}

}  // namespace Kakuro
