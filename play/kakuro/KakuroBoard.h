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

struct KakuroState : play::PlayState<Board, SaveBoard> {
  // The selected clue half: its across run (true) or its down run.
  bool SelectedAcross = false;
};

inline KakuroState State;

// Combination table by run length and total, its sets as digit masks;
// shared with Hexagon play.
using play::Poss;
inline records::Array<bool, 10> LArray;
inline records::Array<bool, 10> PossArr;
// Combinations of the selected across / down run, and which still fit.
inline std::vector<play::DigitMask> PossStrsA(21);
inline std::vector<play::DigitMask> PossStrsD(21);
inline records::Array<bool, 21> UsePossStrsA;
inline records::Array<bool, 21> UsePossStrsD;
inline std::string HeaderA;
inline std::string HeaderD;

}  // namespace Kakuro
