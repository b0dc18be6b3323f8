#pragma once
// The Hexagon engine as the rest of the program uses it: the generator
// settings of a board and difficulty, one creation attempt in three steps
// (pattern, filling, proof by logic), each giving true when it succeeded,
// and the plan of attempts that makes one puzzle after the other into a
// board. The steps inside stay in the engine.
#include <functional>
#include <memory>
#include <optional>

#include "engines/Attempts.h"
#include "engines/sums/SumEngine.h"
#include "platform/core/Random.h"
#include "records/HexagonEngineRecords.h"
#include "records/HexagonRecords.h"

namespace GeneratorSettings {

// Hexagon boards by installed last row index, as the create dialog offers
// them (records/HexagonSizes.h): 9 (9 x 9), any other 11 (11 x 13). The
// engine works on a grid 2 wider than the board.
struct THexagonSettings {
  std::int32_t EngineLastRow = 0;
  std::int32_t EngineLastCol = 0;
  std::int32_t LastRow = 0;  // installed header
  std::int32_t LastCol = 0;
  TThresholds Tries;
  std::int32_t MinSeqNr = 0;
  std::int32_t MaxSeqNr = 0;
};
THexagonSettings ForHexagon(std::int32_t lastRow, std::int32_t difficulty);

}  // namespace GeneratorSettings

namespace HexagonCreate {

// Ring limits of a pattern: whites are greyed at random only while every
// ring they lie in keeps more than MinSeqNr whites; rings above MaxSeqNr are
// trimmed, and a ring that stays above it fails the pattern.
struct TRingLimits {
  std::int32_t MinSeqNr = 0;
  std::int32_t MaxSeqNr = 0;
};

// The header a job hands the engine: the bordered work grid, two larger in
// each size than the board (only Difficulty, LastRow and LastCol are read).
THexagonInfo JobInfo(const GeneratorSettings::THexagonSettings& s, std::int32_t difficulty);

// One attempt's steps on one work grid. Pattern: the lattice of the header's
// size with whites greyed within the ring limits. Fill: a total for every
// black that the ring logic alone can work out. Solve: proof by logic alone
// that the totals fix every white, and the puzzle with its solution copied
// into play (work cell (r, c) to play cell (r - 1, c - 1), every entry empty,
// every mark off; play untouched on false). Each gives false when the
// attempt failed. Every loop yields (platform::Yield), so a creation
// worker's dialog stays responsive.
bool MakePattern(THexagonInfo info, const TRingLimits& limits, TCreateGrid& work);
bool Fill(THexagonInfo info, TCreateGrid& work);
bool Solve(THexagonInfo info, TCreateGrid& work, Hexagon::Board& play);

// One whole attempt with the random generator rnd: the puzzle, or nothing
// when a step failed.
std::optional<Hexagon::Board> CreateOnce(THexagonInfo info, const TRingLimits& limits, platform::Random& rnd);

// The steps a creation job calls, replaceable by a test (an empty or throwing
// entry counts as a failed step).
using TEngine = sums::StepEngine<THexagonInfo, TRingLimits, TCreateGrid, Hexagon::Board>;
TEngine RealEngine();

// The attempts of a job with these settings, each accepted puzzle written to
// accepted.
engines::AttemptPlan Plan(const GeneratorSettings::THexagonSettings& s, std::int32_t difficulty, const TEngine& engine,
                          std::shared_ptr<Hexagon::Board> accepted);

}  // namespace HexagonCreate
