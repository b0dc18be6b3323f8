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

struct KakuroState : play::PlayState<Board, SaveBoard> {
  // The selected clue half: its across run (true) or its down run.
  bool SelectedAcross = false;
  // The digits entered in the run last weighed, and those its fitting
  // combinations still allow.
  records::Array<bool, 10> LArray;
  records::Array<bool, 10> PossArr;
  // Combinations of the selected across / down run, and which still fit;
  // each list starts with 21 empty sets.
  std::vector<play::DigitMask> PossStrsA = std::vector<play::DigitMask>(21);
  std::vector<play::DigitMask> PossStrsD = std::vector<play::DigitMask>(21);
  records::Array<bool, 21> UsePossStrsA;
  records::Array<bool, 21> UsePossStrsD;
  // The headings of the two lists.
  std::string HeaderA;
  std::string HeaderD;
};

inline KakuroState State;

}  // namespace Kakuro
