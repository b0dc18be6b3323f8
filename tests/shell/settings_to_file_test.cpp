// A puzzle kept in the settings file is the puzzle the player saves to a
// puzzle file: whatever board the settings reader accepts, the puzzle-file
// writer saves and the puzzle-file reader takes back unchanged.
#include <functional>
#include <string>
#include <utility>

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
    {"Kakuro", [] { return FileRoundTrip(Kakuro::ToFilePuzzle(), Kakuro::Encode, Kakuro::Decode); }},
    {"Futoshiki",
     [] { return FileRoundTrip(Futoshiki::ToFilePuzzle(), PuzzleFile::EncodeFutoshiki, PuzzleFile::DecodeFutoshiki); }},
    {"Hexagon", [] { return FileRoundTrip(Hexagon::ToFilePuzzle(), Hexagon::Encode, Hexagon::Decode); }},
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
  auto& sud = Sudoku::SudokuPuzzle;
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 8; ++c) sud[r][c].Value = sud[r][c].Solution;  // solved but for one square
  const auto [sr, sc] = FirstOpen(sud, 8, 8, [](const auto& sq) { return !sq.Fixed; });
  sud[sr][sc].Value = 0;
  const auto& kakInfo = KakuroCreate::KakuroInfo;
  const auto [kr, kc] = FirstOpen(Kakuro::KakuroPuzzle, kakInfo.LastRow, kakInfo.LastCol,
                                  [](const auto& sq) { return sq.Colour == Kakuro::ColourWhite; });
  Kakuro::KakuroPuzzle[kr][kc].Value = 0;
  const auto& futInfo = FutoshikiCreate::FutoshikiInfo;
  const auto [fr, fc] =
      FirstOpen(Futoshiki::FutoshikiPuzzle, futInfo.LastRow, futInfo.LastCol, [](const auto& sq) { return !sq.Fixed; });
  Futoshiki::FutoshikiPuzzle[fr][fc].Value = 0;
  const auto& hexInfo = HexagonCreate::HexagonInfo;
  const auto [hr, hc] = FirstOpen(Hexagon::HexagonPuzzle, hexInfo.LastRow, hexInfo.LastCol,
                                  [](const auto& sq) { return sq.Colour == Hexagon::ColourWhite; });
  Hexagon::HexagonPuzzle[hr][hc].Value = 0;
  SudokuCreate::SudokuInfo.Elapsed = 77;  // tells the file's Sudoku from the defaults

  Preferences::ReadPreferencesFrom(Preferences::EncodePreferences());

  ASSERT_EQ(SudokuCreate::SudokuInfo.Elapsed, 77) << "the Sudoku was kept";
  EXPECT_EQ(sud[sr][sc].Value, -1);
  EXPECT_EQ(Kakuro::KakuroPuzzle[kr][kc].Value, -1);
  EXPECT_EQ(Futoshiki::FutoshikiPuzzle[fr][fc].Value, -1);
  EXPECT_EQ(Hexagon::HexagonPuzzle[hr][hc].Value, -1);
  const play::FillCount count = play::CountEmpty<play::LatinSquares>(sud, play::Area::Square(9), false);
  EXPECT_EQ(count.empty, 1);
  EXPECT_TRUE(count.allRight);
  EXPECT_TRUE(Sudoku::CheckForPrint());
  for (const Kind& k : kKinds) EXPECT_EQ(k.roundTrip(), "") << k.name;
}

}  // namespace
}  // namespace prefs_test
