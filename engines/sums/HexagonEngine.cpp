/*
 * Turns a board's last row and a difficulty into generator settings, then hands the three creation
 * steps (pattern, fill, solve) to the shared sum engine through sums::Succeeds. Plan joins the
 * settings, the job header from JobInfo and the ring limits into the attempt plan whose accepted
 * puzzles go to accepted.
 */
#include "engines/sums/HexagonEngine.h"

#include "engines/sums/detail/HexagonSteps.h"
#include "records/HexagonSizes.h"

namespace GeneratorSettings {

THexagonSettings ForHexagon(std::int32_t lastRow, std::int32_t difficulty) {
  const std::int32_t d = NormalDifficulty(difficulty);
  // A size the create dialog does not offer reads as its largest.
  static_assert(Hexagon::Sizes.kCreateCount == 2);
  // The button index picks the row of kTries, which the static_assert above ties to exactly two
  // create sizes.
  const int size = Hexagon::Sizes.CreateButtonOfRow(lastRow);  // 0 9 x 9, 1 11 x 13
  const records::BoardSize board = Hexagon::Sizes.CreateBoard(size);
  // Ring limits by difficulty, {MinSeqNr, MaxSeqNr}: Medium (d = 1) gives 3 and 4.
  static constexpr std::int32_t kSeq[3][2] = {{2, 3}, {3, 4}, {5, 6}};
  // Attempts by size and difficulty: half, full.
  static constexpr std::int32_t kTries[2][3][2] = {
      {{10, 20}, {15, 30}, {5, 10}},
      {{15, 30}, {10, 20}, {5, 15}},
  };
  THexagonSettings s;
  s.LastRow = board.lastRow;
  s.LastCol = board.lastCol;
  // The work grid carries one extra row and column on each side, so work cell (r, c) maps to play
  // cell (r - 1, c - 1).
  s.EngineLastRow = s.LastRow + 2;
  s.EngineLastCol = s.LastCol + 2;
  const auto& t = kTries[size][d];
  // Only the first two thresholds come from the table: size 1 at Hard gives 5 and 15.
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
  return sums::Succeeds(BWCreateBW, info, limits, work);
}

bool Fill(THexagonInfo info, TCreateGrid& work) { return sums::Succeeds(FillGrid, info, work); }

bool Solve(THexagonInfo info, TCreateGrid& work, Hexagon::Board& play) {
  return sums::Succeeds(SolveHexGrid, info, work, play);
}

std::optional<Hexagon::Board> CreateOnce(THexagonInfo info, const TRingLimits& limits, platform::Random& rnd) {
  return sums::CreateOnce(RealEngine(), info, limits, rnd);
}

TEngine RealEngine() { return {&MakePattern, &Fill, &Solve}; }

engines::AttemptPlan Plan(const GeneratorSettings::THexagonSettings& s, std::int32_t difficulty, const TEngine& entries,
                          std::shared_ptr<Hexagon::Board> accepted) {
  // The ring limits are built once as a shared const object for every attempt of the plan.
  return sums::StepPlan(s.Tries, entries, JobInfo(s, difficulty),
                        std::make_shared<const TRingLimits>(TRingLimits{s.MinSeqNr, s.MaxSeqNr}), std::move(accepted));
}

}  // namespace HexagonCreate
