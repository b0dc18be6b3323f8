#include "play/futoshiki/Futoshiki.h"

#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiRules.h"
#include "play/futoshiki/FutoshikiView.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/BoardPlay.h"
#include "play/shared/BoardRules.h"
#include "play/shared/FrameCodes.h"

namespace Futoshiki {

namespace {

// The board press; the play core passes on every press to it, the page's
// and its own simulated ones, unless the board is paused.
void PressBoard(int x, int y);

using FutoshikiCreate::FutoshikiInfo;

// What the shared board play needs of Futoshiki: N x N squares (N = 5, 7 or
// 9) without blocks, each a box of 4/5 of the pitch that the key field is
// centred on, and a Restart that leaves the givens and the undo history
// alone.
struct Kind {
  using View = Futoshiki::View;
  using Squares = play::LatinSquares;
  static inline auto& State = Futoshiki::State;
  static inline auto& Info = FutoshikiInfo;
  static constexpr int Block = 0;
  static constexpr bool RestartKeepsHistory = true;
  static constexpr bool RestartClearsGivens = false;

  static bool Playable() { return BoardSize() > 0; }
  static play::Area PlayArea() { return play::Area::Square(BoardSize()); }
  static int Pitch() { return play::Trunc(static_cast<double>(View::CanvasWidth()) / BoardSize()); }
  static void Pencilmarks() { play::PencilmarkBoard(State.Puzzle, BoardSize(), Block); }
  // The field is centred on the box of 4/5 of the pitch, truncated; while
  // typing on the untruncated 4p / 5.
  static play::KeyPlace KeyFieldPlace(int row, int col, int height, bool typing) {
    const int p = Pitch();
    const double box = typing ? 4.0 * p / 5.0 : play::Trunc(4.0 * p / 5.0);
    return play::GridKeyPlace<View>(row, col, p, box, height);
  }
  static play::Point PointOf(int row, int col, play::Aim aim) { return play::GridPoint(row, col, Pitch(), aim); }
  static void ClickCanvas(int x, int y) { PressBoard(x, y); }
};

using Play = play::BoardPlay<Kind>;

}  // namespace

const play::PlayOperations Ops = Play::Operations();

int BoardSize() {
  const int lastRow = FutoshikiInfo.LastRow;
  const int lastCol = FutoshikiInfo.LastCol;
  return BoardSizeOk(lastRow, lastCol) ? lastCol + 1 : 0;
}

namespace {

void PressBoard(int x, int y) {
  const int n = BoardSize();
  if (n == 0) return;
  const int canvasWidth = View::CanvasWidth();
  const PressSpot spot = LocatePress(x, y, canvasWidth, n);
  if (spot.area == PressArea::Outside) return;
  const BoardGeometry g = GeometryFor(canvasWidth, n);
  const int row = spot.row, col = spot.col;
  TSolveSquare& sq = State.Puzzle[row][col];
  if (sq.Fixed && (State.KeyboardMode || spot.area == PressArea::Box)) return;

  const bool wasCheck = State.CheckMode;
  if (Play::SelectSquare(row, col)) return;
  const bool contextual = View::IsContextualClick();
  bool filledBoard = false;
  bool entryChanged = false;
  if (!contextual && spot.area == PressArea::Box && sq.Value >= 0) {
    sq.Value = records::ValueEmpty;
    entryChanged = true;
  } else {
    int code = 0;
    if (spot.area == PressArea::Box) code = spot.digit;
    if (spot.area == PressArea::RightGap) code = SignCode(State.Puzzle, n, row, col, true);
    if (spot.area == PressArea::GapBelow) code = SignCode(State.Puzzle, n, row, col, false);
    if (code >= 1 && code <= 9) {
      if (code > n) {
        if (wasCheck) View::RefreshCanvas();
        return;
      }
      if (!contextual) {
        sq.Value = static_cast<std::int8_t>(code);
        entryChanged = true;
        filledBoard = Play::CheckFilled() == 0;
      } else {
        play::ToggleMark(sq, code);
      }
    } else if (code >= CodeAcrossGreater) {
      PruneSign(State.Puzzle, n, row, col, code);
      View::RefreshCanvas();
      return;
    }
  }

  if (wasCheck || filledBoard) {
    View::RefreshCanvas();
  } else {
    View::RefreshCanvasRect(col * g.p, row * g.p, g.p, g.p);
    if (entryChanged) View::RefreshCanvasRect(col * g.p, row * g.p - 5, g.p + 10, g.p + 10);
  }
}

}  // namespace

}  // namespace Futoshiki
