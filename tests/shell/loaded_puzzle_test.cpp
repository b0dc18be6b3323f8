// A puzzle saved and loaded through the window's buttons on every page: its
// clock up to the longest time the files keep, and the undo history that a
// load starts.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "kind_page_fixture.h"
#include "play/shared/KeyEntry.h"
#include "shell/Startup.h"

namespace {

using LoadedPuzzle = shelltest::KindPage;

// The clock stops at the longest time a puzzle file and the settings keep,
// so the time shown is the time that comes back.
TEST_P(LoadedPuzzle, TheClockStopsAtTheLongestTimeTheFilesKeep) {
  ASSERT_TRUE(Playing());
  *K().elapsed = records::ElapsedMost - 1;
  Tick();  // the first tick after a start only shows the time
  EXPECT_EQ(ClockText(), "18:12:14");
  Tick();
  EXPECT_EQ(*K().elapsed, records::ElapsedMost);
  Tick();
  EXPECT_EQ(*K().elapsed, records::ElapsedMost);
  const std::string shown = ClockText();
  EXPECT_EQ(shown, "18:12:15");
  EXPECT_TRUE(Playing());

  Save("long.dat");
  Push(PuzzRestart);
  ASSERT_EQ(*K().elapsed, 0);
  Load("long.dat");
  Tick();
  EXPECT_EQ(*K().elapsed, records::ElapsedMost);
  EXPECT_EQ(ClockText(), shown);

  // Through the settings file, at the end of the run and the start of the
  // next.
  Startup::WriteSettingsAtClose();
  wndMain::Release();
  OpenWindow();
  Tick();
  Tick();
  EXPECT_EQ(*K().elapsed, records::ElapsedMost);
  EXPECT_EQ(ClockText(), shown);
}

// In keyboard mode a load selects the first empty square, and the first
// step of its history holds that selection: Undo back to it puts the
// selection there, wherever it was before the load.
TEST_P(LoadedPuzzle, TheFirstUndoStepHoldsTheSelectionTheLoadMade) {
  ASSERT_TRUE(Playing());
  const play::KindState& s = *K().playState;
  const auto selected = [&s] { return std::pair{s.SelectedRow, s.SelectedCol}; };
  platform::Canvas* canvas = w->Boards[K().index].canvas;
  platform::EditField* key = w->Boards[K().index].key;
  const auto keyCentre = [&] {
    return std::pair{key->Left() + key->Width() / 2 - canvas->Left(), key->Top() + key->Height() / 2 - canvas->Top()};
  };

  w->AllbnMode[ModeKeyboard]->Push();
  K().ops->InitClick();
  const auto first = selected();
  ASSERT_NE(first.first, records::SelectNone);
  // The next empty square: where the board is pressed after typing.
  K().ops->KeyDown(std::string(1, play::kKeyTab));
  const auto second = selected();
  ASSERT_NE(second, first);
  const auto [x, y] = keyCentre();
  Save("start.dat");

  Load("start.dat");  // with the selection on the second square
  ASSERT_EQ(selected(), first);
  ASSERT_TRUE(key->Visible());
  const std::string text = key->Text();  // the square's marks, as a text
  key->SetText("1");
  canvas->SimulateMouseDown(x, y);
  ASSERT_EQ(selected(), second);
  ASSERT_TRUE(w->AllbnPuzz[PuzzUndo]->Enabled());

  Push(PuzzUndo);
  EXPECT_FALSE(w->AllbnPuzz[PuzzUndo]->Enabled()) << "back at the first step";
  EXPECT_EQ(selected(), first);
  EXPECT_TRUE(key->Visible());
  EXPECT_EQ(key->Text(), text);
  EXPECT_TRUE(Playing());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoadedPuzzle, ::testing::Values(KindSudoku, KindKakuro, KindFutoshiki, KindHexagon),
                         shelltest::KindName);

}  // namespace
