#include "shell/Pictures.h"

#include <memory>
#include <string>

namespace Pictures {

namespace {
using platform::Graphics;
using platform::Picture;

std::unique_ptr<Picture> g_mouse, g_key, g_sud, g_kak, g_fut, g_hex;

// A computer mouse seen from above, with its cable.
void DrawMouse(Graphics& g) {
  g.SetForeColor(0xF2F2F2);
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetForeColor(0x404040);
  g.DrawLine(16, 2, 16, 8);
  g.SetForeColor(0xFFFFFF);
  g.FillOval(8, 8, 17, 24);
  g.SetForeColor(0x202020);
  g.SetPenWidth(1);
  g.DrawOval(8, 8, 17, 24);
  g.DrawLine(8, 18, 24, 18);
  g.DrawLine(16, 8, 16, 18);
}

// A key cap with a digit.
void DrawKey(Graphics& g) {
  g.SetForeColor(0xF2F2F2);
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetForeColor(0xFFFFFF);
  g.FillRect(5, 6, 23, 21);
  g.SetForeColor(0x202020);
  g.DrawRect(5, 6, 23, 21);
  g.DrawRect(7, 8, 19, 17);
  g.SetTextSize(14);
  g.SetBold(true);
  double w = g.StringWidth("5");
  g.DrawString("5", 16.5 - w / 2, 22);
}

// A small grid standing for a kind, with its name below.
void DrawKind(Graphics& g, int cells, const std::string& name, platform::Color shade) {
  g.SetForeColor(0xFFFFFF);
  g.FillRect(0, 0, g.Width(), g.Height());
  int cell = 12, left = (g.Width() - cells * cell) / 2, top = 6;
  for (int r = 0; r < cells; ++r)
    for (int c = 0; c < cells; ++c) {
      g.SetForeColor(((r + c) % 3 == 0) ? shade : 0xFFFFFF);
      g.FillRect(left + c * cell, top + r * cell, cell, cell);
      g.SetForeColor(0x000000);
      g.DrawRect(left + c * cell, top + r * cell, cell + 1, cell + 1);
    }
  g.SetTextSize(12);
  g.SetBold(true);
  g.SetForeColor(0x000000);
  double w = g.StringWidth(name);
  g.DrawString(name, (g.Width() - w) / 2, top + cells * cell + 16);
}

const Picture& Make(std::unique_ptr<Picture>& slot, int w, int h, void (*draw)(Graphics&)) {
  if (!slot) {
    slot = std::make_unique<Picture>(w, h);
    draw(slot->GetGraphics());
  }
  return *slot;
}
}  // namespace

const Picture& imgMouse() { return Make(g_mouse, 32, 34, DrawMouse); }
const Picture& imgKey() { return Make(g_key, 32, 34, DrawKey); }
const Picture& imgSud() {
  return Make(g_sud, 86, 80, [](Graphics& g) { DrawKind(g, 5, "Sudoku", 0xD7DCE4); });
}
const Picture& imgKak() {
  return Make(g_kak, 86, 80, [](Graphics& g) { DrawKind(g, 5, "Kakuro", 0x404040); });
}
const Picture& imgFut() {
  return Make(g_fut, 86, 80, [](Graphics& g) { DrawKind(g, 5, "Futoshiki", 0xFEFC6D); });
}
const Picture& imgHex() {
  return Make(g_hex, 86, 80, [](Graphics& g) { DrawKind(g, 5, "Hexagon", 0x4D76BD); });
}

void ReleaseAll() {
  g_mouse.reset();
  g_key.reset();
  g_sud.reset();
  g_kak.reset();
  g_fut.reset();
  g_hex.reset();
}

}  // namespace Pictures
