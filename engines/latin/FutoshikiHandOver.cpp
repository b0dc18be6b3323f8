// The hand-over of an accepted Futoshiki: judged by the reduction and copied
// with its solution and signs into a play grid.
#include "engines/latin/detail/FutoshikiSteps.h"
#include "engines/latin/detail/FutoshikiGrades.h"
#include "platform/core/Threads.h"

namespace FutoshikiCreate {

// Each check returns false before play is written, so a grid that fails leaves play untouched.
bool SolveFutoshiki(int n, const TInputs& in, TCreateGrid& grid, Futoshiki::Board& play) {
  if (!IsBoardSize(n)) return false;
  InitForSolve(n, grid);
  if (!ReduceDuplicates(n, grid, in.MaxPoss)) return false;
  if (!FutoshikiGridValid(n, grid)) return false;
  if (!FutoshikiGridComplete(n, grid)) return false;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      const TCreateSquare& sq = grid[r][c];
      Futoshiki::TSolveSquare& out = play[r][c];
      out.Fixed = sq.Fixed;
      // The solution, both arrows and the fixed flag are copied for every square, open or fixed.
      out.Solution = static_cast<std::int8_t>(sq.Value);
      out.AcrossArrow = static_cast<std::int8_t>(sq.AcrossArrow);
      out.DownArrow = static_cast<std::int8_t>(sq.DownArrow);
      // A square that is not fixed starts empty, with its text cleared and its small marks for
      // digits 1 to n all off.
      if (!sq.Fixed) {
        out.Value = records::ValueEmpty;
        out.ThisText.Clear();
        for (int d = 1; d <= n; ++d) {
          out.Small.Set(d, records::MarkOff);
          platform::Yield();
        }
      } else {
        // A fixed square shows its given value.
        out.Value = static_cast<std::int8_t>(sq.Value);
      }
    }
  }
  return true;
}

}  // namespace FutoshikiCreate
