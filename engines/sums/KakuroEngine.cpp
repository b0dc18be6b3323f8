/*
 * Turns a Kakuro board size and difficulty into generator settings taken from fixed tables, and
 * wraps the engine's three error-code steps as true-or-false calls for a creation job. ForKakuro
 * picks black-square bounds, attempt thresholds and run-shape checks, and PatternLimits and
 * JobInfo derive from those settings the limits and header that each attempt reads. Plan binds the
 * steps into an attempt plan whose limits object is shared with a relax hook, so loosened run
 * shapes reach every later attempt.
 */
#include "engines/sums/KakuroEngine.h"

#include "engines/sums/detail/KakuroSteps.h"
#include "records/KakuroSizes.h"

namespace GeneratorSettings {

TKakuroSettings ForKakuro(std::int32_t lastCol, std::int32_t difficulty) {
  const std::int32_t d = NormalDifficulty(difficulty);
  // A size the create dialog does not offer reads as its largest.
  static_assert(Kakuro::Sizes.kCreateCount == 4);
  const int size = Kakuro::Sizes.CreateButtonOfCol(lastCol);  // 0 8 x 8, 1 10 x 10, 2 10 x 12, 3 12 x 14
  const records::BoardSize board = Kakuro::Sizes.CreateBoard(size);
  // The tables are indexed by size, then difficulty, and give the least and greatest black squares
  // inside the border; for example, 10 x 10 on the third difficulty allows 16 to 21.
  static constexpr std::int32_t kBlack[4][3][2] = {
      {{19, 23}, {16, 20}, {9, 12}},
      {{29, 34}, {25, 30}, {16, 21}},
      {{40, 46}, {34, 40}, {22, 27}},
      {{58, 65}, {45, 52}, {35, 40}},
  };
  static constexpr std::int32_t kTries[4][3][2] = {
      {{20, 50}, {20, 100}, {10, 50}},
      {{50, 200}, {20, 100}, {20, 100}},
      {{100, 500}, {30, 100}, {30, 100}},
      {{100, 300}, {30, 100}, {30, 200}},
  };
  // Per difficulty, entry k is the greatest height of an all-white block k wide: on the first
  // difficulty, runs reach 4, two-wide blocks are up to 2 high and five-wide blocks are not
  // allowed.
  static constexpr std::array<std::int32_t, 10> kChecks[3] = {
      {0, 4, 2, 1, 1, 0, 0, 0, 0, 0},
      {0, 6, 4, 2, 2, 1, 1, 0, 0, 0},
      {0, 7, 5, 3, 2, 2, 1, 1, 0, 0},
  };
  // PatternLimits never picks the first row, since HasRelaxedChecks is false for difficulty 0.
  static constexpr std::array<std::int32_t, 10> kRelaxed[3] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 9, 3, 2, 1, 1, 1, 1, 1, 1},
      {0, 9, 5, 3, 2, 2, 1, 1, 1, 1},
  };
  TKakuroSettings s;
  s.LastRow = board.lastRow;
  s.LastCol = board.lastCol;
  // Only the 8 x 8 board is made without symmetry.
  s.Symmetric = size != 0;
  s.Tries = {kTries[size][d][0], kTries[size][d][1], -1, false};
  s.MinBlack = kBlack[size][d][0];
  s.MaxBlack = kBlack[size][d][1];
  s.Checks = kChecks[d];
  s.HasRelaxedChecks = d != 0;
  s.RelaxedChecks = kRelaxed[d];
  return s;
}

}  // namespace GeneratorSettings

namespace KakuroCreate {

TPatternLimits PatternLimits(const GeneratorSettings::TKakuroSettings& s, bool relaxed) {
  const std::array<std::int32_t, 10>& row = relaxed && s.HasRelaxedChecks ? s.RelaxedChecks : s.Checks;
  TPatternLimits l;
  for (int k = 1; k <= 9; ++k) l.Checks[k] = row[std::size_t(k)];
  l.MinBlack = s.MinBlack;
  l.MaxBlack = s.MaxBlack;
  return l;
}

TKakuroInfo JobInfo(const GeneratorSettings::TKakuroSettings& s, std::int32_t difficulty) {
  TKakuroInfo info{};
  info.Difficulty = static_cast<std::int8_t>(GeneratorSettings::NormalDifficulty(difficulty));
  info.LastRow = static_cast<std::int8_t>(s.LastRow);
  info.LastCol = static_cast<std::int8_t>(s.LastCol);
  info.Symmetric = s.Symmetric;
  return info;
}

bool MakePattern(TKakuroInfo info, const TPatternLimits& limits, TWorkGrid& work) {
  return sums::Succeeds(BWCreateBlkWht, info, limits, work);
}

bool Fill(TKakuroInfo info, TWorkGrid& work) { return sums::Succeeds(FillGrid, info, work); }

bool Solve(TKakuroInfo info, TWorkGrid& work, Kakuro::Board& play) {
  return sums::Succeeds(SolveKakuroGrid, info, work, play);
}

std::optional<Kakuro::Board> CreateOnce(TKakuroInfo info, const TPatternLimits& limits, platform::Random& rnd) {
  return sums::CreateOnce(RealEngine(), info, limits, rnd);
}

TEngine RealEngine() { return {&MakePattern, &Fill, &Solve}; }

engines::AttemptPlan Plan(const GeneratorSettings::TKakuroSettings& s, std::int32_t difficulty, const TEngine& entries,
                          std::shared_ptr<Kakuro::Board> accepted) {
  // The limits in force: relaxed once, they stay relaxed for the rest of the
  // job, although each puzzle of a series counts its attempts afresh.
  const auto limits = std::make_shared<TPatternLimits>(PatternLimits(s));
  engines::AttemptPlan p = sums::StepPlan(s.Tries, entries, JobInfo(s, difficulty),
                                          std::shared_ptr<const TPatternLimits>(limits), std::move(accepted));
  // This runs with the attempt count: from 51 tries on, it swaps the relaxed limits into the
  // shared object; on Easy these equal the strict ones.
  p.relax = [s, limits](std::int32_t tries) {
    if (tries > GeneratorSettings::KakuroRelaxAfter) *limits = PatternLimits(s, true);
  };
  return p;
}

}  // namespace KakuroCreate
