#pragma once
// The attempt loop of a creation job, whatever the kind: before each attempt
// the settings may be relaxed, a candidate is generated (from the built-in
// library once the generator has failed often enough, where the kind has a
// library), the first attempts of some jobs are thrown away, and the
// candidate is judged. A job of one puzzle (the create dialog) and a series of
// puzzles (the print-multiple dialog, the benchmarks) both run it; the caller
// adds what it does with an accepted puzzle and how it shows progress.
#include <cstdint>
#include <functional>

#include "platform/core/Threads.h"
#include "records/Records.h"

namespace GeneratorSettings {

// Any difficulty other than Easy (0) and Medium (1) reads as Hard (2).
using records::NormalDifficulty;

// Thresholds of a job: the progress bar reaches its middle after HalfTries
// attempts and its end after FullTries; the library stands in for the
// generator after FullTries failed attempts when CannedAllowed; the single-
// puzzle job throws away the attempts below DiscardTries (-1: none).
struct TThresholds {
  std::int32_t HalfTries = 0;
  std::int32_t FullTries = 0;
  std::int32_t DiscardTries = -1;
  bool CannedAllowed = false;
  bool operator==(const TThresholds&) const = default;
};

}  // namespace GeneratorSettings

namespace engines {

// How one kind makes puzzles for one job: thresholds, relaxation, one
// candidate, its judgement.
struct AttemptPlan {
  GeneratorSettings::TThresholds tries;
  // Before each attempt, with the attempts made so far for this puzzle.
  std::function<void(std::int32_t tries)> relax = [](std::int32_t) {};
  // One candidate (from the built-in library when fromLibrary); true when
  // the engine gave one.
  std::function<bool(bool fromLibrary)> generate;
  // Judges the candidate; true when it is accepted.
  std::function<bool()> solve;
};

// Attempts until one is accepted: relax, generate (from the library once
// more than tries.FullTries attempts have failed, when the library is
// allowed), attempts below discardTries thrown away, solve; after each
// attempt the count goes to progress and the job yields. Returns true for an
// accepted puzzle; false as soon as cancelled() holds after an attempt or
// after the yield that follows the accepted one.
bool AttemptUntilAccepted(const AttemptPlan& plan, std::int32_t discardTries, const std::function<bool()>& cancelled,
                          const std::function<void(std::int32_t tries)>& progress);

// Puzzles 1..count, each made by AttemptUntilAccepted (no attempt thrown
// away) with progress(k, tries) after its attempts; once puzzle k is
// accepted, accepted(k) runs and the job yields. Returns false as soon as a
// cancel is seen.
bool AttemptSeries(const AttemptPlan& plan, int count, const std::function<bool()>& cancelled,
                   const std::function<void(int k, std::int32_t tries)>& progress,
                   const std::function<void(int k)>& accepted);

// Copies rows and columns 0..last of a board into another, square by square,
// yielding after each square and each row.
template <class Board>
void CopyBoard(const Board& from, Board& to, int lastRow, int lastCol) {
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      to[r][c] = from[r][c];
      platform::Yield();
    }
    platform::Yield();
  }
}

}  // namespace engines
