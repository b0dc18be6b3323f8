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
  // program, of another version, or refused by the loader): no print dialog
  // was shown.
  bool unavailable = false;
  // Of a job that is unavailable: the module is not beside the program as it
  // came with it (missing, or of another version), rather than there and
  // refused by the loader.
  bool moduleMissing = false;
  // Why it failed, in words for the user.
  std::string why;

  bool Failed() const { return result == Result::Failed; }
};

// Tells the user of a job that failed, with the warning icon: that printing
// is not available and why (and, when the module is missing, that it must
// stay in the program's folder), or that the puzzle (several: the puzzles)
// could not be printed and why. A job printed or cancelled says nothing.
void TellPrintOutcome(const PrintOutcome& outcome, bool several);

}  // namespace PrintCommon
