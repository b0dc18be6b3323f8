// The settings file: its bytes, a full round trip, and failed writes.
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/Random.h"
#include "platform/gui/Dialogs.h"
#include "engines/sums/KakuroRunHeads.h"
#include "preferences_fixture.h"
#include "support/TestEnv.h"

namespace prefs_test {
namespace {

TEST_F(PreferencesTest, DefaultSettingsWriteA7799ByteFileWithTheTextSizeAt8) {
  Preferences::ReadPreferences();  // no file: defaults
  Preferences::WritePreferences();
  std::optional<platform::Bytes> bytes = FileBytes();
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 7799u);
  EXPECT_EQ((*bytes)[8], 0x00);
  EXPECT_EQ((*bytes)[9], 0x0E);
  // Window 678 high and 1000 wide at the start of the file.
  EXPECT_EQ((std::vector<int>{(*bytes)[0], (*bytes)[1], (*bytes)[2], (*bytes)[3]}),
            (std::vector<int>{0x02, 0xA6, 0x03, 0xE8}));
  // Section heads: Kakuro at 1155 (size 7 x 7), Futoshiki at 2381 (4 x 4), Hexagon at 2790 (9 x 9).
  EXPECT_EQ((*bytes)[1159], 7);
  EXPECT_EQ((*bytes)[1160], 7);
  EXPECT_EQ((*bytes)[2385], 4);
  EXPECT_EQ((*bytes)[2386], 4);
  EXPECT_EQ((*bytes)[2794], 9);
  EXPECT_EQ((*bytes)[2795], 9);
}

TEST_F(PreferencesTest, TextsAreALengthByteAndTheirBytes) {
  Preferences::Initialize();
  Sudoku::State.Puzzle[0][0].ThisText.Set("123456789");
  platform::Bytes bytes = Preferences::EncodePreferences();
  ASSERT_EQ(bytes.size(), 7799u + 9);
  // First Sudoku square at 21: Fixed, Solution, Value, nine marks, then the text.
  EXPECT_EQ(bytes[21 + 12], 9);
  EXPECT_EQ(std::string(bytes.begin() + 34, bytes.begin() + 43), "123456789");
  EXPECT_EQ(bytes[43], 0);       // Spare
  EXPECT_EQ(bytes[44 + 12], 0);  // the next square's empty text: length 0, no bytes
}

// A Kakuro square record, byte by byte: six one-byte fields, the nine marks,
// the text with its length, then Spare and the two run-head coordinates,
// the row of the down run's clue before the column of the across run's.
TEST_F(PreferencesTest, KakuroSquareRecordBytesAtTheirOffsets) {
  Preferences::Initialize();
  ASSERT_EQ(KakuroCreate::KakuroInfo.LastCol, 7);
  Kakuro::TSolveSquare& sq = Kakuro::State.Puzzle[2][3];  // record 2 * 8 + 3
  sq.Colour = Kakuro::ColourWhite;
  sq.Number = 3;
  sq.DownTotal = 4;
  sq.AcrossSeqNr = 5;
  sq.DownSeqNr = 6;
  sq.Value = 7;
  for (int d = 1; d <= 9; ++d) sq.Small.Set(d, d == 2 || d == 6 ? 1 : 0);
  sq.ThisText.Set("84");
  sq.DownClueRow = 1;
  sq.AcrossClueCol = 2;
  const std::int8_t nextColour = Kakuro::State.Puzzle[2][4].Colour;
  const platform::Bytes bytes = Preferences::EncodePreferences();
  // The Kakuro squares start at 1165, 19 bytes each while their texts are
  // empty.
  const std::size_t at = 1165 + 19 * 19;
  ASSERT_EQ(bytes.size(), 7799u + 2) << "every other text is empty";
  EXPECT_EQ(platform::Bytes(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + 22)),
            (platform::Bytes{2, 3, 4, 5, 6, 7,              // Colour, Number, DownTotal, run lengths, Value
                             0, 1, 0, 0, 0, 1, 0, 0, 0,     // marks of 1..9
                             2, '8', '4',                   // text
                             0,                             // Spare
                             1, 2,                          // DownClueRow, AcrossClueCol
                             std::uint8_t(nextColour)}));   // the next record follows at once
}

// Puts a distinct value into every field that the file stores, within the
// ranges that the validation accepts, on the largest boards.
void FillEverything(platform::Random& rnd) {
  using namespace Preferences;
  FormHeight = 600;
  FormWidth = 2000;
  FormTop = 2000;
  FormLeft = 0;
  MainFont = 0;  // not examined
  nPrintPages = -3;
  PrintAnswers = true;
  PrintPartial = true;
  SudokuCreate::SudokuInfo = {2, 40000, 1};
  KakuroCreate::KakuroInfo = {1, 11, 13, true, 65535, records::StateRevealed};
  FutoshikiCreate::FutoshikiInfo = {2, 8, 8, 12345, records::StatePlaying};
  HexagonCreate::HexagonInfo = {1, 11, 13, 1, 2};
  Sudoku::State.FileSaveId = 32767;
  Kakuro::State.FileSaveId = -32768;
  Futoshiki::State.FileSaveId = 0;
  Hexagon::State.FileSaveId = 77;
  Sudoku::State.KeyboardMode = true;
  Kakuro::State.KeyboardMode = false;
  Futoshiki::State.KeyboardMode = true;
  Hexagon::State.KeyboardMode = true;
  auto text = [&](int i) { return std::string("987654321").substr(0, i % 10); };
  auto mark = [&] { return rnd.InRange(-1, 9); };
  // An entry: empty or a digit (a stored 0 reads as empty).
  auto entry = [&] {
    const int v = rnd.InRange(0, 9);
    return static_cast<std::int8_t>(v == 0 ? -1 : v);
  };
  int i = 0;
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 8; ++c, ++i) {
      auto& s = Sudoku::State.Puzzle[r][c];
      s.Fixed = i % 3 == 0;
      s.Solution = static_cast<std::int8_t>(rnd.InRange(1, 9));
      s.Value = s.Fixed ? s.Solution : entry();  // a given shows its digit
      for (int k = 1; k <= 9; ++k) s.Small.Set(k, static_cast<std::int8_t>(mark()));
      s.ThisText.Set(text(i));
      s.Spare = static_cast<std::int8_t>(rnd.InRange(-128, 127));
      auto& f = Futoshiki::State.Puzzle[r][c];
      f.Fixed = i % 2 == 0;
      f.Solution = static_cast<std::int8_t>(rnd.InRange(1, 9));
      // No sign towards a square beyond the 9 x 9 board.
      f.AcrossArrow = static_cast<std::int8_t>(c == 8 ? 0 : rnd.InRange(0, 2));
      f.DownArrow = static_cast<std::int8_t>(r == 8 ? 0 : rnd.InRange(0, 2));
      f.Value = f.Fixed ? f.Solution : entry();
      for (int k = 1; k <= 9; ++k) f.Small.Set(k, static_cast<std::int8_t>(mark()));
      f.ThisText.Set(text(i + 3));
      f.Spare = static_cast<std::int8_t>(i);
    }
  for (int r = 0; r <= 11; ++r)
    for (int c = 0; c <= 13; ++c, ++i) {
      auto& k = Kakuro::State.Puzzle[r][c];
      k.Colour = (r == 0 || c == 0 || rnd.InRange(0, 2) == 0) ? Kakuro::ColourBlack : Kakuro::ColourWhite;
      // What a Kakuro may hold: totals of 0..45, a white square's digit,
      // runs of none or 2..9 squares.
      const bool white = k.Colour == Kakuro::ColourWhite;
      k.Number = static_cast<std::int8_t>(white ? rnd.InRange(1, 9) : rnd.InRange(0, 45));
      k.DownTotal = static_cast<std::int8_t>(rnd.InRange(0, 45));
      k.AcrossSeqNr = static_cast<std::int8_t>(rnd.InRange(0, 1) == 0 ? 0 : rnd.InRange(2, 9));
      k.DownSeqNr = static_cast<std::int8_t>(rnd.InRange(0, 1) == 0 ? 0 : rnd.InRange(2, 9));
      k.Value = entry();
      for (int d = 1; d <= 9; ++d) k.Small.Set(d, static_cast<std::int8_t>(mark()));
      k.ThisText.Set(text(i));
      k.Spare = static_cast<std::int8_t>(-i);
      k.DownClueRow = static_cast<std::int8_t>(rnd.InRange(0, 11));  // clue squares keep theirs
      k.AcrossClueCol = static_cast<std::int8_t>(rnd.InRange(0, 13));
      auto& h = Hexagon::State.Puzzle[r][c];
      h.Colour = rnd.InRange(0, 3);
      h.Number = h.Colour == Hexagon::ColourWhite ? rnd.InRange(1, 9) : rnd.InRange(-1, 45);  // a solution digit
      h.SeqNr = rnd.InRange(-1, 6);
      h.Value = entry();
      for (int d = 1; d <= 9; ++d) h.Small.Set(d, mark());
      h.ThisText.Set(text(i + 5));
      h.Spare = rnd.InRange(-128, 127);
    }
  // The white squares' run heads as the layout gives them.
  Kakuro::SetRunHeads(Kakuro::State.Puzzle, 11, 13);
  auto& [SudEasyUsed, SudHardUsed, FutEasyUsed, FutHardUsed] = LatinCommon::LibraryUsage;
  for (int i = 1; i <= 500; ++i) {
    SudEasyUsed[i] = rnd.InRange(0, 1);
    SudHardUsed[i] = rnd.InRange(0, 1);
    for (int row = 0; row < 2; ++row) FutEasyUsed[row][i] = rnd.InRange(0, 1);
    for (int row = 0; row < 3; ++row) FutHardUsed[row][i] = rnd.InRange(0, 1);
  }
  // The first and last library entries of every library.
  for (int i : {1, 500}) {
    SudEasyUsed[i] = SudHardUsed[i] = true;
    FutEasyUsed[0][i] = FutEasyUsed[1][i] = FutHardUsed[0][i] = FutHardUsed[1][i] = FutHardUsed[2][i] = true;
  }
}

TEST_F(PreferencesTest, EveryStoredFieldSurvivesARoundTrip) {
  platform::Random rnd(20261212);
  FillEverything(rnd);
  LatinCommon::LibraryUsage.SudEasyUsed[0] = true;  // index 0 belongs to no puzzle and is not stored
  Snapshot written = Snapshot::Take();
  Preferences::WritePreferences();

  Preferences::Initialize();
  SetRetainedFields(3);
  LatinCommon::LibraryUsage.SudEasyUsed[0] = false;
  Preferences::ReadPreferences();
  Snapshot read = Snapshot::Take();

  EXPECT_FALSE(LatinCommon::LibraryUsage.SudEasyUsed[0]);
  read.sudEasy[0] = true;
  EXPECT_TRUE(read == written);
  // Spot checks that say what differs should the comparison above fail.
  EXPECT_EQ(read.sudInfo.Elapsed, 40000) << "elapsed time reads back unsigned";
  EXPECT_EQ(read.kakInfo.Elapsed, 65535);
  EXPECT_EQ(read.kakId, -32768);
  EXPECT_EQ(read.FormTop, 2000);
  EXPECT_EQ(read.sud[0][1].ThisText.Get(), "9");
  EXPECT_EQ(read.sud[1][0].ThisText.Get(), "987654321");
  EXPECT_EQ(read.sud[0][0].ThisText.Get(), "");
  EXPECT_TRUE(read.futHard[2][500] && read.sudEasy[1]);
  for (int r = 0; r <= 11; ++r)
    for (int c = 0; c <= 13; ++c)
      EXPECT_EQ(read.hex[r][c], written.hex[r][c]) << "hexagon cell " << r << "," << c;
}

TEST_F(PreferencesTest, NumbersWiderThanTheirFieldKeepTheirLowBits) {
  Preferences::Initialize();
  Sudoku::State.FileSaveId = 32768;  // Int16 in the file
  Hexagon::State.FileSaveId = 70000;
  SudokuCreate::SudokuInfo.Elapsed = 70000;  // low 16 bits: 4464
  Preferences::WritePreferences();
  Preferences::ReadPreferences();
  EXPECT_EQ(Sudoku::State.FileSaveId, -32768);
  EXPECT_EQ(Hexagon::State.FileSaveId, 4464);
  EXPECT_EQ(SudokuCreate::SudokuInfo.Elapsed, 4464);
}

TEST_F(PreferencesTest, TheWindowsOwnGeometryIsWritten) {
  Preferences::Initialize();
  Preferences::SetWindowGeometrySource([] {
    Preferences::FormHeight = 700;
    Preferences::FormWidth = 900;
    Preferences::FormTop = 300;
    Preferences::FormLeft = 520;
  });
  Preferences::WritePreferences();
  Preferences::SetWindowGeometrySource(nullptr);
  // Height, width, top and left, each a big-endian Int16, open the file.
  std::optional<platform::Bytes> bytes = FileBytes();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(platform::Bytes(bytes->begin(), bytes->begin() + 8),
            (platform::Bytes{0x02, 0xBC, 0x03, 0x84, 0x01, 0x2C, 0x02, 0x08}));
  Preferences::Initialize();
  Preferences::ReadPreferences();
  EXPECT_EQ((std::vector<int>{Preferences::FormHeight, Preferences::FormWidth, Preferences::FormTop,
                              Preferences::FormLeft}),
            (std::vector<int>{700, 900, 300, 520}));
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndReportsNothing) {
  Preferences::Initialize();
  Preferences::WritePreferences();
  std::optional<platform::Bytes> old = FileBytes();
  ASSERT_TRUE(old);

  int messages = 0;
  platform::seams::SetMessageDialogHandler([&](const platform::MessageDialogView&) {
    ++messages;
    return std::string();
  });
  SudokuCreate::SudokuInfo.Elapsed = 321;
  Sudoku::State.Puzzle[0][0].ThisText.Set("5");
  // The disk fills up part of the way through the new file.
  for (long cut : {0L, 1L, 100L, 4096L, long(old->size()) - 1}) {
    {
      testenv::FileSizeLimit full(cut);
      if (!full.Unavailable().empty()) GTEST_SKIP() << "no file-size limit here: " << full.Unavailable();
      Preferences::WritePreferences();  // returns normally, no message
    }
    EXPECT_EQ(FileBytes(), old) << "write cut after " << cut << " bytes";
  }
  // A header that no board can hold (never made by the program) writes nothing.
  KakuroCreate::KakuroInfo.LastRow = 40;
  EXPECT_NO_THROW(Preferences::WritePreferences());
  EXPECT_EQ(FileBytes(), old);
  KakuroCreate::KakuroInfo.LastRow = 7;
  // A settings folder that cannot exist: its parent is a regular file.
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  std::string savedValue = saved ? saved : "";
  std::string blocker = testenv::HomeDir() + "/not-a-folder";
  std::ofstream(blocker) << "x";
  setenv("XDG_CONFIG_HOME", (blocker + "/config").c_str(), 1);
  Preferences::WritePreferences();
  Preferences::ReadPreferences();  // and reading there gives the defaults
  setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
  platform::seams::SetMessageDialogHandler(nullptr);
  EXPECT_EQ(SudokuCreate::SudokuInfo.Elapsed, 0);
  EXPECT_EQ(FileBytes(), old);
  EXPECT_EQ(messages, 0) << "a failed write is never reported";
}

// A settings folder whose name is not UTF-8 (made in another locale) is used
// under its own bytes: the settings there are read and written there, and no
// folder of a look-alike name is made.
TEST_F(PreferencesTest, ASettingsFolderNamedInAnotherEncodingIsUsed) {
  namespace fs = std::filesystem;
  const std::string saved = std::getenv("XDG_CONFIG_HOME");
  // A folder of its own, so that the test runs again in the same process.
  const std::string parent = testenv::MakeTempDir("other-locale");
  const std::string folder = parent + "/r\xe9glages-\xff\xfe";  // Latin-1 "réglages-" and two stray bytes
  const std::string file = folder + "/" + Preferences::SettingsFileName;
  ASSERT_TRUE(fs::create_directories(folder));
  Preferences::Initialize();
  SudokuCreate::SudokuInfo.Elapsed = 4321;
  const platform::Bytes written = Preferences::EncodePreferences();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(written.data()), std::streamsize(written.size()));

  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  Preferences::Initialize();
  Preferences::ReadPreferences();
  const std::int32_t read = SudokuCreate::SudokuInfo.Elapsed;
  SudokuCreate::SudokuInfo.Elapsed = 765;
  std::string why;
  const bool wrote = Preferences::TryWritePreferences(why);
  setenv("XDG_CONFIG_HOME", saved.c_str(), 1);

  EXPECT_EQ(read, 4321) << "the settings in the folder are used";
  EXPECT_TRUE(wrote) << why;
  std::ifstream in(file, std::ios::binary);
  const platform::Bytes after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Preferences::Initialize();
  Preferences::ReadPreferencesFrom(after);
  EXPECT_EQ(SudokuCreate::SudokuInfo.Elapsed, 765) << "and written there";
  // The folder holds the settings file alone, and nothing anywhere in the
  // home is named with a replacement character (U+FFFD).
  std::vector<std::string> inFolder;
  for (const auto& e : fs::directory_iterator(folder)) inFolder.push_back(e.path().filename().string());
  EXPECT_EQ(inFolder, std::vector<std::string>{Preferences::SettingsFileName});
  for (const auto& e : fs::recursive_directory_iterator(testenv::HomeDir()))
    EXPECT_EQ(e.path().filename().string().find("\xEF\xBF\xBD"), std::string::npos) << e.path().string();
}

}  // namespace
}  // namespace prefs_test
