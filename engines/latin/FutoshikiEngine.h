#pragma once
// The Futoshiki engine as the rest of the program uses it: the generator
// settings of a size and difficulty, the engine's entries (generator,
// library, judge), the library texts, one whole attempt, and the plan of
// attempts that makes one puzzle after the other into a board. The steps
// inside stay in the engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engines/Attempts.h"
#include "engines/latin/FutoshikiWorkGrid.h"
#include "platform/core/Random.h"
#include "records/FutoshikiRecords.h"

namespace FutoshikiCreate {

// What the generator and the judge work to. MaxPoss chooses the level of the
// logical reduction: the difficulty whose MaxPoss at the board size is the
// highest not above it. Clue weight: a given weighs one, a sign
// 1 / ArrowToNumber. The generator draws clues (a sign ArrowToNumber times
// as often as a given) up to weight MaxToFill and on until the level
// finishes them, then takes clues away one at a time while the level still
// finishes the board, never below weight MinToFill while the level's own
// techniques are needed; it gives up when more than MaxToFill remain, and
// for Medium and Hard when the level below also finishes the board. A
// generator input of 0 reads as the size and difficulty's own value.
struct TInputs {
  std::int32_t MaxPoss = 0;
  std::int32_t ArrowToNumber = 0;
  std::int32_t MinToFill = 0;
  std::int32_t MaxToFill = 0;
  bool operator==(const TInputs&) const = default;
};

}  // namespace FutoshikiCreate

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

}  // namespace GeneratorSettings

namespace FutoshikiCreate {

// The inputs of a job's settings (relaxed: the relaxed clue weight where the
// row has one).
TInputs InputsOf(const ::GeneratorSettings::TFutoshikiSettings& s, bool relaxed = false);

// Bind the Easy and the Hard libraries to their texts; once, at start-up.
void InitCannedEasy();
void InitCannedHard();

// Fills the N x N part of grid with a candidate board (givens, blanks as 0,
// signs, none pointing off the board) and returns true, or returns false when
// it produced none. Its boards are finished by the level in.MaxPoss names
// and, above Easy, not by the level below.
bool CreateFutoshiki(int n, int difficulty, const TInputs& in, TCreateGrid& grid);

// Gives out the next library puzzle not yet used (Easy and Hard), marks it
// used, writes the settings, and decodes it into grid. Always true.
bool GetCannedFutoshiki(int n, int difficulty, TCreateGrid& grid);

// Judges the candidate in grid by the reduction at the level in.MaxPoss
// names; when logic fixes every square, copies the puzzle with its solution
// and signs into play and returns true. On false the play grid is untouched.
bool SolveFutoshiki(int n, const TInputs& in, TCreateGrid& grid, Futoshiki::Board& play);

// Decodes one library text into the N x N part of grid (Fixed, Value and the
// two signs of every square).
void DecodeLibraryText(const std::string& text, int n, TCreateGrid& grid);
// Writes the N x N part of grid as a library text (runs of blanks as
// letters; the trailing blanks without signs left out, at most four).
std::string EncodeLibraryText(int n, const TCreateGrid& grid);

// The entries a creation attempt calls, replaceable by a test (an empty or
// throwing entry counts as a failed call).
struct TEngine {
  std::function<bool(int n, int difficulty, const TInputs& in, TCreateGrid& work)> Create;
  std::function<bool(int n, int difficulty, TCreateGrid& work)> Canned;
  std::function<bool(int n, const TInputs& in, TCreateGrid& work, Futoshiki::Board& play)> Solve;
};
TEngine RealEngine();

// One whole attempt of size n under the settings (relaxed: their relaxed
// value) with the random generator rnd: the puzzle, or nothing.
std::optional<Futoshiki::Board> CreateOnce(int n, std::int32_t difficulty, const ::GeneratorSettings::TFutoshikiSettings& s, bool relaxed, platform::Random& rnd);

// The attempts of a job of size n and the difficulty, each accepted puzzle
// written to accepted: Hard relaxes its clue weight, a single puzzle after
// half the attempts, a series (multiple) once the library could stand in,
// and from then on for the rest of the job.
engines::AttemptPlan Plan(int n, std::int32_t difficulty, bool multiple, const TEngine& engine,
                          std::shared_ptr<Futoshiki::Board> accepted);

}  // namespace FutoshikiCreate
