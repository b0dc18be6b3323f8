// The built-in Futoshiki libraries: storing them, giving out the next unused
// puzzle, and the compact text form of a board.
//
// A library text lists the squares row by row: a digit ("0" blank, "1".."9"
// a given), optionally followed by one sign letter "a".."h" (letter number
// 3 * across + down - 1, counting "a" as 0). Uppercase letters stand for
// runs of blanks: A 16, B 15, ... Q 2 ("I" and "O" unused).
#include <string>

#include "engines/latin/detail/FutoshikiSteps.h"
#include "engines/latin/LatinCommon.h"
#include "engines/latin/LibraryUsage.h"
#include "platform/core/Threads.h"

namespace FutoshikiCreate {

namespace {

#include "engines/latin/FutoshikiLibrary.inc"

}  // namespace

void InitCannedEasy() {
  FutE7.Bind(kFutE7Texts);
  FutE9.Bind(kFutE9Texts);
}

void InitCannedHard() {
  FutH5.Bind(kFutH5Texts);
  FutH7.Bind(kFutH7Texts);
  FutH9.Bind(kFutH9Texts);
}

void DecodeLibraryText(const std::string& text, int n, TCreateGrid& grid) {
  const std::string expanded = LatinCommon::ExpandRuns(text, false) + "0000";
  std::size_t p = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      TCreateSquare& sq = grid[r][c];
      char ch = p < expanded.size() ? expanded[p] : '\0';
      if (ch == '0') {
        sq.Fixed = false;
        sq.Value = 0;
      } else {
        // Anything but a digit, or nothing at all, reads as a given 0.
        sq.Fixed = true;
        sq.Value = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
      }
      sq.AcrossArrow = ArrowNone;
      sq.DownArrow = ArrowNone;
      char sign = p + 1 < expanded.size() ? expanded[p + 1] : '\0';
      if (sign >= 'a' && sign <= 'h') {
        int code = sign - 'a' + 1;  // 3 * across + down
        sq.AcrossArrow = code / 3;
        sq.DownArrow = code % 3;
        p += 2;
      } else {
        p += 1;
      }
    }
  }
}

std::string EncodeLibraryText(int n, const TCreateGrid& grid) {
  std::string raw;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const TCreateSquare& sq = grid[r][c];
      raw.push_back(sq.Fixed && sq.Value >= 1 && sq.Value <= 9 ? static_cast<char>('0' + sq.Value) : '0');
      int code = 3 * sq.AcrossArrow + sq.DownArrow;
      if (code >= 1 && code <= 8) raw.push_back(static_cast<char>('a' + code - 1));
    }
  }
  // Up to four trailing blanks come back with the "0000" every text gets.
  for (int k = 0; k < 4 && !raw.empty() && raw.back() == '0'; ++k) raw.pop_back();
  return LatinCommon::CompressRuns(raw);
}

bool GetCannedFutoshiki(int n, int difficulty, TCreateGrid& grid) {
  const int row = difficulty == 0 ? (n == 7 ? 0 : 1) : (n == 5 ? 0 : n == 7 ? 1 : 2);
  const int start = LatinCommon::DrawStart(LibrarySize);
  std::string text;
  if (difficulty == 0 || difficulty == 2) {
    auto& flags = difficulty == 0 ? LatinCommon::LibraryUsage.FutEasyUsed[row] : LatinCommon::LibraryUsage.FutHardUsed[row];
    const int i = LatinCommon::PickEntry(flags, start, LibrarySize);
    const auto& library = difficulty == 0 ? (n == 7 ? FutE7 : FutE9) : (n == 5 ? FutH5 : n == 7 ? FutH7 : FutH9);
    text = library.Get(i);
  }
  DecodeLibraryText(text, n, grid);
  return true;
}

}  // namespace FutoshikiCreate
