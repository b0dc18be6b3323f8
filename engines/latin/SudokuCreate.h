#pragma once
// The Sudoku engine: the working grid in which a new Sudoku is judged, the
// graded logical reduction, the validity and completeness tests, the hand-over
// of an accepted puzzle to a play grid, and the generator.
#include <array>
#include <cstdint>

#include "engines/latin/LatinCommon.h"
#include "engines/latin/SudokuInfo.h"
#include "records/Records.h"
#include "records/SudokuRecords.h"

namespace SudokuCreate {

// One square of the working grid.
struct TCreateSquare {
  bool Fixed = false;                           // a given of the candidate
  std::int32_t Value = 0;                       // 1..9 fixed, 0 blank (as written), -1 open
  std::int32_t NumPoss = 0;                     // candidates still open
  LatinCommon::TPossArray Poss;                 // Poss.Get(d) / Poss.Set(d, v), d in 0..9
  records::Array<std::uint8_t, 12> SolveFlags;  // working flags of the reduction
};

// The working grid, indexed [row][column], 0..8 each.
using TCreateGrid = records::Grid<TCreateSquare, 9, 9>;

// Block maps: RowMap[b][k] and ColMap[b][k] are the row and column of cell k
// (1..9, row by row) of block b (1..9, row by row). Row and column 0 stay 0.
extern std::int32_t RowMap[10][10];
extern std::int32_t ColMap[10][10];
// Working marks of the reduction, per row / column / block and digit.
extern std::int32_t RowReduced[9][10];
extern std::int32_t ColReduced[9][10];
extern std::int32_t BlRReduced[10][10];
extern std::int32_t BlCReduced[10][10];

// Fewest givens the generator leaves; set by the creation workers
// (32 Easy, 26 Medium, 22 Hard, 23 for a relaxed Hard search).
extern std::int32_t MinToFill;

// Fills RowMap and ColMap; called once at start-up.
void CreateSudokuMap();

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

// Judges the candidate in grid at the difficulty's level (1 Easy, 3 Medium,
// 5 any other): set-up, reduction, validity, completeness, stopping at the
// first failure. When all pass, copies the puzzle with its solution into play
// (givens with their digit, open squares empty without marks or text) and
// returns True; otherwise returns False and leaves play untouched.
bool SolveSudoku(int difficulty, TCreateGrid& grid, Sudoku::Board& play);

// Every row and every column can still hold every digit.
bool SudokuGridValid(const TCreateGrid& grid);
// No square is left open (Value below 0).
bool SudokuGridComplete(const TCreateGrid& grid);

// The reduction level of a difficulty: 1 Easy, 3 Medium, 5 anything else.
int LevelFor(int difficulty);

// Judges the candidate in grid at the given level the way SolveSudoku does
// (set-up, reduction, validity, completeness) without copying it anywhere.
bool SolvesAtLevel(TCreateGrid& grid, int level);

// The generator: a random complete grid thinned, never below MinToFill
// givens, to a candidate that the reduction of the difficulty's level solves
// and, for Medium and Hard, the level below cannot. Writes Fixed and Value of
// all 81 squares. Returns False when it gave up.
bool CreateSudoku(int difficulty, TCreateGrid& grid);

}  // namespace SudokuCreate
