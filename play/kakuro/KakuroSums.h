#pragma once
// The runs of a Kakuro board weighed against the combination table: the
// table itself (Kakuro::Poss), the cells and total of a clue half, and the
// two module operations that fill the possibilities state of a run and turn
// it into pencil marks.
#include <vector>

#include "play/kakuro/KakuroBoard.h"
#include "play/shared/PossibilitiesList.h"
#include "play/shared/SumCombinations.h"

namespace Kakuro {

// Fills the shared combination table once at start-up (Hexagon play reads
// it too).
void InitPossStrs();

// The total and the length of the run of a clue half; 0 and 0 for a half
// without a run.
struct RunSum {
  int total = 0;
  int count = 0;
};
RunSum RunOf(const TSolveSquare& clue, bool across);

// The cells of the run of clue half (row, col, across) of board: (row,
// col + k) across or (row + k, col) down, k = 1..length, as far as they lie
// in rows 0..lastRow and columns 0..lastCol. No cells when the clue square
// itself lies outside.
std::vector<play::BoardCell> RunCells(const Board& board, int lastRow, int lastCol, int row, int col, bool across);

// The run of clue half (row, col, across) of the current board against
// Kakuro::Poss: the state's PossStrsA and UsePossStrsA (across) or
// PossStrsD and UsePossStrsD (down) get its combinations and which of them
// hold every digit entered in the run; LArray the entered digits; PossArr the digits of
// the combinations that fit. Touches neither the board nor the headings.
// Gives the run's fit.
play::SumFit SetPossStrs(int row, int col, bool across);

// With the fit SetPossStrs gave for the same clue half: ends check mode and
// pencils the run's empty squares with the digits of the fitting
// combinations not yet entered; a square with marks only loses marks, one
// without gets them all.
void ApplyTotal(int row, int col, bool across, const play::SumFit& fit);

// What the possibilities list shows, from the module state.
play::PossState PossibilitiesState();

}  // namespace Kakuro
