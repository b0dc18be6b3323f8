#pragma once
// What the two sum engines share: an attempt is three steps on one work grid
// (a pattern, its fill, the proof that it has one solution), the table of
// those steps a creation job calls (replaceable by a test), one whole
// attempt, and the plan of a job's attempts.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engines/Attempts.h"
#include "engines/EngineCall.h"
#include "engines/EngineHooks.h"
#include "platform/core/Random.h"

namespace sums {

// A step that reports through an error code (its last argument), as true
// when it succeeded.
template <class Step, class... Args>
bool Succeeds(Step step, Args&&... args) {
  std::int32_t err = 0;
  step(std::forward<Args>(args)..., err);
  return err == 0;
}

// The steps a creation job calls (an empty or throwing entry counts as a
// failed step).
template <class Info, class Limits, class Work, class Board>
struct StepEngine {
  std::function<bool(Info info, const Limits& limits, Work& work)> Pattern;
  std::function<bool(Info info, Work& work)> Fill;
  std::function<bool(Info info, Work& work, Board& play)> Solve;
};

// One whole attempt with the random generator rnd: the puzzle, or nothing
// when a step failed.
template <class Info, class Limits, class Work, class Board>
std::optional<Board> CreateOnce(const StepEngine<Info, Limits, Work, Board>& engine, Info info, const Limits& limits,
                                platform::Random& rnd) {
  const engines::UseRnd use(rnd);
  auto work = std::make_unique<Work>();
  std::optional<Board> play(std::in_place);
  if (engine.Pattern(info, limits, *work) && engine.Fill(info, *work) && engine.Solve(info, *work, *play)) return play;
  return std::nullopt;
}

// The attempts of a job: each makes a pattern within the limits in force
// (shared, so that the plan's relaxing may change them) and fills it, and
// an accepted attempt's puzzle is written to accepted.
template <class Info, class Limits, class Work, class Board>
engines::AttemptPlan StepPlan(const GeneratorSettings::TThresholds& tries,
                              const StepEngine<Info, Limits, Work, Board>& entries, Info info,
                              std::shared_ptr<const Limits> limits, std::shared_ptr<Board> accepted) {
  const auto engine = std::make_shared<const StepEngine<Info, Limits, Work, Board>>(entries);
  const auto work = std::make_shared<Work>();
  engines::AttemptPlan p;
  p.tries = tries;
  p.generate = [engine, work, limits, info](bool) {
    return engines::Call(engine->Pattern, info, *limits, *work) && engines::Call(engine->Fill, info, *work);
  };
  p.solve = [engine, work, accepted, info] { return engines::Call(engine->Solve, info, *work, *accepted); };
  return p;
}

}  // namespace sums
