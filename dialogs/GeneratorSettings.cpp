#include "dialogs/GeneratorSettings.h"

#include <algorithm>

#include "engines/latin/FutoshikiCreate.h"
#include "engines/latin/SudokuCreate.h"
#include "engines/sums/HexagonCreate.h"
#include "engines/sums/KakuroCreate.h"
#include "platform/core/Threads.h"

namespace GeneratorSettings {

TSudokuSettings ForSudoku(std::int32_t difficulty) {
  switch (NormalDifficulty(difficulty)) {
    case 0: return {{50, 100, -1, true}, 32, -1};
    case 1: return {{10, 20, 10, false}, 26, -1};
    default: return {{20, 40, -1, true}, 22, 23};
  }
}

TFutoshikiSettings ForFutoshiki(std::int32_t n, std::int32_t difficulty) {
  const std::int32_t d = NormalDifficulty(difficulty);
  if (n != 5 && n != 7) n = 9;
  // Thresholds by size and difficulty: half, full, discard, library.
  static constexpr TThresholds k5[3] = {{50, 100, 20, false}, {50, 100, 20, false}, {200, 400, -1, true}};
  static constexpr TThresholds k7[3] = {{40, 80, -1, true}, {40, 80, 20, false}, {50, 100, -1, true}};
  static constexpr TThresholds k9[3] = {{30, 60, -1, true}, {30, 60, 2, false}, {15, 30, -1, true}};
  TFutoshikiSettings s;
  s.N = n;
  s.Tries = (n == 5 ? k5 : n == 7 ? k7 : k9)[d];
  // The generator inputs are the engine's own table.
  const FutoshikiCreate::TGeneratorSettings g = FutoshikiCreate::GeneratorSettings(n, d);
  s.MaxPoss = g.MaxPoss;
  s.ArrowToNumber = g.ArrowToNumber;
  s.MinToFill = g.MinToFill;
  s.MaxToFill = g.MaxToFill;
  s.RelaxedMaxToFill = d == 2 ? g.RelaxedMaxToFill : -1;
  return s;
}

TKakuroSettings ForKakuro(std::int32_t lastCol, std::int32_t difficulty) {
  const std::int32_t d = NormalDifficulty(difficulty);
  int size;  // 0 8 x 8, 1 10 x 10, 2 10 x 12, 3 12 x 14
  switch (lastCol) {
    case 7: size = 0; break;
    case 9: size = 1; break;
    case 11: size = 2; break;
    default: size = 3; break;
  }
  static constexpr std::int32_t kLastRow[4] = {7, 9, 9, 11};
  static constexpr std::int32_t kLastCol[4] = {7, 9, 11, 13};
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
  static constexpr std::array<std::int32_t, 10> kChecks[3] = {
      {0, 4, 2, 1, 1, 0, 0, 0, 0, 0},
      {0, 6, 4, 2, 2, 1, 1, 0, 0, 0},
      {0, 7, 5, 3, 2, 2, 1, 1, 0, 0},
  };
  static constexpr std::array<std::int32_t, 10> kRelaxed[3] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 9, 3, 2, 1, 1, 1, 1, 1, 1},
      {0, 9, 5, 3, 2, 2, 1, 1, 1, 1},
  };
  TKakuroSettings s;
  s.LastRow = kLastRow[size];
  s.LastCol = kLastCol[size];
  s.Symmetric = size != 0;
  s.Tries = {kTries[size][d][0], kTries[size][d][1], -1, false};
  s.MinBlack = kBlack[size][d][0];
  s.MaxBlack = kBlack[size][d][1];
  s.Checks = kChecks[d];
  s.HasRelaxedChecks = d != 0;
  s.RelaxedChecks = kRelaxed[d];
  return s;
}

THexagonSettings ForHexagon(std::int32_t lastRow, std::int32_t difficulty) {
  const std::int32_t d = NormalDifficulty(difficulty);
  const bool small = lastRow == 9;
  static constexpr std::int32_t kSeq[3][2] = {{2, 3}, {3, 4}, {5, 6}};
  static constexpr std::int32_t kSmall[3][2] = {{10, 20}, {15, 30}, {5, 10}};
  static constexpr std::int32_t kLarge[3][2] = {{15, 30}, {10, 20}, {5, 15}};
  THexagonSettings s;
  s.LastRow = small ? 9 : 11;
  s.LastCol = small ? 9 : 13;
  s.EngineLastRow = s.LastRow + 2;
  s.EngineLastCol = s.LastCol + 2;
  const auto& t = small ? kSmall[d] : kLarge[d];
  s.Tries = {t[0], t[1], -1, false};
  s.MinSeqNr = kSeq[d][0];
  s.MaxSeqNr = kSeq[d][1];
  return s;
}

void ApplySudoku(const TSudokuSettings& s, bool relaxed) {
  SudokuCreate::MinToFill = (relaxed && s.RelaxedMinToFill >= 0) ? s.RelaxedMinToFill : s.MinToFill;
}

void ApplyFutoshiki(const TFutoshikiSettings& s, bool relaxed) {
  FutoshikiCreate::MaxPoss = s.MaxPoss;
  FutoshikiCreate::ArrowToNumber = s.ArrowToNumber;
  FutoshikiCreate::MinToFill = s.MinToFill;
  FutoshikiCreate::MaxToFill = (relaxed && s.RelaxedMaxToFill >= 0) ? s.RelaxedMaxToFill : s.MaxToFill;
}

void ApplyKakuro(const TKakuroSettings& s, bool relaxed) {
  if (relaxed) {
    if (s.HasRelaxedChecks)
      for (int k = 1; k <= 9; ++k) KakuroCreate::Checks[k] = s.RelaxedChecks[std::size_t(k)];
    return;
  }
  KakuroCreate::MinBlack = s.MinBlack;
  KakuroCreate::MaxBlack = s.MaxBlack;
  for (int k = 1; k <= 9; ++k) {
    KakuroCreate::Checks[k] = 0;
    platform::Yield();
  }
  for (int k = 1; k <= 9; ++k) KakuroCreate::Checks[k] = s.Checks[std::size_t(k)];
}

void ApplyHexagon(const THexagonSettings& s) {
  HexagonCreate::MinSeqNr = s.MinSeqNr;
  HexagonCreate::MaxSeqNr = s.MaxSeqNr;
}

std::int32_t SingleProgress(std::int32_t tries, std::int32_t halfTries, std::int32_t fullTries) {
  if (fullTries <= 0) return 0;
  const double half = fullTries / 2.0;
  double v;
  if (tries <= halfTries || fullTries == halfTries) {
    v = halfTries > 0 ? tries * half / halfTries : fullTries;
  } else {
    v = half + (tries - halfTries) * half / (fullTries - halfTries);
  }
  const auto whole = static_cast<std::int64_t>(v);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(whole, 0, fullTries));
}

std::int32_t MultiProgress(std::int32_t k, std::int32_t tries, std::int32_t fullTries,
                           std::int32_t maximum) {
  const std::int64_t v = static_cast<std::int64_t>(k - 1) * fullTries + tries;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::max(0, maximum)));
}

}  // namespace GeneratorSettings
