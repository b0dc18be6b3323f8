// Saving and loading the current Kakuro through the file dialogs.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engines/sums/KakuroInfo.h"
#include "platform/core/Files.h"
#include "play/files/FileTestSupport.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroFile.h"
#include "play/kakuro/KakuroStarter.h"
#include "play/shared/PuzzleFileCommon.h"

namespace {

using filetest::Bytes;
using filetest::Dialogs;
using KakuroCreate::TKakuroInfo;

// ---- An independent reading of the file layout ------------------------------

struct Parsed {
  bool ok = false;
  std::string magic;
  int difficulty = 0, lastRow = 0, lastCol = 0, elapsed16 = 0, state = 0;
  struct Record {
    int colour, number, downTotal, acrossLen, downLen, value;
    std::string text;
    int marks[10];
    std::size_t size;
  };
  std::vector<Record> records;
};

// Reads the bytes as the layout says: a 12-byte header, then one record per
// square and nothing after the last.
Parsed Parse(const Bytes& b) {
  Parsed p;
  std::size_t at = 0;
  auto s8 = [&](std::size_t i) { return int(std::int8_t(b.at(i))); };
  if (b.size() < 12) return p;
  p.magic.assign(b.begin(), b.begin() + 6);
  p.difficulty = s8(6);
  p.lastRow = s8(7);
  p.lastCol = s8(8);
  p.elapsed16 = (int(b[9]) << 8) | int(b[10]);
  p.state = s8(11);
  at = 12;
  for (int i = 0; i < (p.lastRow + 1) * (p.lastCol + 1); ++i) {
    Parsed::Record r{};
    const std::size_t start = at;
    if (at + 7 > b.size()) return p;
    r.colour = s8(at);
    r.number = s8(at + 1);
    r.downTotal = s8(at + 2);
    r.acrossLen = s8(at + 3);
    r.downLen = s8(at + 4);
    r.value = s8(at + 5);
    const int n = s8(at + 6);
    at += 7;
    if (n < 0 || at + std::size_t(n) + 9 > b.size()) return p;
    r.text.assign(b.begin() + long(at), b.begin() + long(at) + n);
    at += std::size_t(n);
    for (int d = 1; d <= 9; ++d) r.marks[d] = s8(at++);
    r.size = at - start;
    p.records.push_back(r);
  }
  p.ok = at == b.size();
  return p;
}

class KakuroFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Kakuro::State.KeyboardMode = false;
    Kakuro::State.FileSaveId = 0;
    kaktest::InstallStarter();
  }
  void TearDown() override { Kakuro::State.KeyboardMode = false; }

  // Saves the current puzzle to a new file and gives back its bytes.
  Bytes Save(Dialogs& d, const std::string& name = "k.dat") {
    d.saveTo = filetest::TempPath(name);
    Kakuro::File::WriteToFile();
    return filetest::ReadFile(d.saveTo);
  }
};

TEST_F(KakuroFileTest, SavedBytesFollowTheLayoutSquareBySquare) {
  auto& b = Kakuro::State.Puzzle;
  b[1][2].Value = 1;                     // an entry
  b[1][3].Small.Set(2, records::MarkOn);  // marks 2 and 9
  b[1][3].Small.Set(9, records::MarkOn);
  b[2][1].Small.Set(4, 5);                // not a mark: only 1 is
  KakuroCreate::KakuroInfo.Elapsed = 70000;
  KakuroCreate::KakuroInfo.Difficulty = records::DiffMedium;
  Kakuro::State.FileSaveId = 12;
  Dialogs d;
  const Bytes bytes = Save(d);
  ASSERT_TRUE(d.messages.empty());
  EXPECT_EQ(d.proposedNames, std::vector<std::string>{"Kakuro_Medium_R8_C8_12.dat"});
  EXPECT_EQ(Kakuro::State.FileSaveId, 13);

  const Parsed p = Parse(bytes);
  ASSERT_TRUE(p.ok) << "records do not end where the file ends";
  EXPECT_EQ(p.magic, "ZEPKak");
  EXPECT_EQ(p.difficulty, 1);
  EXPECT_EQ(p.lastRow, 7);
  EXPECT_EQ(p.lastCol, 7);
  EXPECT_EQ(p.elapsed16, 70000 & 0xFFFF);
  EXPECT_EQ(p.state, 2);
  ASSERT_EQ(p.records.size(), 64u);
  for (int r = 0; r <= 7; ++r)
    for (int c = 0; c <= 7; ++c) {
      SCOPED_TRACE(testing::Message() << r << "," << c);
      const auto& rec = p.records[std::size_t(r * 8 + c)];
      const auto& sq = b[r][c];
      EXPECT_EQ(rec.colour, sq.Colour);
      EXPECT_EQ(rec.number, sq.Number);
      EXPECT_EQ(rec.downTotal, sq.DownTotal);
      EXPECT_EQ(rec.acrossLen, sq.AcrossSeqNr);
      EXPECT_EQ(rec.downLen, sq.DownSeqNr);
      EXPECT_EQ(rec.value, sq.Value);
      EXPECT_EQ(rec.text, sq.ThisText.Get());
      for (int dg = 1; dg <= 9; ++dg) EXPECT_EQ(rec.marks[dg], sq.Small.Get(dg));
    }
  // Mouse mode: a white square's text is its entry or its marks; an empty,
  // unmarked square's record is 16 bytes.
  EXPECT_EQ(p.records[1 * 8 + 2].text, "1");
  EXPECT_EQ(p.records[1 * 8 + 3].text, "29");
  EXPECT_EQ(p.records[2 * 8 + 1].text, "");
  EXPECT_EQ(p.records[2 * 8 + 1].marks[4], 5);
  EXPECT_EQ(p.records[2 * 8 + 2].size, 16u);
  EXPECT_EQ(p.records[0].text, "");  // clue squares keep theirs
}

TEST_F(KakuroFileTest, KeyboardModeSaveMakesMarksFromTexts) {
  auto& b = Kakuro::State.Puzzle;
  b[1][2].ThisText.Set("137");
  b[1][2].Small.Set(5, records::MarkOn);
  b[1][3].Value = 3;  // a square with a digit keeps its marks
  b[1][3].Small.Set(8, records::MarkOn);
  b[1][3].ThisText.Set("3");
  Kakuro::State.KeyboardMode = true;
  Dialogs d;
  const Parsed p = Parse(Save(d));
  ASSERT_TRUE(p.ok);
  for (int dg = 1; dg <= 9; ++dg) {
    EXPECT_EQ(p.records[1 * 8 + 2].marks[dg], dg == 1 || dg == 3 || dg == 7 ? 1 : 0) << dg;
    EXPECT_EQ(p.records[1 * 8 + 3].marks[dg], dg == 8 ? 1 : 0) << dg;
  }
  EXPECT_EQ(p.records[1 * 8 + 2].text, "137");
}

TEST_F(KakuroFileTest, SuggestedNamesAndTheCounter) {
  struct Case {
    std::int8_t difficulty, lastRow, lastCol;
    std::int32_t id;
    const char* name;
  };
  for (Case c : {Case{0, 7, 7, 0, "Kakuro_Easy_R8_C8_0.dat"}, Case{1, 9, 11, 12, "Kakuro_Medium_R10_C12_12.dat"},
                 Case{2, 11, 13, 3, "Kakuro_Hard_R12_C14_3.dat"}, Case{7, 7, 7, 5, "_R8_C8_5.dat"}}) {
    KakuroCreate::KakuroInfo.Difficulty = c.difficulty;
    KakuroCreate::KakuroInfo.LastRow = c.lastRow;
    KakuroCreate::KakuroInfo.LastCol = c.lastCol;
    Kakuro::State.FileSaveId = c.id;
    Dialogs d;  // Cancel: nothing written, the counter stays
    Kakuro::File::WriteToFile();
    EXPECT_EQ(d.proposedNames, std::vector<std::string>{c.name});
    EXPECT_EQ(Kakuro::State.FileSaveId, c.id);
  }
  // Two confirmed saves in a row propose consecutive numbers.
  kaktest::InstallStarter();
  Kakuro::State.FileSaveId = 0;
  Dialogs d;
  Save(d, "a.dat");
  Save(d, "b.dat");
  EXPECT_EQ(d.proposedNames, (std::vector<std::string>{"Kakuro_Easy_R8_C8_0.dat", "Kakuro_Easy_R8_C8_1.dat"}));
}

TEST_F(KakuroFileTest, CancelledSaveStillBringsTheOtherInputFormUpToDate) {
  Kakuro::State.Puzzle[2][2].Small.Set(4, records::MarkOn);
  Dialogs d;  // Cancel
  Kakuro::File::WriteToFile();
  EXPECT_EQ(Kakuro::State.Puzzle[2][2].ThisText.Get(), "4");
  EXPECT_EQ(Kakuro::State.FileSaveId, 0);
  EXPECT_TRUE(d.messages.empty());
}

TEST_F(KakuroFileTest, SaveLoadSaveGivesTheSameBytesInBothModes) {
  for (bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard ? "keyboard mode" : "mouse mode");
    kaktest::InstallStarter(records::DiffHard);
    auto& b = Kakuro::State.Puzzle;
    b[1][2].Value = 1;
    b[1][6].Value = 9;  // wrong, still kept
    b[2][2].ThisText.Set("48");
    b[2][3].Small.Set(9, records::MarkOn);
    b[3][6].ThisText.Set("1234567891");  // ten characters
    KakuroCreate::KakuroInfo.Elapsed = 40000;
    KakuroCreate::KakuroInfo.State = records::StateRevealed;
    KakuroCreate::KakuroInfo.Symmetric = true;
    Kakuro::State.KeyboardMode = keyboard;
    Dialogs d;
    const Bytes first = Save(d, "first.dat");
    const Kakuro::Board saved = Kakuro::State.Puzzle;
    const TKakuroInfo header = KakuroCreate::KakuroInfo;

    // Load over another board, whose Symmetric flag survives.
    kaktest::InstallStarter();
    KakuroCreate::KakuroInfo.Symmetric = false;
    for (auto [r, c] : kaktest::WhiteSquares()) Kakuro::State.Puzzle[r][c].Value = 5;
    d.openFrom = d.saveTo;
    ASSERT_TRUE(Kakuro::File::ReadFromFile());
    EXPECT_TRUE(d.messages.empty());
    TKakuroInfo expected = header;
    expected.Symmetric = false;
    EXPECT_EQ(KakuroCreate::KakuroInfo, expected);  // 40000 s come back whole
    for (int r = 0; r <= 7; ++r)
      for (int c = 0; c <= 7; ++c) EXPECT_TRUE(Kakuro::State.Puzzle[r][c] == saved[r][c]) << r << "," << c;

    const Bytes second = Save(d, "second.dat");
    EXPECT_EQ(second, first);
  }
}

TEST_F(KakuroFileTest, ElapsedKeepsItsLowSixteenBits) {
  for (auto [stored, back] : {std::pair{32767, 32767}, {40000, 40000}, {70000, 4464}}) {
    kaktest::InstallStarter();
    KakuroCreate::KakuroInfo.Elapsed = stored;
    Dialogs d;
    Save(d);
    KakuroCreate::KakuroInfo.Elapsed = 0;
    d.openFrom = d.saveTo;
    ASSERT_TRUE(Kakuro::File::ReadFromFile());
    EXPECT_EQ(KakuroCreate::KakuroInfo.Elapsed, back) << stored;
  }
}

// A board of another size: run heads worked out from its layout, the squares
// beyond it left as they were, a stored entry of 0 read as empty.
TEST_F(KakuroFileTest, SmallerBoardOverALargerOne) {
  Kakuro::FilePuzzle small;
  small.Header = {records::DiffEasy, 2, 3, 5, records::StatePlaying};
  // B B B B
  // B W W B
  // B W W B  with the across clue at (1,0) and (2,0), down clues at (0,1), (0,2).
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 3; ++c) {
      Kakuro::FileSquare s;
      const bool white = r >= 1 && (c == 1 || c == 2);
      s.Colour = white ? Kakuro::ColourWhite : Kakuro::ColourBlack;
      s.Number = white ? std::int8_t(r + c) : 0;
      if (!white && c == 0 && r >= 1) {
        s.Number = std::int8_t(2 * r + 3);
        s.AcrossSeqNr = 2;
      }
      if (!white && r == 0 && (c == 1 || c == 2)) {
        s.DownTotal = std::int8_t(2 * c + 3);
        s.DownSeqNr = 2;
      }
      s.Value = white && c == 1 ? 0 : -1;  // 0 is read as empty
      small.Squares.push_back(s);
    }
  Bytes bytes = Kakuro::File::Encode(small);
  ASSERT_EQ(bytes.size(), 12u + 12u * 16u);

  kaktest::InstallStarter();
  const Kakuro::Board before = Kakuro::State.Puzzle;
  Dialogs d;
  d.openFrom = filetest::TempPath("small.dat");
  filetest::WriteFile(d.openFrom, bytes);
  ASSERT_TRUE(Kakuro::File::ReadFromFile());
  EXPECT_TRUE(d.messages.empty());
  EXPECT_EQ(KakuroCreate::KakuroInfo.LastRow, 2);
  EXPECT_EQ(KakuroCreate::KakuroInfo.LastCol, 3);
  const auto& b = Kakuro::State.Puzzle;
  EXPECT_EQ(b[1][1].Value, -1);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) {
      EXPECT_EQ(b[r][c].AcrossClueCol, 0) << r << "," << c;
      EXPECT_EQ(b[r][c].DownClueRow, 0) << r << "," << c;
    }
  // The squares beyond the new board hold nothing of the old one.
  Kakuro::TSolveSquare none;
  none.Value = records::ValueEmpty;
  int oldSquaresBeyond = 0;
  for (int r = 0; r <= 11; ++r)
    for (int c = 0; c <= 13; ++c)
      if (r > 2 || c > 3) {
        EXPECT_TRUE(b[r][c] == none) << r << "," << c;
        oldSquaresBeyond += before[r][c] == none ? 0 : 1;
      }
  EXPECT_GT(oldSquaresBeyond, 0) << "the starter reaches beyond the small board";
}

TEST_F(KakuroFileTest, DamagedFilesAreRefusedAndThePuzzleStays) {
  Dialogs save;
  const Bytes good = Save(save);
  ASSERT_TRUE(Parse(good).ok);
  // Offsets of the records: every square of the starter is 16 bytes while
  // no text is stored; the first clue with both runs is (1, 1), the first
  // white square (1, 2).
  for (const auto& r : Parse(good).records) ASSERT_EQ(r.size, 16u);
  auto sq = [](int r, int c) { return std::size_t(12 + 16 * (r * 8 + c)); };
  auto with = [&](std::size_t at, int v) {
    Bytes b = good;
    b[at] = std::uint8_t(v & 0xFF);
    return b;
  };
  Bytes sudMagic = good;
  std::copy_n("ZEPSud", 6, sudMagic.begin());
  Bytes lowerMagic = good;
  std::copy_n("zepkak", 6, lowerMagic.begin());
  // A white square at (0, 3): the clue row becomes white.
  Bytes whiteInClueRow = with(sq(0, 3), Kakuro::ColourWhite);
  whiteInClueRow[sq(0, 3) + 1] = 4;
  Bytes whiteInClueCol = with(sq(3, 0), Kakuro::ColourWhite);
  whiteInClueCol[sq(3, 0) + 1] = 4;
  // A longer text than a square holds.
  Bytes longText = good;
  longText[sq(1, 2) + 6] = 11;
  longText.insert(longText.begin() + long(sq(1, 2) + 7), 11, '1');

  const char* kOccurred = "Error occurred while reading puzzle file.";
  const char* kReading = "Error reading puzzle file.";
  struct Row {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  const Row rows[] = {
      {"a Sudoku file", sudMagic, kReading},
      {"the magic in small letters", lowerMagic, kReading},
      {"empty", Bytes{}, kOccurred},
      {"ends in the header", Bytes(good.begin(), good.begin() + 10), kOccurred},
      {"ends early", Bytes(good.begin(), good.end() - 1), kOccurred},
      {"LastRow 12", with(7, 12), kOccurred},
      {"LastCol 14", with(8, 14), kOccurred},
      {"LastRow -1", with(7, -1), kOccurred},
      {"LastCol -128", with(8, -128), kOccurred},
      {"difficulty 3", with(6, 3), kReading},
      {"state 0", with(11, 0), kReading},
      {"across total 46", with(sq(1, 1) + 1, 46), kReading},
      {"down total -1", with(sq(1, 1) + 2, -1), kReading},
      {"across run of 1", with(sq(1, 1) + 3, 1), kReading},
      {"down run of 10", with(sq(1, 1) + 4, 10), kReading},
      {"entry 10", with(sq(1, 2) + 5, 10), kReading},
      {"entry -2", with(sq(1, 2) + 5, -2), kReading},
      {"colour 0", with(sq(1, 1), 0), kReading},
      {"colour 3", with(sq(1, 1), 3), kReading},
      {"a white square's solution 0", with(sq(1, 2) + 1, 0), kReading},
      {"a white square's solution 10", with(sq(1, 2) + 1, 10), kReading},
      {"mark 10", with(sq(1, 2) + 7 + 4, 10), kReading},
      {"a white square in the clue row", whiteInClueRow, kReading},
      {"a white square in the clue column", whiteInClueCol, kReading},
      {"text length 11", longText, kOccurred},
      {"text length -1", with(sq(1, 2) + 6, -1), kOccurred},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    kaktest::InstallStarter(records::DiffMedium);
    Kakuro::State.Puzzle[1][2].Value = 4;
    const Kakuro::Board before = Kakuro::State.Puzzle;
    const TKakuroInfo header = KakuroCreate::KakuroInfo;
    Dialogs d;
    d.openFrom = filetest::TempPath("damaged.dat");
    filetest::WriteFile(d.openFrom, row.bytes);
    EXPECT_FALSE(Kakuro::File::ReadFromFile());
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0].message, row.message);
    EXPECT_EQ(d.messages[0].explanation, "Returning to previous puzzle");
    EXPECT_EQ(d.messages[0].buttons, std::vector<std::string>{"O.K."});
    EXPECT_TRUE(Kakuro::State.Puzzle == before);
    EXPECT_EQ(KakuroCreate::KakuroInfo, header);
  }
  // A text of anything but the digits 1..9 never reaches the board: the
  // file loads and the square's text comes back empty. A text of digits
  // comes back as it was.
  const struct {
    std::string text, back;
  } texts[] = {{"ab", ""}, {"7a", ""}, {"0", ""}, {std::string("4\0", 2), ""}, {"79", "79"}};
  for (const auto& t : texts) {
    SCOPED_TRACE("text " + t.text);
    Bytes b = good;
    b[sq(1, 2) + 6] = std::uint8_t(t.text.size());
    b.insert(b.begin() + long(sq(1, 2) + 7), t.text.begin(), t.text.end());
    kaktest::InstallStarter();
    Kakuro::State.Puzzle[1][2].ThisText.Set("5");
    Dialogs d;
    d.openFrom = filetest::TempPath("texts.dat");
    filetest::WriteFile(d.openFrom, b);
    EXPECT_TRUE(Kakuro::File::ReadFromFile());
    EXPECT_TRUE(d.messages.empty());
    EXPECT_EQ(Kakuro::State.Puzzle[1][2].ThisText.Get(), t.back);
  }
  // Accepted edges: run lengths of 0 and 9, totals of 0 and 45.
  for (auto [at, v] : {std::pair{sq(1, 1) + 3, 0}, {sq(1, 1) + 4, 9}, {sq(1, 1) + 1, 45}, {sq(1, 1) + 2, 0}}) {
    Dialogs d;
    d.openFrom = filetest::TempPath("edge.dat");
    filetest::WriteFile(d.openFrom, with(at, v));
    EXPECT_TRUE(Kakuro::File::ReadFromFile()) << at << " = " << v;
    EXPECT_TRUE(d.messages.empty());
  }
}

TEST_F(KakuroFileTest, OpenCancelledOrUnreadable) {
  const Kakuro::Board before = Kakuro::State.Puzzle;
  {
    Dialogs d;  // Cancel
    EXPECT_FALSE(Kakuro::File::ReadFromFile());
    EXPECT_TRUE(d.messages.empty());
  }
  {
    Dialogs d;
    d.openFrom = filetest::TempPath("missing.dat");  // never written
    EXPECT_FALSE(Kakuro::File::ReadFromFile());
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0].message, "Error occurred while reading puzzle file.");
  }
  EXPECT_TRUE(Kakuro::State.Puzzle == before);
}

TEST_F(KakuroFileTest, FailedSaveLeavesTheOldFile) {
  filetest::ExpectFullDiskKeepsTheOldFile(Kakuro::File::WriteToFile, Kakuro::State.FileSaveId);
}

// Whatever a player can put on the board (entries, wrong ones included,
// marks, texts of up to ten digits) the file written loads back, in either
// mode, and saving it again gives the same bytes.
TEST_F(KakuroFileTest, AFileTheProgramWroteAlwaysLoadsBack) {
  std::mt19937 rng(21);
  const auto whites = kaktest::WhiteSquares();
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    kaktest::InstallStarter(std::int8_t(rng() % 3));
    KakuroCreate::KakuroInfo.Elapsed = std::int32_t(rng() % 200000);
    KakuroCreate::KakuroInfo.State = rng() % 2 ? records::StatePlaying : records::StateRevealed;
    Kakuro::State.KeyboardMode = rng() % 2;
    for (auto [r, c] : whites) {
      auto& sq = Kakuro::State.Puzzle[r][c];
      sq.Value = rng() % 3 == 0 ? std::int8_t(rng() % 9 + 1) : records::ValueEmpty;
      for (int dg = 1; dg <= 9; ++dg) sq.Small.Set(dg, std::int8_t(rng() % 3 == 0));
      std::string t;
      // Typing puts only the digits 1..9 in a text.
      for (int n = int(rng() % 11); n > 0; --n) t += char('1' + rng() % 9);
      sq.ThisText.Set(t);
    }
    Dialogs d;
    const Bytes first = Save(d, "any.dat");
    ASSERT_TRUE(d.messages.empty());
    d.openFrom = d.saveTo;
    ASSERT_TRUE(Kakuro::File::ReadFromFile());
    ASSERT_TRUE(d.messages.empty());
    EXPECT_EQ(Save(d, "again.dat"), first);
  }
}

}  // namespace
