#pragma once
// The Sudoku engine as the rest of the program uses it: the generator
// settings of a difficulty, the engine's entries (generator, library,
// judge), one whole attempt, and the plan of attempts that makes one puzzle
// after the other into a board. The steps inside stay in the engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engines/Attempts.h"
#include "engines/latin/SudokuWorkGrid.h"
#include "platform/core/Random.h"
#include "records/SudokuRecords.h"

namespace GeneratorSettings {

struct TSudokuSettings {
  TThresholds Tries;
  std::int32_t MinToFill = 0;
  std::int32_t RelaxedMinToFill = -1;  // -1: no relaxed value
};
TSudokuSettings ForSudoku(std::int32_t difficulty);

}  // namespace GeneratorSettings

namespace SudokuCreate {

// What the generator works to: the fewest givens it leaves (32 Easy, 26
// Medium, 22 Hard, 23 for a relaxed Hard search).
struct TInputs {
  std::int32_t MinToFill = 0;
  bool operator==(const TInputs&) const = default;
};
// The inputs of a job's settings (relaxed: the relaxed value where the row
// has one).
TInputs InputsOf(const GeneratorSettings::TSudokuSettings& s, bool relaxed = false);

// Start-up, once each: the block maps, and the built-in libraries bound to
// their texts.
void CreateSudokuMap();
void InitCanned();

// The generator: a random complete grid thinned, never below in.MinToFill
// givens (held to 17..81), to a candidate that the reduction of the
// difficulty's level solves and, for Medium and Hard, the level below
// cannot. Writes Fixed and Value of all 81 squares. Returns false when it
// gave up.
bool CreateSudoku(int difficulty, TInputs in, TCreateGrid& grid);

// Gives out the next unused puzzle of the difficulty's library (Easy and
// Hard; LatinCommon::LibraryUsage keeps the usage flags), scanning from a
// random start; marks it used and writes the settings at once; then writes
// Fixed and Value of all 81 squares of grid from its text. Medium has no
// library: nothing is picked and every square becomes a given of Value 0.
// Always returns true; SolveSudoku judges the result.
bool GetCannedSudoku(int difficulty, TCreateGrid& grid);

// Judges the candidate in grid at the difficulty's level (1 Easy, 3 Medium,
// 5 any other): the reduction by logic alone must finish it. When it does,
// copies the puzzle with its solution into play (givens with their digit,
// open squares empty without marks or text) and returns true; otherwise
// returns false and leaves play untouched.
bool SolveSudoku(int difficulty, TCreateGrid& grid, Sudoku::Board& play);

// Judges the candidate in grid at the difficulty's level the way SolveSudoku
// does, without copying it anywhere.
bool SolvesAt(int difficulty, TCreateGrid& grid);

// The entries a creation attempt calls, replaceable by a test (an empty or
// throwing entry counts as a failed call).
struct TEngine {
  std::function<bool(int difficulty, TInputs in, TCreateGrid& work)> Create;
  std::function<bool(int difficulty, TCreateGrid& work)> Canned;
  std::function<bool(int difficulty, TCreateGrid& work, Sudoku::Board& play)> Solve;
};
TEngine RealEngine();

// One whole attempt under the settings (relaxed: their relaxed value) with
// the random generator rnd: the puzzle, or nothing.
std::optional<Sudoku::Board> CreateOnce(std::int32_t difficulty, const GeneratorSettings::TSudokuSettings& s, bool relaxed, platform::Random& rnd);

// The attempts of a job of the difficulty, each accepted puzzle written to
// accepted: Hard relaxes its fewest givens after half the attempts, except
// in a series (multiple).
engines::AttemptPlan Plan(std::int32_t difficulty, bool multiple, const TEngine& engine,
                          std::shared_ptr<Sudoku::Board> accepted);

}  // namespace SudokuCreate
