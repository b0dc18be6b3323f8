// Saving and loading the current Sudoku through the file dialogs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engines/latin/SudokuInfo.h"
#include "platform/core/Files.h"
#include "play/files/FileTestSupport.h"
#include "play/shared/PuzzleFileCommon.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuFile.h"

namespace {

using filetest::Bytes;
using filetest::Dialogs;

int Sol(int r, int c) { return (r * 3 + r / 3 + c) % 9 + 1; }

// A puzzle in progress: givens, entries, marks and typed texts.
Sudoku::Board MakeBoard() {
  Sudoku::Board b{};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      auto& sq = b[r][c];
      sq.Solution = std::int8_t(Sol(r, c));
      sq.Fixed = (r + c) % 4 == 0;
      sq.Value = sq.Fixed ? sq.Solution : records::ValueEmpty;
    }
  // (0, 1): empty, marks 1, 4 and 9, an out-of-date text.
  for (int d : {1, 4, 9}) b[0][1].Small.Set(d, records::MarkOn);
  b[0][1].ThisText.Set("5");
  // (0, 2): the entry 6 (wrong, which a file keeps), an out-of-date text.
  b[0][2].Value = 6;
  b[0][2].ThisText.Set("12");
  // (0, 3): empty, the typed text 37, marks 1 and 2.
  b[0][3].ThisText.Set("37");
  b[0][3].Small.Set(1, records::MarkOn);
  b[0][3].Small.Set(2, records::MarkOn);
  // (0, 5): a mark of another value than 1 is no mark.
  b[0][5].Small.Set(8, 2);
  return b;
}

// The file layout, written from the board field by field.
Bytes EncodeBoard(const Sudoku::Board& b, const SudokuCreate::TSudokuInfo& h) {
  return filetest::EncodeBoard("ZEPSud", b, h, 8, 8, [](auto put, const auto& sq) {
    put(sq.Fixed);
    put(sq.Solution);
  });
}

class SudokuFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Sudoku::State.Puzzle = MakeBoard();
    SudokuCreate::SudokuInfo = {records::DiffMedium, 40000, records::StatePlaying};
    Sudoku::State.FileSaveId = 12;
    Sudoku::State.KeyboardMode = false;
  }
  void TearDown() override { Sudoku::State.KeyboardMode = false; }

  // Saves the current puzzle to a fresh file; returns its path.
  std::string Save(Dialogs& d) {
    d.saveTo = filetest::TempPath("saved.dat");
    Sudoku::WriteToFile();
    return d.saveTo;
  }
};

TEST_F(SudokuFileTest, SavedBytesFollowTheLayoutAndLoadBackInBothModes) {
  for (bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard ? "keyboard mode" : "mouse mode");
    SetUp();
    Sudoku::State.KeyboardMode = keyboard;
    Dialogs d;
    std::string path = Save(d);
    ASSERT_EQ(d.proposedNames, std::vector<std::string>{"Sudoku_Medium_12.dat"});
    EXPECT_EQ(Sudoku::State.FileSaveId, 13);
    EXPECT_TRUE(d.messages.empty());

    const Sudoku::Board& live = Sudoku::State.Puzzle;
    if (!keyboard) {
      // Texts made from the marks; a filled square's text is its digit.
      EXPECT_EQ(live[0][1].ThisText.Get(), "149");
      EXPECT_EQ(live[0][2].ThisText.Get(), "6");
      EXPECT_EQ(live[0][3].ThisText.Get(), "12");
      EXPECT_EQ(live[0][5].ThisText.Get(), "");
      EXPECT_EQ(live[0][0].ThisText.Get(), std::to_string(Sol(0, 0)));
    } else {
      // Marks made from the texts of empty squares; texts stay.
      EXPECT_EQ(live[0][1].ThisText.Get(), "5");
      for (int dg = 1; dg <= 9; ++dg) {
        EXPECT_EQ(live[0][1].Small.Get(dg), dg == 5 ? 1 : 0) << dg;
        EXPECT_EQ(live[0][3].Small.Get(dg), dg == 3 || dg == 7 ? 1 : 0) << dg;
      }
      EXPECT_EQ(live[0][2].ThisText.Get(), "12");  // a filled square keeps text and marks
    }

    const Sudoku::Board saved = Sudoku::State.Puzzle;
    Bytes bytes = filetest::ReadFile(path);
    EXPECT_EQ(bytes, EncodeBoard(saved, SudokuCreate::SudokuInfo));
    std::size_t texts = 0;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) texts += std::size_t(saved[r][c].ThisText.Length());
    EXPECT_EQ(bytes.size(), 1063 + texts);

    // Another puzzle in play; Spare and Small(0) are not in the file.
    Sudoku::State.Puzzle = Sudoku::Board{};
    SudokuCreate::SudokuInfo = {records::DiffEasy, 5, records::StateRevealed};
    Sudoku::State.Puzzle[3][3].Spare = 7;
    d.openFrom = path;
    ASSERT_TRUE(Sudoku::ReadFromFile());
    EXPECT_TRUE(d.messages.empty());
    EXPECT_EQ(SudokuCreate::SudokuInfo, (SudokuCreate::TSudokuInfo{records::DiffMedium, 40000, records::StatePlaying}));
    EXPECT_EQ(Sudoku::State.Puzzle[3][3].Spare, 7);
    Sudoku::State.Puzzle[3][3].Spare = 0;
    EXPECT_TRUE(Sudoku::State.Puzzle == saved);
  }
}

TEST_F(SudokuFileTest, CancelledSaveKeepsTheCounterButTheBoardAgreesAlready) {
  Dialogs d;  // saveTo empty: Cancel
  Sudoku::WriteToFile();
  EXPECT_EQ(d.proposedNames.size(), 1u);
  EXPECT_EQ(Sudoku::State.FileSaveId, 12);
  EXPECT_TRUE(d.messages.empty());
  EXPECT_EQ(Sudoku::State.Puzzle[0][1].ThisText.Get(), "149");
}

TEST_F(SudokuFileTest, SuggestedNames) {
  struct Case {
    std::int8_t difficulty;
    std::int32_t id;
    const char* name;
  };
  for (Case c : {Case{0, 0, "Sudoku_Easy_0.dat"}, Case{1, 12, "Sudoku_Medium_12.dat"}, Case{2, 40, "Sudoku_Hard_40.dat"},
                 Case{5, 3, "3.dat"}}) {
    Dialogs d;
    SudokuCreate::SudokuInfo.Difficulty = c.difficulty;
    Sudoku::State.FileSaveId = c.id;
    Sudoku::WriteToFile();
    EXPECT_EQ(d.proposedNames, std::vector<std::string>{c.name});
  }
}

// Each failed save keeps what was in the file's place, raises the counter
// once the name is confirmed, and says why in the warning's second line.
TEST_F(SudokuFileTest, FailedSaveLeavesTheOldFileAndSaysWhy) {
  const Bytes old = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};
  struct Case {
    const char* what;
    // Makes what lies in the way at path and returns the path to save to.
    std::function<std::string(const std::string& path)> make;
    const char* why;
  };
  const Case cases[] = {
      {"the disk fills up 100 bytes into the new file",
       [&old](const std::string& path) {
         filetest::WriteFile(path, old);
         return path;
       },
       "File too large"},
      {"a folder that does not exist", [](const std::string& path) { return path + ".missing/puzzle.dat"; },
       "No such file or directory"},
      {"a folder in the file's place",
       [](const std::string& path) {
         std::filesystem::create_directory(path);
         return path;
       },
       "Is a directory"},
      {"a pipe in the file's place",
       [](const std::string& path) {
         ::mkfifo(path.c_str(), 0600);
         return path;
       },
       "not a regular file"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialogs d;
    const std::string path = filetest::TempPath("keep" + std::to_string(n++) + ".dat");
    d.saveTo = c.make(path);
    std::filesystem::file_status before = std::filesystem::symlink_status(d.saveTo);
    Sudoku::State.FileSaveId = 12;
    {
      testenv::FileSizeLimit full(100);
      if (!full.Unavailable().empty()) GTEST_SKIP() << "no file-size limit here: " << full.Unavailable();
      Sudoku::WriteToFile();
    }
    EXPECT_EQ(std::filesystem::symlink_status(d.saveTo).type(), before.type());
    if (std::filesystem::is_regular_file(d.saveTo)) {
      EXPECT_EQ(filetest::ReadFile(d.saveTo), old);
    }
    EXPECT_EQ(Sudoku::State.FileSaveId, 13);  // raised once the name was confirmed
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0].message, "Error while writing puzzle file.");
    EXPECT_EQ(d.messages[0].explanation, std::string("Puzzle file has not been written: ") + c.why + ".");
    EXPECT_EQ(d.messages[0].buttons, std::vector<std::string>{"O.K."});
    EXPECT_TRUE(d.messages[0].warningIcon);
    // Nothing of the save is left beside the file.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    for (const auto& e : std::filesystem::directory_iterator(folder))
      EXPECT_EQ(e.path().filename().string().find(".velmor-"), std::string::npos) << e.path();
  }
}

TEST_F(SudokuFileTest, DamagedFilesAreRefusedAndThePuzzleStays) {
  const Bytes good = PuzzleFile::EncodeSudoku(Sudoku::ToFilePuzzle());
  // Square 1 (row 0, column 1) starts after the header and square 0.
  const std::size_t sq1 = 10 + 13 + std::size_t(Sudoku::State.Puzzle[0][0].ThisText.Length());
  struct Row {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  auto with = [&](std::size_t at, int v) {
    Bytes b = good;
    b[at] = std::uint8_t(v & 0xFF);
    return b;
  };
  Bytes futMagic = good;
  std::copy_n("ZEPFut", 6, futMagic.begin());
  const char* kReadFailed = "Error occurred while reading puzzle file.";
  const Row rows[] = {
      {"ends in the middle of the squares", Bytes(good.begin(), good.begin() + 500), kReadFailed},
      {"ends inside the header", Bytes(good.begin(), good.begin() + 8), kReadFailed},
      {"empty file", Bytes{}, kReadFailed},
      {"text length 11", with(sq1 + 3, 11), kReadFailed},
      {"solution 0", with(sq1 + 1, 0), kReadFailed},
      {"solution 10", with(sq1 + 1, 10), kReadFailed},
      {"entry 10", with(sq1 + 2, 10), kReadFailed},
      {"entry -2", with(sq1 + 2, -2), kReadFailed},
      {"a given whose entry differs", with(10 + 2, Sol(0, 0) % 9 + 1), kReadFailed},
      {"difficulty 3", with(6, 3), kReadFailed},
      {"mark 10", with(sq1 + 4 + std::size_t(Sudoku::State.Puzzle[0][1].ThisText.Length()), 10), kReadFailed},
      {"a Futoshiki file", futMagic, "Error reading puzzle file."},
  };
  for (const Row& row : rows) {
    SetUp();
    const Sudoku::Board before = Sudoku::State.Puzzle;
    const auto header = SudokuCreate::SudokuInfo;
    Dialogs d;
    d.openFrom = filetest::TempPath("damaged.dat");
    filetest::WriteFile(d.openFrom, row.bytes);
    EXPECT_FALSE(Sudoku::ReadFromFile()) << row.what;
    ASSERT_EQ(d.messages.size(), 1u) << row.what;
    EXPECT_EQ(d.messages[0].message, row.message) << row.what;
    EXPECT_EQ(d.messages[0].explanation, "Returning to previous puzzle") << row.what;
    EXPECT_EQ(d.messages[0].buttons, std::vector<std::string>{"O.K."});
    EXPECT_TRUE(Sudoku::State.Puzzle == before) << row.what;
    EXPECT_EQ(SudokuCreate::SudokuInfo, header) << row.what;
  }

  // A file that is not there, and a cancelled open dialog.
  Dialogs d;
  d.openFrom = filetest::TempPath("absent.dat");
  EXPECT_FALSE(Sudoku::ReadFromFile());
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_EQ(d.messages[0].message, "Error occurred while reading puzzle file.");
  d.openFrom.clear();
  EXPECT_FALSE(Sudoku::ReadFromFile());
  EXPECT_EQ(d.messages.size(), 1u);
}

}  // namespace
