#pragma once
// The settings a creation job derives from the chosen kind, difficulty and
// board size before its first attempt: the engines' generator inputs, the
// header handed to the engines, and the job's own thresholds (when attempts
// are thrown away, when settings are relaxed, when the built-in library
// stands in for the generator, how the progress bar moves). The single-puzzle
// jobs of the create dialog and the print-multiple jobs share these tables.
#include <array>
#include <cstdint>

#include "records/Records.h"

namespace GeneratorSettings {

// Any difficulty other than Easy (0) and Medium (1) reads as Hard (2).
using records::NormalDifficulty;

// Thresholds of a job. HalfTries and DiscardTries are used by the
// single-puzzle job only; DiscardTries -1 throws nothing away.
struct TThresholds {
  std::int32_t HalfTries = 0;
  std::int32_t FullTries = 0;
  std::int32_t DiscardTries = -1;
  bool CannedAllowed = false;
  bool operator==(const TThresholds&) const = default;
};

struct TSudokuSettings {
  TThresholds Tries;
  std::int32_t MinToFill = 0;
  std::int32_t RelaxedMinToFill = -1;  // -1: no relaxed value
};
TSudokuSettings ForSudoku(std::int32_t difficulty);

// Futoshiki of size n, one of the create dialog's (5, 7 or 9; any other reads
// as 9).
struct TFutoshikiSettings {
  std::int32_t N = 9;
  TThresholds Tries;
  std::int32_t MaxPoss = 0;
  std::int32_t ArrowToNumber = 0;
  std::int32_t MinToFill = 0;
  std::int32_t MaxToFill = 0;
  std::int32_t RelaxedMaxToFill = -1;  // -1: no relaxed value
};
TFutoshikiSettings ForFutoshiki(std::int32_t n, std::int32_t difficulty);

// Kakuro boards by last column index, as the create dialog offers them
// (play/kakuro/KakuroSizes.h): 7 (8 x 8), 9 (10 x 10), 11 (10 x 12), any
// other value 13 (12 x 14).
struct TKakuroSettings {
  std::int32_t LastRow = 0;
  std::int32_t LastCol = 0;
  bool Symmetric = false;
  TThresholds Tries;
  std::int32_t MinBlack = 0;
  std::int32_t MaxBlack = 0;
  std::array<std::int32_t, 10> Checks{};         // indexes 1..9 used
  bool HasRelaxedChecks = false;
  std::array<std::int32_t, 10> RelaxedChecks{};  // indexes 1..9 used
};
TKakuroSettings ForKakuro(std::int32_t lastCol, std::int32_t difficulty);
// Attempts after which a Medium or Hard Kakuro search relaxes its checks.
inline constexpr std::int32_t KakuroRelaxAfter = 50;

// Hexagon boards by installed last row index, as the create dialog offers
// them (play/hexagon/HexagonSizes.h): 9 (9 x 9), any other 11 (11 x 13). The
// engine works on a grid 2 wider than the board.
struct THexagonSettings {
  std::int32_t EngineLastRow = 0;
  std::int32_t EngineLastCol = 0;
  std::int32_t LastRow = 0;  // installed header
  std::int32_t LastCol = 0;
  TThresholds Tries;
  std::int32_t MinSeqNr = 0;
  std::int32_t MaxSeqNr = 0;
};
THexagonSettings ForHexagon(std::int32_t lastRow, std::int32_t difficulty);

// Writes the engines' generator inputs (relaxed: the relaxed value where the
// row has one).
void ApplySudoku(const TSudokuSettings& s, bool relaxed = false);
void ApplyFutoshiki(const TFutoshikiSettings& s, bool relaxed = false);
// Kakuro: the black-square limits, then the run-shape limits cleared one at a
// time (yielding after each) and written; relaxed writes only the relaxed
// run-shape row, where the difficulty has one.
void ApplyKakuro(const TKakuroSettings& s, bool relaxed = false);
void ApplyHexagon(const THexagonSettings& s);

// Progress of the single-puzzle job after `tries` attempts: two straight
// pieces meeting at half the bar after halfTries attempts, held at fullTries.
std::int32_t SingleProgress(std::int32_t tries, std::int32_t halfTries, std::int32_t fullTries);
// Progress of the print-multiple job during puzzle k (1-based): each puzzle
// owns fullTries of the bar; held at the bar's maximum.
std::int32_t MultiProgress(std::int32_t k, std::int32_t tries, std::int32_t fullTries,
                           std::int32_t maximum);

}  // namespace GeneratorSettings
