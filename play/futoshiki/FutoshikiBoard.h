#pragma once
// The module state of Futoshiki play: the current board, selection, input
// mode, undo ring and print buffer. The records are in
// records/FutoshikiRecords.h; the size of the current puzzle is
// FutoshikiCreate::FutoshikiInfo's.
#include "play/shared/PlayState.h"
#include "records/FutoshikiRecords.h"

namespace Futoshiki {

inline constinit play::PlayState<Board, SaveBoard> State;

}  // namespace Futoshiki
