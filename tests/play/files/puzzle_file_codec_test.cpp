// The byte layout of the Sudoku and Futoshiki puzzle files, checked against an
// encoder written here from the layout tables, and the reader's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "play/futoshiki/FutoshikiFile.h"
#include "play/shared/PuzzleFileCommon.h"
#include "play/sudoku/SudokuFile.h"

namespace {

using PuzzleFile::FileHeader;
using PuzzleFile::FilePuzzle;
using PuzzleFile::FileSquare;
using PuzzleFile::ReadStatus;
using Bytes = std::vector<std::uint8_t>;

// ---- Independent encoder: the layout, byte by byte. ----

void Put(Bytes& b, int v) { b.push_back(static_cast<std::uint8_t>(v & 0xFF)); }

// Writes one square's record in the order the reader expects: the given flag as 0 or 1, the
// solution, the two sign bytes (Futoshiki only), the entry, the text length and its bytes, then
// nine mark bytes. A Sudoku record is therefore 13 bytes plus its text and a Futoshiki record 15
// plus its text; for example, a Sudoku square with text "149" takes 16 bytes.
void PutSquare(Bytes& b, const FileSquare& s, bool futoshiki) {
  Put(b, s.Fixed ? 1 : 0);
  Put(b, s.Solution);
  if (futoshiki) {
    Put(b, s.AcrossArrow);
    Put(b, s.DownArrow);
  }
  Put(b, s.Value);
  Put(b, int(s.Text.size()));
  for (char c : s.Text) Put(b, c);
  // Marks[0] belongs to digit 1 and Marks[8] to digit 9, so the last mark byte sits 8 bytes after
  // the first.
  for (int d = 0; d < 9; ++d) Put(b, s.Marks[std::size_t(d)]);
}

// The Sudoku header is 10 bytes: a 6-byte magic, the difficulty, the elapsed time as two bytes and
// the state. No size is stored because the grid is always 9 x 9, so 81 records with no text give
// 10 + 81 * 13 = 1063 bytes.
Bytes RefSudoku(const FilePuzzle& p) {
  Bytes b = {'Z', 'E', 'P', 'S', 'u', 'd'};
  Put(b, p.Header.Difficulty);
  // The high byte goes first. Put keeps only the low 8 bits of each write, so only the low 16 bits
  // of Elapsed reach the file: 40000 = 0x9C40 gives 0x9C then 0x40, and 65541 gives 0x00 then
  // 0x05.
  Put(b, p.Header.Elapsed >> 8);
  Put(b, p.Header.Elapsed);
  Put(b, p.Header.State);
  for (const FileSquare& s : p.Squares) PutSquare(b, s, false);
  return b;
}

// The Futoshiki header adds the last row and last column, making it 12 bytes. With 15-byte empty
// records, a 5 x 5 board is 12 + 25 * 15 = 387 bytes, 7 x 7 is 747 and 9 x 9 is 1227.
Bytes RefFutoshiki(const FilePuzzle& p) {
  Bytes b = {'Z', 'E', 'P', 'F', 'u', 't'};
  Put(b, p.Header.Difficulty);
  Put(b, p.Header.LastRow);
  Put(b, p.Header.LastCol);
  Put(b, p.Header.Elapsed >> 8);
  Put(b, p.Header.Elapsed);
  Put(b, p.Header.State);
  for (const FileSquare& s : p.Squares) PutSquare(b, s, true);
  return b;
}

// ---- Fixtures ----

// A Sudoku in progress: a valid solution grid, givens on a diagonal pattern,
// a right and a wrong entry, typed texts and marks of every kind.
FilePuzzle SudokuFixture() {
  FilePuzzle p;
  // RefSudoku writes no size bytes, yet the round trip compares LastRow and LastCol, so the 8 and
  // 8 here must come back from the decoder unchanged.
  p.Header = {1, 8, 8, 1234, 2};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      FileSquare s;
      // Each row is a rotation of 1..9 by 3 * r + r / 3, so rows, columns and boxes all hold each
      // digit once. For example, row 1 starts at 4 and row 3 starts at 2.
      s.Solution = std::int8_t((r * 3 + r / 3 + c) % 9 + 1);
      // Squares 0, 4 and 8 of row 0 become givens, while squares 1, 2, 3, 5 and 6 stay open for
      // the edits below.
      s.Fixed = (r + c) % 4 == 0;
      // -1 is the stored form of an empty entry.
      s.Value = s.Fixed ? s.Solution : -1;
      if (s.Fixed) s.Text = std::to_string(s.Solution);
      p.Squares.push_back(s);
    }
  FileSquare& entry = p.Squares[1];
  entry.Value = entry.Solution;
  entry.Text = std::to_string(entry.Solution);
  // Solution % 9 + 1 moves to the next digit and wraps 9 round to 1, so the entry always differs
  // from the solution. Square 2 has solution 3 and gets 4.
  FileSquare& wrong = p.Squares[2];
  wrong.Value = std::int8_t(wrong.Solution % 9 + 1);
  FileSquare& marked = p.Squares[3];
  // The text lists exactly the digits whose mark is 1, the same pairing that TextFromMarks checks
  // at the end of this file.
  marked.Marks = {1, 0, 0, 1, 0, 0, 0, 0, 1};
  marked.Text = "149";
  p.Squares[5].Text = "1234567899";  // ten bytes, the most a square holds
  return p;
}

// Each record grows by its text length, so this sum is what the file size adds to the fixed-size
// part.
std::size_t TextBytes(const FilePuzzle& p) {
  std::size_t n = 0;
  for (const auto& s : p.Squares) n += s.Text.size();
  return n;
}

// An empty N x N Futoshiki (no givens, no signs, no texts).
FilePuzzle EmptyFutoshiki(int n) {
  FilePuzzle p;
  // The solution is a Latin square: row r is 1..n rotated by r.
  p.Header = {0, std::int8_t(n - 1), std::int8_t(n - 1), 0, 2};
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      FileSquare s;
      s.Solution = std::int8_t((r + c) % n + 1);
      p.Squares.push_back(s);
    }
  return p;
}

// The 5 x 5 puzzle with four givens, saved in mouse mode with no marks and no
// entries: each given carries its digit as text.
FilePuzzle Futoshiki5Fixture() {
  FilePuzzle p = EmptyFutoshiki(5);
  p.Header.Difficulty = 2;
  p.Header.Elapsed = 77;
  // Each of the four givens stores a one-digit text, so the file is 387 + 4 = 391 bytes. None of
  // the signs below sits on an across edge in the last column or a down edge in the last row.
  for (int i : {0, 7, 13, 24}) {
    FileSquare& s = p.Squares[std::size_t(i)];
    s.Fixed = true;
    s.Value = s.Solution;
    s.Text = std::to_string(s.Solution);
  }
  p.Squares[0].AcrossArrow = 2;
  p.Squares[0].DownArrow = 1;
  p.Squares[11].AcrossArrow = 1;
  p.Squares[18].DownArrow = 2;
  return p;
}

// Every header field and every square field is compared, so a decoder that drops or shifts any
// byte shows up here.
void ExpectSamePuzzle(const FilePuzzle& a, const FilePuzzle& b) {
  EXPECT_EQ(a.Header.Difficulty, b.Header.Difficulty);
  EXPECT_EQ(a.Header.LastRow, b.Header.LastRow);
  EXPECT_EQ(a.Header.LastCol, b.Header.LastCol);
  EXPECT_EQ(a.Header.Elapsed, b.Header.Elapsed);
  EXPECT_EQ(a.Header.State, b.Header.State);
  ASSERT_EQ(a.Squares.size(), b.Squares.size());
  for (std::size_t i = 0; i < a.Squares.size(); ++i) {
    const auto& x = a.Squares[i];
    const auto& y = b.Squares[i];
    EXPECT_EQ(x.Fixed, y.Fixed) << i;
    EXPECT_EQ(x.Solution, y.Solution) << i;
    EXPECT_EQ(x.AcrossArrow, y.AcrossArrow) << i;
    EXPECT_EQ(x.DownArrow, y.DownArrow) << i;
    EXPECT_EQ(x.Value, y.Value) << i;
    EXPECT_EQ(x.Text, y.Text) << i;
    EXPECT_EQ(x.Marks, y.Marks) << i;
  }
}

// ---- Sudoku ----

TEST(SudokuFileBytes, EqualTheLayoutAndRoundTrip) {
  FilePuzzle p = SudokuFixture();
  Bytes bytes = PuzzleFile::EncodeSudoku(p);
  EXPECT_EQ(bytes, RefSudoku(p));
  // 1063 bytes is the 10-byte header plus 81 records of 13 bytes; each text byte adds one more.
  EXPECT_EQ(bytes.size(), 1063 + TextBytes(p));

  FilePuzzle back;
  ASSERT_EQ(PuzzleFile::DecodeSudoku(bytes, back), ReadStatus::Ok);
  ExpectSamePuzzle(back, p);
}

TEST(SudokuFileBytes, ElapsedIsLow16BitsReadBackUnsigned) {
  struct Case {
    std::int32_t elapsed;
    std::uint8_t hi, lo;
    std::int32_t readBack;
  };
  // 32768 and 65535 come back positive, so the two bytes are read as unsigned. 65541 comes back as
  // 5 because the bits above 16 are never written.
  for (Case c : {Case{0, 0, 0, 0}, Case{32767, 0x7F, 0xFF, 32767}, Case{32768, 0x80, 0x00, 32768},
                 Case{40000, 0x9C, 0x40, 40000}, Case{65535, 0xFF, 0xFF, 65535}, Case{65536 + 5, 0, 5, 5}}) {
    FilePuzzle p = SudokuFixture();
    p.Header.Elapsed = c.elapsed;
    Bytes b = PuzzleFile::EncodeSudoku(p);
    // The elapsed bytes sit right after the 6-byte magic and the difficulty byte, at offsets 7 and
    // 8.
    EXPECT_EQ(b[7], c.hi) << c.elapsed;
    EXPECT_EQ(b[8], c.lo) << c.elapsed;
    FilePuzzle back;
    ASSERT_EQ(PuzzleFile::DecodeSudoku(b, back), ReadStatus::Ok);
    EXPECT_EQ(back.Header.Elapsed, c.readBack);
  }
}

// Offset of field `field` (0 Fixed, 1 Solution, 2 Value, 3 text length) of
// square i in the Sudoku fixture's file.
std::size_t SudokuFieldOffset(const FilePuzzle& p, std::size_t i, int field) {
  // The offset starts past the 10-byte header and skips each earlier record's 13 bytes plus its
  // text. For square 6 the earlier texts are "1", "2", "", "149", "5" and "1234567899", 16 bytes
  // in all, so the square starts at 10 + 78 + 16 = 104. Field numbers above 3 land on the text
  // bytes, or on the marks when the square has no text, as with square 6.
  std::size_t off = 10;
  for (std::size_t k = 0; k < i; ++k) off += 13 + p.Squares[k].Text.size();
  return off + std::size_t(field);
}

// Square 6 (row 0, column 6) is neither a given nor holds a text.
constexpr std::size_t kOpenSquare = 6;

TEST(SudokuFileBytes, StoredZeroEntryLoadsEmptyAndTrailingBytesAreIgnored) {
  FilePuzzle p = SudokuFixture();
  p.Squares[kOpenSquare].Value = 4;
  Bytes b = RefSudoku(p);
  // The stored entry becomes 0 while the fixture still expects 4, yet the square decodes as -1.
  // The extra byte pushed after the last record must not make the file fail.
  b[SudokuFieldOffset(p, kOpenSquare, 2)] = 0;
  b.push_back(0x55);
  FilePuzzle back;
  ASSERT_EQ(PuzzleFile::DecodeSudoku(b, back), ReadStatus::Ok);
  EXPECT_EQ(back.Squares[kOpenSquare].Value, -1);
}

TEST(SudokuFileRefusals, DamagedFilesAreRefusedWithoutTouchingTheTarget) {
  const FilePuzzle p = SudokuFixture();
  const Bytes good = RefSudoku(p);
  const std::size_t open = kOpenSquare;
  const std::size_t given = 0;
  ASSERT_TRUE(p.Squares[given].Fixed);
  ASSERT_FALSE(p.Squares[open].Fixed);
  struct Row {
    const char* what;
    std::size_t square;
    int field;
    int byte;
    ReadStatus expected;
  };
  // An open square accepts an entry from -1 to 9 and a stored 0, and a mark from -1 to 9. A
  // given's entry must equal its solution. Field 4 is square 6's first mark (digit 1) and field 12
  // its last (digit 9).
  const Row rows[] = {
      {"text length 11", open, 3, 11, ReadStatus::Damaged},
      {"text length -1", open, 3, -1, ReadStatus::Damaged},
      {"solution 0", open, 1, 0, ReadStatus::Damaged},
      {"solution 10", open, 1, 10, ReadStatus::Damaged},
      {"solution -1", open, 1, -1, ReadStatus::Damaged},
      {"entry -2", open, 2, -2, ReadStatus::Damaged},
      {"entry 10", open, 2, 10, ReadStatus::Damaged},
      {"given whose entry differs", given, 2, p.Squares[given].Solution % 9 + 1, ReadStatus::Damaged},
      {"given stored empty", given, 2, 0, ReadStatus::Damaged},
      {"entry 9 on an open square", open, 2, 9, ReadStatus::Ok},
      {"entry 0 on an open square", open, 2, 0, ReadStatus::Ok},
      {"mark 10", open, 4 + 8, 10, ReadStatus::Damaged},
      {"mark -2", open, 4, -2, ReadStatus::Damaged},
      {"mark -1", open, 4, -1, ReadStatus::Ok},
      {"mark 9", open, 4 + 8, 9, ReadStatus::Ok},
  };
  for (const Row& row : rows) {
    Bytes b = good;
    // Masking turns negative test values into their byte form, so -1 is written as 0xFF and -2 as
    // 0xFE.
    b[SudokuFieldOffset(p, row.square, row.field)] = std::uint8_t(row.byte & 0xFF);
    // The target is prefilled with a 25-square puzzle so that, after a refusal, its size shows it
    // was left as it was. After an accepted decode it is overwritten, which is why only failures
    // check it.
    FilePuzzle target = EmptyFutoshiki(5);  // anything recognisable
    EXPECT_EQ(PuzzleFile::DecodeSudoku(b, target), row.expected) << row.what;
    if (row.expected != ReadStatus::Ok) {
      EXPECT_EQ(target.Squares.size(), 25u) << row.what;
    }
  }
  // The difficulty, as the settings take it: 0..2.
  for (int difficulty : {-1, 0, 2, 3, 7, 127}) {
    Bytes b = good;
    // Offset 6 is the difficulty byte, and only 0, 1 and 2 are accepted.
    b[6] = std::uint8_t(difficulty & 0xFF);
    FilePuzzle target;
    EXPECT_EQ(PuzzleFile::DecodeSudoku(b, target),
              difficulty >= 0 && difficulty <= 2 ? ReadStatus::Ok : ReadStatus::Damaged)
        << "difficulty " << difficulty;
  }
}

TEST(SudokuFileRefusals, EveryTruncationAndForeignMagic) {
  const Bytes good = RefSudoku(SudokuFixture());
  // Every proper prefix, down to an empty buffer, must be refused and leave the target untouched.
  for (std::size_t len = 0; len < good.size(); ++len) {
    FilePuzzle target = EmptyFutoshiki(5);
    Bytes cut(good.begin(), good.begin() + long(len));
    ASSERT_EQ(PuzzleFile::DecodeSudoku(cut, target), ReadStatus::Damaged) << len;
    ASSERT_EQ(target.Squares.size(), 25u);
  }
  for (const char* magic : {"ZEPFut", "zepsud", "ZEPKak", "ZEPSuX"}) {
    Bytes b = good;
    // Any other magic, including the same letters in lower case or one changed letter, gives
    // WrongMagic, and the default target keeps no squares.
    for (int i = 0; i < 6; ++i) b[std::size_t(i)] = std::uint8_t(magic[i]);
    FilePuzzle target;
    EXPECT_EQ(PuzzleFile::DecodeSudoku(b, target), ReadStatus::WrongMagic) << magic;
    EXPECT_TRUE(target.Squares.empty());
  }
  FilePuzzle target;
  // A whole valid Futoshiki file is refused on its magic by the Sudoku reader, whatever its
  // length.
  EXPECT_EQ(PuzzleFile::DecodeSudoku(RefFutoshiki(EmptyFutoshiki(9)), target), ReadStatus::WrongMagic);
}

// ---- Futoshiki ----

TEST(FutoshikiFileBytes, EmptyBoardLengthsAndTheFixture) {
  for (auto [n, len] : {std::pair{5, 387u}, std::pair{7, 747u}, std::pair{9, 1227u}}) {
    FilePuzzle p = EmptyFutoshiki(n);
    Bytes b = PuzzleFile::EncodeFutoshiki(p);
    EXPECT_EQ(b.size(), len) << n;
    EXPECT_EQ(b, RefFutoshiki(p)) << n;
    FilePuzzle back;
    ASSERT_EQ(PuzzleFile::DecodeFutoshiki(b, back), ReadStatus::Ok);
    ExpectSamePuzzle(back, p);
  }
  FilePuzzle p = Futoshiki5Fixture();
  Bytes b = PuzzleFile::EncodeFutoshiki(p);
  EXPECT_EQ(b.size(), 391u);
  EXPECT_EQ(b, RefFutoshiki(p));
  FilePuzzle back;
  ASSERT_EQ(PuzzleFile::DecodeFutoshiki(b, back), ReadStatus::Ok);
  ExpectSamePuzzle(back, p);
}

TEST(FutoshikiFileRefusals, DamagedHeadersAndSquares) {
  const FilePuzzle p = Futoshiki5Fixture();
  const Bytes good = RefFutoshiki(p);
  auto sq = [&](std::size_t i, int field) {
    std::size_t off = 12;
    // The 12-byte header is skipped, then each earlier record's 15 bytes plus its text. Square 0
    // is a given with text "1", so sq(1, 2) is 12 + 16 + 2 = 30.
    for (std::size_t k = 0; k < i; ++k) off += 15 + p.Squares[k].Text.size();
    return off + std::size_t(field);
  };
  // Fields: 0 Fixed, 1 Solution, 2 across, 3 down, 4 Value, 5 text length.
  struct Row {
    const char* what;
    std::size_t offset;
    int byte;
    ReadStatus expected;
  };
  // A last row of 3, 5, 9 or -1 is refused, and the last column must equal the last row. An across
  // sign is refused in the last column (square 4) and a down sign in the last row (square 20),
  // while the opposite direction on those edges loads. A solution must lie in 1..n, but an entry
  // may be any digit up to 9.
  const Row rows[] = {
      {"last row 3", 7, 3, ReadStatus::Damaged},
      {"last row 5", 7, 5, ReadStatus::Damaged},
      {"last row 9 (a 10 x 10 board)", 7, 9, ReadStatus::Damaged},
      {"last row -1", 7, -1, ReadStatus::Damaged},
      {"unequal sizes", 8, 6, ReadStatus::Damaged},
      {"sign code 3 across", sq(1, 2), 3, ReadStatus::Damaged},
      {"sign code -1 down", sq(1, 3), -1, ReadStatus::Damaged},
      {"across sign in the last column", sq(4, 2), 1, ReadStatus::Damaged},
      {"down sign in the last row", sq(20, 3), 2, ReadStatus::Damaged},
      {"across sign in the last row is fine", sq(20, 2), 2, ReadStatus::Ok},
      {"down sign in the last column is fine", sq(4, 3), 1, ReadStatus::Ok},
      {"solution 0", sq(1, 1), 0, ReadStatus::Damaged},
      {"solution 6 on a 5 x 5", sq(1, 1), 6, ReadStatus::Damaged},
      {"entry -2", sq(1, 4), -2, ReadStatus::Damaged},
      {"entry 10", sq(1, 4), 10, ReadStatus::Damaged},
      {"entry 5 on a 5 x 5", sq(1, 4), 5, ReadStatus::Ok},
      // Keyboard mode takes any digit at every size, and a file keeps it.
      {"entry 6 on a 5 x 5", sq(1, 4), 6, ReadStatus::Ok},
      {"entry 9 on a 5 x 5", sq(1, 4), 9, ReadStatus::Ok},
      {"difficulty 3", 6, 3, ReadStatus::Damaged},
      {"difficulty 7", 6, 7, ReadStatus::Damaged},
      {"difficulty -1", 6, -1, ReadStatus::Damaged},
      {"mark 10", sq(1, 6 + 8), 10, ReadStatus::Damaged},
      {"mark -2", sq(1, 6), -2, ReadStatus::Damaged},
      {"mark -1", sq(1, 6), -1, ReadStatus::Ok},
      {"text length 11", sq(1, 5), 11, ReadStatus::Damaged},
      {"text length -3", sq(1, 5), -3, ReadStatus::Damaged},
      {"a given without its digit", sq(0, 4), -1, ReadStatus::Damaged},
      {"a given with another digit", sq(0, 4), 2, ReadStatus::Damaged},
      {"an empty square marked as a given", sq(1, 0), 1, ReadStatus::Damaged},
  };
  for (const Row& row : rows) {
    Bytes b = good;
    b[row.offset] = std::uint8_t(row.byte & 0xFF);
    // An 81-square target, unlike any 5 x 5 result, shows that a refusal leaves it as it was.
    FilePuzzle target = SudokuFixture();
    EXPECT_EQ(PuzzleFile::DecodeFutoshiki(b, target), row.expected) << row.what;
    if (row.expected != ReadStatus::Ok) {
      EXPECT_EQ(target.Squares.size(), 81u) << row.what;
    }
  }
  for (std::size_t len = 0; len < good.size(); ++len) {
    FilePuzzle target;
    ASSERT_EQ(PuzzleFile::DecodeFutoshiki(Bytes(good.begin(), good.begin() + long(len)), target),
              ReadStatus::Damaged)
        << len;
  }
  FilePuzzle target;
  // A whole Sudoku file is refused on its magic by the Futoshiki reader.
  EXPECT_EQ(PuzzleFile::DecodeFutoshiki(RefSudoku(SudokuFixture()), target), ReadStatus::WrongMagic);
}

TEST(FutoshikiFileBytes, TextOfTenBytesIsReadAndLongerIsNeverWritten) {
  FilePuzzle p = EmptyFutoshiki(7);
  // Ten digits load back whole. The eleven-digit text on the following lines makes the encoder
  // throw rather than write a record the reader would refuse.
  p.Squares[3].Text = "1234567123";
  FilePuzzle back;
  ASSERT_EQ(PuzzleFile::DecodeFutoshiki(PuzzleFile::EncodeFutoshiki(p), back), ReadStatus::Ok);
  EXPECT_EQ(back.Squares[3].Text, "1234567123");
  p.Squares[3].Text = "12345671234";
  EXPECT_THROW(PuzzleFile::EncodeFutoshiki(p), std::length_error);
}

// Typing puts only the digits 1..9 in a text; a text of anything else comes
// back empty, the rest of the square and the file as they were.
TEST(PuzzleFileTexts, TextsOfAnythingButDigitsAreCleared) {
  // Any byte outside '1'..'9' clears the whole text, so "1234567890" is lost for its final 0 even
  // though ten bytes is an allowed length. An empty text stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"7", "7"}, {"123456789", "123456789"}, {"", ""}, {"0", ""}, {"7a", ""},
      {"a", ""},  {" 5", ""},                  {"-1", ""}, {"\xFF", ""}, {"1234567890", ""},
  };
  for (auto [text, kept] : cases) {
    FilePuzzle p = EmptyFutoshiki(5);
    p.Squares[6].Text = text;
    // The marks are set apart from the text to show that clearing a text leaves the marks as they
    // were.
    p.Squares[6].Marks = {0, 1, 0, 0, 0, 0, 0, 0, 1};
    FilePuzzle back;
    ASSERT_EQ(PuzzleFile::DecodeFutoshiki(RefFutoshiki(p), back), ReadStatus::Ok) << text;
    // The expected puzzle differs from the input only in the cleared text.
    p.Squares[6].Text = kept;
    ExpectSamePuzzle(back, p);

    FilePuzzle s = SudokuFixture();
    s.Squares[kOpenSquare].Text = text;
    ASSERT_EQ(PuzzleFile::DecodeSudoku(RefSudoku(s), back), ReadStatus::Ok) << text;
    EXPECT_EQ(back.Squares[kOpenSquare].Text, kept) << text;
  }
}

// ---- Both: bounded fuzz ----

// Decoded puzzles must always satisfy what play relies on.
void ExpectPlayable(const FilePuzzle& p, bool futoshiki) {
  // For Futoshiki the side comes from the decoded LastCol, for Sudoku it is 9. Entries may reach 9
  // on any board, while solutions must stay within 1..n.
  int n = futoshiki ? p.Header.LastCol + 1 : 9;
  ASSERT_EQ(p.Squares.size(), std::size_t(n * n));
  for (std::size_t i = 0; i < p.Squares.size(); ++i) {
    const FileSquare& s = p.Squares[i];
    ASSERT_TRUE(s.Solution >= 1 && s.Solution <= n);
    ASSERT_TRUE(s.Value == -1 || (s.Value >= 1 && s.Value <= 9));
    ASSERT_LE(s.Text.size(), 10u);
    ASSERT_TRUE(play::TextOfDigits(s.Text));
    for (std::int8_t m : s.Marks) ASSERT_TRUE(m >= -1 && m <= 9);
    ASSERT_TRUE(s.AcrossArrow >= 0 && s.AcrossArrow <= 2);
    ASSERT_TRUE(s.DownArrow >= 0 && s.DownArrow <= 2);
    ASSERT_TRUE(!s.Fixed || s.Value == s.Solution);
  }
  ASSERT_GE(p.Header.Elapsed, 0);
  // Elapsed is read from two unsigned bytes, so it always lies in 0..65535.
  ASSERT_LE(p.Header.Elapsed, 65535);
  ASSERT_TRUE(p.Header.Difficulty >= 0 && p.Header.Difficulty <= 2);
}

TEST(PuzzleFileFuzz, MutatedAndRandomFilesNeverBreakTheReader) {
  // The fixed seed makes every run mutate the same bytes, so a failure can be repeated.
  std::mt19937 rng(20261212);
  const Bytes seeds[] = {RefSudoku(SudokuFixture()), RefFutoshiki(Futoshiki5Fixture()),
                         RefFutoshiki(EmptyFutoshiki(9))};
  int accepted = 0;
  for (int iter = 0; iter < 3000; ++iter) {
    Bytes b = seeds[std::size_t(iter) % 3];
    // The four modes are: truncate or extend, overwrite one to four random bytes, flip one to
    // three bits past the magic, or fill a random buffer of 6 to 1405 bytes that gets a real magic
    // half the time.
    int mode = int(rng() % 4);
    if (mode == 0) {
      // The new size lies between 0 and the old size + 7, and growing appends zero bytes.
      b.resize(rng() % (b.size() + 8));
    } else if (mode == 1) {
      for (int k = int(rng() % 4) + 1; k > 0; --k) b[rng() % b.size()] = std::uint8_t(rng());
    } else if (mode == 2) {
      // Starting at offset 6 keeps the magic intact, so these mutations reach the checks after it.
      for (int k = int(rng() % 3) + 1; k > 0; --k) b[6 + rng() % (b.size() - 6)] ^= std::uint8_t(1u << (rng() % 8));
    } else {
      b.assign(6 + rng() % 1400, 0);
      for (auto& x : b) x = std::uint8_t(rng());
      if (rng() % 2) std::copy_n(iter % 2 ? "ZEPSud" : "ZEPFut", 6, b.begin());
    }
    FilePuzzle s, f;
    // Both readers run on every buffer, and any decode that succeeds must yield a puzzle that
    // ExpectPlayable accepts.
    if (PuzzleFile::DecodeSudoku(b, s) == ReadStatus::Ok) {
      ++accepted;
      ExpectPlayable(s, false);
    }
    if (PuzzleFile::DecodeFutoshiki(b, f) == ReadStatus::Ok) {
      ++accepted;
      ExpectPlayable(f, true);
    }
  }
  // Without at least one acceptance, the ExpectPlayable checks above would never have run.
  EXPECT_GT(accepted, 0);  // the mutations also reach the accepting path
}

// ---- Texts, marks and names ----

TEST(PuzzleFileTexts, MarksAndTextsAgree) {
  // The text lists, in ascending order, the digits whose mark is exactly 1, so 2 and -1 add
  // nothing.
  EXPECT_EQ(PuzzleFile::TextFromMarks({1, 0, 0, 1, 0, 0, 0, 0, 1}), "149");
  EXPECT_EQ(PuzzleFile::TextFromMarks({0, 1, 0, 0, 1, 0, 0, 0, 1}), "259");
  EXPECT_EQ(PuzzleFile::TextFromMarks({0, 2, 0, -1, 0, 0, 0, 0, 0}), "");  // only exactly 1 is a mark
  // Order and repeats in the text do not matter: "52" sets digits 2 and 5, and "3377" sets 3 and
  // 7.
  EXPECT_EQ(PuzzleFile::MarksFromText("52"), (std::array<std::int8_t, 9>{0, 1, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(PuzzleFile::MarksFromText("3377"), (std::array<std::int8_t, 9>{0, 0, 1, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(PuzzleFile::MarksFromText(""), (std::array<std::int8_t, 9>{}));
}

TEST(PuzzleFileNames, FollowDifficultySizeAndCounter) {
  EXPECT_EQ(PuzzleFile::SudokuFileName(0, 0), "Sudoku_Easy_0.dat");
  EXPECT_EQ(PuzzleFile::SudokuFileName(1, 12), "Sudoku_Medium_12.dat");
  EXPECT_EQ(PuzzleFile::SudokuFileName(2, 7), "Sudoku_Hard_7.dat");
  // A difficulty outside 0..2 drops the whole leading part of the name and leaves only the
  // counter.
  EXPECT_EQ(PuzzleFile::SudokuFileName(5, 3), "3.dat");
  // The G number is the stored last row plus one, so 6 gives G7.
  EXPECT_EQ(PuzzleFile::FutoshikiFileName(0, 6, 12), "Futoshiki_Easy_G7_12.dat");
  EXPECT_EQ(PuzzleFile::FutoshikiFileName(2, 6, 4), "Futoshiki_Hard_G7_4.dat");
  EXPECT_EQ(PuzzleFile::FutoshikiFileName(1, 4, 1), "Futoshiki_Medium_G5_1.dat");
  EXPECT_EQ(PuzzleFile::FutoshikiFileName(0, 8, 0), "Futoshiki_Easy_G9_0.dat");
  // With an unknown difficulty, the size and counter remain behind a bare underscore.
  EXPECT_EQ(PuzzleFile::FutoshikiFileName(3, 4, 0), "_G5_0.dat");
  EXPECT_EQ(PuzzleFile::FutoshikiFileName(7, 8, 0), "_G9_0.dat");
}

}  // namespace
