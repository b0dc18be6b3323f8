#include "engines/sums/HexagonEngine.h"

#include "engines/EngineCall.h"
#include "engines/EngineHooks.h"
#include "engines/sums/detail/HexagonSteps.h"
#include "records/HexagonSizes.h"

namespace GeneratorSettings {

THexagonSettings ForHexagon(std::int32_t lastRow, std::int32_t difficulty) {
  const std::int32_t d = NormalDifficulty(difficulty);
  // A size the create dialog does not offer reads as its largest.
  static_assert(Hexagon::Sizes.kCreateCount == 2);
  const int size = Hexagon::Sizes.CreateButtonOfRow(lastRow);  // 0 9 x 9, 1 11 x 13
  const records::BoardSize board = Hexagon::Sizes.CreateBoard(size);
  static constexpr std::int32_t kSeq[3][2] = {{2, 3}, {3, 4}, {5, 6}};
  // Attempts by size and difficulty: half, full.
  static constexpr std::int32_t kTries[2][3][2] = {
      {{10, 20}, {15, 30}, {5, 10}},
      {{15, 30}, {10, 20}, {5, 15}},
  };
  THexagonSettings s;
  s.LastRow = board.lastRow;
  s.LastCol = board.lastCol;
  s.EngineLastRow = s.LastRow + 2;
  s.EngineLastCol = s.LastCol + 2;
  const auto& t = kTries[size][d];
  s.Tries = {t[0], t[1], -1, false};
  s.MinSeqNr = kSeq[d][0];
  s.MaxSeqNr = kSeq[d][1];
  return s;
}

}  // namespace GeneratorSettings

namespace HexagonCreate {

THexagonInfo JobInfo(const GeneratorSettings::THexagonSettings& s, std::int32_t difficulty) {
  THexagonInfo info{};
  info.Difficulty = GeneratorSettings::NormalDifficulty(difficulty);
  info.LastRow = s.EngineLastRow;
  info.LastCol = s.EngineLastCol;
  return info;
}

bool MakePattern(THexagonInfo info, const TRingLimits& limits, TCreateGrid& work) {
  std::int32_t err = 0;
  BWCreateBW(info, limits, work, err);
  return err == 0;
}

bool Fill(THexagonInfo info, TCreateGrid& work) {
  std::int32_t err = 0;
  FillGrid(info, work, err);
  return err == 0;
}

bool Solve(THexagonInfo info, TCreateGrid& work, Hexagon::Board& play) {
  std::int32_t err = 0;
  SolveHexGrid(info, work, play, err);
  return err == 0;
}

std::optional<Hexagon::Board> CreateOnce(THexagonInfo info, const TRingLimits& limits, platform::Random& rnd) {
  const engines::UseRnd use(rnd);
  auto work = std::make_unique<TCreateGrid>();
  std::optional<Hexagon::Board> play(std::in_place);
  if (MakePattern(info, limits, *work) && Fill(info, *work) && Solve(info, *work, *play)) return play;
  return std::nullopt;
}

TEngine RealEngine() { return {&MakePattern, &Fill, &Solve}; }

engines::AttemptPlan Plan(const GeneratorSettings::THexagonSettings& s, std::int32_t difficulty, const TEngine& entries,
                          std::shared_ptr<Hexagon::Board> accepted) {
  const auto engine = std::make_shared<const TEngine>(entries);
  const auto work = std::make_shared<TCreateGrid>();
  const TRingLimits limits{s.MinSeqNr, s.MaxSeqNr};
  const THexagonInfo info = JobInfo(s, difficulty);
  engines::AttemptPlan p;
  p.tries = s.Tries;
  p.generate = [engine, work, limits, info](bool) {
    return engines::Call(engine->Pattern, info, limits, *work) && engines::Call(engine->Fill, info, *work);
  };
  p.solve = [engine, work, accepted, info] { return engines::Call(engine->Solve, info, *work, *accepted); };
  return p;
}

}  // namespace HexagonCreate
