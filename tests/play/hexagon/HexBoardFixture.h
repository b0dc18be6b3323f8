#pragma once
// Hexagon boards for the file and page tests: a board of any size that obeys
// the lattice (sums where the lattice puts them, hexagons to fill elsewhere,
// some of them grey), with solution digits and the totals and ring sizes
// that follow from them, and the header that goes with it.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "engines/sums/HexagonInfo.h"
#include "engines/sums/HexagonLattice.h"
#include "play/hexagon/HexagonBoard.h"

namespace hexfixture {

inline int Solution(int r, int c) { return (3 * r + c) % 9 + 1; }

// Rows 0..lastRow and columns 0..lastCol laid out by the lattice; the cells
// in grey become grey hexagons. Every cell is empty (Value -1); cells beyond
// the board are left as they were in `board`.
inline Hexagon::Board LatticeBoard(int lastRow, int lastCol, std::initializer_list<std::pair<int, int>> grey = {},
                                   Hexagon::Board board = {}) {
  using HexagonCreate::Place;
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastCol; ++c) {
      Hexagon::TSolveSquare sq;
      sq.Value = records::ValueEmpty;
      switch (HexagonCreate::PlaceAt(r, c, lastRow, lastCol)) {
        case Place::None: sq.Colour = Hexagon::ColourNone; break;
        case Place::Sum: sq.Colour = Hexagon::ColourBlack; break;
        case Place::Open:
          sq.Colour = Hexagon::ColourWhite;
          sq.Number = Solution(r, c);
          break;
      }
      board[r][c] = sq;
    }
  for (auto [r, c] : grey) {
    board[r][c].Colour = Hexagon::ColourGrey;
    board[r][c].Number = 0;
  }
  for (int r = 1; r <= lastRow; ++r)
    for (int c = 1; c <= lastCol; ++c) {
      Hexagon::TSolveSquare& sum = board[r][c];
      if (sum.Colour != Hexagon::ColourBlack) continue;
      for (int k = 1; k <= 6; ++k) {
        const HexagonCreate::Cell n = HexagonCreate::Neighbour({r, c}, k);
        if (n.row < 1 || n.col < 1 || n.row > lastRow || n.col > lastCol) continue;
        if (board[n.row][n.col].Colour != Hexagon::ColourWhite) continue;
        sum.Number += board[n.row][n.col].Number;
        ++sum.SeqNr;
      }
    }
  return board;
}

// Installs a lattice board and its header as the current Hexagon puzzle.
inline void InstallCurrent(int lastRow, int lastCol, std::int32_t difficulty = records::DiffEasy,
                           std::initializer_list<std::pair<int, int>> grey = {}) {
  Hexagon::State.Puzzle = LatticeBoard(lastRow, lastCol, grey);
  HexagonCreate::HexagonInfo = {difficulty, lastRow, lastCol, 77, records::StatePlaying};
}

}  // namespace hexfixture
