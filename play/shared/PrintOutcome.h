#pragma once
// How a print job ended, and the word the user gets of one that failed.
#include <string>

namespace PrintCommon {

struct PrintOutcome {
  enum class Result {
    Printed,
    // The print dialog was cancelled, or there was nothing to print.
    Cancelled,
    Failed,
  };
  Result result = Result::Cancelled;
  // Printing is not available at all (the printer module missing beside the
  // program, or of another version): no print dialog was shown.
  bool unavailable = false;
  // Why it failed, in words for the user.
  std::string why;

  bool Failed() const { return result == Result::Failed; }
};

// Tells the user of a job that failed, with the warning icon: that printing
// is not available and why, or that the puzzle (several: the puzzles) could
// not be printed and why. A job printed or cancelled says nothing.
void TellPrintOutcome(const PrintOutcome& outcome, bool several);

}  // namespace PrintCommon
