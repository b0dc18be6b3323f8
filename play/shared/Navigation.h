#pragma once
// The selection moves of the key-entry field over a grid of rows 0..lastRow
// and columns 0..lastCol.
#include "play/shared/KeyEntry.h"
#include "platform/core/Threads.h"

namespace play {

// Moves (row, col) to the first square that qualifies in the direction of
// move. Tab searches in reading order from the square after the selected one
// and wraps from the last square to the first; when it comes back to the
// selected square the selection stays. Up/Down/Left/Right search along the
// column or row from the neighbouring square, without wrap; at the edge
// without a qualifying square the selection stays. Nothing happens when no
// square is selected (row < 0) or the selection lies off the grid.
// qualifies(r, c) says whether a square may be selected.
template <class Qualifies>
void MoveSelection(Move move, int& row, int& col, int lastRow, int lastCol, Qualifies&& qualifies) {
  if (row < 0 || col < 0 || row > lastRow || col > lastCol) return;
  int r = row, c = col;
  switch (move) {
    case Move::Tab: {
      const int total = (lastRow + 1) * (lastCol + 1);
      for (int i = 1; i < total; ++i) {
        if (++c > lastCol) {
          c = 0;
          if (++r > lastRow) r = 0;
        }
        platform::Yield();
        if (qualifies(r, c)) {
          row = r;
          col = c;
          return;
        }
      }
      return;
    }
    case Move::Up:
    case Move::Down: {
      const int step = move == Move::Up ? -1 : 1;
      for (r = row + step; r >= 0 && r <= lastRow; r += step) {
        platform::Yield();
        if (qualifies(r, col)) {
          row = r;
          return;
        }
      }
      return;
    }
    case Move::Left:
    case Move::Right: {
      const int step = move == Move::Left ? -1 : 1;
      for (c = col + step; c >= 0 && c <= lastCol; c += step) {
        platform::Yield();
        if (qualifies(row, c)) {
          col = c;
          return;
        }
      }
      return;
    }
    case Move::None:
      return;
  }
}

}  // namespace play
