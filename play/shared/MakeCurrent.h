#pragma once
// A newly created puzzle becomes a kind's current one.
#include "records/Records.h"

namespace play {

// The header with a fresh clock, in play; the board; unpaused, nothing
// selected, no check showing. The caller lays out the page and restarts the
// undo history.
template <class Info, class State, class Board>
void MakeCurrent(Info info, Info& current, const Board& made, State& state) {
  info.Elapsed = 0;
  info.State = records::StatePlaying;
  current = info;
  state.Fresh();
  state.Puzzle = made;
}

}  // namespace play
