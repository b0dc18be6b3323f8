#pragma once
// The Sudoku engine as a creation job uses it: the generator settings of a
// difficulty, the engine's entries, and the plan of attempts that makes one
// puzzle after the other into a board.
#include <functional>
#include <memory>
#include <optional>

#include "engines/Attempts.h"
#include "platform/core/Random.h"
#include "engines/latin/SudokuCreate.h"

namespace GeneratorSettings {

struct TSudokuSettings {
  TThresholds Tries;
  std::int32_t MinToFill = 0;
  std::int32_t RelaxedMinToFill = -1;  // -1: no relaxed value
};
TSudokuSettings ForSudoku(std::int32_t difficulty);

// Writes the generator's fewest givens (relaxed: the relaxed value where the
// row has one).
void ApplySudoku(const TSudokuSettings& s, bool relaxed = false);

}  // namespace GeneratorSettings

namespace SudokuCreate {

// The entries a creation attempt calls, replaceable by a test (an empty or
// throwing entry counts as a failed call).
struct TEngine {
  std::function<bool(int difficulty, TCreateGrid& work)> Create;
  std::function<bool(int difficulty, TCreateGrid& work)> Canned;
  std::function<bool(int difficulty, TCreateGrid& work, Sudoku::Board& play)> Solve;
};
TEngine RealEngine();

// One whole attempt under the settings (relaxed: their relaxed value) with
// the random generator rnd: the puzzle, or nothing. The settings are written
// to the generator's inputs first.
std::optional<Sudoku::Board> CreateOnce(std::int32_t difficulty, const GeneratorSettings::TSudokuSettings& s, bool relaxed, platform::Random& rnd);

// The attempts of a job of the difficulty, each accepted puzzle written to
// accepted: the settings are written at once; Hard relaxes its fewest givens
// after half the attempts, except in a series (multiple).
engines::AttemptPlan Plan(std::int32_t difficulty, bool multiple, const TEngine& engine,
                          std::shared_ptr<Sudoku::Board> accepted);

}  // namespace SudokuCreate
