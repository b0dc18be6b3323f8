#pragma once
// Inside the Sudoku engine: the block maps, the graded logical reduction and
// the validity and completeness tests behind its entries (SudokuEngine.h).
#include <array>
#include <cstdint>

#include "engines/latin/LatinCommon.h"
#include "engines/latin/SudokuEngine.h"
#include "engines/latin/SudokuInfo.h"
#include "records/Records.h"
#include "records/SudokuRecords.h"

namespace SudokuCreate {

// Block maps: RowMap[b][k] and ColMap[b][k] are the row and column of cell k
// (1..9, row by row) of block b (1..9, row by row). Row and column 0 stay 0.
extern std::int32_t RowMap[10][10];
extern std::int32_t ColMap[10][10];
// Working marks of the reduction, per row / column / block and digit.
extern std::int32_t RowReduced[9][10];
extern std::int32_t ColReduced[9][10];
extern std::int32_t BlRReduced[10][10];
extern std::int32_t BlCReduced[10][10];

// Sets up the candidates of every square and fixes what the givens force.
void InitForSolve(TCreateGrid& grid);

// Fixes square (row, col) to digit (to its highest open candidate when digit
// is -1) and strikes the digit from the square's block, column and row, fixing
// at once every square that comes down to one candidate.
void FillActual(int row, int col, int digit, TCreateGrid& grid);

// The logical reduction. Level 1: naked and hidden singles. Level 3: also
// locked candidates and naked and hidden pairs and triples. Level 5: also
// quads, fish of 2 to 4 lines, the XYZ-wing, single-digit chains (conjugate
// pairs linked through shared units) and chains of two-candidate squares.
// A level's rules run only while those below find nothing. Any other level
// number reads as the highest level not above it (below 3: level 1).
// Strikes only candidates that no solution can hold; a square left with one
// candidate is fixed through FillActual. Returns False when the candidate is
// shown to have no solution, True when it ran to its end.
bool ReduceDuplicates(TCreateGrid& grid, int level);

// Every row and every column can still hold every digit.
bool SudokuGridValid(const TCreateGrid& grid);
// No square is left open (Value below 0).
bool SudokuGridComplete(const TCreateGrid& grid);

// The reduction level of a difficulty: 1 Easy, 3 Medium, 5 anything else.
int LevelFor(int difficulty);

// Judges the candidate in grid at the given level the way SolveSudoku does
// (set-up, reduction, validity, completeness) without copying it anywhere.
bool SolvesAtLevel(TCreateGrid& grid, int level);

}  // namespace SudokuCreate
