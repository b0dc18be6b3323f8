// What the opened main window shows: the left column of selectors, the page
// panel with the Sudoku board page, and the right-hand column, side by side;
// and each kind's page with a puzzle in play. With VELMOR_SHOT_DIR set the
// pictures (and, on a real display, the screen) are saved there as PNG files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "platform/core/Threads.h"
#include "platform/gui/Application.h"
#include "platform/gui/InputSeams.h"
#include "platform/gui/Picture.h"
#include "platform/gui/Window.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/shared/KeyEntry.h"
#include "play/shared/FrameCodes.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/FrameLayout.h"
#include "shell/Kinds.h"
#include "shell/wndMain.h"
#include "support/FreshRun.h"

TEST(MainWindowPicture, LeftColumnPagePanelAndRightColumnWhereTheyBelong) {
  wndMain& w = testenv::StartRun();
  auto pic = w.Grab();
  ASSERT_EQ(pic->Width(), w.Width());

  // Left to right: selectors, page panel, right-hand rectangle.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(w.SelectBtn[i]->IsShown());
    EXPECT_LE(w.SelectBtn[i]->Left() + w.SelectBtn[i]->Width(), w.Pages->Left());
  }
  EXPECT_LE(w.Pages->Left() + w.Pages->Width(), w.RightRect->Left() + 1);
  EXPECT_TRUE(w.Pages->IsShown());
  EXPECT_TRUE(w.RightRect->IsShown());

  // Each selector shows its fill where it stands.
  for (int i = 0; i < 4; ++i) {
    const auto* s = w.SelectBtn[i];
    EXPECT_EQ(pic->Pixel(s->Left() + 1, s->Top() + s->Height() - 3), 0xD7DCE4u) << "selector " << i;
  }
  // The right-hand rectangle's left edge is its black frame; inside it the
  // window colour.
  const auto* r = w.RightRect;
  int midY = w.AllbnSave->Top() - 4;
  EXPECT_EQ(pic->Pixel(r->Left(), midY), 0x000000u);
  EXPECT_EQ(pic->Pixel(r->Left() + 3, midY), 0xF2F2F2u);
  // The window background between the columns.
  EXPECT_EQ(pic->Pixel(w.Pages->Left() - 1 > 0 ? w.Pages->Left() - 1 : 0, w.Height() - 2), 0xF2F2F2u);

  if (const char* dir = std::getenv("VELMOR_SHOT_DIR")) {
    EXPECT_TRUE(pic->SavePNG(std::string(dir) + "/main-window.png"));
    // Give a real display time to map and paint the window.
    platform::RunWorker([] {
      for (int i = 0; i < 200; ++i) {
        platform::Yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
    if (auto screen = platform::GrabScreen()) screen->SavePNG(std::string(dir) + "/screen.png");
  }
}

// Each kind's page with a puzzle in play (on Kakuro and Hexagon the run of
// the first total marked, as a new puzzle has it): squares filled in keyboard mode
// with their solution digits, one after another along the Tab order, then
// (Sudoku, Futoshiki) the rest pencilled in mouse mode, or (Kakuro, Hexagon)
// keyboard mode kept, with both runs of the selected square in the
// possibilities list. The window picture shows the board where the page
// stands. With VELMOR_SHOT_DIR set each page is saved there as
// <kind>.png (the pictures beside the README).
TEST(MainWindowPicture, EachKindsPageShowsItsBoardInPlay) {
  struct Case {
    std::int32_t kind;
    const char* file;
    std::function<int()> selectedSolution;  // the solution digit of the selected square
    std::function<int()> filled;            // squares holding a digit the player entered
    bool pencilInMouseMode;
  };
  auto at = [](auto& state) -> auto& { return state.Puzzle[state.SelectedRow][state.SelectedCol]; };
  auto latinFilled = [](auto& state) {
    int n = 0;
    for (int r = 0; r < state.Puzzle.Count(); ++r)
      for (int c = 0; c < state.Puzzle[r].Count(); ++c) n += !state.Puzzle[r][c].Fixed && state.Puzzle[r][c].Value >= 1;
    return n;
  };
  auto sumFilled = [](auto& state, int white) {
    int n = 0;
    for (int r = 0; r < state.Puzzle.Count(); ++r)
      for (int c = 0; c < state.Puzzle[r].Count(); ++c)
        n += state.Puzzle[r][c].Colour == white && state.Puzzle[r][c].Value >= 1;
    return n;
  };
  const Case cases[] = {
      {KindSudoku, "sudoku.png", [&] { return int(at(Sudoku::State).Solution); },
       [&] { return latinFilled(Sudoku::State); }, true},
      {KindKakuro, "kakuro.png", [&] { return int(at(Kakuro::State).Number); },
       [&] { return sumFilled(Kakuro::State, Kakuro::ColourWhite); }, false},
      {KindFutoshiki, "futoshiki.png", [&] { return int(at(Futoshiki::State).Solution); },
       [&] { return latinFilled(Futoshiki::State); }, true},
      {KindHexagon, "hexagon.png", [&] { return int(at(Hexagon::State).Number); },
       [&] { return sumFilled(Hexagon::State, Hexagon::ColourWhite); }, false},
  };
  // A desktop's screen, where the window opens at its usual size.
  platform::seams::SetScreenAvailable({0, 0, 1280, 1024});
  struct ScreenBack {
    ~ScreenBack() { platform::seams::SetScreenAvailable({}); }
  } screenBack;
  wndMain& w = testenv::StartRun();
  const char* dir = std::getenv("VELMOR_SHOT_DIR");
  for (const Case& c : cases) {
    const shell::Kind& k = *shell::KindAt(c.kind);
    SCOPED_TRACE(k.name);
    w.SelectBtn[c.kind]->SimulateMouseDown(5, shell::SelectorRowY(w.SelectBtn[c.kind]->Height(), RowSolve));
    ASSERT_EQ(w.Pages->Value(), w.iPage[k.screen]);
    // On Kakuro and Hexagon a new puzzle's starting selection marks the run
    // of its first total; the marks show as notes in keyboard mode.
    if (!c.pencilInMouseMode) k.ops->InitClick();
    w.ClickAllbnMode(ModeKeyboard);
    ASSERT_TRUE(k.playState->KeyboardMode);
    w.SetTheFocus();
    const int before = c.filled();
    constexpr int kTyped = 8;
    for (int i = 0; i < kTyped; ++i) {
      // The square's marks show as its text: cleared first, as a player
      // replaces notes with the digit.
      for (int b = 0; b < play::kKeyFieldLimit; ++b) ASSERT_TRUE(platform::seams::PressKeys(w, "Backspace"));
      ASSERT_TRUE(platform::seams::PressKeys(w, std::to_string(c.selectedSolution())));
      ASSERT_TRUE(platform::seams::PressKeys(w, "Tab"));
      ASSERT_TRUE(platform::seams::PressKeys(w, "Tab"));
    }
    EXPECT_EQ(c.filled(), before + kTyped);
    if (c.pencilInMouseMode) {
      w.ClickAllbnMode(ModeMouse);
      w.ClickAllbnPuzz(PuzzPencilmarks);
      EXPECT_EQ(c.filled(), before + kTyped);
    }
    platform::Application::ProcessPendingEvents();

    auto pic = w.Grab();
    const platform::Canvas* board = w.Boards[c.kind].canvas;
    ASSERT_TRUE(board->IsShown());
    EXPECT_LE(w.Pages->Left(), board->Left());
    EXPECT_LT(board->Left(), w.RightRect->Left());
    // The board is drawn into the window: its area holds more than one colour.
    std::set<std::uint32_t> colours;
    for (int y = board->Top(); y < board->Top() + board->Height(); y += 3)
      for (int x = board->Left(); x < board->Left() + board->Width(); x += 3) colours.insert(pic->Pixel(x, y));
    EXPECT_GT(colours.size(), 2u);
    // The picture saved is the window as the user sees it: the menu bar
    // (its captions drawn) above the same content.
    auto whole = w.GrabWithMenuBar();
    ASSERT_EQ(whole->Width(), pic->Width());
    const int bar = whole->Height() - pic->Height();
    ASSERT_GT(bar, 10);
    std::set<std::uint32_t> barColours;
    for (int y = 0; y < bar; ++y)
      for (int x = 0; x < whole->Width() / 4; ++x) barColours.insert(whole->Pixel(x, y));
    EXPECT_GT(barColours.size(), 2u);
    for (int y = board->Top(); y < board->Top() + board->Height(); y += 17)
      for (int x = board->Left(); x < board->Left() + board->Width(); x += 17)
        ASSERT_EQ(whole->Pixel(x, y + bar), pic->Pixel(x, y)) << x << "," << y;
    if (dir) {
      EXPECT_TRUE(whole->SavePNG(std::string(dir) + "/" + c.file));
    }
  }
}
