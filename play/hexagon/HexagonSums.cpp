/*
 * Finds a sum hexagon's ring among its six neighbours, runs the shared KeepFit filter over it, and
 * prunes the ring's marks by that fit; ApplyTotal does no filtering itself, so it needs
 * FilterSum's fit first.
 */
#include "play/hexagon/HexagonSums.h"

#include "play/hexagon/HexagonGeometry.h"

namespace Hexagon {

std::vector<play::BoardCell> RingCells(int row, int col, int maxRow, int maxCol) {
  std::vector<play::BoardCell> cells;
  if (!play::InBoard(State.Puzzle, {row, col})) return cells;
  for (int k = 1; k <= 6; ++k) {
    const Cell n = Neighbour({row, col}, k);
    // Neighbours with a negative row or column, or past the given bounds, are dropped.
    if (n.row < 0 || n.row > maxRow || n.col < 0 || n.col > maxCol) continue;
    cells.push_back({n.row, n.col});
  }
  return cells;
}

play::SumFit FilterSum(int row, int col, int maxRow, int maxCol, bool intoDown) {
  int count = 0, total = 0;
  if (play::InBoard(State.Puzzle, {row, col})) {
    count = State.Puzzle[row][col].SeqNr;
    total = State.Puzzle[row][col].Number;
  }
  const auto ring = RingCells(row, col, maxRow, maxCol);
  return play::KeepFit(State, State.Puzzle, count, total, ring, !intoDown);
}

void ApplyTotal(int row, int col, const play::SumFit& fit) {
  State.CheckMode = false;
  // The ring is rebuilt with the array's bounds, whatever bounds FilterSum was given.
  play::PruneSumMarks(State.Puzzle, RingCells(row, col, kArrayLastRow, kArrayLastCol), fit.Candidates());
}

play::PossState PossibilitiesState() {
  return play::PossStateOf(State.Paused, State.SelectedRow, State.KeyboardMode, State);
}

}  // namespace Hexagon
