#pragma once
// A board page of the main window as its kind designs it: where its controls
// stand when they are made, the order they are made in, and what draws and
// lays out its board. Each kind's page file (shell/pages/wndMain<Kind>.cpp)
// gives one; the kind registry names it, and the window makes every page's
// controls from these by one routine.
#include <cstdint>

namespace platform {
class Graphics;
}

class wndMain;

namespace shell {

struct PageBounds {
  int left, top, width, height;
};

struct BoardPageDesign {
  // Its place among the pages when their controls are made (0 first).
  int madeAt;
  const char* prefix;  // of its controls' names: "Kak" gives KakCanvas, KakEdKey, KakCanvasSizer, KakbnResume
  std::int32_t page;   // of the page panel
  PageBounds canvasAt, keyAt, sizerAt, resumeAt;
  bool resumeBeforeSizer;  // the order in which the two are made
  bool sizerOnCanvas;      // the sizer lies on the board canvas
  // Draws the board on its canvas.
  void (*paint)(wndMain& w, platform::Graphics& g);
  // Lays out the page for the current puzzle and shows it.
  void (*update)(wndMain& w);
};

}  // namespace shell
