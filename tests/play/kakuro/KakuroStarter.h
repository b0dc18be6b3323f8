#pragma once
// The starter Kakuro (8 x 8, rows and columns 0..7) installed as the current
// puzzle, for tests of its file, pages and print check.
#include <utility>
#include <vector>

#include "engines/sums/KakuroInfo.h"
#include "engines/sums/Starters.h"
#include "play/kakuro/KakuroBoard.h"
#include "records/Records.h"

namespace kaktest {

inline void InstallStarter(std::int8_t difficulty = records::DiffEasy) {
  KakuroCreate::KakuroInfo = {difficulty, 7, 7, false, 77, records::StatePlaying};
  Kakuro::State.Puzzle = {};
  KakuroCreate::GetDemo(0, Kakuro::State.Puzzle);
}

// The white squares of the starter, row by row.
inline std::vector<std::pair<int, int>> WhiteSquares() {
  std::vector<std::pair<int, int>> out;
  for (int r = 0; r <= 7; ++r)
    for (int c = 0; c <= 7; ++c)
      if (Kakuro::State.Puzzle[r][c].Colour == Kakuro::ColourWhite) out.push_back({r, c});
  return out;
}

}  // namespace kaktest
