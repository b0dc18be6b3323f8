#include "engines/latin/FutoshikiEngine.h"

#include "engines/EngineCall.h"
#include "engines/EngineHooks.h"
#include "engines/latin/detail/FutoshikiSteps.h"
#include "records/FutoshikiSizes.h"

namespace GeneratorSettings {

TFutoshikiSettings ForFutoshiki(std::int32_t n, std::int32_t difficulty) {
  const std::int32_t d = NormalDifficulty(difficulty);
  // A size the create dialog does not offer reads as its largest.
  static_assert(Futoshiki::Sizes.kCreateCount == 3);
  const int size = Futoshiki::Sizes.CreateButtonOfCol(n - 1);  // 0 5 x 5, 1 7 x 7, 2 9 x 9
  n = Futoshiki::Sizes.CreateBoard(size).lastCol + 1;
  // Thresholds by size and difficulty: half, full, discard, library.
  static constexpr TThresholds kTries[3][3] = {
      {{50, 100, 20, false}, {50, 100, 20, false}, {200, 400, -1, true}},
      {{40, 80, -1, true}, {40, 80, 20, false}, {50, 100, -1, true}},
      {{30, 60, -1, true}, {30, 60, 2, false}, {15, 30, -1, true}},
  };
  TFutoshikiSettings s;
  s.N = n;
  s.Tries = kTries[size][d];
  // The generator inputs are the engine's own table.
  const FutoshikiCreate::TGeneratorSettings g = FutoshikiCreate::GeneratorSettings(n, d);
  s.MaxPoss = g.MaxPoss;
  s.ArrowToNumber = g.ArrowToNumber;
  s.MinToFill = g.MinToFill;
  s.MaxToFill = g.MaxToFill;
  s.RelaxedMaxToFill = d == 2 ? g.RelaxedMaxToFill : -1;
  return s;
}

}  // namespace GeneratorSettings

namespace FutoshikiCreate {

TInputs InputsOf(const ::GeneratorSettings::TFutoshikiSettings& s, bool relaxed) {
  return {s.MaxPoss, s.ArrowToNumber, s.MinToFill,
          (relaxed && s.RelaxedMaxToFill >= 0) ? s.RelaxedMaxToFill : s.MaxToFill};
}

std::optional<Futoshiki::Board> CreateOnce(int n, std::int32_t difficulty, const ::GeneratorSettings::TFutoshikiSettings& s, bool relaxed, platform::Random& rnd) {
  const engines::UseRnd use(rnd);
  const TInputs in = InputsOf(s, relaxed);
  TCreateGrid work{};
  std::optional<Futoshiki::Board> play(std::in_place);
  if (CreateFutoshiki(n, difficulty, in, work) && SolveFutoshiki(n, in, work, *play)) return play;
  return std::nullopt;
}

TEngine RealEngine() { return {&CreateFutoshiki, &GetCannedFutoshiki, &SolveFutoshiki}; }

engines::AttemptPlan Plan(int n, std::int32_t difficulty, bool multiple, const TEngine& entries,
                          std::shared_ptr<Futoshiki::Board> accepted) {
  const ::GeneratorSettings::TFutoshikiSettings s = ::GeneratorSettings::ForFutoshiki(n, difficulty);
  const auto engine = std::make_shared<const TEngine>(entries);
  const auto work = std::make_shared<TCreateGrid>();
  // The inputs in force: relaxed once, they stay relaxed for the rest of the
  // job, although each puzzle of a series counts its attempts afresh.
  const auto inputs = std::make_shared<TInputs>(InputsOf(s));
  engines::AttemptPlan p;
  p.tries = s.Tries;
  p.relax = [s, difficulty, multiple, inputs](std::int32_t tries) {
    const std::int32_t after = multiple ? s.Tries.FullTries : s.Tries.HalfTries;
    if (difficulty == records::DiffHard && tries > after) *inputs = InputsOf(s, true);
  };
  p.generate = [engine, work, inputs, n, difficulty](bool fromLibrary) {
    if (fromLibrary) return engines::Call(engine->Canned, n, difficulty, *work);
    return engines::Call(engine->Create, n, difficulty, *inputs, *work);
  };
  p.solve = [engine, work, accepted, inputs, n] {
    return engines::Call(engine->Solve, n, *inputs, *work, *accepted);
  };
  return p;
}

}  // namespace FutoshikiCreate
