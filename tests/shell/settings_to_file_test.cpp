// A puzzle kept in the settings file is the puzzle the player saves to a
// puzzle file: whatever board the settings reader accepts, the puzzle-file
// writer saves and the puzzle-file reader takes back unchanged.
#include <functional>
#include <string>
#include <utility>

#include "platform/core/Random.h"
#include "play/futoshiki/FutoshikiFile.h"
#include "play/hexagon/HexagonFile.h"
#include "play/kakuro/KakuroFile.h"
#include "play/shared/BoardRules.h"
#include "play/sudoku/SudokuFile.h"
#include "play/sudoku/SudokuPrint.h"
#include "preferences_fixture.h"

namespace prefs_test {
namespace {

// The puzzle in play of one kind saved as a puzzle file and read back: empty
// when the file comes back as it was, else what went wrong.
template <class Puzzle, class Encode, class Decode>
std::string FileRoundTrip(const Puzzle& p, Encode encode, Decode decode) {
  Puzzle back;
  const PuzzleFile::ReadStatus st = decode(encode(p), back);
  if (st != PuzzleFile::ReadStatus::Ok) return "the file is refused (status " + std::to_string(int(st)) + ")";
  if (!(back == p)) return "the file reads back changed";
  return "";
}

struct Kind {
  const char* name;
  std::function<std::string()> roundTrip;  // empty when the puzzle saves and loads back unchanged
};

const Kind kKinds[] = {
    {"Sudoku", [] { return FileRoundTrip(Sudoku::ToFilePuzzle(), PuzzleFile::EncodeSudoku, PuzzleFile::DecodeSudoku); }},
    {"Kakuro", [] { return FileRoundTrip(Kakuro::File::ToFilePuzzle(), Kakuro::File::Encode, Kakuro::File::Decode); }},
    {"Futoshiki",
     [] { return FileRoundTrip(Futoshiki::ToFilePuzzle(), PuzzleFile::EncodeFutoshiki, PuzzleFile::DecodeFutoshiki); }},
    {"Hexagon", [] { return FileRoundTrip(Hexagon::File::ToFilePuzzle(), Hexagon::File::Encode, Hexagon::File::Decode); }},
};

// The first square of rows 0..lastRow and columns 0..lastCol that open(sq)
// picks, as (row, column).
template <class Board, class Open>
std::pair<int, int> FirstOpen(const Board& b, int lastRow, int lastCol, Open open) {
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastCol; ++c)
      if (open(b[r][c])) return {r, c};
  ADD_FAILURE() << "no open square";
  return {0, 0};
}

// An entry of 0 in the settings file is an empty square, as in a puzzle
// file: it counts as empty in the completion count, the print check finds
// nothing wrong with it, and the board saves and loads back as it is.
TEST_F(PreferencesTest, AnEntryOf0IsReadAsAnEmptySquareInEveryKind) {
  Preferences::Initialize();
  auto& sud = Sudoku::State.Puzzle;
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 8; ++c) sud[r][c].Value = sud[r][c].Solution;  // solved but for one square
  const auto [sr, sc] = FirstOpen(sud, 8, 8, [](const auto& sq) { return !sq.Fixed; });
  sud[sr][sc].Value = 0;
  const auto& kakInfo = KakuroCreate::KakuroInfo;
  const auto [kr, kc] = FirstOpen(Kakuro::State.Puzzle, kakInfo.LastRow, kakInfo.LastCol,
                                  [](const auto& sq) { return sq.Colour == Kakuro::ColourWhite; });
  Kakuro::State.Puzzle[kr][kc].Value = 0;
  const auto& futInfo = FutoshikiCreate::FutoshikiInfo;
  const auto [fr, fc] =
      FirstOpen(Futoshiki::State.Puzzle, futInfo.LastRow, futInfo.LastCol, [](const auto& sq) { return !sq.Fixed; });
  Futoshiki::State.Puzzle[fr][fc].Value = 0;
  const auto& hexInfo = HexagonCreate::HexagonInfo;
  const auto [hr, hc] = FirstOpen(Hexagon::State.Puzzle, hexInfo.LastRow, hexInfo.LastCol,
                                  [](const auto& sq) { return sq.Colour == Hexagon::ColourWhite; });
  Hexagon::State.Puzzle[hr][hc].Value = 0;
  SudokuCreate::SudokuInfo.Elapsed = 77;  // tells the file's Sudoku from the defaults

  Preferences::ReadPreferencesFrom(Preferences::EncodePreferences());

  ASSERT_EQ(SudokuCreate::SudokuInfo.Elapsed, 77) << "the Sudoku was kept";
  EXPECT_EQ(sud[sr][sc].Value, -1);
  EXPECT_EQ(Kakuro::State.Puzzle[kr][kc].Value, -1);
  EXPECT_EQ(Futoshiki::State.Puzzle[fr][fc].Value, -1);
  EXPECT_EQ(Hexagon::State.Puzzle[hr][hc].Value, -1);
  const play::FillCount count = play::CountEmpty<play::LatinSquares>(sud, play::Area::Square(9), false);
  EXPECT_EQ(count.empty, 1);
  EXPECT_TRUE(count.allRight);
  EXPECT_TRUE(Sudoku::CheckForPrint());
  for (const Kind& k : kKinds) EXPECT_EQ(k.roundTrip(), "") << k.name;
}

// Seeded random damage to a valid settings file, a fixed number of cases:
// bytes of the heads and squares set to values at the edges of their fields
// or to any value, now and then a byte put in or taken out or a field of the
// window and text size set to any value. Every board the reader keeps saves
// to a puzzle file that loads back unchanged, and the text size is one the
// window can use.
TEST_F(PreferencesTest, EveryBoardTheSettingsKeepSavesAndLoadsBackUnchanged) {
  Preferences::Initialize();
  platform::Bytes defaults[std::size(kKinds)];
  const auto fileOf = [](std::size_t kind) {
    switch (kind) {
      case 0: return PuzzleFile::EncodeSudoku(Sudoku::ToFilePuzzle());
      case 1: return Kakuro::File::Encode(Kakuro::File::ToFilePuzzle());
      case 2: return PuzzleFile::EncodeFutoshiki(Futoshiki::ToFilePuzzle());
      default: return Hexagon::File::Encode(Hexagon::File::ToFilePuzzle());
    }
  };
  for (std::size_t k = 0; k < std::size(kKinds); ++k) defaults[k] = fileOf(k);
  // A puzzle in progress in every kind: entries, marks, texts, a revealed
  // Sudoku with some time on its clock.
  const auto [sr, sc] = FirstOpen(Sudoku::State.Puzzle, 8, 8, [](const auto& sq) { return !sq.Fixed; });
  Sudoku::State.Puzzle[sr][sc].Value = 3;
  Sudoku::State.Puzzle[2][2].Small.Set(4, 1);
  Sudoku::State.Puzzle[2][2].ThisText.Set("4");
  SudokuCreate::SudokuInfo.State = records::StateRevealed;
  SudokuCreate::SudokuInfo.Elapsed = 300;
  Kakuro::State.Puzzle[2][1].Value = 2;
  Kakuro::State.Puzzle[2][2].Small.Set(7, 1);
  Futoshiki::State.Puzzle[0][1].Value = 3;
  Futoshiki::State.Puzzle[1][1].ThisText.Set("25");
  Hexagon::State.Puzzle[1][2].Value = 5;
  Hexagon::State.Puzzle[2][2].Small.Set(1, 1);
  const platform::Bytes base = Preferences::EncodePreferences();
  const int flags = int(base.size()) - 3500;  // the library flags follow the puzzles
  const std::uint8_t edges[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
                                0x0A, 0x0B, 0x0D, 0x0E, 0x2D, 0x2E, 0x7F, 0x80, 0xFE, 0xFF};
  platform::Random rnd(280505);

  int kept[std::size(kKinds)] = {};
  for (int round = 0; round < 3000; ++round) {
    platform::Bytes bytes = base;
    for (int e = rnd.InRange(1, 3); e > 0; --e) {
      const int at = rnd.InRange(0, flags - 1);
      const int how = rnd.InRange(0, 19);
      if (how == 19) {
        // A field of the common settings: window geometry, text size.
        const int field = 2 * rnd.InRange(0, 5);
        const int v = rnd.InRange(0, 1) ? rnd.InRange(0, 0xFFFF) : rnd.InRange(-2, 30);
        bytes[std::size_t(field)] = std::uint8_t((v >> 8) & 0xFF);
        bytes[std::size_t(field) + 1] = std::uint8_t(v & 0xFF);
      } else if (how == 0) {
        bytes.insert(bytes.begin() + at, std::uint8_t(rnd.InRange(0, 255)));
      } else if (how == 1) {
        bytes.erase(bytes.begin() + at);
      } else if (how < 8) {
        bytes[std::size_t(at)] = std::uint8_t(rnd.InRange(0, 255));
      } else {
        bytes[std::size_t(at)] = edges[rnd.InRange(0, int(std::size(edges)) - 1)];
      }
    }
    Preferences::ReadPreferencesFrom(bytes);
    SCOPED_TRACE("round " + std::to_string(round));
    // A text size the window can use, or the default.
    ASSERT_GE(Preferences::MainFont, 0);
    ASSERT_LE(Preferences::MainFont, Preferences::MainFontMax);
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
      ASSERT_EQ(kKinds[k].roundTrip(), "") << kKinds[k].name;
      if (fileOf(k) != defaults[k]) ++kept[k];
    }
  }
  // The damage left most puzzles readable: the round trips above were of
  // boards the reader kept, not of the starters.
  for (std::size_t k = 0; k < std::size(kKinds); ++k) EXPECT_GT(kept[k], 1000) << kKinds[k].name;
}

}  // namespace
}  // namespace prefs_test
