/*
 * Holds the Easy and Hard puzzle tables, binds them to their built-in texts, and turns an entry
 * text into the 81 squares of a work grid. The difficulty selects which table is consulted.
 */
#include "engines/latin/detail/SudokuLibrary.h"

#include "engines/latin/LatinCommon.h"
#include "engines/latin/LibraryUsage.h"
#include "platform/core/Threads.h"

namespace SudokuCreate {

records::TextTable<501> SudEasy;
records::TextTable<501> SudHard;

namespace {
#include "engines/latin/SudokuLibrary.inc"
}  // namespace

void InitCanned() {
  SudEasy.Bind(kSudEasyTexts);
  SudHard.Bind(kSudHardTexts);
}

void DecodeSudoku(const std::string& text, TCreateGrid& grid) {
  const std::string full = LatinCommon::ExpandRuns(text, true);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::size_t at = std::size_t(9 * r + c);
      TCreateSquare& sq = grid[r][c];
      // Only an explicit '0' is a blank. A missing character or a non-digit becomes a given with
      // Value 0.
      if (at < full.size() && full[at] == '0') {
        sq.Fixed = false;
        sq.Value = 0;
      } else {
        const char ch = at < full.size() ? full[at] : '\0';
        sq.Fixed = true;
        sq.Value = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
      }
      platform::Yield();
    }
    platform::Yield();
  }
}

bool GetCannedSudoku(int difficulty, TCreateGrid& grid) {
  // The start is drawn whatever the difficulty. Difficulty 1 picks nothing and decodes an empty
  // text, so every square becomes a given of 0.
  const int start = LatinCommon::DrawStart();
  std::string text;
  if (difficulty == 0) {
    text = SudEasy[LatinCommon::PickEntry(LatinCommon::LibraryUsage.SudEasyUsed, start)];
  } else if (difficulty == 2) {
    text = SudHard[LatinCommon::PickEntry(LatinCommon::LibraryUsage.SudHardUsed, start)];
  }
  DecodeSudoku(text, grid);
  return true;
}

}  // namespace SudokuCreate
