#pragma once
// Inside the Kakuro engine: the steps of a creation attempt, for the engine's
// own files and its tests only (the rest of the program uses
// engines/sums/KakuroEngine.h). An attempt runs three steps on one work grid,
// each only while the error code is still 0:
//
//   BWCreateBlkWht(info, limits, work, err);  // the black-and-white pattern
//   FillGrid(info, work, err);        // digits, run totals and lengths
//   SolveKakuroGrid(info, work, play, err);  // proof by logic, hand-over
//
// Error code 0 after the last step means the play grid holds a new puzzle
// with exactly one solution, reached by logic alone. Any other value means
// the attempt failed. Every loop yields (platform::Yield), so a creation running as a cooperative worker
// keeps its dialog responsive.
#include <cstdint>

#include "engines/sums/KakuroEngine.h"
#include "engines/sums/KakuroInfo.h"
#include "engines/sums/SumRules.h"
#include "records/KakuroRecords.h"
#include "records/KakuroEngineRecords.h"

namespace KakuroCreate {

// The board an accepted puzzle is handed over into.
using TPlayGrid = Kakuro::Board;

// --- pattern generator ---
//
// The pattern grid spans rows 0..LastRow + 1 and columns 0..LastCol + 1: a
// border of fixed black squares around the squares to decide. With
// Symmetric, square (r, c) and (LastRow + 1 - r, LastCol + 1 - c) are always
// decided together.

// One attempt at a pattern within the limits; on err 0 writes the colours of
// rows 0..LastRow, columns 0..LastCol into work (and nothing else). Draws its
// random numbers through engines::Draw.
void BWCreateBlkWht(TKakuroInfo info, const TPatternLimits& limits, TWorkGrid& work, std::int32_t& err);

// Clears the pattern area and lays the black border.
void BWInitialize(TKakuroInfo info, TBWGrid& grid);
// colour := black or white at random, white more often at a harder level.
void BWGenerateColour(TKakuroInfo info, std::int32_t& colour);
// Decides an undecided square (and its mirror); a decided one stays.
void BWUpdateSquare(std::int32_t colour, std::int32_t row, std::int32_t col, TKakuroInfo info, TBWGrid& grid);
// Run counts: forward, each white square the whites from it to the end of
// its run and any other square the run that starts after it; back, each
// white square the whites from the start of its run to it.
void BWUpdateCounts(TKakuroInfo info, TBWGrid& grid);
void BWUpdateCountsBack(TKakuroInfo info, TBWGrid& grid);
// Places one square in the requested colour with the rules it imposes on its
// neighbours (no lone white, no single square between two blacks, runs of two
// or more, runs closed at the longest allowed). err 1 when a square involved
// is already decided the other way.
void BWFillSquare(std::int32_t colour, std::int32_t row, std::int32_t col, const TLimits& limits, TKakuroInfo info,
                  TBWGrid& grid, std::int32_t& err);
// err 1 when a decided run is longer than 9 or an all-white block is taller
// than its limit; leaves the forward counts.
void BWCheckSquares(const TLimits& limits, TKakuroInfo info, TBWGrid& grid, std::int32_t& err);
// Decides every square of a row, a failed square retried once in the other
// colour; err 1 when that fails too.
void BWFillNextRow(std::int32_t row, const TLimits& limits, TKakuroInfo info, TBWGrid& grid, std::int32_t& err);
// Decides the squares of the rows below that the rows so far force, then
// places whites in the next row by a scored random choice.
void BWFillFixed(std::int32_t row, const TLimits& limits, TKakuroInfo info, TBWGrid& grid, std::int32_t& err);
// Accepts (err 0) or refuses a finished pattern: err is the number of black
// squares when it lies outside limits.MinBlack..MaxBlack (1 when that number is 0),
// 2 when an edge line holds no white, and 1 for walls or chains of blacks
// that erosion leaves, closed corner pockets, undecided squares, runs longer
// than 9 and lone whites. The pattern is not changed.
void BWCheckBWGridInfo(TKakuroInfo info, const TPatternLimits& limits, const TBWGrid& grid, std::int32_t& err);

// --- filling ---

// Fills the pattern in work: every clue square of rows 0..LastRow, columns
// 0..LastCol gets the total and length of the run it heads in each direction
// (0 and 0 where none), every white square the row and column of its run
// heads, from digits distinct within every run that the solver's logic can
// work out from the totals alone. err stays 0 on success and becomes 1 when
// the pattern is given up (or is no pattern: a square neither black nor
// white, a run longer than 9).
void FillGrid(TKakuroInfo info, TWorkGrid& work, std::int32_t& err);

// --- logical solver ---

// Proves the filled work grid by logic alone and copies it into play.
// err 0: every white square was fixed, every run adds up, and rows
// 0..LastRow, columns 0..LastCol of play hold the puzzle (clue squares with
// totals and lengths, white squares with their solution and run heads, every
// entry empty, no pencil mark). err 1 otherwise; play is then only written
// when the last check (the down runs) fails. A grid whose runs do not match
// its colours (lengths, totals out of range, run heads naming another
// square, a size beyond the play board) is refused before anything is read
// through them.
void SolveKakuroGrid(TKakuroInfo info, TWorkGrid& work, TPlayGrid& play, std::int32_t& err);

// The solver's steps, in the order SolveKakuroGrid runs them.
// Clears Value, Fixed and the candidates of every white square.
void SolveInit(TKakuroInfo info, TWorkGrid& work);
// Every white square's candidates := the combination digits of its across
// run.
void SolveFillAcross(TKakuroInfo info, TWorkGrid& work, std::int32_t& err);
// Keeps only the candidates that also fit the down run, and fixes at once
// every square left with one.
void SolveFillDown(TKakuroInfo info, TWorkGrid& work, std::int32_t& err);
// Square (row, col) with one candidate left becomes fixed, and its digit and
// the remaining total of both its runs prune the other squares of the runs,
// recursively. No candidate left: err 1. Sets changed unless the square was
// already fixed.
void SolveUpdateMinMax(std::int32_t row, std::int32_t col, TKakuroInfo info, bool& changed, TWorkGrid& work,
                       std::int32_t& err);
// One sweep of SolveCheckWhitePoss over every open square and both its runs;
// changed tells whether a candidate was removed.
void SolveCheckAcrossDown(TKakuroInfo info, bool& changed, TWorkGrid& work, std::int32_t& err);
// Removes each candidate d of square (row, col) for which the other open
// squares of its run in direction dir (headed by clueRow, clueCol) cannot
// take distinct digits of their own candidates, none equal to d, making up
// the rest of the total.
void SolveCheckWhitePoss(std::int32_t row, std::int32_t col, std::int32_t dir, std::int32_t clueRow,
                         std::int32_t clueCol, TKakuroInfo info, bool& changed, TWorkGrid& work,
                         std::int32_t& err);

// Row i (1..) holds the candidates (index = digit) of the i-th other open
// square of a run.
using TCandidateMatrix = records::Grid<std::int32_t, 10, 10>;
// Looks for digits of rows level..n-1 of the matrix, one per row, not yet
// used and all different, adding up to target; found := true when there are.
void SolveFixNextNumber(std::int32_t n, const TCandidateMatrix& matrix, sums::TPossArray& used,
                        std::int32_t target, std::int32_t level, bool& found);

}  // namespace KakuroCreate
