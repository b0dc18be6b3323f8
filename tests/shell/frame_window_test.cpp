// The frame of the opened main window: start-up order, placement and
// resizing, the left column, the clock, the right-hand controls, the menus
// and the instructions view, driven through the window's own controls.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "platform/core/Files.h"
#include "platform/gui/Application.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/InputSeams.h"
#include "platform/gui/Menu.h"
#include "platform/gui/Picture.h"
#include "platform/gui/PlayKeyField.h"
#include "platform/gui/Window.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/FrameLayout.h"
#include "shell/Kinds.h"
#include "shell/MainMenu.h"
#include "shell/MenuTable.h"
#include "shell/Preferences.h"
#include "shell/PuzzleClock.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"
#include "support/EventLoop.h"
#include "support/FreshRun.h"
#include "support/MenuPicture.h"

namespace {

// A fresh, opened and activated main window for each test.
class FrameWindow : public ::testing::Test {
 protected:
  // The run opens against a known 1920x1080 available area, set before StartRun.
  void SetUp() override {
    platform::seams::SetScreenAvailable({0, 0, 1920, 1080});
    w = &testenv::StartRun();
  }
  // Releases the window and empties the available area, so the next test opens a fresh window on
  // its own screen.
  void TearDown() override {
    wndMain::Release();
    platform::seams::SetScreenAvailable({});
  }
  // y of row n of a selector, as a click on it.
  int RowY(int n) const { return shell::SelectorRowY(w->SelectBtn[0]->Height(), n); }
  // x 5 lies inside any selector; the y comes from selector 0 because all four share one height.
  void Click(int kind, int row) { w->SelectBtn[kind]->SimulateMouseDown(5, RowY(row)); }
  // Runs the menu bar's enabling pass at once, the step the event loop otherwise takes only when
  // idle, so menu states can be read right after a change.
  void RunEnabling() { Startup::TheMenuBar()->RunEnabling(w); }

  // Points at the window StartRun opened; TearDown's Release ends it.
  wndMain* w = nullptr;
};

// ---- Start-up --------------------------------------------------------------

TEST(FrameStartup, OpeningStepsInOrderThenSudokuSolve) {
  // This test uses no fixture, so it sets the screen and releases the window itself at its end.
  platform::seams::SetScreenAvailable({0, 0, 1920, 1080});
  testenv::NewRun();
  std::vector<std::string> steps;
  // Starts true; only a probe call that finds a selection still set clears it.
  bool selectionClearedAtInitSave = true;
  // Every kind gets selected row 3 first, so the probe can see InitSave put it back to -1.
  Sudoku::State.SelectedRow = Kakuro::State.SelectedRow = Futoshiki::State.SelectedRow = Hexagon::State.SelectedRow = 3;
  bool rndBeforeTables = false;
  // The probe receives each start-up step's name while the window is built, in the order the steps
  // run.
  wndMainSeams::SetStartupProbe([&](const char* step) {
    const std::string s = step;
    steps.push_back(s);
    // Each kind's undo history starts from its board with nothing selected.
    if ((s == "Sudoku.InitSave" && Sudoku::State.SelectedRow != -1) ||
        (s == "Kakuro.InitSave" && Kakuro::State.SelectedRow != -1) ||
        (s == "Futoshiki.InitSave" && Futoshiki::State.SelectedRow != -1) ||
        (s == "Hexagon.InitSave" && Hexagon::State.SelectedRow != -1))
      selectionClearedAtInitSave = false;
    // True only if the random source exists by the time the first puzzle table is built.
    if (s == "SudokuCreate.CreateSudokuMap") rndBeforeTables = Preferences::RndNum != nullptr;
  });
  // Instance creates the window, so every probe call happens inside this line.
  wndMain& w = wndMain::Instance();
  // Unhooked at once, so later steps of the test add nothing to the list.
  wndMainSeams::SetStartupProbe(nullptr);
  const std::vector<std::string> expected = {
      "ReadPreferences",          "Sudoku.InitSave",
      "Kakuro.InitSave",          "Futoshiki.InitSave",
      "Hexagon.InitSave",         "RndNum",
      "SudokuCreate.CreateSudokuMap", "SudokuCreate.InitCanned",
      "KakuroCreate.InitKakuroData", "KakuroCreate.InitTotalsEasy",
      "Kakuro.InitPossStrs",      "FutoshikiCreate.InitCannedEasy",
      "FutoshikiCreate.InitCannedHard"};
  // The whole sequence must match: preferences first, then each kind's undo history, the random
  // source, and the puzzle tables after it.
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(selectionClearedAtInitSave);
  EXPECT_TRUE(rndBeforeTables);

  // Sudoku with "Solve" selected; the page laid out before the activation.
  EXPECT_EQ(w.ThisScreen, ScreenSudoku);
  EXPECT_EQ(w.ThisBtn, KindSudoku);
  EXPECT_EQ(w.ThisBtnIdx, RowSolve);
  EXPECT_EQ(w.Pages->Value(), PageSudoku);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(w.iPage[i + 1], i);
  EXPECT_TRUE(w.SelectBtn[3]->Visible());
  EXPECT_EQ(PuzzleMenu()->Caption(), "Sudoku");

  // The activation that finishes the opening runs only while FirstTime is set, and it clears the
  // flag.
  if (w.FirstTime) w.SimulateActivate();
  EXPECT_FALSE(w.FirstTime);
  EXPECT_FALSE(w.TopCanvas->Visible());
  EXPECT_EQ(w.RightRect->FillColor(), w.BackColor());
  EXPECT_EQ(w.RectShow->FillColor(), w.BackColor());
  EXPECT_TRUE(w.Pages->IsShown());

  // A later activation changes nothing, even after a change of kind.
  w.ClickLeft(KindKakuro, shell::SelectorRowY(w.SelectBtn[0]->Height(), RowSolve));
  // A second activation after switching to Kakuro must leave the new kind and page in place.
  w.SimulateActivate();
  EXPECT_EQ(w.ThisScreen, ScreenKakuro);
  EXPECT_EQ(w.ThisBtn, KindKakuro);
  EXPECT_EQ(w.Pages->Value(), PageKakuro);
  // The same cleanup the fixture's TearDown does.
  wndMain::Release();
  platform::seams::SetScreenAvailable({});
}

// ---- Placement and resizing ------------------------------------------------

TEST_F(FrameWindow, LaysOutA715x560Window) {
  // Resizes as a user drag would, which runs the placement and then the relayout.
  platform::seams::ResizeByUser(*w, 715, 560);
  ASSERT_EQ(w->Width(), 715);
  ASSERT_EQ(w->Height(), 560);
  // S is the selector width, which depends on the font, so the checks are written in terms of it.
  const int S = w->SelectBtn[0]->Width();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w->SelectBtn[i]->Top(), 132 * i);
    EXPECT_EQ(w->SelectBtn[i]->Height(), 132);
    EXPECT_EQ(w->SelectBtn[i]->Width(), S);
  }
  EXPECT_EQ(w->Pages->Left(), S + 1);
  // The panel runs from S + 1 to the right rectangle at 715 - 159 = 556, so its width is 715 - S -
  // 160.
  EXPECT_EQ(w->Pages->Width(), 715 - S - 160);
  EXPECT_EQ(w->RightRect->Left(), 556);
  EXPECT_EQ(w->RightRect->Top(), -1);
  EXPECT_EQ(w->RightRect->Height(), 562);
  // The parts of the column that do not depend on the font.
  EXPECT_EQ(w->AllEdTimer->Left(), 578);
  EXPECT_EQ(w->AllbnPause->Left(), 645);
  EXPECT_EQ(w->AllbnMode[0]->Left(), 589);
  EXPECT_EQ(w->AllbnMode[1]->Left(), 643);
  EXPECT_EQ(w->AllRect->Left(), 587);
  const int tops[6] = {94, 122, 150, 178, 206, 234};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w->AllbnPuzz[i]->Top(), tops[i]);
  // Save and Load stay anchored to the bottom: 562 - 36 = 526.
  EXPECT_EQ(w->AllbnSave->Top(), 498);
  EXPECT_EQ(w->AllbnLoad->Top(), 526);
  // Save takes the same measured width as the puzzle buttons.
  EXPECT_EQ(w->AllbnSave->Width(), w->AllbnPuzz[0]->Width());
  EXPECT_EQ(w->AllbnPuzz[0]->TextSize(), Preferences::MainFont);
  EXPECT_TRUE(w->RectShow->Visible());
}

TEST_F(FrameWindow, UserResizeLaysOutAgainAndRemembersTheGeometry) {
  // The position is set before the resize, to check that the resize keeps it and stores it.
  w->SetLeft(40);
  w->SetTop(60);
  platform::seams::ResizeByUser(*w, 1400, 900);
  EXPECT_EQ(w->Width(), 1400);
  EXPECT_EQ(w->Height(), 900);
  // The asked size and the kept position are written into the preferences.
  EXPECT_EQ(Preferences::FormWidth, 1400);
  EXPECT_EQ(Preferences::FormHeight, 900);
  EXPECT_EQ(Preferences::FormTop, 60);
  EXPECT_EQ(Preferences::FormLeft, 40);
  EXPECT_EQ(w->Top(), 60);
  EXPECT_EQ(w->Left(), 40);
  EXPECT_EQ(w->Pages->Height(), 900);
  // The right rectangle starts 159 from the right edge.
  EXPECT_EQ(w->RightRect->Left(), 1400 - 159);
  // At a page height of 900 the gap has reached its cap of 20, so the first puzzle button is at
  // 114.
  EXPECT_EQ(w->AllbnPuzz[0]->Top(), 8 + 22 + 20 + 44 + 20);  // gap 20
  // The right rectangle is 902 high, 900 plus a pixel above and below, and Load sits 36 above its
  // bottom.
  EXPECT_EQ(w->AllbnLoad->Top(), 902 - 36);
  EXPECT_TRUE(w->Pages->IsShown());
  // A 900-high window gives a row unit of 33 and selectors 6 * 33 + 12 = 210 high.
  EXPECT_EQ(w->SelectBtn[0]->Height(), 6 * 33 + 12);

  // A screen too small for the size asked: the placement wins, once.
  platform::seams::SetScreenAvailable({0, 0, 1024, 700});
  platform::seams::ResizeByUser(*w, 1000, 690);
  EXPECT_EQ(w->Height(), 700 - 22);
  EXPECT_EQ(Preferences::FormHeight, 690);  // what the user asked, in memory
  // The frame is laid out for the 678 it got: selectors 6 * 24 + 12 = 156 high, as in the 678
  // layout case.
  EXPECT_EQ(w->Pages->Height(), 678);
  EXPECT_EQ(w->SelectBtn[0]->Height(), 156);

  // A window system that gives the same size again instead of the one asked
  // for keeps it: the frame is laid out for it and not placed once more.
  platform::seams::ResizeByUser(*w, 1000, 690);
  EXPECT_EQ(w->Height(), 690);
  EXPECT_EQ(w->Pages->Height(), 690);
  // Laid out for 690: the right rectangle is 692 high and Load sits at 692 - 36.
  EXPECT_EQ(w->AllbnLoad->Top(), 692 - 36);
  // A new size is placed as usual.
  platform::seams::ResizeByUser(*w, 1000, 600);
  EXPECT_EQ(w->Height(), 600);
  // 695 differs from the last request, so it is placed again and cut to 678.
  platform::seams::ResizeByUser(*w, 1000, 695);
  EXPECT_EQ(w->Height(), 678);
}

TEST_F(FrameWindow, SettingsKeepAMoveThatNoResizeFollowed) {
  // The size comes first, so the saved width and height are 900 and 650.
  platform::seams::ResizeByUser(*w, 900, 650);
  // Dragged by its title bar: the window moves, it is not resized.
  w->SetLeft(77);
  w->SetTop(91);
  ASSERT_EQ(w->Left(), 77);
  ASSERT_EQ(w->Top(), 91);
  // Writes the settings file; the in-memory values are then zeroed, so only the file can bring
  // them back.
  Preferences::WritePreferences();
  const platform::FolderItem file = platform::ConfigFolder().Child(Preferences::SettingsFileName);
  ASSERT_TRUE(file.Exists());
  Preferences::FormLeft = Preferences::FormTop = Preferences::FormWidth = Preferences::FormHeight = 0;
  Preferences::ReadPreferences();
  // The file is removed straight after it is read, so no settings outlive the test.
  std::remove(file.Path().c_str());
  // The move to 77, 91 must reach the file, though no resize followed it.
  EXPECT_EQ((std::vector<int>{Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth,
                              Preferences::FormHeight}),
            (std::vector<int>{77, 91, 900, 650}));
}

// ---- Left column -----------------------------------------------------------

TEST_F(FrameWindow, LeftColumnClicks) {
  // 75 seconds stored for Futoshiki, which the clock shows as 00:01:15 once the kind is chosen.
  FutoshikiCreate::FutoshikiInfo.Elapsed = 75;
  // The title row does nothing, not even change the kind.
  w->SelectBtn[2]->SimulateMouseDown(5, 1);
  EXPECT_EQ(w->ThisScreen, ScreenSudoku);

  Click(KindFutoshiki, RowSolve);
  EXPECT_EQ(w->ThisBtn, KindFutoshiki);
  EXPECT_EQ(w->ThisBtnIdx, RowSolve);
  EXPECT_EQ(w->ThisScreen, ScreenFutoshiki);
  EXPECT_EQ(w->Pages->Value(), PageFutoshiki);
  EXPECT_EQ(PuzzleMenu()->Caption(), "Futoshiki");
  EXPECT_EQ(w->AllEdTimer->Text(), "00:01:15");
  EXPECT_TRUE(w->RightRect->Visible());

  // The highlight moved: the Futoshiki "Solve" row is drawn highlighted,
  // the Sudoku one is not.
  const int mid = RowY(RowSolve) + 3;
  EXPECT_EQ(w->SelectBtn[2]->RenderToPicture()->Pixel(2, mid), 0x4D76BDu);
  EXPECT_EQ(w->SelectBtn[0]->RenderToPicture()->Pixel(2, mid), 0xD7DCE4u);

  // A repeated click on the highlighted row does nothing.
  w->AllEdTimer->SetText("untouched");
  Click(KindFutoshiki, RowSolve);
  EXPECT_EQ(w->AllEdTimer->Text(), "untouched");

  // Another kind: the clock field is emptied, its page shows.
  Click(KindKakuro, RowInstructions);
  EXPECT_EQ(w->ThisScreen, ScreenKakuro);
  EXPECT_EQ(w->ThisBtnIdx, RowInstructions);
  // The instructions row shows no clock, so the field is emptied.
  EXPECT_EQ(w->AllEdTimer->Text(), "");
  EXPECT_EQ(w->Pages->Value(), PageInstructions);
  EXPECT_EQ(PuzzleMenu()->Caption(), "Kakuro");
}

// ---- Clock -------------------------------------------------------------------

TEST_F(FrameWindow, ClockTicks) {
  // 59 seconds into a playing Sudoku, so one counted tick crosses to a full minute.
  SudokuCreate::SudokuInfo.Elapsed = 59;
  SudokuCreate::SudokuInfo.State = shell::kStatePlaying;
  // Stopped first, so StartTimer is seen to start the clock from rest.
  w->StopTimer();
  EXPECT_FALSE(w->PuzzleTimer->Running());
  w->StartTimer();
  EXPECT_TRUE(w->PuzzleTimer->Running());
  EXPECT_EQ(w->PuzzleTimer->Mode(), platform::Timer::kModeMultiple);
  // The first period is 200 ms; after the first tick it becomes 1000 ms.
  EXPECT_EQ(w->PuzzleTimer->Period(), 200);
  EXPECT_TRUE(w->AllbnPause->Visible());
  EXPECT_FALSE(w->AllCompleted->Visible());

  w->PuzzleTimer->Fire();  // the first tick shows the stored time
  EXPECT_EQ(w->AllEdTimer->Text(), "00:00:59");
  EXPECT_EQ(w->PuzzleTimer->Period(), 1000);
  // The second tick adds a second: 59 becomes 60, shown as 00:01:00.
  w->PuzzleTimer->Fire();
  EXPECT_EQ(w->AllEdTimer->Text(), "00:01:00");
  EXPECT_EQ(SudokuCreate::SudokuInfo.Elapsed, 60);

  // A puzzle revealed by "Solve puzzle" no longer counts.
  SudokuCreate::SudokuInfo.State = shell::kStateRevealed;
  w->PuzzleTimer->Fire();
  EXPECT_EQ(SudokuCreate::SudokuInfo.Elapsed, 60);
  EXPECT_EQ(w->AllEdTimer->Text(), "00:01:00");
  // Back to playing, so the pause check below starts from a counting puzzle.
  SudokuCreate::SudokuInfo.State = shell::kStatePlaying;

  // A paused kind ignores StartTimer.
  w->StopTimer();
  // With Paused set and Pause hidden, StartTimer must neither run the clock nor show the button.
  Sudoku::State.Paused = true;
  w->AllbnPause->SetVisible(false);
  w->StartTimer();
  EXPECT_FALSE(w->PuzzleTimer->Running());
  EXPECT_FALSE(w->AllbnPause->Visible());
}

// ---- Right-hand controls -----------------------------------------------------

std::vector<bool> EnabledStates(const wndMain& w) {
  // The snapshot order is fixed: Pause, the mode highlight's visibility, the mode buttons, the
  // puzzle buttons, digits 1 to 9, then Clear, Save and Load, so two snapshots compare element by
  // element.
  std::vector<bool> s{w.AllbnPause->Enabled(), w.AllRect->Visible()};
  for (auto* b : w.AllbnMode) s.push_back(b->Enabled());
  for (auto* b : w.AllbnPuzz) s.push_back(b->Enabled());
  for (int d = 1; d <= 9; ++d) s.push_back(w.AllrbShow[d]->Enabled());
  for (auto* b : {w.AllbnClear, w.AllbnSave, w.AllbnLoad}) s.push_back(b->Enabled());
  return s;
}

TEST_F(FrameWindow, PauseThenResumeRestoresEveryControl) {
  for (int kind : {KindSudoku, KindFutoshiki}) {
    SCOPED_TRACE(kind);
    // Sudoku is already current after start-up; Futoshiki has to be chosen.
    if (kind != KindSudoku) Click(kind, RowSolve);
    // Taken before the pause, so resume can be checked against the exact earlier states.
    const std::vector<bool> before = EnabledStates(*w);
    const std::int32_t elapsed = kind == KindSudoku ? SudokuCreate::SudokuInfo.Elapsed
                                                    : FutoshikiCreate::FutoshikiInfo.Elapsed;
    w->AllbnPause->Push();
    EXPECT_FALSE(w->PuzzleTimer->Running());
    EXPECT_FALSE(w->ButtonsEnabled);
    // Every entry is off while paused, including the highlight, which is hidden.
    for (bool e : EnabledStates(*w)) EXPECT_FALSE(e);
    // The resume button belongs to the paused kind's board, not to the right column.
    platform::PushButton* resume = kind == KindSudoku ? w->Boards[KindSudoku].resume : w->Boards[KindFutoshiki].resume;
    EXPECT_TRUE(resume->Visible());
    EXPECT_TRUE(kind == KindSudoku ? Sudoku::State.Paused : Futoshiki::State.Paused);

    resume->Push();
    EXPECT_FALSE(resume->Visible());
    EXPECT_FALSE(kind == KindSudoku ? Sudoku::State.Paused : Futoshiki::State.Paused);
    EXPECT_TRUE(w->PuzzleTimer->Running());
    // Resume restarts at the 200 ms first period, as StartTimer does.
    EXPECT_EQ(w->PuzzleTimer->Period(), 200);
    EXPECT_EQ(EnabledStates(*w), before);
    // The elapsed time is neither lost nor advanced across the pause.
    EXPECT_EQ(kind == KindSudoku ? SudokuCreate::SudokuInfo.Elapsed : FutoshikiCreate::FutoshikiInfo.Elapsed,
              elapsed);
  }
}

// While paused nothing changes the board: whatever relayout happens (a
// resize, a page switch and back, the instructions and back, a press on the
// hidden board) every puzzle and mode button stays off and the dispatcher,
// which the menus reach too, refuses the actions, until Resume.
TEST_F(FrameWindow, PauseHoldsThroughRelayoutsUntilResume) {
  for (int kind : {KindSudoku, KindFutoshiki}) {
    SCOPED_TRACE(kind);
    Click(kind, RowSolve);
    const int other = kind == KindSudoku ? KindFutoshiki : KindSudoku;
    // Snapshots of both kinds' boards, states and modes, taken before the pause and compared after
    // each relayout.
    const auto sud = Sudoku::State.Puzzle;
    const auto fut = Futoshiki::State.Puzzle;
    const auto sudState = SudokuCreate::SudokuInfo.State;
    const auto futState = FutoshikiCreate::FutoshikiInfo.State;
    const bool sudKeys = Sudoku::State.KeyboardMode, futKeys = Futoshiki::State.KeyboardMode;
    platform::Canvas* board = kind == KindSudoku ? w->Boards[KindSudoku].canvas : w->Boards[KindFutoshiki].canvas;
    // The one pause holds through every relayout below; they run in turn with no resume between
    // them.
    w->AllbnPause->Push();
    const std::pair<const char*, std::function<void()>> relayouts[] = {
        {"resize", [&] { platform::seams::ResizeByUser(*w, 1000, 690); }},
        {"page switch", [&] { Click(other, RowSolve), Click(kind, RowSolve); }},
        {"instructions", [&] { Click(kind, RowInstructions), Click(kind, RowSolve); }},
        {"press on the board", [&] { board->SimulateMouseDown(10, 10); }},
    };
    for (const auto& [name, relayout] : relayouts) {
      SCOPED_TRACE(name);
      relayout();
      for (auto* b : w->AllbnPuzz) EXPECT_FALSE(b->Enabled());
      for (auto* b : w->AllbnMode) EXPECT_FALSE(b->Enabled());
      // These call the dispatcher directly, past the disabled buttons, the route the menus also
      // take.
      for (int a : {PuzzSolve, PuzzCheck, PuzzPencilmarks, PuzzRestart}) w->ClickAllbnPuzz(a);
      w->ClickAllbnMode(ModeKeyboard);
      w->ClickAllbnMode(ModeMouse);
      // Both kinds are checked, so a relayout that switched pages cannot have changed the other
      // board either.
      EXPECT_TRUE(Sudoku::State.Puzzle == sud);
      EXPECT_TRUE(Futoshiki::State.Puzzle == fut);
      EXPECT_EQ(SudokuCreate::SudokuInfo.State, sudState);
      EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.State, futState);
      EXPECT_EQ(Sudoku::State.KeyboardMode, sudKeys);
      EXPECT_EQ(Futoshiki::State.KeyboardMode, futKeys);
      EXPECT_FALSE(w->AllCompleted->Visible());
      EXPECT_FALSE(w->PuzzleTimer->Running());
    }
    (kind == KindSudoku ? w->Boards[KindSudoku].resume : w->Boards[KindFutoshiki].resume)->Push();
    EXPECT_TRUE(w->AllbnPuzz[PuzzSolve]->Enabled());
    EXPECT_TRUE(w->AllbnMode[ModeKeyboard]->Enabled());
    EXPECT_TRUE(w->PuzzleTimer->Running());
  }
}

// Presses over the whole of a paused board, in either mode, and the keys
// that move the selection change nothing: not the board, the selection or
// the undo history. After Resume the same presses do reach the board.
TEST_F(FrameWindow, PausedBoardTakesNoPressInAnyKind) {
  struct Case {
    int kind;
    std::function<std::function<bool()>()> unchanged;  // a snapshot of the board, and its test
  };
  // same builds a Case::unchanged for a kind's state: calling it copies the board as it is at that
  // moment and returns a test that compares the live board with that copy.
  auto same = [](const auto& state) {
    return [&state] { return [&state, board = state.Puzzle] { return state.Puzzle == board; }; };
  };
  const Case cases[] = {
      {KindSudoku, same(Sudoku::State)},
      {KindKakuro, same(Kakuro::State)},
      {KindFutoshiki, same(Futoshiki::State)},
      {KindHexagon, same(Hexagon::State)},
  };
  for (const Case& c : cases) {
    const shell::Kind& k = *shell::KindAt(c.kind);
    SCOPED_TRACE(k.name);
    Click(c.kind, RowSolve);
    platform::Canvas* board = w->Boards[k.index].canvas;
    // Presses every few pixels over the board; true when one of them
    // changed it.
    auto anyPressChanges = [&] {
      // A fresh snapshot per sweep, so the sweep after resume measures change from the board as it
      // then stands.
      const std::function<bool()> boardUnchanged = c.unchanged();
      bool changed = false;
      // A 7-pixel grid from (1, 1) over the board canvas; the sweep stops at the first press that
      // changed the board.
      for (int y = 1; y < board->Height() && !changed; y += 7)
        for (int x = 1; x < board->Width() && !changed; x += 7) {
          board->SimulateMouseDown(x, y);
          changed = !boardUnchanged();
        }
      return changed;
    };
    for (int mode : {ModeMouse, ModeKeyboard}) {
      SCOPED_TRACE(mode);
      // The mode is set while unpaused, and the pause is then taken in that mode.
      w->AllbnMode_Action(mode);
      w->AllbnPause_Action();
      ASSERT_TRUE(k.playState->Paused);
      // A copy of the play state, to compare selection, mode and undo indexes against.
      const play::KindState before = *k.playState;
      const std::function<bool()> boardUnchanged = c.unchanged();
      EXPECT_FALSE(anyPressChanges());
      // Keys that move the selection or enter a digit.
      for (const char* key : {"Tab", "Right", "Down", "5"}) platform::seams::PressKeys(*w, key);
      EXPECT_TRUE(boardUnchanged());
      EXPECT_EQ(k.playState->SelectedRow, before.SelectedRow);
      EXPECT_EQ(k.playState->SelectedCol, before.SelectedCol);
      EXPECT_EQ(k.playState->KeyboardMode, before.KeyboardMode);
      EXPECT_EQ(k.playState->ThisSaveIdx, before.ThisSaveIdx);
      EXPECT_EQ(k.playState->MinSaveIdx, before.MinSaveIdx);
      EXPECT_EQ(k.playState->MaxSaveIdx, before.MaxSaveIdx);
      // Resumed before the next mode, so that mode's action is not refused.
      w->ClickAllbnResume();
    }
    // Unpaused, the same presses in mouse mode change the board.
    w->AllbnMode_Action(ModeMouse);
    // Proves the sweep can change the board, so the paused checks are not passing on presses that
    // miss it.
    EXPECT_TRUE(anyPressChanges());
  }
}

TEST_F(FrameWindow, FutoshikiShowButtonsFollowTheBoardSize) {
  Click(KindFutoshiki, RowSolve);
  for (int n : {5, 7, 9}) {
    SCOPED_TRACE(n);
    // LastRow and LastCol hold the last index, so n - 1 describes an n x n board.
    FutoshikiCreate::FutoshikiInfo.LastRow = FutoshikiCreate::FutoshikiInfo.LastCol = static_cast<std::int8_t>(n - 1);
    w->EnableAll();
    // Only digits up to the board size are enabled, for example 1 to 5 on a 5 x 5 board.
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(w->AllrbShow[d]->Enabled(), d <= n) << d;
    EXPECT_TRUE(w->ButtonsEnabled);
  }
}

TEST_F(FrameWindow, SolveAndPencilmarksRecordAnUndoStepTheOthersDoNot) {
  // The test relies on the start-up mouse mode.
  ASSERT_FALSE(Sudoku::State.KeyboardMode);
  const std::int32_t start = Sudoku::State.ThisSaveIdx;
  w->AllbnPuzz[PuzzSolve]->Push();
  // Solve records exactly one step.
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, start + 1);
  EXPECT_TRUE(w->AllbnPuzz[PuzzUndo]->Enabled());
  // Undo restores the step before; no step is recorded after it, so Redo
  // can bring the solution back.
  w->AllbnPuzz[PuzzUndo]->Push();
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, start);
  // Undo moves the index back but keeps the maximum, which is the range Redo reads.
  EXPECT_EQ(Sudoku::State.MaxSaveIdx, start + 1);
  EXPECT_TRUE(w->AllbnPuzz[PuzzRedo]->Enabled());
  w->AllbnPuzz[PuzzPencilmarks]->Push();
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, start + 1);
  // Pencilmarks records a step at start + 1 and cuts the redo range to it, so Redo turns off.
  EXPECT_EQ(Sudoku::State.MaxSaveIdx, start + 1);
  EXPECT_FALSE(w->AllbnPuzz[PuzzRedo]->Enabled());
}

TEST_F(FrameWindow, CancelledLoadKeepsTheUndoHistory) {
  w->AllbnPuzz[PuzzSolve]->Push();
  const std::int32_t idx = Sudoku::State.ThisSaveIdx, max = Sudoku::State.MaxSaveIdx;
  const auto board = Sudoku::State.Puzzle;
  // The handler answers the open dialog with an empty FolderItem, as a cancel.
  platform::seams::SetOpenDialogHandler([] { return platform::FolderItem(); });
  w->AllbnLoad->Push();
  // Unhooked, so later dialogs get the default handling.
  platform::seams::SetOpenDialogHandler(nullptr);
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, idx);
  EXPECT_EQ(Sudoku::State.MaxSaveIdx, max);
  EXPECT_TRUE(Sudoku::State.Puzzle == board);
  // Undo still works after the cancelled load.
  EXPECT_TRUE(w->AllbnPuzz[PuzzUndo]->Enabled());
}

TEST_F(FrameWindow, ShowFilledHighlightsAndClears) {
  // The show buttons act as one group: pushing 4 sets ShowNo and leaves only 4 on.
  w->AllrbShow[4]->Push();
  EXPECT_EQ(w->ShowNo, 4);
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(w->AllrbShow[d]->Value(), d == 4);
  // Clear resets ShowNo to ShowNone and turns every digit off.
  w->AllbnClear->Push();
  EXPECT_EQ(w->ShowNo, ShowNone);
  for (int d = 1; d <= 9; ++d) EXPECT_FALSE(w->AllrbShow[d]->Value());
}

// ---- Menus ---------------------------------------------------------------------

TEST_F(FrameWindow, MenuBarHoldsTheTableAndTheCaptionFollowsTheKind) {
  platform::MenuBar* bar = w->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->Menus().size(), 2u);
  EXPECT_EQ(bar->Menus()[0]->Name(), "FileMenu");
  EXPECT_EQ(bar->Menus()[0]->Caption(), "&File");
  EXPECT_EQ(bar->Menus()[1]->Name(), "PuzzleMenu");
  // The menus are built from these tables, so each item must match its entry in name, caption,
  // shortcut and index.
  const std::vector<shell::MenuEntry>* tables[2] = {&shell::FileMenuEntries(), &shell::PuzzleMenuEntries()};
  for (int m = 0; m < 2; ++m) {
    const auto& items = bar->Menus()[m]->Children();
    ASSERT_EQ(items.size(), tables[m]->size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto& e = (*tables[m])[i];
      EXPECT_EQ(items[i]->Name(), e.name);
      EXPECT_EQ(items[i]->Caption(), e.caption);
      EXPECT_EQ(items[i]->Shortcut(), e.shortcut);
      EXPECT_EQ(items[i]->Index(), e.index);
    }
  }
  EXPECT_EQ(mnPuzzleFn(8)->Caption(), "Redo move");
  // The name is looked up exactly as the table spells it.
  EXPECT_EQ(FindMenuItem("mnFileCreateSuduko")->Caption(), "Create Sudoku");
  // The File menu opens with a separator line above "Solve Sudoku": below
  // the frame, a line of its own.
  {
    // The Qt menu behind the File menu, used to inspect its actions and their drawn geometry.
    QMenu* file = bar->Menus()[0]->qmenu();
    ASSERT_NE(file, nullptr);
    const QList<QAction*> actions = file->actions();
    ASSERT_GE(actions.size(), 2);
    EXPECT_TRUE(actions[0]->isSeparator());
    EXPECT_EQ(actions[1]->text().toStdString(), "Solve Sudoku");
    // Counts the drawn lines from the menu's top down to the top of the Solve Sudoku item.
    EXPECT_EQ(testenv::MenuLinesBetween(*file, 0, file->actionGeometry(actions[1]).top()), 2);
  }

  // A File command acts as a click on its row.
  EXPECT_TRUE(FindMenuItem("mnFileSolveHexagon")->Choose());
  EXPECT_EQ(w->ThisBtn, KindHexagon);
  EXPECT_EQ(w->ThisBtnIdx, RowSolve);
  EXPECT_EQ(w->Pages->Value(), PageHexagon);
  EXPECT_EQ(PuzzleMenu()->Caption(), "Hexagon");

  // An index outside 0..11 does nothing and reports the command handled.
  const bool paused = Hexagon::State.Paused;
  // 12 and -1 both fall outside the twelve puzzle entries.
  EXPECT_TRUE(w->_mnPuzzleFn_Action(12));
  EXPECT_TRUE(w->_mnPuzzleFn_Action(-1));
  EXPECT_EQ(Hexagon::State.Paused, paused);
  EXPECT_EQ(w->ThisBtnIdx, RowSolve);
}

// One character per puzzle entry 0 to 11, '1' for enabled, in index order.
std::string MenuStates() {
  std::string s;
  for (int i = 0; i < 12; ++i) s += mnPuzzleFn(i)->Enabled() ? '1' : '0';
  return s;
}

TEST_F(FrameWindow, MenuEnablingFollowsTheWindow) {
  // Playing in mouse mode: Pause and Keyboard Mode; 4..11 follow the buttons.
  RunEnabling();
  // Entries 0 to 3 expect the pattern 1001; the next entries copy the puzzle buttons' states, and
  // the last two are on.
  std::string expected = "1001";
  for (auto* b : w->AllbnPuzz) expected += b->Enabled() ? '1' : '0';
  expected += "11";
  EXPECT_EQ(MenuStates(), expected);
  // Every File item except the separators stays enabled.
  for (const auto& e : shell::FileMenuEntries()) {
    if (!e.IsSeparator()) {
      EXPECT_TRUE(FindMenuItem(e.name)->Enabled()) << e.name;
    }
  }

  // Paused: only Resume.
  w->ClickAllbnPause();
  RunEnabling();
  EXPECT_EQ(MenuStates(), "010000000000");
  // The File menu stays usable while paused.
  EXPECT_TRUE(FindMenuItem("mnFileCreateKakuro")->Enabled());
  w->ClickAllbnResume();

  // Instructions: Pause only; Pause there sets the flag without starting
  // anything, and Resume clears it again without starting the clock.
  Click(KindSudoku, RowInstructions);
  RunEnabling();
  EXPECT_EQ(MenuStates(), "100000000000");
  // Pause chosen from the menu while the instructions page shows.
  EXPECT_TRUE(mnPuzzleFn(shell::FnPause)->Choose());
  EXPECT_TRUE(Sudoku::State.Paused);
  RunEnabling();
  EXPECT_EQ(MenuStates(), "010000000000");
  EXPECT_TRUE(mnPuzzleFn(shell::FnResume)->Choose());
  EXPECT_FALSE(Sudoku::State.Paused);
  // Resume on the instructions page leaves the clock stopped and its field empty.
  EXPECT_FALSE(w->PuzzleTimer->Running());
  EXPECT_EQ(w->AllEdTimer->Text(), "");
  EXPECT_TRUE(w->ButtonsEnabled);

  // Buttons disabled.
  Click(KindSudoku, RowSolve);
  // With the buttons off, only Pause remains.
  w->DisableAll();
  RunEnabling();
  EXPECT_EQ(MenuStates(), "100000000000");
}

TEST_F(FrameWindow, ShortcutsReachTheMenusFromTheKeyField) {
  // Keyboard mode first, so Ctrl+K has a mode to leave.
  w->ClickAllbnMode(ModeKeyboard);
  ASSERT_TRUE(Sudoku::State.KeyboardMode);
  // Focus goes to the board's key field, the field the shortcuts must pass through.
  w->SetTheFocus();
  // The menu states must be current, since a disabled command's shortcut does nothing.
  RunEnabling();
  ASSERT_TRUE(platform::seams::PressKeys(*w, "Ctrl+K"));
  EXPECT_FALSE(Sudoku::State.KeyboardMode) << "Ctrl+K chose Mouse Mode";

  w->ClickAllbnMode(ModeKeyboard);
  ASSERT_TRUE(Sudoku::State.KeyboardMode);
  w->SetTheFocus();
  ASSERT_TRUE(w->Boards[KindSudoku].key->HasFocus());
  const std::int32_t idx = Sudoku::State.ThisSaveIdx;
  RunEnabling();
  ASSERT_TRUE(platform::seams::PressKeys(*w, "Ctrl+Z"));
  // The undo index moves back by one.
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, idx - 1) << "Ctrl+Z undid the last step";
  EXPECT_FALSE(Sudoku::State.KeyboardMode);
}

TEST_F(FrameWindow, NoKeyFieldKeepsTheMenuShortcutsForItself) {
  for (platform::EditField* key :
       {w->Boards[KindSudoku].key, w->Boards[KindKakuro].key, w->Boards[KindFutoshiki].key, w->Boards[KindHexagon].key})
    for (char c : {'k', 'z', 'c', 's', 'p'}) EXPECT_FALSE(platform::PlayFieldTakesCtrlKey(*key, c)) << key->Name() << c;
}

TEST_F(FrameWindow, MenuStatesFollowOnceTheEventLoopIsIdleAndGuardTheShortcuts) {
  RunEnabling();
  // The enabling pass has run, so Solve starts enabled.
  ASSERT_TRUE(mnPuzzleFn(shell::FnSolve)->Enabled());
  w->ClickAllbnPause();
  ASSERT_NE(MenuStates(), "010000000000") << "the states are brought up to date by the loop, not by the click";
  // The event loop brings the states up to date once it is idle.
  EXPECT_EQ(testenv::RunLoopUntil(*w, [&] { return MenuStates() == "010000000000"; }), testenv::kLoopDone)
      << MenuStates();

  // A disabled command's shortcut does nothing.
  const auto board = Sudoku::State.Puzzle;
  // Once the loop has disabled the puzzle commands, Ctrl+S is still taken as a key press but
  // changes neither the board nor the pause.
  ASSERT_TRUE(platform::seams::PressKeys(*w, "Ctrl+S"));
  EXPECT_TRUE(Sudoku::State.Puzzle == board);
  EXPECT_TRUE(Sudoku::State.Paused);
}

// ---- Instructions ----------------------------------------------------------------

class FrameHelpPage : public FrameWindow {
 protected:
  void SetUp() override {
    // The base SetUp opens the window; the help page for Sudoku is then chosen.
    FrameWindow::SetUp();
    Click(KindSudoku, RowInstructions);
    for (int t = 0; t < 6; ++t) {
      w->Lines[t][0] = "Topic " + std::to_string(t);
      for (int r = 1; r <= 20; ++r) w->Lines[t][r] = "=";
      w->Lines[t][1] = "Text of topic " + std::to_string(t) + ".";
    }
  }
  std::string Expected(int t) const { return "Text of topic " + std::to_string(t) + ".  "; }
};

TEST_F(FrameHelpPage, ClockStoppedAndEmptyColumnEnabled) {
  EXPECT_EQ(w->Pages->Value(), PageInstructions);
  EXPECT_FALSE(w->PuzzleTimer->Running());
  EXPECT_EQ(w->AllEdTimer->Text(), "");
  // The column stays enabled on the help page; the next test picks topics through its controls.
  EXPECT_TRUE(w->ButtonsEnabled);
}

TEST_F(FrameHelpPage, EachControlPicksItsTopicAndLeavesThePuzzleAlone) {
  struct Case {
    const char* what;
    std::function<void()> act;
    int topic;
  };
  const std::vector<Case> cases = {
      {"picture", [&] { w->CanvasInstruct->SimulateMouseDown(3, 3); }, 0},
      {"clock field", [&] { w->AllEdTimer->SimulateMouseDown(3, 3); }, 1},
      {"Pause", [&] { w->AllbnPause->Push(); }, 1},
      {"mode button", [&] { w->AllbnMode[1]->Push(); }, 2},
      {"mode highlight", [&] { w->AllRect->KeyDown("a"); }, 2},
      {"puzzle button", [&] { w->AllbnPuzz[PuzzSolve]->Push(); }, 3},
      {"show frame", [&] { w->RectShow->SimulateMouseDown(3, 3); }, 4},
      {"show label", [&] { w->lblShowFilled->SimulateMouseDown(3, 3); }, 4},
      {"show digit", [&] { w->AllrbShow[6]->Push(); }, 4},
      {"Clear", [&] { w->AllbnClear->Push(); }, 4},
      {"possibilities", [&] { w->CanvasPoss->SimulateMouseDown(3, 3); }, 4},
      {"Save", [&] { w->AllbnSave->Push(); }, 5},
      {"Load", [&] { w->AllbnLoad->Push(); }, 5},
  };
  const auto board = Sudoku::State.Puzzle;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each action starts from a different topic (3 for topic 0, 0 for the others), so the check
    // sees a real change.
    w->LinesIdx = c.topic == 0 ? 3 : 0;
    c.act();
    EXPECT_EQ(w->LinesIdx, c.topic);
    EXPECT_EQ(w->lblHeader->Text(), "Topic " + std::to_string(c.topic));
    EXPECT_EQ(w->edInstruct->Text(), Expected(c.topic));
  }
  // None of the actions reached the puzzle: no pause, no mode change, no board change, no digit
  // shown, and the page is unchanged.
  EXPECT_FALSE(Sudoku::State.Paused);
  EXPECT_FALSE(Sudoku::State.KeyboardMode);
  EXPECT_TRUE(Sudoku::State.Puzzle == board);
  for (int d = 1; d <= 9; ++d) EXPECT_FALSE(w->AllrbShow[d]->Value());
  EXPECT_EQ(w->Pages->Value(), PageInstructions);
}

TEST_F(FrameHelpPage, TopicChangeScrollsToTheTopAndResizeKeepsTheTopic) {
  // Topic 2 gets one 400-character paragraph and empty lines, so its text is long enough to
  // scroll.
  for (int r = 1; r <= 20; ++r) w->Lines[2][r] = "";  // twenty paragraphs
  w->Lines[2][1] = std::string(400, 'x');
  w->LinesIdx = 2;
  // ShowHints fills the header and the text from LinesIdx.
  w->ShowHints();
  w->edInstruct->SetScrollPosition(40);
  ASSERT_GT(w->edInstruct->ScrollPosition(), 0);
  // The first puzzle button picks topic 3 and scrolls the text back to the top.
  w->AllbnPuzz[0]->Push();
  EXPECT_EQ(w->edInstruct->ScrollPosition(), 0);
  EXPECT_EQ(w->LinesIdx, 3);

  // A resize lays the page out again but keeps topic 3.
  platform::seams::ResizeByUser(*w, 900, 650);
  EXPECT_EQ(w->LinesIdx, 3);
  EXPECT_EQ(w->Pages->Value(), PageInstructions);
  EXPECT_EQ(w->edInstruct->Text(), Expected(3));
  // The text keeps a 6-pixel margin on the right and at the bottom.
  EXPECT_EQ(w->edInstruct->Width(), w->Pages->Width() - 6);
  EXPECT_EQ(w->edInstruct->Top() + w->edInstruct->Height(), w->Pages->Height() - 6);
  EXPECT_FALSE(w->PuzzleTimer->Running());
  // A picture is saved only when VELMOR_SHOT_DIR is set.
  if (const char* dir = std::getenv("VELMOR_SHOT_DIR")) {
    EXPECT_TRUE(w->Grab()->SavePNG(std::string(dir) + "/frame-instructions.png"));
  }
}

// ---- Pictures of the window ------------------------------------------------------

TEST_F(FrameWindow, NothingOverlapsAt800x578And1400x900) {
  // Each size is applied and must be kept exactly before the checks run.
  for (auto [W, H] : {std::pair{800, 578}, std::pair{1400, 900}}) {
    SCOPED_TRACE(W);
    platform::seams::ResizeByUser(*w, W, H);
    ASSERT_EQ(w->Width(), W);
    ASSERT_EQ(w->Height(), H);
    for (int kind : {KindSudoku, KindKakuro}) {
      Click(kind, RowSolve);
      const auto right = [](const platform::Control* c) { return c->Left() + c->Width(); };
      const auto bottom = [](const platform::Control* c) { return c->Top() + c->Height(); };
      // From left to right: selectors, page panel, right rectangle, with no overlap.
      EXPECT_LE(right(w->SelectBtn[0]), w->Pages->Left());
      EXPECT_LE(bottom(w->SelectBtn[3]), H);
      EXPECT_LE(right(w->Pages), w->RightRect->Left());
      platform::Canvas* board = kind == KindSudoku ? w->Boards[KindSudoku].canvas : w->Boards[KindKakuro].canvas;
      // The board stays inside the page panel and within the window's height.
      EXPECT_GE(board->Left(), w->Pages->Left());
      EXPECT_LE(right(board), right(w->Pages));
      EXPECT_LE(bottom(board), H);
      EXPECT_GE(w->AllbnPuzz[0]->Left(), w->RightRect->Left());
      EXPECT_LE(right(w->AllbnPuzz[0]), right(w->RightRect));
      // From top to bottom in the right column: clock, mode highlight, puzzle buttons, middle
      // control, Save, Load.
      EXPECT_LT(bottom(w->AllEdTimer), w->AllRect->Top());
      EXPECT_LT(bottom(w->AllRect), w->AllbnPuzz[0]->Top());
      // The middle control is the show frame for Sudoku and the possibilities list for Kakuro.
      const platform::Control* middle = kind == KindSudoku ? static_cast<platform::Control*>(w->RectShow)
                                                           : static_cast<platform::Control*>(w->CanvasPoss);
      EXPECT_LT(bottom(w->AllbnPuzz[5]), middle->Top());
      EXPECT_LT(bottom(middle), w->AllbnSave->Top());
      EXPECT_LE(bottom(w->AllbnLoad), H);
      // Saves one picture per size and kind when the directory is set.
      if (const char* dir = std::getenv("VELMOR_SHOT_DIR")) {
        const std::string name = std::string(dir) + "/frame-" + std::to_string(W) + "x" + std::to_string(H) +
                                 (kind == KindSudoku ? "-sudoku" : "-kakuro") + ".png";
        EXPECT_TRUE(w->Grab()->SavePNG(name));
      }
    }
  }
}

}  // namespace
