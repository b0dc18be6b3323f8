// Settings files that hold values no program run writes: most pass the
// validation (text sizes of 0 and the largest, entries and marks beyond the
// board's digits, entries of 0, texts of odd bytes (which the reader clears),
// the longest time); some are refused and put back to their defaults (a
// negative or huge text size, a Futoshiki board that is not square or has
// one square, an unknown state). The program starts
// on each and survives random play on every page.
#include <gtest/gtest.h>

#include <functional>

#include "PlayMonkey.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "shell/Preferences.h"
#include "support/FreshRun.h"

namespace {

struct OddSettings {
  const char* what;
  std::function<void()> apply;
  bool refused = false;  // the validation refuses the values: their part takes its defaults
};

void EachSudoku(const std::function<void(Sudoku::TSolveSquare&, int, int)>& f) {
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) f(Sudoku::State.Puzzle[r][c], r, c);
}
void EachFutoshiki(const std::function<void(Futoshiki::TSolveSquare&, int, int)>& f) {
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) f(Futoshiki::State.Puzzle[r][c], r, c);
}

const OddSettings kCases[] = {
    {"text size 0", [] { Preferences::MainFont = 0; }},
    {"negative text size", [] { Preferences::MainFont = -300; }, true},
    {"huge text size", [] { Preferences::MainFont = 32767; }, true},
    {"window at the far corner, largest size",
     [] {
       Preferences::FormTop = Preferences::FormLeft = 2000;
       Preferences::FormHeight = Preferences::FormWidth = 2000;
     }},
    {"Futoshiki 5 rows by 7 columns",
     [] {
       FutoshikiCreate::FutoshikiInfo.LastRow = 4;
       FutoshikiCreate::FutoshikiInfo.LastCol = 6;
     },
     true},
    {"Futoshiki of one square, keyboard mode",
     [] {
       FutoshikiCreate::FutoshikiInfo.LastRow = FutoshikiCreate::FutoshikiInfo.LastCol = 0;
       Futoshiki::State.KeyboardMode = true;
     },
     true},
    {"Futoshiki squares at the edges of their ranges",
     [] {
       EachFutoshiki([](Futoshiki::TSolveSquare& sq, int r, int c) {
         // On the 5 x 5 board: solutions 1 and 5, entries up to 9 and 0,
         // signs up to the last row and column.
         sq.Solution = std::int8_t((r + c) % 3 == 0 ? 1 : 5);
         sq.Value = std::int8_t((r * 9 + c) % 4 == 0 ? 9 : (r + c) % 4 == 1 ? 0 : -1);
         sq.AcrossArrow = std::int8_t(c == 4 ? 0 : (r + c) % 3);
         sq.DownArrow = std::int8_t(r == 4 ? 0 : (r * c) % 3);
         sq.Fixed = (r + 2 * c) % 5 == 0;
         if (sq.Fixed) sq.Value = sq.Solution;
         for (int d = 1; d <= 9; ++d) sq.Small.Set(d, std::int8_t((d + r + c) % 11 - 1));
         sq.ThisText.Set(std::string("\xFF\x00" "7a\xC3", 5));
       });
       FutoshikiCreate::FutoshikiInfo.Elapsed = 65535;
     }},
    {"Sudoku squares at the edges of their ranges, keyboard mode",
     [] {
       EachSudoku([](Sudoku::TSolveSquare& sq, int r, int c) {
         sq.Value = std::int8_t((r + c) % 3 == 0 ? 0 : (r + c) % 3 == 1 ? 9 : -1);
         if (sq.Fixed) sq.Value = sq.Solution;
         for (int d = 1; d <= 9; ++d) sq.Small.Set(d, std::int8_t((d * r + c) % 11 - 1));
         sq.ThisText.Set(r % 2 ? std::string("999999999") : std::string("\x01\xFE" " 0-", 5));
       });
       Sudoku::State.KeyboardMode = true;
       SudokuCreate::SudokuInfo.Elapsed = 65535;
     }},
    {"largest Kakuro and Hexagon grids",
     [] {
       KakuroCreate::KakuroInfo.LastRow = 11;
       KakuroCreate::KakuroInfo.LastCol = 13;
       for (int r = 0; r <= 11; ++r)
         for (int c = 0; c <= 13; ++c) {
           auto& k = Kakuro::State.Puzzle[r][c];
           k.Colour = std::int8_t(1 + (r * c) % 2);
           // The largest a total and a white square's digit may be.
           k.Number = std::int8_t(k.Colour == Kakuro::ColourWhite ? 9 : 45);
           k.DownTotal = std::int8_t(45);
           k.AcrossSeqNr = k.DownSeqNr = std::int8_t(9);
           k.Value = std::int8_t(0);
           auto& h = Hexagon::State.Puzzle[r][c];
           h.Colour = (r + c) % 4;
           h.Number = h.Colour == Hexagon::ColourWhite ? 9 : 45;  // a white hexagon's solution is a digit
           h.SeqNr = 6;
           h.Value = 9;
         }
       HexagonCreate::HexagonInfo.LastRow = 11;
       HexagonCreate::HexagonInfo.LastCol = 13;
     }},
    {"largest text size", [] { Preferences::MainFont = Preferences::MainFontMax; }},
    {"unknown states",
     [] {
       SudokuCreate::SudokuInfo.State = -7;
       FutoshikiCreate::FutoshikiInfo.State = 9;
     },
     true},
};

class OddSettingsTest : public ::testing::TestWithParam<int> {};

TEST_P(OddSettingsTest, StartsAndSurvivesRandomPlay) {
  const OddSettings& c = kCases[GetParam()];
  SCOPED_TRACE(c.what);
  // The defaults with the odd values, written as a settings file.
  testenv::NewRun();
  Preferences::Initialize();
  c.apply();
  ASSERT_EQ(Preferences::CheckPreferences(), !c.refused);
  const platform::Bytes bytes = Preferences::EncodePreferences();
  ASSERT_TRUE(Preferences::SettingsFile().WriteReplacing(bytes));
  // What the reader keeps of it: texts of anything but the digits 1..9 are
  // cleared, refused parts take their defaults.
  Preferences::ReadPreferencesFrom(bytes);
  const std::size_t kept = Preferences::EncodePreferences().size();
  // A fresh start reads it and keeps its values.
  Preferences::Initialize();
  testenv::StartRun(testenv::Settings::Kept);
  monkey::Monkey m(std::uint32_t(1000 + GetParam()));
  EXPECT_EQ(Preferences::EncodePreferences().size(), kept);
  m.Run(800, {ScreenSudoku, ScreenFutoshiki, ScreenKakuro, ScreenHexagon});
}

INSTANTIATE_TEST_SUITE_P(Cases, OddSettingsTest, ::testing::Range(0, int(std::size(kCases))));

}  // namespace
