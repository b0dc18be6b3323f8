#pragma once
// Inside the Hexagon engine: the steps of a creation attempt, for the
// engine's own files and its tests only (the rest of the program uses
// engines/sums/HexagonEngine.h).
//
// One creation attempt is three steps on one work grid, each run only while
// the error code is still 0:
//
//   std::int32_t err = 0;
//   BWCreateBW(header, limits, grid, err);          // the pattern
//   if (err == 0) FillGrid(header, grid, err);      // digits and totals
//   if (err == 0) SolveHexGrid(header, grid, play, err);  // proof and copy
//
// The header handed to the engine describes the bordered work grid, two
// larger in each size than the board (LastRow and LastCol 11 and 11 for the
// 9 x 9 board, 13 and 15 for the 11 x 13 board); only Difficulty, LastRow
// and LastCol are read. Error code 0 after the solver means that `play`
// holds the finished puzzle, whose installed header is two smaller again.
// Every loop yields (platform::Yield), so a creation worker's dialog stays
// responsive and sees its Cancel between attempts.
#include <cstdint>

#include "engines/sums/HexagonEngine.h"
#include "engines/sums/HexagonLattice.h"
#include "engines/sums/SumRules.h"
#include "platform/core/Threads.h"
#include "records/HexagonEngineRecords.h"
#include "records/HexagonRecords.h"

namespace HexagonCreate {

// --- the lattice on the work grid ---

// Clears the whole work grid, lays the sum and white hexagons of the
// header's size (whites with every candidate 1..9) and records every ring.
void BWInitialize(THexagonInfo info, TCreateGrid& grid);
// For every black hexagon of rows 2..LastRow-1 and columns 2..LastCol-1, in
// row-major order: walks its ring, records it in each white's BlacksRow and
// BlacksCol (entry NoBlacks, then NoBlacks + 1) and sets its SeqNr to the
// number of whites met.
void RecordRings(THexagonInfo info, TCreateGrid& grid);

// The ring of black hexagon (r, c) of the work grid, in the engine's ring
// order: upper left, above, upper right, lower left, below, lower right.
inline constexpr std::array<int, 6> RingOrder = {1, 2, 3, 6, 5, 4};
// Calls fn(row, col) for every cell of the ring that is white at the moment
// it is reached.
template <typename Fn>
void ForEachRingWhite(const TCreateGrid& grid, int r, int c, Fn fn);

// --- the pattern (HexagonPattern.cpp) ---

// The whole pattern step: lattice, single-ring whites greyed, random greying
// down to limits.MinSeqNr, trimming to limits.MaxSeqNr (the jobs' limits:
// Easy 2 and 3, Medium 3 and 4, Hard 5 and 6). Error code 1 when a ring
// stays above MaxSeqNr, else 0.
void BWCreateBW(THexagonInfo info, const TRingLimits& limits, TCreateGrid& grid, std::int32_t& err);
// Greys every white that lies in one ring only.
void BWBlockSingles(THexagonInfo info, TCreateGrid& grid);
// Greys at most one white per turn (30 turns Easy, 20 Medium, 10 otherwise),
// visiting columns 3..LastCol-2 in a cycle from a random start and drawing
// rows 3..LastRow-3 at most LastRow + 1 times a turn; a white is greyed only
// when every ring it lies in holds more than minSeq whites.
void BWBlockSomeWhite(THexagonInfo info, std::int32_t minSeq, TCreateGrid& grid);
// Trims every ring above maxSeq from its first white on, skipping whites
// whose other ring holds minSeq whites or fewer; error code 1 when a ring
// still holds more than maxSeq.
void BWCheckSquares(THexagonInfo info, std::int32_t minSeq, std::int32_t maxSeq, TCreateGrid& grid,
                    std::int32_t& err);
// Greys cell (row, col) and lowers the ring count of each black it lies in.
void BWFillGray(std::int32_t row, std::int32_t col, TCreateGrid& grid);

// --- the filling (HexagonFill.cpp) ---

// Gives every black a Total that its ring makes with digits distinct within
// both rings of every white, chosen so that the ring logic alone fixes every
// white (the totals are drawn ring by ring, each among the ones that leave
// the fewest candidates open); each white's Value is its digit. Colour,
// SeqNr and the ring records stay as they are. Error code stays 0 on
// success and becomes 1 when the totals led nowhere.
void FillGrid(THexagonInfo info, TCreateGrid& grid, std::int32_t& err);

// --- the logical solver (HexagonSolver.cpp) ---

// The combination digits of the rings come from GetNumberData (SumRules.h),
// over the table KakuroCreate::KakuroData built at start-up.

// Proves by logic alone, never trying a digit, that the totals fix every
// white, and copies the puzzle with its solution into play (work cell (r, c)
// to play cell (r - 1, c - 1), every entry empty, every mark off). Error code
// 1 otherwise, and play is untouched.
void SolveHexGrid(THexagonInfo info, TCreateGrid& grid, Hexagon::Board& play, std::int32_t& err);

// The solver's steps, in the order SolveHexGrid runs them.
// Every white of rows 1..LastRow, columns 1..LastCol: Value -1, not fixed,
// every candidate 1..9; every black: NoFilled 0.
void SolveHexInitialize(THexagonInfo info, TCreateGrid& grid);
// Each white keeps the combination digits of both its rings; a white left
// with one is fixed at once (SolveHexUpdateMinMax). Error code 1 for a ring
// whose count or total the lookup refuses, or a white left with none.
void SolveHexFillWhite(THexagonInfo info, TCreateGrid& grid, std::int32_t& err);
// White (row, col): no candidate left, error code 1; already fixed, nothing;
// otherwise changed := true, and with one candidate left it becomes fixed,
// its digit leaves the other open whites of both its rings and each of them
// keeps only the combination digits of its ring's remaining total and count,
// recursively.
void SolveHexUpdateMinMax(std::int32_t row, std::int32_t col, THexagonInfo info, bool& changed, TCreateGrid& grid,
                          std::int32_t& err);
// One sweep of SolveHexCheckWhitePoss over every open white and both its
// rings; changed tells whether a candidate was removed.
void SolveHexCheckAcrossDown(THexagonInfo info, bool& changed, TCreateGrid& grid, std::int32_t& err);
// Removes, in ascending order, each candidate d of the open white (row, col)
// with which the other open whites of the ring of (blackRow, blackCol),
// taken as they stand when the call begins, cannot hold distinct digits of
// their own candidates, none equal to d, making up the rest of the total.
void SolveHexCheckWhitePoss(std::int32_t row, std::int32_t col, std::int32_t blackRow, std::int32_t blackCol,
                            THexagonInfo info, TCreateGrid& grid, bool& changed, std::int32_t& err);

// --- template definitions ---

template <typename Fn>
void ForEachRingWhite(const TCreateGrid& grid, int r, int c, Fn fn) {
  for (int k : RingOrder) {
    platform::Yield();
    const Cell n = Neighbour({r, c}, k);
    if (n.row < 0 || n.col < 0 || n.row >= WorkRows || n.col >= WorkCols) continue;
    if (grid[n.row][n.col].Colour == Hexagon::ColourWhite) fn(n.row, n.col);
  }
}

}  // namespace HexagonCreate
