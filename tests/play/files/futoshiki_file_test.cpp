// Saving and loading the current Futoshiki through the file dialogs.
#include <gtest/gtest.h>

#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "platform/core/Files.h"
#include "play/files/FileTestSupport.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiFile.h"
#include "play/futoshiki/FutoshikiView.h"
#include "play/shared/PuzzleFileCommon.h"
#include "platform/gui/Controls.h"
#include "shell/wndMain.h"
#include "support/FreshRun.h"

namespace {

using filetest::Bytes;
using filetest::Dialogs;
using FutoshikiCreate::TFutoshikiInfo;

// An N x N puzzle: solution (r + c) mod N + 1, signs that agree with it on
// the first row and column, givens at the four given positions.
Futoshiki::Board MakeBoard(int n, std::initializer_list<std::pair<int, int>> givens) {
  Futoshiki::Board b{};
  // For n = 5, square (1, 3) gets (1 + 3) % 5 + 1 = 5.
  auto sol = [n](int r, int c) { return (r + c) % n + 1; };
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      auto& sq = b[r][c];
      sq.Solution = std::int8_t(sol(r, c));
      sq.Value = records::ValueEmpty;
      // Signs sit only on row 0 and column 0 and compare a square with its right or lower
      // neighbour; since those digits rise 1..n, each of them comes out ArrowLess.
      if (r == 0 && c < n - 1) sq.AcrossArrow = sol(r, c) > sol(r, c + 1) ? Futoshiki::ArrowGreater : Futoshiki::ArrowLess;
      if (c == 0 && r < n - 1) sq.DownArrow = sol(r, c) > sol(r + 1, c) ? Futoshiki::ArrowGreater : Futoshiki::ArrowLess;
    }
  for (auto [r, c] : givens) {
    b[r][c].Fixed = true;
    b[r][c].Value = b[r][c].Solution;
  }
  return b;
}

// The file layout, written from the board field by field.
Bytes EncodeBoard(const Futoshiki::Board& b, const TFutoshikiInfo& h) {
  // Four prefix bytes come before the shared tail, so a square with no text takes 4 + 1 + 1 + 9 =
  // 15 bytes after a 12-byte magic and header.
  return filetest::EncodeBoard("ZEPFut", b, h, h.LastRow, h.LastCol, [](auto put, const auto& sq) {
    put(sq.Fixed);
    put(sq.Solution);
    put(sq.AcrossArrow);
    put(sq.DownArrow);
  });
}

// Sets the live board and a header of the given difficulty, last row and column n - 1, elapsed 77
// and the playing state.
void Install(int n, const Futoshiki::Board& b, std::int8_t difficulty = records::DiffEasy) {
  Futoshiki::State.Puzzle = b;
  FutoshikiCreate::FutoshikiInfo = {difficulty, std::int8_t(n - 1), std::int8_t(n - 1), 77, records::StatePlaying};
}

class FutoshikiFileTest : public testing::Test {
 protected:
  // The Futoshiki state is shared by all tests, so keyboard mode and the save counter are reset
  // before each one.
  void SetUp() override {
    Futoshiki::State.KeyboardMode = false;
    Futoshiki::State.FileSaveId = 0;
  }
  void TearDown() override { Futoshiki::State.KeyboardMode = false; }
};

TEST_F(FutoshikiFileTest, FourGivensOnAFiveByFiveMake391Bytes) {
  Install(5, MakeBoard(5, {{0, 0}, {1, 3}, {3, 1}, {4, 4}}), records::DiffHard);
  Dialogs d;
  d.saveTo = filetest::TempPath("g5.dat");
  Futoshiki::WriteToFile();
  ASSERT_TRUE(d.messages.empty());
  Bytes bytes = filetest::ReadFile(d.saveTo);
  // 12 header bytes, 25 squares of 15 bytes and one text byte for each of the four single-digit
  // givens: 12 + 375 + 4 = 391.
  EXPECT_EQ(bytes.size(), 391u);
  // Every given carries its digit as text, every empty square no text.
  EXPECT_EQ(Futoshiki::State.Puzzle[1][3].ThisText.Get(), std::to_string(Futoshiki::State.Puzzle[1][3].Solution));
  EXPECT_EQ(Futoshiki::State.Puzzle[2][2].ThisText.Get(), "");
  // The save first gives the live board its texts, so the file must equal the layout written from
  // the board as it stands after the save.
  EXPECT_EQ(bytes, EncodeBoard(Futoshiki::State.Puzzle, FutoshikiCreate::FutoshikiInfo));
}

// A damaged settings file can leave a board the page does not show (not
// square, or of a size never made); saving it would write a file that no
// reader takes back, so nothing is offered or written.
TEST_F(FutoshikiFileTest, ABoardThePageCannotShowIsNotSaved) {
  // 4 x 6 is not square, and 0 x 0 and 5 x 5 stand for sizes 1 and 6, which no puzzle has.
  for (auto [lastRow, lastCol] : {std::pair{4, 6}, std::pair{0, 0}, std::pair{5, 5}}) {
    SCOPED_TRACE(testing::Message() << lastRow << " x " << lastCol);
    Install(5, MakeBoard(5, {{0, 0}}));
    FutoshikiCreate::FutoshikiInfo.LastRow = std::int8_t(lastRow);
    FutoshikiCreate::FutoshikiInfo.LastCol = std::int8_t(lastCol);
    Dialogs d;
    d.saveTo = filetest::TempPath("odd.dat");
    Futoshiki::WriteToFile();
    EXPECT_TRUE(d.proposedNames.empty());
    // No file was created, so reading the path yields no bytes.
    EXPECT_TRUE(filetest::ReadFile(d.saveTo).empty());
    EXPECT_EQ(Futoshiki::State.FileSaveId, 0);
  }
}

TEST_F(FutoshikiFileTest, RoundTripInBothModesKeepsSizeSignsMarksAndTime) {
  for (bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard ? "keyboard mode" : "mouse mode");
    Futoshiki::Board b = MakeBoard(7, {{0, 0}, {6, 6}});
    b[2][3].Small.Set(2, records::MarkOn);
    b[2][3].Small.Set(5, records::MarkOn);
    b[2][3].ThisText.Set("7");
    b[4][4].ThisText.Set("52");
    b[4][4].Small.Set(1, records::MarkOn);
    b[5][1].Value = 3;  // an entry
    Install(7, b, records::DiffMedium);
    // 40000 needs both elapsed bytes (156 and 64), so the round trip checks the high byte too.
    FutoshikiCreate::FutoshikiInfo.Elapsed = 40000;
    Futoshiki::State.KeyboardMode = keyboard;
    Futoshiki::State.FileSaveId = 4;

    Dialogs d;
    d.saveTo = filetest::TempPath("g7.dat");
    Futoshiki::WriteToFile();
    // The name uses the counter before the save (4), and the save raises it to 5.
    EXPECT_EQ(d.proposedNames, std::vector<std::string>{"Futoshiki_Medium_G7_4.dat"});
    EXPECT_EQ(Futoshiki::State.FileSaveId, 5);
    const auto& live = Futoshiki::State.Puzzle;
    // In mouse mode the save rewrites each text from the marks or the entry ("7" becomes "25",
    // "52" becomes "1"); in keyboard mode it rewrites the marks from the text, so "52" sets marks
    // 2 and 5 and "7" sets mark 7.
    if (!keyboard) {
      EXPECT_EQ(live[2][3].ThisText.Get(), "25");
      EXPECT_EQ(live[4][4].ThisText.Get(), "1");
      EXPECT_EQ(live[5][1].ThisText.Get(), "3");
    } else {
      for (int dg = 1; dg <= 9; ++dg) {
        EXPECT_EQ(live[4][4].Small.Get(dg), dg == 2 || dg == 5 ? 1 : 0) << dg;
        EXPECT_EQ(live[2][3].Small.Get(dg), dg == 7 ? 1 : 0) << dg;
      }
      EXPECT_EQ(live[4][4].ThisText.Get(), "52");
    }
    const Futoshiki::Board saved = Futoshiki::State.Puzzle;
    const TFutoshikiInfo header = FutoshikiCreate::FutoshikiInfo;
    EXPECT_EQ(filetest::ReadFile(d.saveTo), EncodeBoard(saved, header));

    // A 9 x 9 board is installed first, so the load has to bring the size back to 7.
    Install(9, MakeBoard(9, {}));
    d.openFrom = d.saveTo;
    ASSERT_TRUE(Futoshiki::ReadFromFile());
    EXPECT_TRUE(d.messages.empty());
    EXPECT_EQ(FutoshikiCreate::FutoshikiInfo, header);
    EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.Elapsed, 40000);
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 7; ++c) EXPECT_TRUE(Futoshiki::State.Puzzle[r][c] == saved[r][c]) << r << "," << c;
  }
}

TEST_F(FutoshikiFileTest, AgreementHappensAlsoWhenTheSaveIsCancelled) {
  Futoshiki::Board b = MakeBoard(5, {});
  b[1][1].Small.Set(2, records::MarkOn);
  b[1][1].Small.Set(5, records::MarkOn);
  Install(5, b);
  // saveTo is left empty, so the save dialog is cancelled.
  Dialogs d;  // Cancel
  Futoshiki::WriteToFile();
  // The marks become text even though nothing is written, and the counter stays at 0.
  EXPECT_EQ(Futoshiki::State.Puzzle[1][1].ThisText.Get(), "25");
  EXPECT_EQ(Futoshiki::State.FileSaveId, 0);
  Futoshiki::WriteToFile();  // the same name again
  EXPECT_EQ(d.proposedNames, (std::vector<std::string>{"Futoshiki_Easy_G5_0.dat", "Futoshiki_Easy_G5_0.dat"}));
  EXPECT_TRUE(d.messages.empty());
}

TEST_F(FutoshikiFileTest, SuggestedNames) {
  struct Case {
    int n;
    std::int8_t difficulty;
    std::int32_t id;
    const char* name;
  };
  for (Case c : {Case{7, 0, 12, "Futoshiki_Easy_G7_12.dat"}, Case{7, 2, 4, "Futoshiki_Hard_G7_4.dat"},
                 Case{9, 0, 0, "Futoshiki_Easy_G9_0.dat"}, Case{5, 3, 0, "_G5_0.dat"}}) {
    Install(c.n, MakeBoard(c.n, {}), c.difficulty);
    Futoshiki::State.FileSaveId = c.id;
    Dialogs d;
    Futoshiki::WriteToFile();
    EXPECT_EQ(d.proposedNames, std::vector<std::string>{c.name});
  }
}

TEST_F(FutoshikiFileTest, FiveByFiveOverNineByNineReplacesOnlyItsSquares) {
  // The 5 x 5 bytes come from the program's own encoder.
  Install(5, MakeBoard(5, {{2, 2}}));
  const Bytes five = PuzzleFile::EncodeFutoshiki(Futoshiki::ToFilePuzzle());
  const Futoshiki::Board small = Futoshiki::State.Puzzle;

  Install(9, MakeBoard(9, {{8, 8}}), records::DiffHard);
  const Futoshiki::Board big = Futoshiki::State.Puzzle;
  Dialogs d;
  d.openFrom = filetest::TempPath("g5.dat");
  filetest::WriteFile(d.openFrom, five);
  ASSERT_TRUE(Futoshiki::ReadFromFile());
  EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.LastRow, 4);
  EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.LastCol, 4);
  EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.Difficulty, records::DiffEasy);
  // Only the top-left 5 x 5 squares are replaced; the rest keep the 9 x 9 board's contents.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      EXPECT_TRUE(Futoshiki::State.Puzzle[r][c] == (r < 5 && c < 5 ? small[r][c] : big[r][c])) << r << "," << c;
}

TEST_F(FutoshikiFileTest, DamagedFilesAreRefusedAndThePuzzleStays) {
  Install(5, MakeBoard(5, {{0, 0}}));
  const Bytes good = PuzzleFile::EncodeFutoshiki(Futoshiki::ToFilePuzzle());
  // Within a square: +0 fixed, +1 solution, +2 across sign, +3 down sign, +4 entry, +5 text
  // length, +6 to +14 marks 1..9; header bytes 6, 7 and 8 hold difficulty, last row and last
  // column.
  auto sq = [](int i) { return std::size_t(12 + 15 * i); };  // no square of the fixture has a text
  auto with = [&](std::size_t at, int v) {
    Bytes b = good;
    b[at] = std::uint8_t(v & 0xFF);
    return b;
  };
  // Another kind's magic gets its own message, not the read-failure text.
  Bytes sudMagic = good;
  std::copy_n("ZEPSud", 6, sudMagic.begin());
  const char* kReadFailed = "Error occurred while reading puzzle file.";
  struct Row {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  // Whole, consistent files: only their size is wrong where it is not 5, 7 or 9.
  auto whole = [](int n) {
    return EncodeBoard(MakeBoard(n, {{0, 0}}),
                       TFutoshikiInfo{records::DiffEasy, std::int8_t(n - 1), std::int8_t(n - 1), 77, records::StatePlaying});
  };
  // whole(5) matching the program's bytes shows that the 4, 6 and 8 files differ only in their
  // size.
  ASSERT_EQ(whole(5), good);
  const Row rows[] = {
      {"a whole 4 x 4 file", whole(4), kReadFailed},
      {"a whole 6 x 6 file", whole(6), kReadFailed},
      {"a whole 8 x 8 file", whole(8), kReadFailed},
      {"size 10 x 10", with(7, 9), kReadFailed},
      {"unequal sizes", with(8, 6), kReadFailed},
      {"sign code 3", with(sq(1) + 2, 3), kReadFailed},
      {"an across sign in the last column", with(sq(4) + 2, 1), kReadFailed},
      {"a down sign in the last row", with(sq(22) + 3, 2), kReadFailed},
      {"solution 6 on a 5 x 5", with(sq(1) + 1, 6), kReadFailed},
      {"entry 10", with(sq(1) + 4, 10), kReadFailed},
      {"difficulty 7", with(6, 7), kReadFailed},
      {"mark 10", with(sq(1) + 6 + 8, 10), kReadFailed},
      {"text length 11", with(sq(1) + 5, 11), kReadFailed},
      {"ends early", Bytes(good.begin(), good.end() - 1), kReadFailed},
      {"a Sudoku file", sudMagic, "Error reading puzzle file."},
  };
  for (const Row& row : rows) {
    // Each row starts from a 9 x 9 Medium puzzle; a refused load must leave that board and header
    // untouched and show one message ending in "Returning to previous puzzle".
    Install(9, MakeBoard(9, {{4, 4}}), records::DiffMedium);
    const Futoshiki::Board before = Futoshiki::State.Puzzle;
    const TFutoshikiInfo header = FutoshikiCreate::FutoshikiInfo;
    Dialogs d;
    d.openFrom = filetest::TempPath("damaged.dat");
    filetest::WriteFile(d.openFrom, row.bytes);
    EXPECT_FALSE(Futoshiki::ReadFromFile()) << row.what;
    ASSERT_EQ(d.messages.size(), 1u) << row.what;
    EXPECT_EQ(d.messages[0].message, row.message) << row.what;
    EXPECT_EQ(d.messages[0].explanation, "Returning to previous puzzle") << row.what;
    EXPECT_TRUE(Futoshiki::State.Puzzle == before) << row.what;
    EXPECT_EQ(FutoshikiCreate::FutoshikiInfo, header) << row.what;
  }
}

// Keyboard mode takes any digit 1..9 whatever the size: a square typed so
// is saved and loads back as it was, at every size.
TEST_F(FutoshikiFileTest, EntriesAboveTheSizeTypedInKeyboardModeLoadBack) {
  Futoshiki::State.KeyboardMode = true;
  for (int n : {5, 7, 9}) {
    Futoshiki::Board b = MakeBoard(n, {{0, 0}});
    for (int d = 1; d <= 9; ++d) {
      // Digits 1..9 fill the squares from row 1 onwards, row by row; for n = 5, digit 6 lands on
      // row 2, column 0, above the largest digit 5.
      auto& sq = b[1 + (d - 1) / n][(d - 1) % n];
      sq.Value = std::int8_t(d);
      sq.ThisText.Set(std::to_string(d));
    }
    Install(n, b);
    Dialogs d;
    d.saveTo = filetest::TempPath("typed.dat");
    Futoshiki::WriteToFile();
    ASSERT_TRUE(d.messages.empty()) << n;
    const Futoshiki::Board saved = Futoshiki::State.Puzzle;
    const TFutoshikiInfo header = FutoshikiCreate::FutoshikiInfo;

    // A different puzzle is installed so the load has to restore the size, header and every
    // square.
    Install(9, MakeBoard(9, {{4, 4}}), records::DiffHard);
    d.openFrom = d.saveTo;
    EXPECT_TRUE(Futoshiki::ReadFromFile()) << n;
    EXPECT_TRUE(d.messages.empty()) << n;
    EXPECT_EQ(FutoshikiCreate::FutoshikiInfo, header) << n;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        EXPECT_TRUE(Futoshiki::State.Puzzle[r][c] == saved[r][c]) << n << ": " << r << "," << c;
  }
}

TEST_F(FutoshikiFileTest, FailedSaveLeavesTheOldFile) {
  Install(5, MakeBoard(5, {}));
  // A 5 x 5 board with no givens; the shared helper drives the save against a 200-byte file-size
  // limit.
  filetest::ExpectFullDiskKeepsTheOldFile(Futoshiki::WriteToFile, Futoshiki::State.FileSaveId);
}

}  // namespace

// The frame's Load on the Futoshiki page: a 5 x 5 file over a 9 x 9 board
// takes the size and lays the page out again for five columns.
TEST_F(FutoshikiFileTest, LoadButtonLaysOutTheNewSize) {
  // StartRun opens the main window, which installs the puzzle from the settings, so the boards are
  // installed after it.
  wndMain& w = testenv::StartRun();  // opening it installs the settings' puzzle
  Install(5, MakeBoard(5, {{1, 1}}));
  const Bytes five = PuzzleFile::EncodeFutoshiki(Futoshiki::ToFilePuzzle());
  Install(9, MakeBoard(9, {{8, 8}}));
  // Selects the Futoshiki page at a fixed 700 x 520 and lays it out for the 9 x 9 board, so the
  // canvas width is a whole number of nine cells.
  w.ThisScreen = ScreenFutoshiki;
  w.ThisBtnIdx = RowSolve;
  w.Pages->SetValue(PageFutoshiki);
  w.Pages->SetBounds(0, 0, 700, 520);
  w.UpdateBoardPage(KindFutoshiki);
  const int width9 = w.Boards[KindFutoshiki].canvas->Width();
  ASSERT_EQ(width9 % 9, 0);

  Dialogs d;
  d.openFrom = filetest::TempPath("g5.dat");
  filetest::WriteFile(d.openFrom, five);
  // The Load button goes through the open dialog, which is answered with the 5 x 5 file.
  w.ClickAllbnLoad();
  EXPECT_TRUE(d.messages.empty());
  EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.LastCol, 4);
  // Five cells of a larger pitch now fill the page.
  EXPECT_EQ(w.Boards[KindFutoshiki].canvas->Width() % 5, 0);
  EXPECT_GT(w.Boards[KindFutoshiki].canvas->Width() / 5, width9 / 9);
}
