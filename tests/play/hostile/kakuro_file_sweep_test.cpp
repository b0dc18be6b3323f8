// Every byte of a Kakuro file set in turn to each value at the edges of what
// the fields hold, every truncation, and a seeded run of random damage: the
// reader either refuses the file and leaves its target alone, or accepts a
// puzzle that play can take and that writes back to the same puzzle.
#include <gtest/gtest.h>

#include <random>

#include "PlayMonkey.h"
#include "play/kakuro/KakuroFile.h"
#include "play/kakuro/KakuroStarter.h"

namespace {

using Kakuro::FilePuzzle;
using PuzzleFile::ReadStatus;

void ExpectPlayable(const FilePuzzle& p, const std::string& where) {
  const auto& h = p.Header;
  ASSERT_TRUE(h.LastRow >= 0 && h.LastRow <= 11 && h.LastCol >= 0 && h.LastCol <= 13) << where;
  ASSERT_TRUE(h.Difficulty >= 0 && h.Difficulty <= 2) << where;
  ASSERT_TRUE(h.State == 1 || h.State == 2) << where;
  ASSERT_TRUE(h.Elapsed >= 0 && h.Elapsed <= 65535) << where;
  const int cols = h.LastCol + 1;
  ASSERT_EQ(p.Squares.size(), std::size_t((h.LastRow + 1) * cols)) << where;
  for (std::size_t i = 0; i < p.Squares.size(); ++i) {
    const Kakuro::FileSquare& s = p.Squares[i];
    const int row = int(i) / cols, col = int(i) % cols;
    const bool white = s.Colour == 2;
    ASSERT_TRUE(s.Colour == 1 || white) << where;
    ASSERT_TRUE(!white || (row > 0 && col > 0 && s.Number >= 1 && s.Number <= 9)) << where;
    ASSERT_TRUE(s.Number >= 0 && s.Number <= 45 && s.DownTotal >= 0 && s.DownTotal <= 45) << where;
    for (int len : {int(s.AcrossSeqNr), int(s.DownSeqNr)}) ASSERT_TRUE(len == 0 || (len >= 2 && len <= 9)) << where;
    ASSERT_TRUE(s.Value == -1 || (s.Value >= 1 && s.Value <= 9)) << where;
    ASSERT_LE(s.Text.size(), 10u) << where;
    for (char ch : s.Text) ASSERT_TRUE(ch >= '0' && ch <= '9') << where;
    for (int m : s.Marks) ASSERT_TRUE(m >= -1 && m <= 9) << where;
  }
  // What was accepted writes back and reads back to the same puzzle.
  FilePuzzle again;
  ASSERT_EQ(Kakuro::File::Decode(Kakuro::File::Encode(p), again), ReadStatus::Ok) << where;
  ASSERT_TRUE(again.Squares == p.Squares) << where;
}

// The starter with entries, marks and texts of several lengths.
monkey::Bytes StarterFile() {
  kaktest::InstallStarter(records::DiffMedium);
  std::mt19937 rng(5);
  for (auto [r, c] : kaktest::WhiteSquares()) {
    auto& sq = Kakuro::State.Puzzle[r][c];
    if (rng() % 4 == 0) sq.Value = std::int8_t(rng() % 9 + 1);
    for (int d = 1; d <= 9; ++d) sq.Small.Set(d, std::int8_t(rng() % 3 == 0));
    std::string t;
    for (int n = int(rng() % 4); n > 0; --n) t += char('1' + rng() % 9);
    sq.ThisText.Set(t);
  }
  KakuroCreate::KakuroInfo.Elapsed = 4321;
  return Kakuro::File::Encode(Kakuro::File::ToFilePuzzle());
}

// A target that a refused file must leave as it is.
FilePuzzle Sentinel() {
  FilePuzzle s;
  s.Header.Difficulty = 42;
  s.Squares.resize(3);
  return s;
}

void ExpectUntouched(const FilePuzzle& target, const std::string& where) {
  ASSERT_EQ(target.Header.Difficulty, 42) << where;
  ASSERT_EQ(target.Squares.size(), 3u) << where;
}

TEST(KakuroFileSweep, EveryByteAtEveryEdgeValueAndEveryCut) {
  const monkey::Bytes file = StarterFile();
  {
    FilePuzzle whole = Sentinel();
    ASSERT_EQ(Kakuro::File::Decode(file, whole), ReadStatus::Ok);
  }
  int accepted = 0, refused = 0;
  for (std::size_t at = 0; at < file.size(); ++at) {
    for (std::uint8_t v : monkey::kEdgeBytes) {
      monkey::Bytes b = file;
      b[at] = v;
      FilePuzzle target = Sentinel();
      const ReadStatus st = Kakuro::File::Decode(b, target);
      const std::string where = "byte " + std::to_string(at) + " = " + std::to_string(int(v));
      if (at < 6) {
        ASSERT_EQ(st, b == file ? ReadStatus::Ok : ReadStatus::WrongMagic) << where;
      }
      if (st == ReadStatus::Ok) {
        ++accepted;
        ExpectPlayable(target, where);
      } else {
        ++refused;
        ExpectUntouched(target, where);
      }
    }
  }
  for (std::size_t len = 0; len < file.size(); ++len) {
    FilePuzzle target = Sentinel();
    ASSERT_NE(Kakuro::File::Decode(monkey::Bytes(file.begin(), file.begin() + long(len)), target), ReadStatus::Ok)
        << "cut at " << len;
    ExpectUntouched(target, "cut at " + std::to_string(len));
  }
  EXPECT_GT(accepted, 1000);
  EXPECT_GT(refused, 1000);
}

TEST(KakuroFileSweep, SeededRandomDamage) {
  const monkey::Bytes file = StarterFile();
  std::mt19937 rng(2113);
  int accepted = 0;
  for (int i = 0; i < 4000; ++i) {
    const monkey::Bytes b = monkey::Mutate(file, rng);
    FilePuzzle target = Sentinel();
    const std::string where = "damage " + std::to_string(i);
    if (Kakuro::File::Decode(b, target) == ReadStatus::Ok) {
      ++accepted;
      ExpectPlayable(target, where);
    } else {
      ExpectUntouched(target, where);
    }
  }
  EXPECT_GT(accepted, 100);
}

}  // namespace
