// A settings file beyond the bound on reads is refused from its size,
// unread, and the settings start from the defaults. Within the bound the
// reader alone judges the file: the largest file the program writes is read,
// and so is one with bytes after the parts it knows (those of a later
// version, say).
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

// The default file and the largest file the program writes (every kind on
// its largest board, every square's text at its longest) are read, also
// with bytes after them up to the bound; one byte more and the file is
// refused whole.
TEST_F(PreferencesTest, ASettingsFileUpToTheBoundIsReadAndBytesAfterItsPartsAreIgnored) {
  SetReadMarkers();
  const platform::Bytes usual = Preferences::EncodePreferences();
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

  // What follows the file's own bytes: none, junk of a given length, or a
  // hole up to a given size.
  struct Case {
    const char* what;
    const platform::Bytes* file;
    std::size_t junk;
    std::uint64_t size;  // 0: as the file and its junk make it
    bool read;
  };
  const Case cases[] = {
      {"the usual file with 100 bytes after it", &usual, 100, 0, true},
      {"the usual file with 10,000 bytes after it", &usual, 10000, 0, true},
      {"the largest file", &largest, 0, 0, true},
      {"the largest file with 10,000 bytes after it", &largest, 10000, 0, true},
      {"the largest file up to the bound", &largest, 0, testenv::kPromisedReadBound, true},
      {"one byte over the bound", &largest, 0, testenv::kPromisedReadBound + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Bytes bytes = *c.file;
    bytes.insert(bytes.end(), c.junk, 0xA5);
    WriteFile(bytes);
    if (c.size != 0) {
      ASSERT_TRUE(testenv::SetFileSize(Path(), c.size));
    }
    Preferences::Initialize();
    Preferences::MainFont = 13;
    Preferences::ReadPreferences();
    if (c.read) {
      EXPECT_TRUE(MarkersRead());
    } else {
      EXPECT_TRUE(Defaults());
    }
  }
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
