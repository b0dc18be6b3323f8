#include "play/sudoku/Sudoku.h"

#include <string>

#include "engines/latin/SudokuInfo.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/BoardPlay.h"
#include "play/shared/BoardRules.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuView.h"
#include "play/shared/FrameCodes.h"

namespace Sudoku {

namespace {

// The board press; the play core passes on every press to it, the page's
// and its own simulated ones, unless the board is paused.
void PressBoard(int x, int y);

// What the shared board play needs of Sudoku: 9 x 9 squares with 3 x 3
// blocks, the key field centred on the whole square, and a Restart that
// clears the givens' marks and texts too and starts a new undo history.
struct Kind {
  using View = Sudoku::View;
  using Squares = play::LatinSquares;
  static inline auto& State = Sudoku::State;
  static inline auto& Info = SudokuCreate::SudokuInfo;
  static constexpr int Block = 3;
  static constexpr bool RestartKeepsHistory = false;
  static constexpr bool RestartClearsGivens = true;

  static bool Playable() { return true; }
  static play::Area PlayArea() { return play::Area::Square(LastIdx + 1); }
  // The square size: the canvas width divided by 9, truncated.
  static int Pitch() { return play::Trunc(View::CanvasWidth() / static_cast<double>(LastIdx + 1)); }
  static void Pencilmarks() { play::PencilmarkBoard(State.Puzzle, LastIdx + 1, Block); }
  static play::KeyPlace KeyFieldPlace(int row, int col, int height, bool) {
    const int p = Pitch();
    return play::GridKeyPlace<View>(row, col, p, p, height);
  }
  static play::Point PointOf(int row, int col, play::Aim aim) { return play::GridPoint(row, col, Pitch(), aim); }
  static void ClickCanvas(int x, int y) { PressBoard(x, y); }
};

using Play = play::BoardPlay<Kind>;

int Cell() { return Kind::Pitch(); }

// ---- presses ------------------------------------------------------------

void PressBoard(int x, int y) {
  const int cell = Cell();
  if (cell < 1 || x < 0 || y < 0) return;
  const int col = x / cell;
  const int row = y / cell;
  if (col > LastIdx || row > LastIdx) return;
  const int xr = x - col * cell;
  const int yr = y - row * cell;
  const int third = cell / 3;
  auto& sq = State.Puzzle[row][col];
  if (sq.Fixed) return;

  const bool wasCheck = State.CheckMode;
  if (Play::SelectSquare(row, col)) return;
  const bool contextual = View::IsContextualClick();
  bool entryChanged = false;
  int filled = -1;
  if (!contextual && sq.Value >= 0) {
    sq.Value = records::ValueEmpty;
    entryChanged = true;
  } else {
    const int d = play::DigitCellAt(xr, yr, third);
    if (!contextual) {
      sq.Value = static_cast<std::int8_t>(d);
      entryChanged = true;
      filled = Play::CheckFilled();
    } else {
      play::ToggleMark(sq, d);
    }
  }
  if (wasCheck || filled == 0) {
    View::RefreshCanvas();
  } else {
    View::RefreshCanvasRect(col * cell, row * cell, cell, cell);
    if (entryChanged) View::RefreshCanvasRect(col * cell, row * cell - 5, cell, cell + 10);
  }
}

}  // namespace

const play::PlayOperations Ops = Play::Operations();

}  // namespace Sudoku
