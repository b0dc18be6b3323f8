// Every byte of a Sudoku file and of Futoshiki files of each size set in turn
// to each value at the edges of what the fields hold, and every truncation:
// the reader either refuses the file and leaves its target alone, or accepts
// a puzzle that play can take and the settings file keeps.
#include <gtest/gtest.h>

#include <random>

#include "PlayMonkey.h"

namespace {

using PuzzleFile::FilePuzzle;
using PuzzleFile::ReadStatus;

void ExpectPlayable(const FilePuzzle& p, bool futoshiki, const std::string& where) {
  const int n = futoshiki ? p.Header.LastCol + 1 : 9;
  ASSERT_TRUE(!futoshiki || (p.Header.LastRow == p.Header.LastCol && (n == 5 || n == 7 || n == 9))) << where;
  ASSERT_EQ(p.Squares.size(), std::size_t(n * n)) << where;
  ASSERT_TRUE(p.Header.Elapsed >= 0 && p.Header.Elapsed <= 65535) << where;
  ASSERT_TRUE(p.Header.Difficulty >= 0 && p.Header.Difficulty <= 2) << where;
  for (int i = 0; i < n * n; ++i) {
    const PuzzleFile::FileSquare& s = p.Squares[std::size_t(i)];
    const int row = i / n, col = i % n;
    ASSERT_TRUE(s.Solution >= 1 && s.Solution <= n) << where;
    // Keyboard mode takes any digit at every size.
    ASSERT_TRUE(s.Value == -1 || (s.Value >= 1 && s.Value <= 9)) << where;
    ASSERT_TRUE(!s.Fixed || s.Value == s.Solution) << where;
    ASSERT_LE(s.Text.size(), 10u) << where;
    ASSERT_TRUE(play::TextOfDigits(s.Text)) << where;
    for (std::int8_t m : s.Marks) ASSERT_TRUE(m >= -1 && m <= 9) << where;
    ASSERT_TRUE(s.AcrossArrow >= 0 && s.AcrossArrow <= 2 && (col < n - 1 || s.AcrossArrow == 0)) << where;
    ASSERT_TRUE(s.DownArrow >= 0 && s.DownArrow <= 2 && (row < n - 1 || s.DownArrow == 0)) << where;
  }
}

TEST(PuzzleFileSweep, EveryByteAtEveryEdgeValueAndEveryCut) {
  std::mt19937 rng(77);
  struct File {
    monkey::Bytes bytes;
    bool futoshiki;
  };
  const File files[] = {{monkey::SudokuFile(rng), false},
                        {monkey::FutoshikiFile(5, rng), true},
                        {monkey::FutoshikiFile(7, rng), true},
                        {monkey::FutoshikiFile(9, rng), true}};
  // A target that a refused file must leave as it is.
  FilePuzzle sentinel;
  sentinel.Header.Difficulty = 42;
  sentinel.Squares.resize(3);
  int accepted = 0, refused = 0;
  for (const File& f : files) {
    auto decode = f.futoshiki ? &PuzzleFile::DecodeFutoshiki : &PuzzleFile::DecodeSudoku;
    {
      FilePuzzle whole = sentinel;
      ASSERT_EQ(decode(f.bytes, whole), ReadStatus::Ok);
    }
    for (std::size_t at = 0; at < f.bytes.size(); ++at) {
      for (std::uint8_t v : monkey::kEdgeBytes) {
        monkey::Bytes b = f.bytes;
        b[at] = v;
        FilePuzzle target = sentinel;
        const ReadStatus st = decode(b, target);
        const std::string where = (f.futoshiki ? "Futoshiki byte " : "Sudoku byte ") + std::to_string(at) + " = " +
                                  std::to_string(int(v));
        if (at < 6) {
          ASSERT_EQ(st, b == f.bytes ? ReadStatus::Ok : ReadStatus::WrongMagic) << where;
        }
        if (st == ReadStatus::Ok) {
          ++accepted;
          ExpectPlayable(target, f.futoshiki, where);
        } else {
          ++refused;
          ASSERT_EQ(target.Header.Difficulty, 42) << where;
          ASSERT_EQ(target.Squares.size(), 3u) << where;
        }
      }
    }
    for (std::size_t len = 0; len < f.bytes.size(); ++len) {
      FilePuzzle target = sentinel;
      const ReadStatus st = decode(monkey::Bytes(f.bytes.begin(), f.bytes.begin() + long(len)), target);
      ASSERT_NE(st, ReadStatus::Ok) << "cut at " << len;
      ASSERT_EQ(target.Squares.size(), 3u) << "cut at " << len;
    }
  }
  EXPECT_GT(accepted, 1000);
  EXPECT_GT(refused, 1000);
}

}  // namespace
