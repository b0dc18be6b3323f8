// A puzzle loaded from a file is kept in the settings file at close and read
// back at the next start: whatever the puzzle-file reader accepts, the
// settings reader accepts and gives back unchanged; what the settings would
// refuse, the puzzle-file reader refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "platform/gui/Window.h"
#include "play/files/FileTestSupport.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiFile.h"
#include "play/shared/PuzzleFileCommon.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuFile.h"
#include "shell/Preferences.h"

namespace {

using filetest::Bytes;
using filetest::Dialogs;
using PuzzleFile::FilePuzzle;

// A Sudoku in progress: givens, one entry, marks and a text on square 1.
FilePuzzle SudokuPuzzle() {
  FilePuzzle p;
  p.Header = {1, 8, 8, 321, 2};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      PuzzleFile::FileSquare s;
      // Each row starts one place on from the last and each band of three rows shifts one more, so
      // every row, column and box holds 1..9 once; row 1, column 0 gives (3 + 0 + 0) % 9 + 1 = 4.
      s.Solution = std::int8_t((r * 3 + r / 3 + c) % 9 + 1);
      // Square 1 (row 0, column 1) gives 2 and square 2 gives 4, so both stay free for the entry,
      // marks and text set below.
      s.Fixed = (r + 2 * c) % 5 == 0;
      s.Value = s.Fixed ? s.Solution : -1;
      // A given carries its own digit as text, as a save writes it.
      if (s.Fixed) s.Text = std::to_string(s.Solution);
      p.Squares.push_back(s);
    }
  // Marks 2 and 5 with the text "25", so the marks and the text agree and loading keeps both.
  p.Squares[1].Marks = {0, 1, 0, 0, 1, 0, 0, 0, 0};
  p.Squares[1].Text = "25";
  // An entry of 7 where the solution is 3: a wrong entry is still accepted and must survive the
  // round trip.
  p.Squares[2].Value = 7;
  p.Squares[2].Text = "7";
  return p;
}

// A 5 x 5 Futoshiki in progress, with a sign and a marked square.
FilePuzzle FutoshikiPuzzle() {
  FilePuzzle p;
  // Difficulty 2, last row and column 4 (a 5 x 5 board), elapsed 654, state 2.
  p.Header = {2, 4, 4, 654, 2};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      PuzzleFile::FileSquare s;
      // A Latin square: row 0 reads 1..5 and each later row starts one higher, wrapping after 5.
      s.Solution = std::int8_t((r + c) % 5 + 1);
      s.Fixed = r == c;
      s.Value = s.Fixed ? s.Solution : -1;
      p.Squares.push_back(s);
    }
  // A sign code on the free square 1; code 2 is among those the reader accepts.
  p.Squares[1].AcrossArrow = 2;
  p.Squares[1].Marks = {1, 0, 1, 0, 0, 0, 0, 0, 0};
  p.Squares[1].Text = "13";
  return p;
}

// One load to try: which kind, how to change the good puzzle before it is encoded, whether the
// reader should take it, and which text square 1 must then show.
struct Case {
  const char* what;
  bool futoshiki;
  std::function<void(FilePuzzle&)> change;
  bool accepted;
  const char* text = nullptr;  // square 1's text once loaded, when not the file's
};

class FileToSettingsTest : public testing::Test {
 protected:
  // Each test gets a screen area and freshly set-up preferences; TearDown gives back an empty
  // screen area.
  void SetUp() override {
    platform::seams::SetScreenAvailable(platform::ScreenArea{0, 22, 1280, 778});
    Preferences::Initialize();
  }
  void TearDown() override { platform::seams::SetScreenAvailable(platform::ScreenArea{}); }
};

TEST_F(FileToSettingsTest, WhatAFileBringsTheSettingsBringBack) {
  // Refused: Sudoku difficulty 3 or -1, Futoshiki difficulty 7, states 0, 3, 59 or -1, and any
  // mark of 10; accepted: state 1, marks 9 and -1, ten-digit texts and a Futoshiki entry of 9 on a
  // 5 x 5. A text with a letter, a control byte or "0" is accepted but loads as an empty text.
  const Case cases[] = {
      {"Sudoku as saved", false, [](FilePuzzle&) {}, true},
      {"Sudoku difficulty 3", false, [](FilePuzzle& p) { p.Header.Difficulty = 3; }, false},
      {"Sudoku difficulty -1", false, [](FilePuzzle& p) { p.Header.Difficulty = -1; }, false},
      {"Sudoku revealed", false, [](FilePuzzle& p) { p.Header.State = 1; }, true},
      {"Sudoku state 59", false, [](FilePuzzle& p) { p.Header.State = 59; }, false},
      {"Sudoku state 0", false, [](FilePuzzle& p) { p.Header.State = 0; }, false},
      {"Sudoku mark 10", false, [](FilePuzzle& p) { p.Squares[1].Marks[8] = 10; }, false},
      {"Sudoku mark 9", false, [](FilePuzzle& p) { p.Squares[1].Marks[8] = 9; }, true},
      {"Sudoku mark -1", false, [](FilePuzzle& p) { p.Squares[1].Marks[0] = -1; }, true},
      {"Sudoku text of 10 digits", false, [](FilePuzzle& p) { p.Squares[1].Text = "1234567899"; }, true},
      {"Sudoku text with a letter", false, [](FilePuzzle& p) { p.Squares[1].Text = "2a"; }, true, ""},
      {"Sudoku text 0", false, [](FilePuzzle& p) { p.Squares[1].Text = "0"; }, true, ""},
      {"Futoshiki as saved", true, [](FilePuzzle&) {}, true},
      {"Futoshiki difficulty 7", true, [](FilePuzzle& p) { p.Header.Difficulty = 7; }, false},
      {"Futoshiki state 3", true, [](FilePuzzle& p) { p.Header.State = 3; }, false},
      {"Futoshiki state -1", true, [](FilePuzzle& p) { p.Header.State = -1; }, false},
      {"Futoshiki mark 10", true, [](FilePuzzle& p) { p.Squares[1].Marks[3] = 10; }, false},
      {"Futoshiki entry 9 on a 5 x 5", true,
       [](FilePuzzle& p) {
         p.Squares[1].Value = 9;
         p.Squares[1].Text = "9";
       },
       true},
      {"Futoshiki text of 10 digits", true, [](FilePuzzle& p) { p.Squares[1].Text = "9876543211"; }, true},
      {"Futoshiki text with a control byte", true, [](FilePuzzle& p) { p.Squares[1].Text = std::string("1\x01", 2); },
       true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FilePuzzle p = c.futoshiki ? FutoshikiPuzzle() : SudokuPuzzle();
    c.change(p);
    Dialogs d;
    // The open dialog is answered with this path, so ReadFromFile reads the bytes written on the
    // next line.
    d.openFrom = filetest::TempPath("brought.dat");
    filetest::WriteFile(d.openFrom, c.futoshiki ? PuzzleFile::EncodeFutoshiki(p) : PuzzleFile::EncodeSudoku(p));
    const bool loaded = c.futoshiki ? Futoshiki::ReadFromFile() : Sudoku::ReadFromFile();
    ASSERT_EQ(loaded, c.accepted);
    // A refused file shows exactly one message, the shared read-failure text, and the case ends
    // there.
    if (!loaded) {
      ASSERT_EQ(d.messages.size(), 1u);
      EXPECT_EQ(d.messages[0].message, PuzzleFile::kMsgReadFailed);
      continue;
    }
    ASSERT_TRUE(d.messages.empty());
    // Square 1 of the row-major list is row 0, column 1 of the live board.
    const std::string text =
        c.futoshiki ? Futoshiki::State.Puzzle[0][1].ThisText.Get() : Sudoku::State.Puzzle[0][1].ThisText.Get();
    EXPECT_EQ(text, c.text ? std::string(c.text) : p.Squares[1].Text);

    // Closed and started again.
    const Sudoku::Board sud = Sudoku::State.Puzzle;
    const Futoshiki::Board fut = Futoshiki::State.Puzzle;
    const auto sudInfo = SudokuCreate::SudokuInfo;
    const auto futInfo = FutoshikiCreate::FutoshikiInfo;
    Preferences::ReadPreferencesFrom(Preferences::EncodePreferences());
    EXPECT_EQ(SudokuCreate::SudokuInfo, sudInfo);
    EXPECT_TRUE(Sudoku::State.Puzzle == sud);
    EXPECT_EQ(FutoshikiCreate::FutoshikiInfo, futInfo);
    // Only the squares inside the loaded size are compared for Futoshiki.
    for (int r = 0; r <= futInfo.LastRow; ++r)
      for (int col = 0; col <= futInfo.LastCol; ++col)
        EXPECT_TRUE(Futoshiki::State.Puzzle[r][col] == fut[r][col]) << r << "," << col;
  }
}

}  // namespace
