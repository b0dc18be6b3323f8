#pragma once
// The starter Hexagon board (9 x 9) as the current puzzle, laid out with
// hexagons of a chosen size, for the drawing and play tests.
//
// The starter's first rows: row 1 holds white 5 at column 2, the sum 6 in 2
// at column 3, white 1, 3 and 8 at columns 4, 6 and 8, the sum 11 in 2 at
// column 7; row 2 the sums 22 in 3 (column 1), 4 in 2 (5) and 17 in 2 (9),
// white 9 at column 2 and grey hexagons elsewhere; row 9 the sums 15 in 3
// (column 3) and 20 in 3 (column 7) only.
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/Starters.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonGeometry.h"
#include "play/shared/SumCombinations.h"

namespace hextest {

// The starter as the current 9 x 9 Easy puzzle, in play, nothing entered,
// nothing selected, mouse mode; cells beyond the board cleared.
inline void InstallStarter() {
  HexagonCreate::HexagonInfo = {records::DiffEasy, 9, 9, 0, records::StatePlaying};
  Hexagon::State.Puzzle = Hexagon::Board{};
  for (auto& row : Hexagon::State.Puzzle)
    for (auto& sq : row) sq.Value = records::ValueEmpty;
  HexagonCreate::GetDemo(0, Hexagon::State.Puzzle);
  Hexagon::State.SelectedRow = records::SelectNone;
  Hexagon::State.SelectedCol = 0;
  Hexagon::State.KeyboardMode = false;
  Hexagon::State.CheckMode = false;
  Hexagon::State.Paused = false;
  Hexagon::State.ThisInitClick = false;
  Hexagon::State.HeaderA.clear();
  Hexagon::State.HeaderD.clear();
  Hexagon::State.PossStrsA.assign(21, 0);
  Hexagon::State.PossStrsD.assign(21, 0);
  play::FillCombinationTable(play::Poss);
}

// The cell table for hexagons of Q and H, and key-field tables that grow
// with nothing (text size 20 - n, height 30, width 40 + 5n).
inline void LayOut(int Q, int H) {
  Hexagon::State.QuarterW = Q;
  Hexagon::State.HalfH = H;
  Hexagon::State.Posns = Hexagon::PosnGrid{};
  Hexagon::FillPosns(Hexagon::State.Posns, HexagonCreate::HexagonInfo.LastRow, HexagonCreate::HexagonInfo.LastCol, Q,
                     H);
  for (int n = 0; n <= 10; ++n) {
    Hexagon::State.NumFont[n] = static_cast<std::int8_t>(20 - n);
    Hexagon::State.EdHeight[n] = 30;
    Hexagon::State.EdWidth[n] = 40 + 5 * n;
  }
}

// The white hexagons of the starter with the digit that solves them.
template <class F>
void ForEachWhite(F&& f) {
  const auto& info = HexagonCreate::HexagonInfo;
  for (int r = 1; r <= info.LastRow; ++r)
    for (int c = 1; c <= info.LastCol; ++c)
      if (Hexagon::State.Puzzle[r][c].Colour == Hexagon::ColourWhite) f(r, c, Hexagon::State.Puzzle[r][c]);
}

}  // namespace hextest
