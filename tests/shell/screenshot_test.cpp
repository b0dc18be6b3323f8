// What the opened main window shows: the left column of selectors, the page
// panel with the Sudoku board page, and the right-hand column, side by side.
// With VELMOR_SHOT_DIR set the picture (and, on a real display, the screen)
// is saved there as PNG files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/core/Threads.h"
#include "platform/gui/Picture.h"
#include "platform/gui/Window.h"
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
