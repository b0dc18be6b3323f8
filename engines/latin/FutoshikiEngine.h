#pragma once
// The Futoshiki engine as a creation job uses it: the generator settings of a
// size and difficulty, the engine's entries, and the plan of attempts that
// makes one puzzle after the other into a board.
#include <functional>
#include <memory>
#include <optional>

#include "engines/Attempts.h"
#include "platform/core/Random.h"
#include "engines/latin/FutoshikiCreate.h"

namespace GeneratorSettings {

// Futoshiki of size n, one of the create dialog's (5, 7 or 9; any other reads
// as 9).
struct TFutoshikiSettings {
  std::int32_t N = 9;
  TThresholds Tries;
  std::int32_t MaxPoss = 0;
  std::int32_t ArrowToNumber = 0;
  std::int32_t MinToFill = 0;
  std::int32_t MaxToFill = 0;
  std::int32_t RelaxedMaxToFill = -1;  // -1: no relaxed value
};
TFutoshikiSettings ForFutoshiki(std::int32_t n, std::int32_t difficulty);

// Writes the generator inputs (relaxed: the relaxed clue weight where the row
// has one).
void ApplyFutoshiki(const TFutoshikiSettings& s, bool relaxed = false);

}  // namespace GeneratorSettings

namespace FutoshikiCreate {

// The entries a creation attempt calls, replaceable by a test (an empty or
// throwing entry counts as a failed call).
struct TEngine {
  std::function<bool(int n, int difficulty, TCreateGrid& work)> Create;
  std::function<bool(int n, int difficulty, TCreateGrid& work)> Canned;
  std::function<bool(int n, int difficulty, TCreateGrid& work, Futoshiki::Board& play)> Solve;
};
TEngine RealEngine();

// One whole attempt of size n under the settings (relaxed: their relaxed value) with
// the random generator rnd: the puzzle, or nothing. The settings are written
// to the generator's inputs first.
std::optional<Futoshiki::Board> CreateOnce(int n, std::int32_t difficulty, const ::GeneratorSettings::TFutoshikiSettings& s, bool relaxed, platform::Random& rnd);

// The attempts of a job of size n and the difficulty, each accepted puzzle
// written to accepted: the settings are written at once; Hard relaxes its
// clue weight, a single puzzle after half the attempts, a series (multiple)
// once the library could stand in, and from then on for the rest of the job.
engines::AttemptPlan Plan(int n, std::int32_t difficulty, bool multiple, const TEngine& engine,
                          std::shared_ptr<Futoshiki::Board> accepted);

}  // namespace FutoshikiCreate
