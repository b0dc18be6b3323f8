#pragma once
// The Kakuro engine as the rest of the program uses it: the generator
// settings of a board and difficulty, one creation attempt in three steps
// (pattern, filling, proof by logic), each giving true when it succeeded,
// and the plan of attempts that makes one puzzle after the other into a
// board. The steps inside stay in the engine.
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engines/Attempts.h"
#include "engines/sums/SumEngine.h"
#include "platform/core/Random.h"
#include "records/KakuroEngineRecords.h"
#include "records/KakuroRecords.h"

namespace GeneratorSettings {

// Kakuro boards by last column index, as the create dialog offers them
// (records/KakuroSizes.h): 7 (8 x 8), 9 (10 x 10), 11 (10 x 12), any
// other value 13 (12 x 14).
struct TKakuroSettings {
  std::int32_t LastRow = 0;
  std::int32_t LastCol = 0;
  bool Symmetric = false;
  TThresholds Tries;
  std::int32_t MinBlack = 0;
  std::int32_t MaxBlack = 0;
  std::array<std::int32_t, 10> Checks{};         // indexes 1..9 used
  bool HasRelaxedChecks = false;
  std::array<std::int32_t, 10> RelaxedChecks{};  // indexes 1..9 used
};
TKakuroSettings ForKakuro(std::int32_t lastCol, std::int32_t difficulty);
// Attempts after which a Medium or Hard Kakuro search relaxes its checks.
inline constexpr std::int32_t KakuroRelaxAfter = 50;

}  // namespace GeneratorSettings

namespace KakuroCreate {

// Run-shape limits: entry k, k 1..9, is the greatest height allowed for an
// all-white block k squares wide, 0 forbidding such blocks; entry 1 is also
// the longest run. Entry 0 is not used.
using TLimits = records::Array<std::int32_t, 10>;

// What a pattern must keep to: the run shapes, and the least and greatest
// number of black squares inside the border.
struct TPatternLimits {
  TLimits Checks;
  std::int32_t MinBlack = 0;
  std::int32_t MaxBlack = 0;
};
// The limits of a job's settings (relaxed: its relaxed run shapes, where the
// difficulty has them).
TPatternLimits PatternLimits(const GeneratorSettings::TKakuroSettings& s, bool relaxed = false);

// The header a job hands the engine.
TKakuroInfo JobInfo(const GeneratorSettings::TKakuroSettings& s, std::int32_t difficulty);

// One attempt's steps on one work grid. Pattern: a black-and-white pattern
// within the limits (rows 0..LastRow, columns 0..LastCol). Fill: digits,
// run totals and lengths that the solver's logic can work out. Solve: proof
// by logic alone that the filled grid has one solution, and the puzzle with
// its solution copied into play (rows 0..LastRow, columns 0..LastCol, every
// entry empty, no pencil mark). Each gives false when the attempt failed.
// Every loop yields (platform::Yield), so a creation running as a
// cooperative worker keeps its dialog responsive.
bool MakePattern(TKakuroInfo info, const TPatternLimits& limits, TWorkGrid& work);
bool Fill(TKakuroInfo info, TWorkGrid& work);
bool Solve(TKakuroInfo info, TWorkGrid& work, Kakuro::Board& play);

// One whole attempt with the random generator rnd: the puzzle, or nothing
// when a step failed.
std::optional<Kakuro::Board> CreateOnce(TKakuroInfo info, const TPatternLimits& limits, platform::Random& rnd);

// The steps a creation job calls, replaceable by a test (an empty or throwing
// entry counts as a failed step).
using TEngine = sums::StepEngine<TKakuroInfo, TPatternLimits, TWorkGrid, Kakuro::Board>;
TEngine RealEngine();

// The attempts of a job with these settings, each accepted puzzle written to
// accepted (rows 0..LastRow, columns 0..LastCol): Medium and Hard loosen
// their run shapes after KakuroRelaxAfter failed attempts of a puzzle, and
// keep them loose for the rest of the job.
engines::AttemptPlan Plan(const GeneratorSettings::TKakuroSettings& s, std::int32_t difficulty, const TEngine& engine,
                          std::shared_ptr<Kakuro::Board> accepted);

}  // namespace KakuroCreate
