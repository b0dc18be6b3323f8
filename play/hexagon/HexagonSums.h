#pragma once
// The sums of a Hexagon board weighed against the shared combination table
// (play::Poss): the ring of a sum hexagon, the combination
// filter that fills the possibilities state, and the pencil marks that
// follow from it.
#include <vector>

#include "play/hexagon/HexagonBoard.h"
#include "play/shared/PossibilitiesList.h"
#include "play/shared/SumCombinations.h"

namespace Hexagon {

// The board array's last row and column: the bound of the ring for the
// mouse-mode list, the Pencilmarks action and ApplyTotal.
inline constexpr int kArrayLastRow = MaxLastRow;
inline constexpr int kArrayLastCol = MaxLastCol;

// The ring of sum hexagon (row, col): its neighbours 1..6, in that order, as
// far as they lie in rows 0..maxRow and columns 0..maxCol. No cells when the
// sum hexagon itself lies outside the board array.
std::vector<play::BoardCell> RingCells(int row, int col, int maxRow, int maxCol);

// The combination filter of sum hexagon (row, col) of the current board,
// over its ring within rows 0..maxRow and columns 0..maxCol: the state's
// PossStrsA and UsePossStrsA (or PossStrsD and UsePossStrsD with intoDown)
// get the combinations of its count and total and which of them hold every
// digit entered in the ring; LArray the entered digits. Touches neither the board
// nor the headings. Gives the sum's fit.
play::SumFit FilterSum(int row, int col, int maxRow, int maxCol, bool intoDown);

// With the fit FilterSum gave for the same sum hexagon (with the array's
// bounds): ends check mode and brings the marks of the ring's empty cells in
// line with the candidates (the digits of the fitting combinations not yet
// entered); a cell with marks only loses marks, one without gets them all.
void ApplyTotal(int row, int col, const play::SumFit& fit);

// What the possibilities list shows, from the module state.
play::PossState PossibilitiesState();

}  // namespace Hexagon
