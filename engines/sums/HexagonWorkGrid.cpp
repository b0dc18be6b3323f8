// The lattice on the engine's work grid.
#include "engines/sums/detail/HexagonSteps.h"
#include "platform/core/Threads.h"

namespace HexagonCreate {

void BWInitialize(THexagonInfo info, TCreateGrid& grid) {
  for (auto& row : grid) {
    for (auto& cell : row) {
      // Clearing every cell first also zeroes NoBlacks, which RecordRings appends from.
      cell = TCreateSquare{};
      platform::Yield();
    }
    platform::Yield();
  }
  // Work cell (r, c) is board cell (r - 1, c - 1) of a board two smaller.
  const int boardRows = info.LastRow - 2, boardCols = info.LastCol - 2;
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      TCreateSquare& cell = grid[r][c];
      // With LastRow 12, boardRows is 10 and work rows 2..11 map to board rows 1..10, so work row
      // 11 is the board's last row, which holds only sums.
      switch (PlaceAt(r - 1, c - 1, boardRows, boardCols)) {
        case Place::Sum:
          cell.Colour = Hexagon::ColourBlack;
          cell.SeqNr = 6;
          break;
        case Place::Open:
          cell.Colour = Hexagon::ColourWhite;
          for (int d = 1; d <= 9; ++d) cell.Poss.Set(d, 1);
          break;
        case Place::None:
          break;
      }
      platform::Yield();
    }
    platform::Yield();
  }
  // Rings are recorded only after every colour is set, because they are built from the whites.
  RecordRings(info, grid);
}

// Each black appends itself to the lists of the whites in its ring, so a white lists its blacks in
// row-major order; this must run on freshly cleared cells, since it appends from NoBlacks.
void RecordRings(THexagonInfo info, TCreateGrid& grid) {
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour != Hexagon::ColourBlack) continue;
      int count = 0;
      ForEachRingWhite(grid, r, c, [&](int wr, int wc) {
        TCreateSquare& white = grid[wr][wc];
        white.BlacksRow.Set(white.NoBlacks, r);
        white.BlacksCol.Set(white.NoBlacks, c);
        ++white.NoBlacks;
        ++count;
      });
      grid[r][c].SeqNr = count;
      platform::Yield();
    }
    platform::Yield();
  }
}

}  // namespace HexagonCreate
