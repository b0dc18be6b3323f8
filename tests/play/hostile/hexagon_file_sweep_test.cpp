// Hexagon puzzle files of both sizes with every byte set in turn to each value
// at the edges of what the fields hold, every truncation, and a bounded run of
// random damage: the reader either refuses the file and leaves its target
// alone, or accepts a puzzle within what play takes, which encodes back to
// the very bytes it was read from.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "PlayMonkey.h"
#include "play/hexagon/HexBoardFixture.h"
#include "play/hexagon/HexagonFile.h"

namespace {

using Hexagon::FilePuzzle;
using PuzzleFile::ReadStatus;

// A file of a lattice board with entries, marks and texts.
monkey::Bytes HexagonFile(int lastRow, int lastCol, std::mt19937& rng) {
  const Hexagon::Board b = hexfixture::LatticeBoard(lastRow, lastCol, {{3, 4}});
  FilePuzzle p;
  p.Header = {records::DiffMedium, std::int8_t(lastRow), std::int8_t(lastCol), 1234, records::StatePlaying};
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastCol; ++c) {
      Hexagon::FileCell f;
      f.Colour = std::int8_t(b[r][c].Colour);
      f.Number = std::int8_t(b[r][c].Number);
      f.SeqNr = std::int8_t(b[r][c].SeqNr);
      if (f.Colour == Hexagon::ColourWhite) {
        if (rng() % 3 == 0) f.Value = std::int8_t(1 + rng() % 9);
        for (auto& m : f.Marks) m = std::int8_t(rng() % 2);
        f.Text = PuzzleFile::TextFromMarks(f.Marks);
      }
      p.Squares.push_back(f);
    }
  return Hexagon::File::Encode(p);
}

void ExpectPlayable(const FilePuzzle& p, const monkey::Bytes& bytes, const std::string& where) {
  const auto& h = p.Header;
  ASSERT_TRUE(h.Difficulty >= 0 && h.Difficulty <= 2) << where;
  ASSERT_TRUE(h.LastRow >= 1 && h.LastRow <= Hexagon::MaxLastRow) << where;
  ASSERT_TRUE(h.LastCol >= 1 && h.LastCol <= Hexagon::MaxLastCol) << where;
  ASSERT_TRUE(h.State == 1 || h.State == 2) << where;
  ASSERT_TRUE(h.Elapsed >= 0 && h.Elapsed <= 65535) << where;
  ASSERT_EQ(p.Squares.size(), std::size_t((h.LastRow + 1) * (h.LastCol + 1))) << where;
  for (const Hexagon::FileCell& s : p.Squares) {
    ASSERT_TRUE(s.Colour >= 0 && s.Colour <= 3) << where;
    if (s.Colour == Hexagon::ColourWhite)
      ASSERT_TRUE(s.Number >= 1 && s.Number <= 9) << where;
    else
      ASSERT_TRUE(s.Number >= -1 && s.Number <= 45) << where;
    ASSERT_TRUE(s.SeqNr >= -1 && s.SeqNr <= 6) << where;
    ASSERT_TRUE(s.Value == -1 || (s.Value >= 1 && s.Value <= 9)) << where;
    ASSERT_LE(s.Text.size(), 10u) << where;
    for (char ch : s.Text) ASSERT_TRUE(ch >= '1' && ch <= '9') << where;
    for (auto m : s.Marks) ASSERT_TRUE(m >= -1 && m <= 9) << where;
  }
  // Written and read again, the puzzle stays as it was read (so it is
  // written again to the same bytes), and it takes no more bytes than the
  // file it was read from.
  const monkey::Bytes written = Hexagon::File::Encode(p);
  ASSERT_LE(written.size(), bytes.size()) << where;
  FilePuzzle again;
  ASSERT_EQ(Hexagon::File::Decode(written, again), ReadStatus::Ok) << where;
  ASSERT_TRUE(again == p) << where;
}

TEST(HexagonFileSweep, EdgeValuesCutsAndRandomDamage) {
  std::mt19937 rng(4242);
  const monkey::Bytes files[] = {HexagonFile(9, 9, rng), HexagonFile(11, 13, rng)};
  FilePuzzle sentinel;
  sentinel.Header.Difficulty = 42;
  sentinel.Squares.resize(3);
  int accepted = 0, refused = 0;
  auto check = [&](const monkey::Bytes& b, const std::string& where) {
    FilePuzzle target = sentinel;
    const ReadStatus st = Hexagon::File::Decode(b, target);
    if (st == ReadStatus::Ok) {
      ++accepted;
      ExpectPlayable(target, b, where);
    } else {
      ++refused;
      EXPECT_EQ(target.Header.Difficulty, 42) << where;
      EXPECT_EQ(target.Squares.size(), 3u) << where;
    }
    return st;
  };
  for (const monkey::Bytes& f : files) {
    const std::string size = f.size() < 2000 ? "9 x 9" : "11 x 13";
    ASSERT_EQ(check(f, size), ReadStatus::Ok);
    for (std::size_t at = 0; at < f.size(); ++at)
      for (std::uint8_t v : monkey::kEdgeBytes) {
        monkey::Bytes b = f;
        b[at] = v;
        const std::string where = size + " byte " + std::to_string(at) + " = " + std::to_string(int(v));
        const ReadStatus st = check(b, where);
        if (at < 6) { ASSERT_EQ(st, b == f ? ReadStatus::Ok : ReadStatus::WrongMagic) << where; }
      }
    for (std::size_t len = 0; len < f.size(); ++len)
      ASSERT_NE(check(monkey::Bytes(f.begin(), f.begin() + long(len)), size), ReadStatus::Ok) << "cut at " << len;
    for (int i = 0; i < 3000; ++i) check(monkey::Mutate(f, rng), size + " random damage " + std::to_string(i));
  }
  EXPECT_GT(accepted, 3000);
  EXPECT_GT(refused, 3000);
}

}  // namespace
