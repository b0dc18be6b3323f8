// A file beyond the bound on reads is refused from its size, unread, with the
// message of a file that is not of the kind. Within the bound the reader
// alone judges a file: the largest file the program writes loads, and so
// does one with bytes after its puzzle, up to the bound.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "platform/core/Files.h"
#include "play/files/FileTestSupport.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiFile.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonFile.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroFile.h"
#include "play/shared/PuzzleFileCommon.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuFile.h"
#include "records/FutoshikiSizes.h"
#include "records/HexagonSizes.h"
#include "records/KakuroSizes.h"
#include "support/HugeFiles.h"

namespace {

using filetest::Bytes;
using filetest::Dialogs;

// The longest text a square holds, of typed digits.
const std::string kFullText = "1234567891";

// Every square of rows 0..lastRow and columns 0..lastCol of a board: no entry,
// the longest text and the marks it makes, the kind's own fields as set.
template <class Board, class Own>
void FillBoard(Board& board, int lastRow, int lastCol, Own own) {
  board = Board{};
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastCol; ++c) {
      auto& sq = board[r][c];
      own(sq, r, c);
      sq.Value = records::ValueEmpty;
      sq.ThisText.Set(kFullText);
    }
}

// Each kind: its largest board in play with every text at its longest (in
// keyboard mode, so that the texts are saved as typed), its save and its
// load.
struct SudokuKind {
  static auto& Info() { return SudokuCreate::SudokuInfo; }
  static auto& Board() { return Sudoku::State.Puzzle; }
  static bool& Keyboard() { return Sudoku::State.KeyboardMode; }
  static void Save() { Sudoku::WriteToFile(); }
  static bool Load() { return Sudoku::ReadFromFile(); }
  static void Largest() {
    Info() = {records::DiffHard, 40000, records::StatePlaying};
    FillBoard(Board(), Sudoku::LastIdx, Sudoku::LastIdx,
              [](auto& sq, int r, int c) { sq.Solution = std::int8_t(1 + (r * 3 + r / 3 + c) % 9); });
    Keyboard() = true;
  }
};

struct FutoshikiKind {
  static auto& Info() { return FutoshikiCreate::FutoshikiInfo; }
  static auto& Board() { return Futoshiki::State.Puzzle; }
  static bool& Keyboard() { return Futoshiki::State.KeyboardMode; }
  static void Save() { Futoshiki::WriteToFile(); }
  static bool Load() { return Futoshiki::ReadFromFile(); }
  static void Largest() {
    const records::BoardSize last = Futoshiki::Sizes.Largest();
    Info() = {records::DiffHard, std::int8_t(last.lastRow), std::int8_t(last.lastCol), 40000, records::StatePlaying};
    FillBoard(Board(), last.lastRow, last.lastCol, [](auto& sq, int, int c) { sq.Solution = std::int8_t(c + 1); });
    Keyboard() = true;
  }
};

struct KakuroKind {
  static auto& Info() { return KakuroCreate::KakuroInfo; }
  static auto& Board() { return Kakuro::State.Puzzle; }
  static bool& Keyboard() { return Kakuro::State.KeyboardMode; }
  static void Save() { Kakuro::File::WriteToFile(); }
  static bool Load() { return Kakuro::File::ReadFromFile(); }
  static void Largest() {
    const records::BoardSize last = Kakuro::Sizes.Largest();
    Info().Difficulty = records::DiffHard;
    Info().LastRow = std::int8_t(last.lastRow);
    Info().LastCol = std::int8_t(last.lastCol);
    Info().Elapsed = 40000;
    Info().State = records::StatePlaying;
    FillBoard(Board(), last.lastRow, last.lastCol, [](auto& sq, int, int) { sq.Colour = Kakuro::ColourBlack; });
    Keyboard() = true;
  }
};

struct HexagonKind {
  static auto& Info() { return HexagonCreate::HexagonInfo; }
  static auto& Board() { return Hexagon::State.Puzzle; }
  static bool& Keyboard() { return Hexagon::State.KeyboardMode; }
  static void Save() { Hexagon::File::WriteToFile(); }
  static bool Load() { return Hexagon::File::ReadFromFile(); }
  static void Largest() {
    const records::BoardSize last = Hexagon::Sizes.Largest();
    Info() = {records::DiffHard, last.lastRow, last.lastCol, 40000, records::StatePlaying};
    FillBoard(Board(), last.lastRow, last.lastCol, [](auto& sq, int, int) { sq.Colour = Hexagon::ColourBlack; });
    Keyboard() = true;
  }
};

template <class Kind>
class HugePuzzleFile : public testing::Test {
 protected:
  void TearDown() override { Kind::Keyboard() = false; }

  // The largest file the kind writes, saved through the save dialog.
  static Bytes SaveLargest(const std::string& path) {
    Kind::Largest();
    Dialogs d;
    d.saveTo = path;
    Kind::Save();
    EXPECT_TRUE(d.messages.empty());
    return filetest::ReadFile(path);
  }
};

using Kinds = testing::Types<SudokuKind, FutoshikiKind, KakuroKind, HexagonKind>;
TYPED_TEST_SUITE(HugePuzzleFile, Kinds);

// The largest file the kind writes loads, and saved again it gives the same
// bytes; with bytes after its puzzle (those of a later version, say), up to
// the bound, it loads all the same.
TYPED_TEST(HugePuzzleFile, TheLargestFileTheKindWritesLoadsAlsoWithBytesAfterIt) {
  const std::string path = filetest::TempPath("largest.dat");
  const Bytes largest = this->SaveLargest(path);
  const auto info = TypeParam::Info();
  struct Case {
    const char* name;
    std::uint64_t bytes;
  };
  for (const Case& c : {Case{"as written", largest.size()}, Case{"10,000 bytes after it", largest.size() + 10000},
                        Case{"up to the bound", testenv::kPromisedReadBound}}) {
    SCOPED_TRACE(c.name);
    filetest::WriteFile(path, largest);
    ASSERT_TRUE(testenv::SetFileSize(path, c.bytes));
    TypeParam::Info().Elapsed = 99;
    TypeParam::Board() = {};
    Dialogs d;
    d.openFrom = path;
    ASSERT_TRUE(TypeParam::Load());
    EXPECT_TRUE(d.messages.empty());
    EXPECT_TRUE(TypeParam::Info() == info);
    d.saveTo = filetest::TempPath("again.dat");
    TypeParam::Save();
    EXPECT_EQ(filetest::ReadFile(d.saveTo), largest);
  }
}

// A file one byte over the bound, or of a gibibyte (a hole after the largest
// file, so that what it starts with is a puzzle of the kind), is refused at
// once: the message of a file that is not of the kind, the puzzle in play
// untouched, and the file never taken into memory.
TYPED_TEST(HugePuzzleFile, AFileOverTheBoundIsRefusedUnreadAndThePuzzleStays) {
  const std::string path = filetest::TempPath("over.dat");
  this->SaveLargest(path);
  struct Case {
    const char* name;
    std::uint64_t bytes;
  };
  for (const Case& c : {Case{"one byte over", testenv::kPromisedReadBound + 1}, Case{"a gibibyte", testenv::kHugeFileBytes}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testenv::SetFileSize(path, c.bytes));
    // Another puzzle than the file's is in play.
    TypeParam::Largest();
    TypeParam::Info().Elapsed = 7;
    TypeParam::Board()[1][1].ThisText.Set("5");
    const auto info = TypeParam::Info();
    const auto board = TypeParam::Board();

    Dialogs d;
    d.openFrom = path;
    const std::uint64_t peak = testenv::PeakMemoryBytes();
    EXPECT_FALSE(TypeParam::Load());
    EXPECT_LT(testenv::PeakMemoryBytes() - peak, testenv::kHugeFileBytes / 4);
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0].message, "Error reading puzzle file.");
    EXPECT_EQ(d.messages[0].explanation, "Returning to previous puzzle");
    EXPECT_TRUE(TypeParam::Info() == info);
    EXPECT_TRUE(TypeParam::Board() == board);
  }
}

}  // namespace
