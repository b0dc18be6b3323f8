// A puzzle file described by a layout: the records carry a kind whose header
// holds the board size and whose squares have a prefix of their own, as the
// Hexagon file has (a colour, a total and a ring size before the shared
// tail), and its validator refuses what it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "play/shared/PuzzleFileCommon.h"

namespace {

using PuzzleFile::FileHeader;
using PuzzleFile::ReadStatus;

struct CellSquare {
  std::int8_t Colour = 0, Number = 0, SeqNr = 0;
  std::int8_t Value = -1;
  std::string Text;
  std::array<std::int8_t, 9> Marks{};
};

struct CellLayout {
  using Square = CellSquare;
  static constexpr const char* kMagic = "ZEPHex";
  static constexpr bool kSizes = true;
  static int Rows(const FileHeader& h) { return h.LastRow + 1; }
  static int Cols(const FileHeader& h) { return h.LastCol + 1; }
  template <class F, class... S>
  static void Fields(F&& f, S&... s) {
    f(s.Colour...);
    f(s.Number...);
    f(s.SeqNr...);
  }
  static bool HeaderOk(const FileHeader& h) { return h.LastRow <= 11 && h.LastCol <= 13; }
  static bool SquareOk(const CellSquare& s, int, int, const FileHeader&) { return s.Colour >= 0 && s.Colour <= 3; }
};

using Puzzle = PuzzleFile::FilePuzzleOf<CellSquare>;

Puzzle TwoByThree() {
  Puzzle p;
  p.Header = {2, 1, 2, 70000, 1};
  for (int i = 0; i < 6; ++i) {
    CellSquare s;
    s.Colour = std::int8_t(i % 4);
    s.Number = std::int8_t(10 + i);
    s.SeqNr = std::int8_t(i);
    s.Value = i == 2 ? 0 : i == 0 ? std::int8_t(-1) : std::int8_t(i);  // square 2 holds the stored entry 0
    s.Text = std::string(std::size_t(i), char('1' + i));
    s.Marks[std::size_t(i)] = 1;
    p.Squares.push_back(s);
  }
  return p;
}

TEST(FileLayout, HeaderWithSizesKindPrefixAndSharedTail) {
  const Puzzle p = TwoByThree();
  const platform::Bytes bytes = PuzzleFile::Encode<CellLayout>(p);
  // A 12-byte header, then 14 + n bytes per square.
  std::size_t size = 12;
  for (const CellSquare& s : p.Squares) size += 14 + s.Text.size();
  ASSERT_EQ(bytes.size(), size);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "ZEPHex");
  EXPECT_EQ((std::vector<int>(bytes.begin() + 6, bytes.begin() + 12)),
            (std::vector<int>{2, 1, 2, (70000 >> 8) & 0xFF, 70000 & 0xFF, 1}));
  // The fourth square (i = 3): prefix, entry, text length and text, marks.
  std::size_t at = 12;
  for (int i = 0; i < 3; ++i) at += 14 + p.Squares[std::size_t(i)].Text.size();
  EXPECT_EQ((std::vector<int>(bytes.begin() + long(at), bytes.begin() + long(at) + 9)),
            (std::vector<int>{3, 13, 3, 3, 3, '4', '4', '4', 0}));

  Puzzle back;
  ASSERT_EQ(PuzzleFile::Decode<CellLayout>(bytes, back), ReadStatus::Ok);
  EXPECT_EQ(back.Header.Elapsed, 70000 & 0xFFFF);
  ASSERT_EQ(back.Squares.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back.Squares[i].Colour, p.Squares[i].Colour);
    EXPECT_EQ(back.Squares[i].SeqNr, p.Squares[i].SeqNr);
    EXPECT_EQ(back.Squares[i].Value, i == 2 ? -1 : p.Squares[i].Value) << "an entry of 0 reads as empty";
    EXPECT_EQ(back.Squares[i].Text, p.Squares[i].Text);
    EXPECT_EQ(back.Squares[i].Marks, p.Squares[i].Marks);
  }
}

TEST(FileLayout, TheValidatorAndTheBoundsRefuse) {
  const platform::Bytes good = PuzzleFile::Encode<CellLayout>(TwoByThree());
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t byte;
    ReadStatus want;
  };
  const Case cases[] = {
      {"another kind's magic", 3, 'S', ReadStatus::WrongMagic},
      {"a header the board cannot hold", 7, 12, ReadStatus::Damaged},
      {"a colour the kind does not have", 12, 4, ReadStatus::Damaged},
      {"a text longer than 10 bytes", 12 + 4, 11, ReadStatus::Damaged},
  };
  for (const Case& c : cases) {
    platform::Bytes b = good;
    b[c.offset] = c.byte;
    Puzzle out;
    EXPECT_EQ(PuzzleFile::Decode<CellLayout>(b, out), c.want) << c.what;
  }
  Puzzle out;
  const platform::Bytes cut(good.begin(), good.end() - 1);
  EXPECT_EQ(PuzzleFile::Decode<CellLayout>(cut, out), ReadStatus::Damaged) << "a file that ends early";
}

}  // namespace
