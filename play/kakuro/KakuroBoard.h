#pragma once
// The module state of Kakuro play: the current board, selection, input mode,
// undo ring, print buffer and the combination lists. The records are in
// records/KakuroRecords.h; the size of the current puzzle is
// KakuroCreate::KakuroInfo's.
#include <string>
#include <vector>

#include "play/shared/PlayState.h"
#include "play/shared/SumCombinations.h"
#include "records/KakuroRecords.h"

namespace Kakuro {

// Combination table by run length and total, its sets as digit masks;
// shared with Hexagon play.
using play::Poss;

// The lists of the selected across / down run (play::SumLists).
struct KakuroState : play::PlayState<Board, SaveBoard>, play::SumLists {
  // The selected clue half: its across run (true) or its down run.
  bool SelectedAcross = false;
  // The digits the fitting combinations of the run last weighed still allow.
  records::Array<bool, 10> PossArr;
};

inline constinit KakuroState State;

}  // namespace Kakuro
