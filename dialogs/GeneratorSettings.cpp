/*
 * Maps a kind, difficulty and board size to generator settings through fixed tables indexed by
 * size and difficulty, then writes those settings into the engines' static inputs. Each For
 * function first normalises the difficulty and turns the size into a create-dialog button index;
 * the static_asserts tie the button count to each table's first dimension. The Apply functions
 * write what an engine attempt reads, and a relaxed call swaps in the relaxed value where a row
 * has one. The two progress functions turn attempt counts into bar values.
 */
#include "dialogs/GeneratorSettings.h"

#include <algorithm>

#include "engines/latin/FutoshikiCreate.h"
#include "engines/latin/SudokuCreate.h"
#include "engines/sums/HexagonCreate.h"
#include "engines/sums/KakuroCreate.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/FutoshikiSizes.h"
#include "play/hexagon/HexagonSizes.h"
#include "play/kakuro/KakuroSizes.h"

namespace GeneratorSettings {

TSudokuSettings ForSudoku(std::int32_t difficulty) {
  switch (NormalDifficulty(difficulty)) {
    // Easy. Each row holds the thresholds {half, full, discard, library}, then MinToFill, then
    // RelaxedMinToFill. Only Hard has a relaxed value: 22, relaxed to 23.
    case 0: return {{50, 100, -1, true}, 32, -1};
    case 1: return {{10, 20, 10, false}, 26, -1};
    default: return {{20, 40, -1, true}, 22, 23};
  }
}

TFutoshikiSettings ForFutoshiki(std::int32_t n, std::int32_t difficulty) {
  const std::int32_t d = NormalDifficulty(difficulty);
  // A size the create dialog does not offer reads as its largest.
  static_assert(Futoshiki::Sizes.kCreateCount == 3);
  // n - 1 is the last column index, so n 7 asks for column 6.
  const int size = Futoshiki::Sizes.CreateButtonOfCol(n - 1);  // 0 5 x 5, 1 7 x 7, 2 9 x 9
  // n is rewritten from the chosen board, so a size the dialog does not offer is carried on as the
  // size actually used.
  n = Futoshiki::Sizes.CreateBoard(size).lastCol + 1;
  // Thresholds by size and difficulty: half, full, discard, library.
  static constexpr TThresholds kTries[3][3] = {
      {{50, 100, 20, false}, {50, 100, 20, false}, {200, 400, -1, true}},
      {{40, 80, -1, true}, {40, 80, 20, false}, {50, 100, -1, true}},
      {{30, 60, -1, true}, {30, 60, 2, false}, {15, 30, -1, true}},
  };
  TFutoshikiSettings s;
  s.N = n;
  // For example, 7 x 7 at Medium (size 1, d 1) gives half 40, full 80, discard after 20, and no
  // library.
  s.Tries = kTries[size][d];
  // The generator inputs are the engine's own table.
  const FutoshikiCreate::TGeneratorSettings g = FutoshikiCreate::GeneratorSettings(n, d);
  s.MaxPoss = g.MaxPoss;
  s.ArrowToNumber = g.ArrowToNumber;
  s.MinToFill = g.MinToFill;
  s.MaxToFill = g.MaxToFill;
  // Only Hard keeps the engine's relaxed value; the other difficulties get -1, so ApplyFutoshiki
  // never relaxes them.
  s.RelaxedMaxToFill = d == 2 ? g.RelaxedMaxToFill : -1;
  return s;
}

TKakuroSettings ForKakuro(std::int32_t lastCol, std::int32_t difficulty) {
  const std::int32_t d = NormalDifficulty(difficulty);
  // A size the create dialog does not offer reads as its largest.
  static_assert(Kakuro::Sizes.kCreateCount == 4);
  const int size = Kakuro::Sizes.CreateButtonOfCol(lastCol);  // 0 8 x 8, 1 10 x 10, 2 10 x 12, 3 12 x 14
  const play::BoardSize board = Kakuro::Sizes.CreateBoard(size);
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
  s.LastRow = board.lastRow;
  s.LastCol = board.lastCol;
  // Only the first size button's board is built without symmetry.
  s.Symmetric = size != 0;
  // Kakuro never discards and never falls back on the library. For example, 10 x 12 at Hard gives
  // half 30 and full 100.
  s.Tries = {kTries[size][d][0], kTries[size][d][1], -1, false};
  s.MinBlack = kBlack[size][d][0];
  s.MaxBlack = kBlack[size][d][1];
  // The check rows depend on difficulty alone, not on size; index 0 is never read.
  s.Checks = kChecks[d];
  // Easy's relaxed row is all zeros and is flagged absent, so a relaxed ApplyKakuro writes nothing
  // for Easy.
  s.HasRelaxedChecks = d != 0;
  s.RelaxedChecks = kRelaxed[d];
  return s;
}

THexagonSettings ForHexagon(std::int32_t lastRow, std::int32_t difficulty) {
  const std::int32_t d = NormalDifficulty(difficulty);
  // A size the create dialog does not offer reads as its largest.
  static_assert(Hexagon::Sizes.kCreateCount == 2);
  const int size = Hexagon::Sizes.CreateButtonOfRow(lastRow);  // 0 9 x 9, 1 11 x 13
  const play::BoardSize board = Hexagon::Sizes.CreateBoard(size);
  static constexpr std::int32_t kSeq[3][2] = {{2, 3}, {3, 4}, {5, 6}};
  // Attempts by size and difficulty: half, full.
  static constexpr std::int32_t kTries[2][3][2] = {
      {{10, 20}, {15, 30}, {5, 10}},
      {{15, 30}, {10, 20}, {5, 15}},
  };
  THexagonSettings s;
  s.LastRow = board.lastRow;
  s.LastCol = board.lastCol;
  // The engine grid is 2 larger than the installed board in each direction; for example, last row
  // 9 gives engine last row 11.
  s.EngineLastRow = s.LastRow + 2;
  s.EngineLastCol = s.LastCol + 2;
  const auto& t = kTries[size][d];
  s.Tries = {t[0], t[1], -1, false};
  // Sequence bounds grow with difficulty: Easy 2..3, Medium 3..4, Hard 5..6.
  s.MinSeqNr = kSeq[d][0];
  s.MaxSeqNr = kSeq[d][1];
  return s;
}

void ApplySudoku(const TSudokuSettings& s, bool relaxed) {
  // Only MinToFill is written; s.Tries stays with the job.
  SudokuCreate::MinToFill = (relaxed && s.RelaxedMinToFill >= 0) ? s.RelaxedMinToFill : s.MinToFill;
}

void ApplyFutoshiki(const TFutoshikiSettings& s, bool relaxed) {
  FutoshikiCreate::MaxPoss = s.MaxPoss;
  FutoshikiCreate::ArrowToNumber = s.ArrowToNumber;
  FutoshikiCreate::MinToFill = s.MinToFill;
  // Only MaxToFill has a relaxed form; the other three inputs are written unchanged.
  FutoshikiCreate::MaxToFill = (relaxed && s.RelaxedMaxToFill >= 0) ? s.RelaxedMaxToFill : s.MaxToFill;
}

void ApplyKakuro(const TKakuroSettings& s, bool relaxed) {
  // A relaxed call overwrites only the checks and leaves the black-square limits as they stand.
  if (relaxed) {
    if (s.HasRelaxedChecks)
      for (int k = 1; k <= 9; ++k) KakuroCreate::Checks[k] = s.RelaxedChecks[std::size_t(k)];
    return;
  }
  KakuroCreate::MinBlack = s.MinBlack;
  KakuroCreate::MaxBlack = s.MaxBlack;
  // All nine checks are zeroed one at a time, with a yield after each, before any new value goes
  // in.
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
  // A non-positive full count pins the bar at 0 and keeps it out of every divisor.
  if (fullTries <= 0) return 0;
  const double half = fullTries / 2.0;
  double v;
  // Example with half 20 and full 40: 10 tries gives 10, 30 tries gives 20 + 10*20/20 = 30, and 50
  // tries gives 50, clamped to 40. When half equals full, the second piece is skipped, since its
  // divisor would be zero.
  if (tries <= halfTries || fullTries == halfTries) {
    // A non-positive halfTries in this branch reads as a full bar.
    v = halfTries > 0 ? tries * half / halfTries : fullTries;
  } else {
    v = half + (tries - halfTries) * half / (fullTries - halfTries);
  }
  // The cast truncates toward zero, and the clamp lifts a negative value (from negative tries) to
  // 0.
  const auto whole = static_cast<std::int64_t>(v);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(whole, 0, fullTries));
}

std::int32_t MultiProgress(std::int32_t k, std::int32_t tries, std::int32_t fullTries,
                           std::int32_t maximum) {
  // Each earlier puzzle counts as fullTries; for example, puzzle 3 with full 40 and tries 15 gives
  // 95. The 64-bit product keeps the sum from overflowing before the clamp, and a negative maximum
  // reads as 0.
  const std::int64_t v = static_cast<std::int64_t>(k - 1) * fullTries + tries;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::max(0, maximum)));
}

}  // namespace GeneratorSettings
