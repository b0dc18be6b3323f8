/*
 * Finds the squares of a clue's run and weighs them against the combination table, writing the
 * possibilities state and turning a fit into pencil marks. SetPossStrs must give the fit that
 * ApplyTotal then uses for the same clue half.
 */
#include "play/kakuro/KakuroSums.h"

#include <algorithm>

#include "engines/sums/KakuroInfo.h"

namespace Kakuro {

namespace {

std::vector<play::BoardCell> CurrentRun(int row, int col, bool across) {
  const auto& info = KakuroCreate::KakuroInfo;
  return RunCells(State.Puzzle, info.LastRow, info.LastCol, row, col, across);
}

}  // namespace

void InitPossStrs() { play::FillCombinationTable(Poss); }

RunSum RunOf(const TSolveSquare& clue, bool across) {
  if (across) return {clue.Number, clue.AcrossSeqNr};
  return {clue.DownTotal, clue.DownSeqNr};
}

std::vector<play::BoardCell> RunCells(const Board& board, int lastRow, int lastCol, int row, int col, bool across) {
  std::vector<play::BoardCell> cells;
  // Sizes beyond the arrays are cut back to them, so no index leaves the board.
  lastRow = std::min(lastRow, MaxLastRow);
  lastCol = std::min(lastCol, MaxLastCol);
  if (row < 0 || row > lastRow || col < 0 || col > lastCol) return cells;
  const int length = RunOf(board[row][col], across).count;
  for (int k = 1; k <= length; ++k) {
    const play::BoardCell cell = across ? play::BoardCell{row, col + k} : play::BoardCell{row + k, col};
    // A run that reaches past the last row or column stops there and keeps the cells before it.
    if (cell.row > lastRow || cell.col > lastCol) break;
    cells.push_back(cell);
  }
  return cells;
}

play::SumFit SetPossStrs(int row, int col, bool across) {
  const auto cells = CurrentRun(row, col, across);
  RunSum sum;
  // A clue square off the board leaves the sum at a total of 0 and a length of 0.
  if (play::InBoard(State.Puzzle, {row, col})) sum = RunOf(State.Puzzle[row][col], across);
  const play::SumFit fit = play::KeepFit(State, State.Puzzle, sum.count, sum.total, cells, across);
  State.PossArr = fit.usable;
  return fit;
}

void ApplyTotal(int row, int col, bool across, const play::SumFit& fit) {
  State.CheckMode = false;
  play::PruneSumMarks(State.Puzzle, CurrentRun(row, col, across), fit.Candidates());
}

play::PossState PossibilitiesState() {
  return play::PossStateOf(State.Paused, State.SelectedRow, State.KeyboardMode, State);
}

}  // namespace Kakuro
