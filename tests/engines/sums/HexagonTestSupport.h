#pragma once
// What the Hexagon engine tests share: the header handed to the engine, a
// fixture that builds the combination table, and a work grid made from a
// play board.
#include <gtest/gtest.h>

#include "engines/sums/detail/HexagonSteps.h"
#include "engines/sums/SumRules.h"

namespace hextest {

// A header for the engine: LastRow and LastCol of the work grid, two larger
// than the board's (11 and 11 for 9 x 9, 13 and 15 for 11 x 13).
inline HexagonCreate::THexagonInfo Header(int difficulty, int lastRow, int lastCol) {
  HexagonCreate::THexagonInfo info;
  info.Difficulty = difficulty;
  info.LastRow = lastRow;
  info.LastCol = lastCol;
  return info;
}

// Tests that solve need the combination table, built once as at start-up.
class EngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { KakuroCreate::InitKakuroData(); }
};

// A work grid holding the play board one row and one column in: its
// colours and the totals of its sums, the rings recorded afresh.
inline HexagonCreate::TCreateGrid FromBoard(const Hexagon::Board& board, const HexagonCreate::THexagonInfo& info) {
  HexagonCreate::TCreateGrid grid;
  for (int r = 0; r < info.LastRow && r <= Hexagon::MaxLastRow; ++r)
    for (int c = 0; c < info.LastCol && c <= Hexagon::MaxLastCol; ++c) {
      grid[r + 1][c + 1].Colour = board[r][c].Colour;
      if (board[r][c].Colour == Hexagon::ColourBlack) grid[r + 1][c + 1].Total = board[r][c].Number;
    }
  HexagonCreate::RecordRings(info, grid);
  return grid;
}

}  // namespace hextest
