#pragma once
// A small Futoshiki fixture for the play tests: a board of n x n whose
// solution is the Latin square (r + c) mod n + 1, with a few givens and signs,
// installed as the current puzzle with a fresh undo history.
#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiView.h"

namespace futtest {

inline int SolutionAt(int n, int r, int c) { return (r + c) % n + 1; }

// Installs the board. Givens on the diagonal except (0, 0) and (n-1, n-1);
// a ">" or "<" across every square of row 0 that agrees with the solution,
// and a "V" or "^" below every square of column 0.
inline void InstallBoard(int n, int pitch = 50) {
  using namespace Futoshiki;
  FutoshikiCreate::FutoshikiInfo = {};
  FutoshikiCreate::FutoshikiInfo.LastRow = static_cast<std::int8_t>(n - 1);
  FutoshikiCreate::FutoshikiInfo.LastCol = static_cast<std::int8_t>(n - 1);
  FutoshikiCreate::FutoshikiInfo.State = records::StatePlaying;
  State.Puzzle = Board{};
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      TSolveSquare& sq = State.Puzzle[r][c];
      sq.Value = records::ValueEmpty;
      if (r >= n || c >= n) continue;
      sq.Solution = static_cast<std::int8_t>(SolutionAt(n, r, c));
      if (r == c && r != 0 && r != n - 1) {
        sq.Fixed = true;
        sq.Value = sq.Solution;
      }
    }
  }
  for (int c = 0; c + 1 < n; ++c) {
    State.Puzzle[0][c].AcrossArrow = SolutionAt(n, 0, c) > SolutionAt(n, 0, c + 1) ? ArrowGreater : ArrowLess;
  }
  for (int r = 0; r + 1 < n; ++r) {
    State.Puzzle[r][0].DownArrow = SolutionAt(n, r, 0) > SolutionAt(n, r + 1, 0) ? ArrowGreater : ArrowLess;
  }
  State.Paused = false;
  State.KeyboardMode = false;
  State.CheckMode = false;
  State.ThisInitClick = false;
  State.SelectedRow = records::SelectNone;
  State.SelectedCol = 0;
  for (int i = 0; i <= 10; ++i) {
    State.NumFont.Set(i, static_cast<std::int8_t>(i <= 1 ? 30 : 30 - 2 * i));
    State.EdHeight.Set(i, static_cast<std::int8_t>(i <= 1 ? 22 : 20 - i));
  }
  View::DetachedModel() = View::Detached{};
  View::DetachedModel().canvasWidth = pitch * n;
  View::DetachedModel().timerRunning = true;
  Ops.InitSave();
}

// Fills every open square with its solution except the listed count of the
// last open squares in reading order.
inline void FillAllBut(int n, int leaveOpen) {
  using namespace Futoshiki;
  int open = 0;
  for (int r = n - 1; r >= 0; --r)
    for (int c = n - 1; c >= 0; --c) {
      TSolveSquare& sq = State.Puzzle[r][c];
      if (sq.Fixed) continue;
      if (open++ < leaveOpen) continue;
      sq.Value = sq.Solution;
      sq.ThisText.Set(std::to_string(sq.Solution));
    }
}

}  // namespace futtest
