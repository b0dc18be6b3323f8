// The Hexagon pattern: the full lattice, whites greyed at random while every
// ring keeps more than MinSeqNr whites, then rings above MaxSeqNr trimmed.
#include "engines/EngineHooks.h"
#include "engines/sums/detail/HexagonSteps.h"
#include "platform/core/Threads.h"

namespace HexagonCreate {

namespace {

// Every black hexagon the white (r, c) lies in holds more than `bound` whites.
bool RingsAbove(const TCreateGrid& grid, int r, int c, std::int32_t bound) {
  // SeqNr of each listed black counts the whites left in its ring, so true means greying this
  // white leaves each of those rings with at least bound whites.
  const TCreateSquare& white = grid[r][c];
  for (int i = 0; i < white.NoBlacks; ++i) {
    if (grid[white.BlacksRow.Get(i)][white.BlacksCol.Get(i)].SeqNr <= bound) return false;
    platform::Yield();
  }
  return true;
}

}  // namespace

// Greys the cell and lowers the white count of every black whose ring holds it; the cell's own
// list of blacks stays as it was.
void BWFillGray(std::int32_t row, std::int32_t col, TCreateGrid& grid) {
  TCreateSquare& cell = grid[row][col];
  cell.Colour = Hexagon::ColourGrey;
  for (int i = 0; i < cell.NoBlacks; ++i) {
    --grid[cell.BlacksRow.Get(i)][cell.BlacksCol.Get(i)].SeqNr;
    platform::Yield();
  }
}

void BWBlockSingles(THexagonInfo info, TCreateGrid& grid) {
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour == Hexagon::ColourWhite && grid[r][c].NoBlacks == 1) BWFillGray(r, c, grid);
      platform::Yield();
    }
    platform::Yield();
  }
}

void BWBlockSomeWhite(THexagonInfo info, std::int32_t minSeq, TCreateGrid& grid) {
  // At most one white is greyed per turn, so at most 30 on Easy, 20 on Medium and 10 otherwise.
  const int turns = info.Difficulty == records::DiffEasy ? 30 : info.Difficulty == records::DiffMedium ? 20 : 10;
  const int lastDrawCol = info.LastCol - 2;
  // The column steps right each turn and wraps to 3 past lastDrawCol: with LastCol 12, a draw of
  // 10 makes the first turn use column 3.
  int col = engines::Draw(3, lastDrawCol);
  for (int turn = 1; turn <= turns; ++turn) {
    if (++col > lastDrawCol) col = 3;
    for (int draw = 1; draw <= info.LastRow + 1; ++draw) {
      const int row = engines::Draw(3, info.LastRow - 3);
      platform::Yield();
      if (grid[row][col].Colour == Hexagon::ColourWhite && RingsAbove(grid, row, col, minSeq)) {
        BWFillGray(row, col, grid);
        break;
      }
    }
    platform::Yield();
  }
}

void BWCheckSquares(THexagonInfo info, std::int32_t minSeq, std::int32_t maxSeq, TCreateGrid& grid,
                    std::int32_t& err) {
  err = 0;
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour != Hexagon::ColourBlack) continue;
      ForEachRingWhite(grid, r, c, [&](int wr, int wc) {
        // SeqNr is read afresh for each ring white, so greying stops once the black is down to
        // maxSeq; a white whose greying would take any of its rings to minSeq or below is kept.
        if (grid[r][c].SeqNr > maxSeq && RingsAbove(grid, wr, wc, minSeq)) BWFillGray(wr, wc, grid);
      });
      platform::Yield();
    }
    platform::Yield();
  }
  // A ring still above maxSeq after the trim fails the pattern with err 1.
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour == Hexagon::ColourBlack && grid[r][c].SeqNr > maxSeq) {
        err = 1;
        return;
      }
      platform::Yield();
    }
    platform::Yield();
  }
}

void BWCreateBW(THexagonInfo info, const TRingLimits& limits, TCreateGrid& grid, std::int32_t& err) {
  err = 0;
  // The order matters: the greying steps read and lower the ring counts that BWInitialize records,
  // and the trim check must see the final counts.
  BWInitialize(info, grid);
  BWBlockSingles(info, grid);
  BWBlockSomeWhite(info, limits.MinSeqNr, grid);
  BWCheckSquares(info, limits.MinSeqNr, limits.MaxSeqNr, grid, err);
}

}  // namespace HexagonCreate
