// The hand-over of an accepted Sudoku: judged at its difficulty's level and
// copied with its solution into a play grid.
#include "engines/latin/detail/SudokuSteps.h"
#include "platform/core/Threads.h"

namespace SudokuCreate {

bool SolveSudoku(int difficulty, TCreateGrid& grid, Sudoku::Board& play) {
  InitForSolve(grid);
  if (!ReduceDuplicates(grid, LevelFor(difficulty))) return false;
  if (!SudokuGridValid(grid)) return false;
  if (!SudokuGridComplete(grid)) return false;
  for (int r = 0; r < 9; ++r) {
    platform::Yield();
    for (int c = 0; c < 9; ++c) {
      const TCreateSquare& sq = grid[r][c];
      Sudoku::TSolveSquare& out = play[r][c];
      out.Fixed = sq.Fixed;
      out.Solution = std::int8_t(sq.Value);
      if (sq.Fixed) {
        out.Value = std::int8_t(sq.Value);
      } else {
        out.Value = records::ValueEmpty;
        out.ThisText.Clear();
        for (int d = 1; d <= 9; ++d) {
          out.Small.Set(d, records::MarkOff);
          platform::Yield();
        }
      }
      platform::Yield();
    }
  }
  return true;
}

}  // namespace SudokuCreate
