// Each byte of the heads and of the first and last squares of every section of
// a settings file, set in turn to each value at the edges of what the fields
// hold: the reader either falls back to the defaults (for the part the byte
// is in and the parts after a damaged size) or takes settings that pass the
// validation and are written back and read again unchanged.
#include <utility>
#include <vector>

#include "preferences_fixture.h"

namespace prefs_test {
namespace {

TEST_F(PreferencesTest, EveryFieldAtItsEdgeValuesReadsToUsableSettings) {
  Preferences::Initialize();
  Preferences::MainFont = 12;
  Sudoku::State.Puzzle[0][0].ThisText.Set("7");
  // An entry in each other kind, so that a part that falls back shows.
  Kakuro::State.Puzzle[2][1].Value = 2;
  Futoshiki::State.Puzzle[0][0].Value = 3;
  Hexagon::State.Puzzle[1][2].Value = 5;
  const platform::Bytes base = Preferences::EncodePreferences();
  auto everyPartKept = [] {
    return Preferences::MainFont == 12 && Sudoku::State.Puzzle[0][0].ThisText.Get() == "7" &&
           Kakuro::State.Puzzle[2][1].Value == 2 && Futoshiki::State.Puzzle[0][0].Value == 3 &&
           Hexagon::State.Puzzle[1][2].Value == 5;
  };
  // Offsets in a file of the default sizes; square 0 of Sudoku has a text of 1.
  const int sud = 14, kak = 1156, fut = 2382, hex = 2791, flags = 4300;
  const std::vector<std::pair<int, int>> ranges = {
      {0, sud + 7 + 2 * 15},                                  // common, Sudoku head, two squares
      {sud + 7 + 79 * 14 + 1, kak},                           // the last Sudoku squares
      {kak, kak + 10 + 2 * 19},                               // Kakuro head, two squares
      {fut - 19, fut + 9 + 2 * 16},                           // last Kakuro square, Futoshiki head, two squares
      {hex - 16, hex + 9 + 2 * 15},                           // last Futoshiki square, Hexagon head, two squares
      {flags - 15, flags + 7},                                // last Hexagon square, first flags
      {int(base.size()) - 7, int(base.size())},               // last flags
  };
  ASSERT_EQ(base.size(), 7800u);
  const std::uint8_t edges[] = {0x00, 0x01, 0x02, 0x04, 0x07, 0x08, 0x09, 0x0A,
                                0x0B, 0x0C, 0x0D, 0x0E, 0x2D, 0x7F, 0x80, 0xFF};
  int accepted = 0, defaults = 0;
  for (const auto& [from, to] : ranges) {
    for (int at = from; at < to; ++at) {
      for (std::uint8_t v : edges) {
        platform::Bytes b = base;
        b[std::size_t(at)] = v;
        Preferences::ReadPreferencesFrom(b);
        SCOPED_TRACE("byte " + std::to_string(at) + " = " + std::to_string(int(v)));
        ASSERT_TRUE(Preferences::CheckPreferences());
        (everyPartKept() ? accepted : defaults)++;
        // What was taken survives a write and a read.
        const Snapshot taken = Snapshot::Take();
        Preferences::ReadPreferencesFrom(Preferences::EncodePreferences());
        ASSERT_TRUE(Snapshot::Take() == taken);
      }
    }
  }
  EXPECT_GT(accepted, 500);
  EXPECT_GT(defaults, 500);
}

}  // namespace
}  // namespace prefs_test
