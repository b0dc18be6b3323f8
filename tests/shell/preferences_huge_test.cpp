// A settings file larger than any the program writes is damaged: it is
// refused from its size, unread, and the settings start from the defaults.
// The largest file the program writes is within that bound, and is read.
#include <string>

#include "preferences_fixture.h"
#include "records/FutoshikiSizes.h"
#include "records/HexagonSizes.h"
#include "records/KakuroSizes.h"
#include "support/HugeFiles.h"

namespace prefs_test {
namespace {

const std::string kFullText = "1234567891";

// Values other than the defaults, which a file that is read brings back:
// the text size, the Sudoku clock and every Sudoku square's text at its
// longest.
void SetReadMarkers() {
  Preferences::Initialize();
  Preferences::MainFont = 12;
  SudokuCreate::SudokuInfo.Elapsed = 50;
  for (int r = 0; r <= Sudoku::LastIdx; ++r)
    for (int c = 0; c <= Sudoku::LastIdx; ++c) Sudoku::State.Puzzle[r][c].ThisText.Set(kFullText);
}

// Whether the markers came back from the file, or the defaults are in place.
bool MarkersRead() {
  return Preferences::MainFont == 12 && SudokuCreate::SudokuInfo.Elapsed == 50 &&
         Sudoku::State.Puzzle[8][8].ThisText.Get() == kFullText;
}
bool Defaults() {
  return Preferences::MainFont == 14 && Preferences::FormHeight == 678 && SudokuCreate::SudokuInfo.Elapsed == 0 &&
         Sudoku::State.Puzzle[8][8].ThisText.Empty();
}

// Every square of rows 0..last.lastRow and columns 0..last.lastCol holds a
// text at its longest.
template <class Board>
void FullTexts(Board& board, records::BoardSize last) {
  for (int r = 0; r <= last.lastRow; ++r)
    for (int c = 0; c <= last.lastCol; ++c) board[r][c].ThisText.Set(kFullText);
}

// The bound is the largest file the program writes, to the byte: every kind
// on its largest board, every square's text at its longest. That file is
// read; one byte more and the file is refused whole.
TEST_F(PreferencesTest, TheLargestSettingsFileIsTheBoundAndIsRead) {
  SetReadMarkers();
  const records::BoardSize kak = Kakuro::Sizes.Largest(), fut = Futoshiki::Sizes.Largest(),
                           hex = Hexagon::Sizes.Largest();
  KakuroCreate::KakuroInfo.LastRow = std::int8_t(kak.lastRow);
  KakuroCreate::KakuroInfo.LastCol = std::int8_t(kak.lastCol);
  FullTexts(Kakuro::State.Puzzle, kak);
  FutoshikiCreate::FutoshikiInfo.LastRow = std::int8_t(fut.lastRow);
  FutoshikiCreate::FutoshikiInfo.LastCol = std::int8_t(fut.lastCol);
  FullTexts(Futoshiki::State.Puzzle, fut);
  HexagonCreate::HexagonInfo.LastRow = hex.lastRow;
  HexagonCreate::HexagonInfo.LastCol = hex.lastCol;
  FullTexts(Hexagon::State.Puzzle, hex);
  const platform::Bytes largest = Preferences::EncodePreferences();
  EXPECT_EQ(largest.size(), Preferences::MostSettingsBytes());

  WriteFile(largest);
  Preferences::Initialize();
  ASSERT_TRUE(Defaults());
  Preferences::ReadPreferences();
  EXPECT_TRUE(MarkersRead());

  platform::Bytes over = largest;
  over.push_back(0);
  WriteFile(over);
  SetReadMarkers();
  Preferences::ReadPreferences();
  EXPECT_TRUE(Defaults());
}

// A settings file that a fault made a gibibyte long (a hole after a file the
// program wrote, so that it starts as a good file) gives the defaults, and
// the start never takes the file into memory.
TEST_F(PreferencesTest, AHugeSettingsFileGivesTheDefaultsUnread) {
  SetReadMarkers();
  WriteFile(Preferences::EncodePreferences());
  ASSERT_TRUE(testenv::SetFileSize(Path(), testenv::kHugeFileBytes));
  const std::uint64_t peak = testenv::PeakMemoryBytes();
  Preferences::ReadPreferences();
  EXPECT_LT(testenv::PeakMemoryBytes() - peak, testenv::kHugeFileBytes / 4);
  EXPECT_TRUE(Defaults());
  EXPECT_TRUE(Preferences::CheckPreferences());
}

}  // namespace
}  // namespace prefs_test
