// Saving and loading the current Hexagon puzzle through the file dialogs: the
// bytes against an encoder written here from the layout, the agreement of
// texts and marks, the suggested names, the refusals, and boards of any
// content loading back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/sums/HexagonInfo.h"
#include "play/files/FileTestSupport.h"
#include "play/hexagon/HexBoardFixture.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonFile.h"

namespace {

using filetest::Bytes;
using filetest::Dialogs;
using Hexagon::State;
using HexagonCreate::THexagonInfo;

// The file layout, written from the board field by field.
Bytes EncodeBoard(const Hexagon::Board& b, const THexagonInfo& h) {
  return filetest::EncodeBoard("ZEPHex", b, h, h.LastRow, h.LastCol, [](auto put, const auto& sq) {
    put(sq.Colour);
    put(sq.Number);
    put(sq.SeqNr);
  });
}

void Mark(int r, int c, const std::string& digits) {
  for (char ch : digits) State.Puzzle[r][c].Small.Set(ch - '0', records::MarkOn);
}

std::string Marks(const Hexagon::TSolveSquare& sq) {
  std::string out;
  for (int d = 1; d <= 9; ++d)
    if (sq.Small.Get(d) == 1) out += char('0' + d);
  return out;
}

class HexagonFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Hexagon::State.KeyboardMode = false;
    Hexagon::State.FileSaveId = 0;
  }
  void TearDown() override { Hexagon::State.KeyboardMode = false; }
};

// A 9 x 9 board in mouse mode: each white hexagon's text becomes its entry or
// its marks; sums and grey hexagons keep theirs. The file is the 12-byte
// header and 100 cells of 14 bytes and their texts.
TEST_F(HexagonFileTest, MouseModeBytesOfAnEasyNineByNine) {
  hexfixture::InstallCurrent(9, 9, records::DiffEasy, {{3, 2}});
  Mark(2, 2, "137");
  State.Puzzle[2][3].Value = 4;
  State.Puzzle[4][4].ThisText.Set("99");  // no marks: the text goes
  State.Puzzle[2][1].ThisText.Set("5");   // a sum keeps its text
  State.Puzzle[3][2].ThisText.Set("8");   // so does a grey hexagon
  Dialogs d;
  d.saveTo = filetest::TempPath("e9.dat");
  Hexagon::File::WriteToFile();
  ASSERT_TRUE(d.messages.empty());
  EXPECT_EQ(d.proposedNames, std::vector<std::string>{"Hexagon_Easy_R9_C9_0.dat"});
  EXPECT_EQ(Hexagon::State.FileSaveId, 1);

  EXPECT_EQ(State.Puzzle[2][2].ThisText.Get(), "137");
  EXPECT_EQ(State.Puzzle[2][3].ThisText.Get(), "4");
  EXPECT_EQ(State.Puzzle[4][4].ThisText.Get(), "");
  EXPECT_EQ(State.Puzzle[2][1].ThisText.Get(), "5");
  EXPECT_EQ(State.Puzzle[3][2].ThisText.Get(), "8");

  const Bytes bytes = filetest::ReadFile(d.saveTo);
  EXPECT_EQ(bytes, EncodeBoard(State.Puzzle, HexagonCreate::HexagonInfo));
  EXPECT_EQ(bytes.size(), 12u + 100u * 14u + 3u + 1u + 1u + 1u);
  EXPECT_EQ(Bytes(bytes.begin() + 6, bytes.begin() + 12), (Bytes{0, 9, 9, 0, 77, 2}));
  // Cell (2, 2) is record 2 x 10 + 2: white, solution, no ring, empty, "137".
  const std::size_t at = 12 + 22 * 14 + 1;  // after the one text byte of (2, 1)
  EXPECT_EQ(Bytes(bytes.begin() + long(at), bytes.begin() + long(at) + 8),
            (Bytes{2, std::uint8_t(hexfixture::Solution(2, 2)), 0, 0xFF, 3, '1', '3', '7'}));
}

// Keyboard mode: an empty hexagon's marks become the digits of its text; a
// filled one and every sum keep their marks. Save, load and save again gives
// the same bytes, in both modes and both sizes, with a clock past 32767
// seconds read back whole.
TEST_F(HexagonFileTest, SaveLoadSaveInBothModesAndSizes) {
  struct Case {
    bool keyboard;
    int lastRow, lastCol;
    std::int32_t difficulty, id;
    const char* name;
  };
  const Case cases[] = {
      {false, 9, 9, records::DiffMedium, 3, "Hexagon_Medium_R9_C9_3.dat"},
      {true, 9, 9, records::DiffEasy, 0, "Hexagon_Easy_R9_C9_0.dat"},
      {false, 11, 13, records::DiffHard, 5, "Hexagon_Hard_R11_C13_5.dat"},
      {true, 11, 13, records::DiffHard, 12, "Hexagon_Hard_R11_C13_12.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hexfixture::InstallCurrent(c.lastRow, c.lastCol, c.difficulty, {{4, 4}});
    auto& info = HexagonCreate::HexagonInfo;
    info.Elapsed = 40000;
    Mark(2, 2, "26");
    State.Puzzle[2][2].ThisText.Set("52");
    State.Puzzle[3][3].Value = 7;
    Mark(3, 3, "1");
    State.Puzzle[3][3].ThisText.Set("7");
    Mark(2, 1, "9");  // a sum's marks
    State.Puzzle[c.lastRow - 1][c.lastCol].ThisText.Set("1234567891");  // ten digits, the most a text holds
    Hexagon::State.KeyboardMode = c.keyboard;
    Hexagon::State.FileSaveId = c.id;

    Dialogs d;
    d.saveTo = filetest::TempPath("first.dat");
    Hexagon::File::WriteToFile();
    ASSERT_TRUE(d.messages.empty());
    EXPECT_EQ(d.proposedNames, std::vector<std::string>{c.name});
    EXPECT_EQ(Hexagon::State.FileSaveId, c.id + 1);
    if (c.keyboard) {
      EXPECT_EQ(Marks(State.Puzzle[2][2]), "25");
      EXPECT_EQ(State.Puzzle[2][2].ThisText.Get(), "52");
      EXPECT_EQ(Marks(State.Puzzle[3][3]), "1");
    } else {
      EXPECT_EQ(State.Puzzle[2][2].ThisText.Get(), "26");
      EXPECT_EQ(Marks(State.Puzzle[2][2]), "26");
      EXPECT_EQ(State.Puzzle[3][3].ThisText.Get(), "7");
    }
    EXPECT_EQ(Marks(State.Puzzle[2][1]), "9");
    const Hexagon::Board saved = State.Puzzle;
    const THexagonInfo header = info;
    const Bytes first = filetest::ReadFile(d.saveTo);
    EXPECT_EQ(first, EncodeBoard(saved, header));
    EXPECT_EQ(Bytes(first.begin() + 9, first.begin() + 11), (Bytes{0x9C, 0x40}));

    hexfixture::InstallCurrent(c.lastRow == 9 ? 11 : 9, c.lastRow == 9 ? 13 : 9);
    d.openFrom = d.saveTo;
    ASSERT_TRUE(Hexagon::File::ReadFromFile());
    EXPECT_TRUE(d.messages.empty());
    EXPECT_EQ(info, header);
    EXPECT_EQ(info.Elapsed, 40000);
    for (int r = 0; r <= c.lastRow; ++r)
      for (int col = 0; col <= c.lastCol; ++col) EXPECT_TRUE(State.Puzzle[r][col] == saved[r][col]) << r << "," << col;

    d.saveTo = filetest::TempPath("second.dat");
    Hexagon::File::WriteToFile();
    EXPECT_EQ(filetest::ReadFile(d.saveTo), first);
  }
}

// Cancelling the save dialog writes nothing and keeps the running number,
// but the texts made to agree stay. A difficulty outside 0..2 gives a name
// without a difficulty word.
TEST_F(HexagonFileTest, CancelledSaveAndNamesWithoutADifficulty) {
  hexfixture::InstallCurrent(9, 9);
  Mark(2, 2, "48");
  Dialogs d;  // Cancel
  Hexagon::File::WriteToFile();
  EXPECT_EQ(State.Puzzle[2][2].ThisText.Get(), "48");
  EXPECT_EQ(Hexagon::State.FileSaveId, 0);
  Hexagon::File::WriteToFile();
  EXPECT_EQ(d.proposedNames, (std::vector<std::string>{"Hexagon_Easy_R9_C9_0.dat", "Hexagon_Easy_R9_C9_0.dat"}));
  EXPECT_TRUE(d.messages.empty());

  EXPECT_EQ(Hexagon::FileName(3, 9, 9, 0), "_R9_C9_0.dat");
  EXPECT_EQ(Hexagon::FileName(-1, 11, 13, 41), "_R11_C13_41.dat");
}

// A 9 x 9 puzzle loaded over an 11 x 13 one: the cells beyond the new board
// hold nothing of the old one.
TEST_F(HexagonFileTest, NineByNineOverElevenByThirteenClearsTheCellsBeyond) {
  hexfixture::InstallCurrent(9, 9);
  State.Puzzle[5][5].Value = 3;
  const Bytes nine = Hexagon::File::Encode(Hexagon::File::ToFilePuzzle());
  const Hexagon::Board small = State.Puzzle;

  hexfixture::InstallCurrent(11, 13, records::DiffHard);
  for (auto& row : State.Puzzle)
    for (auto& sq : row) {
      sq.Small.Set(4, 1);
      sq.ThisText.Set("4");
      sq.Spare = 0;
    }
  Dialogs d;
  d.openFrom = filetest::TempPath("r9.dat");
  filetest::WriteFile(d.openFrom, nine);
  ASSERT_TRUE(Hexagon::File::ReadFromFile());
  EXPECT_EQ(HexagonCreate::HexagonInfo.LastRow, 9);
  EXPECT_EQ(HexagonCreate::HexagonInfo.LastCol, 9);
  EXPECT_EQ(HexagonCreate::HexagonInfo.Difficulty, records::DiffEasy);
  Hexagon::TSolveSquare none;
  none.Value = records::ValueEmpty;
  for (int r = 0; r <= Hexagon::MaxLastRow; ++r)
    for (int c = 0; c <= Hexagon::MaxLastCol; ++c)
      EXPECT_TRUE(State.Puzzle[r][c] == (r <= 9 && c <= 9 ? small[r][c] : none)) << r << "," << c;
}

// Damaged files: each is refused with its message, and the current header
// and board stay as they were.
TEST_F(HexagonFileTest, DamagedFilesAreRefusedAndThePuzzleStays) {
  hexfixture::InstallCurrent(9, 9);
  State.Puzzle[2][2].ThisText.Set("3");  // cell 22 carries one text byte
  const Bytes good = Hexagon::File::Encode(Hexagon::File::ToFilePuzzle());
  // Offset of cell i (row by row) for i up to 22; cells after 22 are one
  // byte further on.
  auto cell = [](int i) { return std::size_t(12 + 14 * i + (i > 22 ? 1 : 0)); };
  auto with = [&](std::size_t at, int v) {
    Bytes b = good;
    b[at] = std::uint8_t(v & 0xFF);
    return b;
  };
  auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + long(n)); };
  const int kWhite = 22, kBlack = 21, kNone = 0;  // (2, 2), (2, 1), (0, 0)
  ASSERT_EQ(State.Puzzle[2][2].Colour, Hexagon::ColourWhite);
  ASSERT_EQ(State.Puzzle[2][1].Colour, Hexagon::ColourBlack);
  Bytes kakuro = good;
  std::copy_n("ZEPKak", 6, kakuro.begin());
  const char* kReadFailed = "Error occurred while reading puzzle file.";
  const char* kWrongMagic = "Error reading puzzle file.";
  struct Row {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  const Row rows[] = {
      {"a Kakuro file", kakuro, kWrongMagic},
      {"five bytes", cut(5), kReadFailed},
      {"the header only", cut(12), kReadFailed},
      {"ends inside the header", cut(9), kReadFailed},
      {"ends inside a text", cut(cell(kWhite) + 5), kReadFailed},
      {"ends one byte early", cut(good.size() - 1), kReadFailed},
      {"difficulty 3", with(6, 3), kReadFailed},
      {"difficulty -1", with(6, -1), kReadFailed},
      {"last row 12", with(7, 12), kReadFailed},
      {"last row 0", with(7, 0), kReadFailed},
      {"last row -1", with(7, -1), kReadFailed},
      {"last column 14", with(8, 14), kReadFailed},
      {"last column 0", with(8, 0), kReadFailed},
      {"state 0", with(11, 0), kReadFailed},
      {"state 3", with(11, 3), kReadFailed},
      {"colour 4", with(cell(kNone), 4), kReadFailed},
      {"colour -1", with(cell(kNone), -1), kReadFailed},
      {"total 46", with(cell(kBlack) + 1, 46), kReadFailed},
      {"total -2", with(cell(kBlack) + 1, -2), kReadFailed},
      {"solution 0 in a white hexagon", with(cell(kWhite) + 1, 0), kReadFailed},
      {"solution 10 in a white hexagon", with(cell(kWhite) + 1, 10), kReadFailed},
      {"ring of 7", with(cell(kBlack) + 2, 7), kReadFailed},
      {"ring of -2", with(cell(kBlack) + 2, -2), kReadFailed},
      {"entry 10", with(cell(kWhite) + 3, 10), kReadFailed},
      {"entry -2", with(cell(kWhite) + 3, -2), kReadFailed},
      {"text length 11", with(cell(kBlack) + 4, 11), kReadFailed},
      {"text length -1", with(cell(kBlack) + 4, -1), kReadFailed},
      {"mark 10", with(cell(kBlack) + 5 + 8, 10), kReadFailed},
      {"mark -2", with(cell(kWhite) + 6, -2), kReadFailed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    hexfixture::InstallCurrent(11, 13, records::DiffMedium);
    State.Puzzle[3][3].Value = 6;
    const Hexagon::Board before = State.Puzzle;
    const THexagonInfo header = HexagonCreate::HexagonInfo;
    Dialogs d;
    d.openFrom = filetest::TempPath("damaged.dat");
    filetest::WriteFile(d.openFrom, row.bytes);
    EXPECT_FALSE(Hexagon::File::ReadFromFile());
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0].message, row.message);
    EXPECT_EQ(d.messages[0].explanation, "Returning to previous puzzle");
    EXPECT_EQ(d.messages[0].buttons.size(), 1u);
    EXPECT_TRUE(State.Puzzle == before);
    EXPECT_EQ(HexagonCreate::HexagonInfo, header);
  }

  // The edges that stay within range are taken; a stored entry of 0 is empty.
  Hexagon::FilePuzzle p;
  EXPECT_EQ(Hexagon::File::Decode(with(cell(kWhite) + 3, 0), p), PuzzleFile::ReadStatus::Ok);
  EXPECT_EQ(p.Squares[kWhite].Value, -1);
  EXPECT_EQ(Hexagon::File::Decode(with(cell(kBlack) + 1, 45), p), PuzzleFile::ReadStatus::Ok);
  // A text that typing cannot make comes back empty.
  for (char ch : {'x', '0'}) {
    EXPECT_EQ(Hexagon::File::Decode(with(cell(kWhite) + 5, ch), p), PuzzleFile::ReadStatus::Ok);
    EXPECT_EQ(p.Squares[kWhite].Text, "");
  }
  EXPECT_EQ(Hexagon::File::Decode(with(11, 1), p), PuzzleFile::ReadStatus::Ok);
  EXPECT_EQ(Hexagon::File::Decode(with(6, 2), p), PuzzleFile::ReadStatus::Ok);
}

// Cancelling the open dialog changes nothing and says nothing.
TEST_F(HexagonFileTest, CancelledLoad) {
  hexfixture::InstallCurrent(9, 9);
  const Hexagon::Board before = State.Puzzle;
  Dialogs d;
  EXPECT_FALSE(Hexagon::File::ReadFromFile());
  EXPECT_EQ(d.openShown, 1);
  EXPECT_TRUE(d.messages.empty());
  EXPECT_TRUE(State.Puzzle == before);
}

TEST_F(HexagonFileTest, FailedSaveLeavesTheOldFile) {
  hexfixture::InstallCurrent(11, 13);
  Dialogs d;
  d.saveTo = filetest::TempPath("keep.dat");
  const Bytes old(3000, 0x42);
  filetest::WriteFile(d.saveTo, old);
  {
    // The disk fills up 1000 bytes into the new file.
    testenv::FileSizeLimit full(1000);
    if (!full.Unavailable().empty()) GTEST_SKIP() << "no file-size limit here: " << full.Unavailable();
    Hexagon::File::WriteToFile();
  }
  EXPECT_EQ(filetest::ReadFile(d.saveTo), old);
  EXPECT_EQ(Hexagon::State.FileSaveId, 1);
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_EQ(d.messages[0].message, "Error while writing puzzle file.");
  EXPECT_EQ(d.messages[0].explanation, "Puzzle file has not been written: File too large.");
  EXPECT_TRUE(d.messages[0].warningIcon);
}

// Whatever a board that the program may hold carries (every field anywhere
// within what the settings and the file take, texts of typed digits, every
// size), the file written from it in either mode loads back, as written.
TEST_F(HexagonFileTest, EveryBoardTheProgramMayHoldLoadsBack) {
  std::mt19937 rng(2023);
  auto pick = [&rng](int lo, int hi) { return lo + int(rng() % unsigned(hi - lo + 1)); };
  Dialogs d;
  d.saveTo = filetest::TempPath("any.dat");
  d.openFrom = d.saveTo;
  for (int run = 0; run < 120; ++run) {
    const int lastRow = run < 40 ? 9 : run < 80 ? 11 : pick(1, 11);
    const int lastCol = run < 40 ? 9 : run < 80 ? 13 : pick(1, 13);
    HexagonCreate::HexagonInfo = {pick(0, 2), lastRow, lastCol, std::int32_t(rng()), std::int8_t(pick(1, 2))};
    for (int r = 0; r <= lastRow; ++r)
      for (int c = 0; c <= lastCol; ++c) {
        Hexagon::TSolveSquare& sq = State.Puzzle[r][c];
        sq.Colour = pick(0, 3);
        sq.Number = sq.Colour == Hexagon::ColourWhite ? pick(1, 9) : pick(-1, 45);
        sq.SeqNr = pick(-1, 6);
        sq.Value = pick(-1, 8);
        if (sq.Value >= 0) ++sq.Value;  // an entry is a digit 1..9 or none
        for (int dg = 1; dg <= 9; ++dg) sq.Small.Set(dg, pick(-1, 9));
        std::string text(std::size_t(pick(0, 10)), '1');  // typed digits, as the readers keep them
        for (char& ch : text) ch = char('1' + pick(0, 8));
        sq.ThisText.Set(text);
      }
    Hexagon::State.KeyboardMode = run % 2 == 1;
    SCOPED_TRACE(testing::Message() << "run " << run << ", " << lastRow << " x " << lastCol);
    Hexagon::File::WriteToFile();
    ASSERT_TRUE(d.messages.empty());
    const Hexagon::Board written = State.Puzzle;
    const Bytes bytes = filetest::ReadFile(d.saveTo);
    State.Puzzle = Hexagon::Board{};
    ASSERT_TRUE(Hexagon::File::ReadFromFile());
    ASSERT_TRUE(d.messages.empty());
    for (int r = 0; r <= lastRow; ++r)
      for (int c = 0; c <= lastCol; ++c) {
        Hexagon::TSolveSquare want = written[r][c];
        ASSERT_TRUE(State.Puzzle[r][c] == want) << r << "," << c;
      }
    EXPECT_EQ(Hexagon::File::Encode(Hexagon::File::ToFilePuzzle()).size(), bytes.size());
  }
}

}  // namespace
