#pragma once
// Installing a starter puzzle: clearing the used part of a board, and walking
// its squares in the order the starter text lists them (row-major).
#include "platform/core/Threads.h"

namespace engines {

// For every square of rows 0..lastRow and columns 0..lastCol: lets `fields`
// reset the kind's own fields, then clears the pencil marks 1..9, the spare
// byte and the typed text.
template <typename Board, typename Fn>
void ClearSquares(Board& board, int lastRow, int lastCol, Fn fields) {
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      auto& sq = board[r][c];
      fields(sq);
      for (int k = 1; k <= 9; ++k) {
        sq.Small.Set(k, 0);
        platform::Yield();
      }
      sq.Spare = 0;
      sq.ThisText.Clear();
      platform::Yield();
    }
    platform::Yield();
  }
}

// Steps through the squares of rows 0..lastRow and columns 0..lastCol, row
// by row. Each Next() moves to the following square; false once past the
// last row.
class RowMajorWalk {
 public:
  RowMajorWalk(int lastRow, int lastCol) : lastRow_(lastRow), lastCol_(lastCol) {}

  bool Next() {
    if (++col_ > lastCol_) {
      col_ = 0;
      ++row_;
    }
    return row_ <= lastRow_;
  }
  int Row() const { return row_; }
  int Col() const { return col_; }

 private:
  int lastRow_, lastCol_;
  int row_ = 0, col_ = -1;
};

}  // namespace engines
