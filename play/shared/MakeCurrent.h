#pragma once
// A newly created puzzle becomes a kind's current one.
#include <cstdint>

#include "records/Records.h"

namespace play {

// The header with a fresh clock, in play; the board; unpaused, nothing
// selected, no check showing. The caller lays out the page and restarts the
// undo history.
template <class Info, class Board>
void MakeCurrent(Info info, Info& current, const Board& made, Board& board, bool& paused, std::int32_t& selectedRow,
                 bool& checkMode) {
  info.Elapsed = 0;
  info.State = records::StatePlaying;
  current = info;
  paused = false;
  board = made;
  selectedRow = records::SelectNone;
  checkMode = false;
}

}  // namespace play
