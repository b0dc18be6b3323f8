// Default settings: first start, window geometry per screen, and what a
// fallback keeps.
#include "engines/latin/FutoshikiStarter.h"
#include "engines/latin/SudokuStarter.h"
#include "engines/sums/Starters.h"
#include "platform/gui/Window.h"
#include "preferences_fixture.h"

namespace prefs_test {
namespace {

TEST(PreferencesGeometry, DefaultWindowSuitsTheScreen) {
  struct Row {
    // Fields run left, top, width, height: the last row's left of 1920 comes back as 1920 + 140.
    Preferences::ScreenArea area;
    Preferences::Geometry want;  // height, width, top, left
  };
  // Each expected position centres the window in the area and truncates halves. For example, 22 +
  // (778 - 678) / 2 = 72 and (1280 - 1000) / 2 = 140. Narrower or shorter areas get the smaller
  // sizes, and an area smaller than the window gives negative offsets.
  const Row rows[] = {
      {{0, 22, 1280, 778}, {678, 1000, 72, 140}},
      {{0, 22, 1280, 777}, {678, 1000, 71, 140}},  // 22 + 49.5, truncated
      {{0, 0, 1000, 699}, {628, 900, 35, 50}},
      {{0, 0, 999, 700}, {628, 900, 36, 49}},
      {{0, 0, 1000, 700}, {678, 1000, 11, 0}},
      {{0, 0, 800, 600}, {578, 800, 11, 0}},
      {{0, 0, 899, 650}, {578, 800, 36, 49}},
      {{0, 22, 640, 480}, {558, 800, -17, -80}},  // off the screen until the window places itself
      {{1920, 0, 1280, 1000}, {678, 1000, 161, 2060}},
  };
  for (const Row& r : rows) {
    // Labels any failure with its row, because the loop would otherwise hide which area broke.
    SCOPED_TRACE(testing::Message() << r.area.Width << " x " << r.area.Height << " at " << r.area.Top << ","
                                    << r.area.Left);
    Preferences::Geometry g = Preferences::DefaultGeometry(r.area);
    EXPECT_EQ(g.Height, r.want.Height);
    EXPECT_EQ(g.Width, r.want.Width);
    EXPECT_EQ(g.Top, r.want.Top);
    EXPECT_EQ(g.Left, r.want.Left);
  }
}

// The state a fresh start must show, built independently of the reader.
void ExpectStarterState() {
  // These are the results from the table's first row, a 1280 x 778 area at top 22.
  EXPECT_EQ(Preferences::FormHeight, 678);
  EXPECT_EQ(Preferences::FormWidth, 1000);
  EXPECT_EQ(Preferences::FormTop, 72);
  EXPECT_EQ(Preferences::FormLeft, 140);
  EXPECT_EQ(Preferences::MainFont, 14);

  EXPECT_EQ(SudokuCreate::SudokuInfo, (SudokuCreate::TSudokuInfo{0, 0, 2}));
  EXPECT_EQ(FutoshikiCreate::FutoshikiInfo, (FutoshikiCreate::TFutoshikiInfo{0, 4, 4, 0, 2}));
  // Five fields are compared through vectors, so Symmetric is left out here.
  KakuroCreate::TKakuroInfo kak = KakuroCreate::KakuroInfo;
  EXPECT_EQ((std::vector<int>{kak.Difficulty, kak.LastRow, kak.LastCol, kak.Elapsed, kak.State}),
            (std::vector<int>{0, 7, 7, 0, 2}));
  EXPECT_EQ(HexagonCreate::HexagonInfo, (HexagonCreate::THexagonInfo{0, 9, 9, 0, 2}));

  // The four games' states are checked together: one flag left set anywhere fails the check.
  EXPECT_FALSE(Sudoku::State.Paused || Kakuro::State.Paused || Futoshiki::State.Paused || Hexagon::State.Paused);
  EXPECT_FALSE(Sudoku::State.CheckMode || Kakuro::State.CheckMode || Futoshiki::State.CheckMode ||
               Hexagon::State.CheckMode);
  EXPECT_EQ(Sudoku::State.SelectedRow, -1);
  EXPECT_EQ(Kakuro::State.SelectedRow, -1);
  EXPECT_EQ(Futoshiki::State.SelectedRow, -1);
  EXPECT_EQ(Hexagon::State.SelectedRow, -1);

  // Each board is its starter puzzle: installing the starter again changes nothing.
  Snapshot before = Snapshot::Take();
  SudokuCreate::GetDemo(0, Sudoku::State.Puzzle);
  KakuroCreate::GetDemo(0, Kakuro::State.Puzzle);
  FutoshikiCreate::GetDemo(0, Futoshiki::State.Puzzle);
  HexagonCreate::GetDemo(0, Hexagon::State.Puzzle);
  EXPECT_TRUE(before == Snapshot::Take());
  // Without these spot values, a GetDemo that wrote nothing would also leave the snapshots equal.
  EXPECT_TRUE(Sudoku::State.Puzzle[0][1].Fixed);
  EXPECT_EQ(Sudoku::State.Puzzle[0][1].Value, 2);
  EXPECT_EQ(Kakuro::State.Puzzle[1][1].Number, 4);
  EXPECT_EQ(Futoshiki::State.Puzzle[3][0].Value, 5);
  EXPECT_EQ(Hexagon::State.Puzzle[1][3].Number, 6);
}

// No settings file exists, so ReadPreferences must overwrite every leftover set below with the
// defaults.
TEST_F(PreferencesTest, FirstStartWithoutAFileGivesTheStarterPuzzles) {
  // Leftovers of an earlier game everywhere the defaults must reach.
  Sudoku::State.Paused = Kakuro::State.Paused = Futoshiki::State.Paused = Hexagon::State.Paused = true;
  Sudoku::State.CheckMode = Kakuro::State.CheckMode = Futoshiki::State.CheckMode = Hexagon::State.CheckMode = true;
  Sudoku::State.SelectedRow = Kakuro::State.SelectedRow = Futoshiki::State.SelectedRow = Hexagon::State.SelectedRow = 3;
  Sudoku::State.Puzzle[0][0].Value = 9;
  Sudoku::State.Puzzle[4][4].ThisText.Set("12");
  Hexagon::State.Puzzle[1][2].Small.Set(5, 1);
  // A non-default Sudoku info and font size, so that the defaults must replace them.
  SudokuCreate::SudokuInfo = {2, 500, 1};
  Preferences::MainFont = 20;

  Preferences::ReadPreferences();
  ExpectStarterState();
  EXPECT_FALSE(std::filesystem::exists(Path())) << "reading never creates the file";
}

TEST_F(PreferencesTest, DefaultsSizeTheWindowByTheMainScreen) {
  // A 777-high area at top 22 gives 22 + 99 / 2 = 71 after truncation, one less than the stored
  // default of 72.
  platform::seams::SetScreenAvailable(platform::ScreenArea{0, 22, 1280, 777});
  Preferences::Initialize();
  // Restores an empty area so that later tests do not inherit this screen.
  platform::seams::SetScreenAvailable(platform::ScreenArea{});
  EXPECT_EQ(Preferences::FormWidth, 1000);
  EXPECT_EQ(Preferences::FormHeight, 678);
  EXPECT_EQ(Preferences::FormTop, 71);
  EXPECT_EQ(Preferences::FormLeft, 140);
}

// A part that fails its check takes its defaults, its input mode included;
// the print options, the file numbers, the other parts' modes and the
// library flags stay as the file holds them.
TEST_F(PreferencesTest, DefaultsAfterAFailedCheckKeepTheFilesOptionsNumbersModesAndFlags) {
  // Value set 1 is written to the file, and value set 2 is what the program holds before reading.
  // The differing values show which source each field comes from after the read.
  Preferences::Initialize();
  SetRetainedFields(1);
  Snapshot written = Snapshot::Take();
  platform::Bytes bytes = Preferences::EncodePreferences();
  // Only this byte is bad. A difficulty of 5 makes the Sudoku part fail its check while the rest
  // of the file stays intact.
  bytes[17] = 5;  // Sudoku difficulty
  WriteFile(bytes);

  SetRetainedFields(2);  // what the program held before reading
  // Cleared here so that the file's values must restore them. Kakuro is the exception: its
  // Symmetric comes back true.
  Sudoku::State.KeyboardMode = Hexagon::State.KeyboardMode = false;
  KakuroCreate::KakuroInfo.Symmetric = false;
  Preferences::ReadPreferences();

  // Although only Sudoku failed, every board and the window return to their first-start state.
  ExpectStarterState();
  Snapshot now = Snapshot::Take();
  EXPECT_EQ(now.nPrintPages, written.nPrintPages);
  EXPECT_EQ(now.PrintAnswers, written.PrintAnswers);
  EXPECT_EQ(now.PrintPartial, written.PrintPartial);
  EXPECT_EQ((std::vector<int>{now.sudId, now.kakId, now.futId, now.hexId}),
            (std::vector<int>{written.sudId, written.kakId, written.futId, written.hexId}));
  // Sudoku's written mode is true, so reading false afterwards proves the default replaced the
  // file's value.
  ASSERT_TRUE(written.sudKey);
  EXPECT_EQ((std::vector<bool>{now.sudKey, now.kakKey, now.futKey, now.hexKey}),
            (std::vector<bool>{false, written.kakKey, written.futKey, written.hexKey}));
  EXPECT_TRUE(now.kakInfo.Symmetric);
  EXPECT_TRUE(now.sudEasy == written.sudEasy && now.sudHard == written.sudHard && now.futEasy == written.futEasy &&
              now.futHard == written.futHard);
}

}  // namespace
}  // namespace prefs_test
