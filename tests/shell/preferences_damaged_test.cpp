// Damaged settings files: each falls back silently, never crashes, and never
// reads or writes outside a board.
#include <functional>
#include <map>
#include <sstream>

#include "platform/core/Random.h"
#include "engines/sums/KakuroRunHeads.h"
#include "preferences_fixture.h"

namespace prefs_test {
namespace {

// Offsets in a file of the default sizes with every text empty.
constexpr int kSud = 14, kSudSq = kSud + 7, kSudLen = 14;      // Sudoku head, first square, square size
constexpr int kKak = 1155, kKakSq = kKak + 10, kKakLen = 19;   // Kakuro
constexpr int kFut = 2381, kFutSq = kFut + 9, kFutLen = 16;    // Futoshiki
constexpr int kHex = 2790, kHexSq = kHex + 9, kHexLen = 15;    // Hexagon
constexpr int kFlags = 4299;

// A valid file that differs from the defaults: geometry, text size, entries.
platform::Bytes BaseFile() {
  Preferences::Initialize();
  Preferences::FormHeight = 600;
  Preferences::FormWidth = 800;
  Preferences::FormTop = 10;
  Preferences::FormLeft = 20;
  Preferences::MainFont = 12;
  Sudoku::State.Puzzle[0][0].Value = 9;
  Kakuro::State.Puzzle[2][1].Value = 2;
  Futoshiki::State.Puzzle[0][0].Value = 3;
  Hexagon::State.Puzzle[1][2].Value = 5;
  SudokuCreate::SudokuInfo.Elapsed = 50;
  return Preferences::EncodePreferences();
}

// The parts of the settings that fall back to their defaults on their own.
enum Parts : unsigned {
  kNone = 0,
  kWindow = 1,  // geometry and text size
  kSudoku = 2,
  kKakuro = 4,
  kFutoshiki = 8,
  kHexagon = 16,
  kAll = 31,
};

struct Damage {
  const char* name;
  std::function<void(platform::Bytes&)> apply;
  unsigned fallBack;  // the parts that take their defaults
};

auto Truncate(std::size_t n) {
  return [n](platform::Bytes& b) { b.resize(n); };
}
auto Put(int offset, int value) {
  return [offset, value](platform::Bytes& b) { b[offset] = static_cast<std::uint8_t>(value); };
}
auto Put16(int offset, int value) {
  return [offset, value](platform::Bytes& b) {
    b[offset] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    b[offset + 1] = static_cast<std::uint8_t>(value & 0xFF);
  };
}

bool IsDefaultState() {
  return Preferences::FormHeight == 678 && Preferences::FormWidth == 1000 && Preferences::FormTop == 72 &&
         Preferences::FormLeft == 140 && Preferences::MainFont == 14 && Sudoku::State.Puzzle[0][0].Value == -1 &&
         SudokuCreate::SudokuInfo.Elapsed == 0;
}

// What one part holds: the window with the text size, or a kind's header and
// the squares of its grid.
std::string PartState(unsigned part) {
  std::ostringstream o;
  auto squares = [&o](const auto& board, int lastRow, int lastCol) {
    for (int r = 0; r <= lastRow; ++r)
      for (int c = 0; c <= lastCol; ++c) {
        const auto& sq = board[r][c];
        o << int(sq.Value) << ',' << sq.ThisText.Get() << ',';
        for (int d = 0; d <= 9; ++d) o << int(sq.Small.Get(d));
        o << ' ';
      }
  };
  switch (part) {
    case kWindow:
      o << Preferences::FormHeight << ' ' << Preferences::FormWidth << ' ' << Preferences::FormTop << ' '
        << Preferences::FormLeft << ' ' << Preferences::MainFont;
      break;
    case kSudoku: {
      const auto& h = SudokuCreate::SudokuInfo;
      o << int(h.Difficulty) << ' ' << h.Elapsed << ' ' << int(h.State) << ':';
      squares(Sudoku::State.Puzzle, 8, 8);
      break;
    }
    case kKakuro: {
      const auto& h = KakuroCreate::KakuroInfo;
      o << int(h.Difficulty) << ' ' << int(h.LastRow) << ' ' << int(h.LastCol) << ' ' << h.Elapsed << ':';
      squares(Kakuro::State.Puzzle, h.LastRow, h.LastCol);
      break;
    }
    case kFutoshiki: {
      const auto& h = FutoshikiCreate::FutoshikiInfo;
      o << int(h.Difficulty) << ' ' << int(h.LastRow) << ' ' << int(h.LastCol) << ' ' << h.Elapsed << ':';
      squares(Futoshiki::State.Puzzle, h.LastRow, h.LastCol);
      break;
    }
    default: {
      const auto& h = HexagonCreate::HexagonInfo;
      o << h.Difficulty << ' ' << h.LastRow << ' ' << h.LastCol << ' ' << h.Elapsed << ':';
      squares(Hexagon::State.Puzzle, h.LastRow, h.LastCol);
      break;
    }
  }
  return o.str();
}

// Squares that tell the file's puzzle (BaseFile), the starter and what the
// program held before reading apart.
int Marker(unsigned part) {
  switch (part) {
    case kWindow: return Preferences::MainFont;
    case kSudoku:
      return Sudoku::State.Puzzle[0][0].Value;
    case kKakuro:
      return Kakuro::State.Puzzle[2][1].Value;
    case kFutoshiki:
      return Futoshiki::State.Puzzle[0][0].Value;
    default:
      return Hexagon::State.Puzzle[1][2].Value;
  }
}

// A file that is cut short or damaged in one part loses only that part and
// the parts it never reached: every part read whole that passes the
// validation is kept.
TEST_F(PreferencesTest, DamagedFilesFallBackPartByPart) {
  const platform::Bytes base = BaseFile();
  ASSERT_EQ(base.size(), 7799u);
  Preferences::Initialize();
  std::map<unsigned, std::string> defaults;
  for (unsigned part : {kWindow, kSudoku, kKakuro, kFutoshiki, kHexagon}) defaults[part] = PartState(part);
  const Damage rows[] = {
      {"empty file", Truncate(0), kAll},
      {"cut in the common settings", Truncate(9), kAll},
      {"cut in the Sudoku head", Truncate(kSud + 3), kSudoku | kKakuro | kFutoshiki | kHexagon},
      {"cut in a Sudoku square", Truncate(kSudSq + 5 * kSudLen + 6), kSudoku | kKakuro | kFutoshiki | kHexagon},
      {"cut in the Kakuro head", Truncate(kKak + 4), kKakuro | kFutoshiki | kHexagon},
      {"cut in a Kakuro square", Truncate(kKakSq + 10 * kKakLen + 17), kKakuro | kFutoshiki | kHexagon},
      {"cut in a Futoshiki square", Truncate(kFutSq + 3 * kFutLen + 1), kFutoshiki | kHexagon},
      {"cut in a Hexagon square", Truncate(kHexSq + 50 * kHexLen + 8), kHexagon},
      {"cut before the library flags", Truncate(kFlags), kNone},
      {"cut one byte short", Truncate(7798), kNone},
      {"window 559 high", Put16(0, 559), kWindow},
      {"window 560 high", Put16(0, 560), kNone},
      {"window 2001 high", Put16(0, 2001), kWindow},
      {"window 699 wide", Put16(2, 699), kWindow},
      {"window 660 wide", Put16(2, 660), kWindow},
      {"window 2000 wide", Put16(2, 2000), kNone},
      {"window top 2000", Put16(4, 2000), kNone},
      {"window top 2001", Put16(4, 2001), kWindow},
      {"window left 2000", Put16(6, 2000), kNone},
      {"window left 2001", Put16(6, 2001), kWindow},
      {"window top -40 is raised to 0", Put16(4, -40), kNone},
      // Text sizes the window can use: the system's size (0) up to the
      // height of its buttons.
      {"text size 0", Put16(8, 0), kNone},
      {"text size 20", Put16(8, 20), kNone},
      {"text size 21", Put16(8, 21), kWindow},
      {"text size -1", Put16(8, -1), kWindow},
      {"text size 32767", Put16(8, 32767), kWindow},
      {"window top -40, then a Sudoku solution 0",
       [](platform::Bytes& b) {
         Put16(4, -40)(b);
         Put(kSudSq + 1, 0)(b);
       },
       kSudoku},
      {"Sudoku difficulty 3", Put(kSud + 3, 3), kSudoku},
      {"Sudoku difficulty -1", Put(kSud + 3, -1), kSudoku},
      {"Sudoku state 1 (revealed)", Put(kSud + 6, 1), kNone},
      {"Sudoku state 59", Put(kSud + 6, 59), kSudoku},
      {"Sudoku state 0", Put(kSud + 6, 0), kSudoku},
      {"Sudoku solution 0", Put(kSudSq + 40 * kSudLen + 1, 0), kSudoku},
      {"Sudoku value 10", Put(kSudSq + 80 * kSudLen + 2, 10), kSudoku},
      {"Sudoku value 0", Put(kSudSq + 2, 0), kNone},
      {"Sudoku mark 10", Put(kSudSq + 3 + 8, 10), kSudoku},
      {"Sudoku mark -1", Put(kSudSq + 3, -1), kNone},
      // A puzzle the settings keep is one a puzzle file takes back.
      {"Sudoku given without its digit", Put(kSudSq + 80 * kSudLen, 1), kSudoku},
      {"Kakuro difficulty 3", Put(kKak + 3, 3), kKakuro},
      {"Kakuro 12 rows", Put(kKak + 4, 12), kKakuro | kFutoshiki | kHexagon},
      {"Kakuro 128 rows", Put(kKak + 4, 0x80), kKakuro | kFutoshiki | kHexagon},
      {"Kakuro 14 columns", Put(kKak + 5, 14), kKakuro | kFutoshiki | kHexagon},
      {"Kakuro colour 0", Put(kKakSq + 9 * kKakLen, 0), kKakuro},
      {"Kakuro total 46", Put(kKakSq + 1, 46), kKakuro},
      {"Kakuro down total -2", Put(kKakSq + 2, -2), kKakuro},
      {"Kakuro run length 10", Put(kKakSq + 3, 10), kKakuro},
      {"Kakuro down run length 10", Put(kKakSq + 4, 10), kKakuro},
      {"Kakuro value 10", Put(kKakSq + 5, 10), kKakuro},
      {"Kakuro mark 10", Put(kKakSq + 63 * kKakLen + 14, 10), kKakuro},
      {"Kakuro run head far off the board", Put(kKakSq + 9 * kKakLen + 18, 100), kNone},
      {"Futoshiki difficulty 3", Put(kFut + 3, 3), kFutoshiki},
      {"Futoshiki state 3", Put(kFut + 8, 3), kFutoshiki},
      {"Futoshiki last row 9", Put(kFut + 4, 9), kFutoshiki | kHexagon},
      {"Futoshiki last column -1", Put(kFut + 5, -1), kFutoshiki | kHexagon},
      {"Futoshiki solution -2", Put(kFutSq + 1, -2), kFutoshiki},
      {"Futoshiki solution -1", Put(kFutSq + 1, -1), kFutoshiki},
      {"Futoshiki solution 5 on a 5 x 5", Put(kFutSq + 1, 5), kNone},
      {"Futoshiki solution 6 on a 5 x 5", Put(kFutSq + 1, 6), kFutoshiki},
      {"Futoshiki given without its digit", Put(kFutSq + 1 * kFutLen, 1), kFutoshiki},
      {"Futoshiki sign across the right edge", Put(kFutSq + 4 * kFutLen + 2, 1), kFutoshiki},
      {"Futoshiki sign down the bottom edge", Put(kFutSq + 20 * kFutLen + 3, 2), kFutoshiki},
      {"Futoshiki sign 3", Put(kFutSq + 2, 3), kFutoshiki},
      {"Futoshiki down sign 3", Put(kFutSq + 24 * kFutLen + 3, 3), kFutoshiki},
      {"Futoshiki value 10", Put(kFutSq + 12 * kFutLen + 4, 10), kFutoshiki},
      {"Futoshiki value 0 (read as empty)", Put(kFutSq + kFutLen + 4, 0), kNone},
      {"Futoshiki mark -2", Put(kFutSq + 5, -2), kFutoshiki},
      {"Hexagon difficulty 3", Put(kHex + 3, 3), kHexagon},
      {"Hexagon last row 12", Put(kHex + 4, 12), kHexagon},
      {"Hexagon last column 14", Put(kHex + 5, 14), kHexagon},
      {"Hexagon colour 4", Put(kHexSq, 4), kHexagon},
      {"Hexagon total 46", Put(kHexSq + 1, 46), kHexagon},
      {"Hexagon ring of 7", Put(kHexSq + 99 * kHexLen + 2, 7), kHexagon},
      {"Hexagon value -2", Put(kHexSq + 3, -2), kHexagon},
      {"Hexagon mark 10", Put(kHexSq + 12, 10), kHexagon},
      // The first Sudoku square swallows the squares after it: the Sudoku
      // and every later part are read out of step.
      {"text length 100 with nothing after it", Put(kSudSq + 12, 100), kSudoku | kKakuro | kFutoshiki | kHexagon},
      // The last Hexagon cell is read whole, its text of flag bytes cleared;
      // only the flags run out.
      {"text length 127 in the last Hexagon cell", Put(kHexSq + 99 * kHexLen + 13, 127), kNone},
      {"text length -5", Put(kSudSq + 12, -5), kNone},
      {"bytes after the end", [](platform::Bytes& b) { b.insert(b.end(), 50, 0xFF); }, kNone},
      {"random bytes",
       [](platform::Bytes& b) {
         platform::Random rnd(7);
         for (auto& x : b) x = static_cast<std::uint8_t>(rnd.InRange(0, 255));
       },
       kAll},
  };
  for (const Damage& row : rows) {
    SCOPED_TRACE(row.name);
    platform::Bytes bytes = base;
    row.apply(bytes);
    // Neither the file's values nor the defaults.
    Preferences::Initialize();
    Preferences::MainFont = 4;
    Sudoku::State.Puzzle[0][0].Value = 4;
    Kakuro::State.Puzzle[2][1].Value = 4;
    Futoshiki::State.Puzzle[0][0].Value = 4;
    Hexagon::State.Puzzle[1][2].Value = 4;
    Preferences::ReadPreferencesFrom(bytes);
    for (unsigned part : {kWindow, kSudoku, kKakuro, kFutoshiki, kHexagon}) {
      SCOPED_TRACE("part " + std::to_string(part));
      if (row.fallBack & part) {
        EXPECT_EQ(PartState(part), defaults[part]);
      } else {
        EXPECT_NE(Marker(part), 4) << "kept what was there before";
        EXPECT_NE(PartState(part), defaults[part]) << "took the defaults";
      }
    }
    EXPECT_EQ(row.fallBack == kAll, IsDefaultState());
    if (!(row.fallBack & kWindow)) { EXPECT_GE(Preferences::FormTop, 0); }
    // Whatever was read, the result is something play can use.
    EXPECT_TRUE(Preferences::CheckPreferences());
  }
}

TEST_F(PreferencesTest, LongAndNegativeTextLengthsStayInStepAndInTheField) {
  platform::Bytes bytes = BaseFile();
  // The first Sudoku square claims 100 text bytes and has them.
  bytes[kSudSq + 12] = 100;
  platform::Bytes text(100, '7');
  text[0] = '1';
  bytes.insert(bytes.begin() + kSudSq + 13, text.begin(), text.end());
  // The second claims -5 bytes and has none.
  bytes[kSudSq + 100 + kSudLen + 12] = 0xFB;
  Preferences::ReadPreferencesFrom(bytes);
  EXPECT_EQ(Preferences::MainFont, 12) << "the file was accepted";
  EXPECT_EQ(Sudoku::State.Puzzle[0][0].ThisText.Get(), "1777777777");
  EXPECT_EQ(Sudoku::State.Puzzle[0][1].ThisText.Get(), "");
  EXPECT_EQ(Sudoku::State.Puzzle[8][8].Solution, 1) << "later squares read in step";
  EXPECT_EQ(LatinCommon::LibraryUsage.FutEasyUsed[1][500], false);
}

// Typing puts only the digits 1..9 in a text; a stored text of anything else
// comes back empty, and the puzzle with it is kept.
TEST_F(PreferencesTest, TextsOfAnythingButDigitsAreClearedWhenRead) {
  BaseFile();
  Sudoku::State.Puzzle[0][1].ThisText.Set("98");
  Sudoku::State.Puzzle[0][2].ThisText.Set("7a");
  Sudoku::State.Puzzle[0][3].ThisText.Set("0");
  Kakuro::State.Puzzle[2][1].ThisText.Set(" 9");
  Futoshiki::State.Puzzle[0][1].ThisText.Set("\xFF");
  Hexagon::State.Puzzle[1][2].ThisText.Set("-1");
  Hexagon::State.Puzzle[1][3].ThisText.Set("1234567899");
  Preferences::ReadPreferencesFrom(Preferences::EncodePreferences());
  EXPECT_EQ(Preferences::MainFont, 12);
  EXPECT_EQ(Sudoku::State.Puzzle[0][0].Value, 9);
  EXPECT_EQ(Sudoku::State.Puzzle[0][1].ThisText.Get(), "98");
  EXPECT_EQ(Sudoku::State.Puzzle[0][2].ThisText.Get(), "");
  EXPECT_EQ(Sudoku::State.Puzzle[0][3].ThisText.Get(), "");
  EXPECT_EQ(Kakuro::State.Puzzle[2][1].ThisText.Get(), "");
  EXPECT_EQ(Futoshiki::State.Puzzle[0][1].ThisText.Get(), "");
  EXPECT_EQ(Hexagon::State.Puzzle[1][2].ThisText.Get(), "");
  EXPECT_EQ(Hexagon::State.Puzzle[1][3].ThisText.Get(), "1234567899") << "ten digits, the field's size";
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileGivesTheDefaults) {
  BaseFile();
  ASSERT_TRUE(platform::FolderItem(Path()).CreateFolder());
  Preferences::ReadPreferences();
  EXPECT_TRUE(IsDefaultState());
  Preferences::WritePreferences();  // cannot replace a folder; nothing happens
  EXPECT_TRUE(platform::FolderItem(Path()).IsFolder());
}

TEST_F(PreferencesTest, StoredKakuroRunHeadsAreWorkedOutFromTheLayout) {
  platform::Bytes bytes = BaseFile();
  // White square (2, 1) claims its across run starts at column 5, and its
  // down run at row 9, off the 8 x 8 board.
  bytes[kKakSq + (2 * 8 + 1) * kKakLen + 18] = 5;
  bytes[kKakSq + (2 * 8 + 1) * kKakLen + 17] = 9;
  Preferences::ReadPreferencesFrom(bytes);
  EXPECT_EQ(Preferences::MainFont, 12);
  EXPECT_EQ(Kakuro::State.Puzzle[2][1].AcrossClueCol, 0);
  EXPECT_EQ(Kakuro::State.Puzzle[2][1].DownClueRow, 1);
}

// Seeded random damage: flipped bytes, cuts and insertions anywhere in a
// valid file. Every read must end in settings that play can use.
TEST_F(PreferencesTest, RandomlyDamagedFilesNeverBreakTheReader) {
  const platform::Bytes base = BaseFile();
  platform::Random rnd(424242);
  int accepted = 0, defaults = 0;
  for (int round = 0; round < 4000; ++round) {
    platform::Bytes bytes = base;
    int edits = rnd.InRange(1, 6);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      int at = rnd.InRange(0, static_cast<int>(bytes.size()) - 1);
      switch (rnd.InRange(0, 5)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.insert(bytes.begin() + at, static_cast<std::uint8_t>(rnd.InRange(0, 255))); break;
        case 2: bytes.erase(bytes.begin() + at); break;
        default:
          // Mostly in the heads and squares, where the sizes and lengths are.
          at = rnd.InRange(0, std::min<int>(kFlags, static_cast<int>(bytes.size()) - 1));
          bytes[at] = static_cast<std::uint8_t>(rnd.InRange(0, 255));
      }
    }
    Preferences::ReadPreferencesFrom(bytes);
    ASSERT_TRUE(Preferences::CheckPreferences()) << "round " << round;
    (IsDefaultState() ? defaults : accepted)++;
    const auto& k = KakuroCreate::KakuroInfo;
    for (int r = 0; r <= k.LastRow; ++r)
      for (int c = 0; c <= k.LastCol; ++c) {
        const auto& sq = Kakuro::State.Puzzle[r][c];
        if (sq.Colour != Kakuro::ColourWhite) continue;
        ASSERT_TRUE(sq.AcrossClueCol >= 0 && sq.AcrossClueCol <= c && sq.DownClueRow >= 0 && sq.DownClueRow <= r)
            << "round " << round;
      }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(defaults, 0);
}

}  // namespace
}  // namespace prefs_test
