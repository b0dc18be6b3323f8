#pragma once
// The Kakuro engine. A creation attempt runs three steps on one work grid,
// each only while the error code is still 0:
//
//   BWCreateBlkWht(info, work, err);  // the black-and-white pattern
//   FillGrid(info, work, err);        // digits, run totals and lengths
//   SolveKakuroGrid(info, work, play, err);  // proof by logic, hand-over
//
// Error code 0 after the last step means the play grid holds a new puzzle
// with exactly one solution, reached by logic alone. Any other value means
// the attempt failed; the caller starts the next one. The pattern limits
// below are set by the caller before (or between) attempts and only read
// here. Every loop yields (platform::Yield), so a creation running as a
// cooperative worker keeps its dialog responsive.
#include <cstdint>

#include "engines/sums/KakuroInfo.h"
#include "engines/sums/SumRules.h"
#include "records/KakuroRecords.h"
#include "records/KakuroEngineRecords.h"

namespace KakuroCreate {

// --- generator limits (set by the creation jobs) ---

// Checks(k), k 1..9: the greatest height allowed for an all-white block k
// squares wide, 0 forbidding such blocks; Checks(1) is also the longest run.
// Index 0 is not used.
inline records::Array<std::int32_t, 10> Checks;
// Least and greatest number of black squares inside the border of an
// accepted pattern.
inline std::int32_t MinBlack = 0;
inline std::int32_t MaxBlack = 0;

// The board an accepted puzzle is handed over into.
using TPlayGrid = Kakuro::Board;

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
