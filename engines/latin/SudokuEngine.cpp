/*
 * Maps a difficulty to its generator settings and turns them into the inputs the generator works
 * to, then drives creation in two ways: one self-contained attempt, or a plan of closures that
 * share one work grid and one inputs object. In a plan, generate fills the work grid (from the
 * generator or the library) and solve judges that same grid into the accepted board, so each solve
 * must follow its own generate. The relax step may swap the shared inputs between attempts.
 */
#include "engines/latin/SudokuEngine.h"

#include "engines/EngineCall.h"
#include "engines/EngineHooks.h"
#include "engines/latin/detail/SudokuSteps.h"

namespace GeneratorSettings {

TSudokuSettings ForSudoku(std::int32_t difficulty) {
  switch (NormalDifficulty(difficulty)) {
    case 0: return {{50, 100, -1, true}, 32, -1};
    case 1: return {{10, 20, 10, false}, 26, -1};
    default: return {{20, 40, -1, true}, 22, 23};
  }
}

}  // namespace GeneratorSettings

namespace SudokuCreate {

TInputs InputsOf(const GeneratorSettings::TSudokuSettings& s, bool relaxed) {
  // The relaxed value is used only when asked for and when the row has one: the Hard row gives 23
  // instead of 22, while the Easy and Medium rows hold -1 and keep 32 and 26.
  return {(relaxed && s.RelaxedMinToFill >= 0) ? s.RelaxedMinToFill : s.MinToFill};
}

std::optional<Sudoku::Board> CreateOnce(std::int32_t difficulty, const GeneratorSettings::TSudokuSettings& s, bool relaxed, platform::Random& rnd) {
  const engines::UseRnd use(rnd);
  TCreateGrid work{};
  // The board exists from the start, but it is returned only when the generator and the judge both
  // succeed.
  std::optional<Sudoku::Board> play(std::in_place);
  if (CreateSudoku(difficulty, InputsOf(s, relaxed), work) && SolveSudoku(difficulty, work, *play)) return play;
  return std::nullopt;
}

TEngine RealEngine() { return {&CreateSudoku, &GetCannedSudoku, &SolveSudoku}; }

engines::AttemptPlan Plan(std::int32_t difficulty, bool multiple, const TEngine& entries,
                          std::shared_ptr<Sudoku::Board> accepted) {
  const GeneratorSettings::TSudokuSettings s = GeneratorSettings::ForSudoku(difficulty);
  const auto engine = std::make_shared<const TEngine>(entries);
  // Shared by the generate and solve closures, so solve judges exactly the grid that the last
  // generate wrote.
  const auto work = std::make_shared<TCreateGrid>();
  // The inputs in force: relaxed once, they stay relaxed for the rest of the
  // job.
  const auto inputs = std::make_shared<TInputs>(InputsOf(s));
  engines::AttemptPlan p;
  p.tries = s.Tries;
  if (!multiple)
    p.relax = [s, difficulty, inputs](std::int32_t tries) {
      if (difficulty == records::DiffHard && tries > s.Tries.HalfTries) *inputs = InputsOf(s, true);
    };
  p.generate = [engine, work, inputs, difficulty](bool fromLibrary) {
    // A library pick ignores the inputs; only the generator uses the fewest-givens value.
    if (fromLibrary) return engines::Call(engine->Canned, difficulty, *work);
    return engines::Call(engine->Create, difficulty, *inputs, *work);
  };
  p.solve = [engine, work, accepted, difficulty] {
    return engines::Call(engine->Solve, difficulty, *work, *accepted);
  };
  return p;
}

}  // namespace SudokuCreate
