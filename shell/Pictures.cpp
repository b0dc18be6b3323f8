/*
 * Draws the program's pictures on first request and keeps them in file-level slots. Each of the
 * two mode pictures has its own pointer, and the kind pictures sit in a map keyed by the
 * board-drawing routine. Two kinds that pass the same routine therefore share one picture,
 * captioned with whichever name came first. Returned references stay valid until ReleaseAll
 * empties the slots, and the next request then draws anew.
 */
#include "shell/Pictures.h"

#include <map>
#include <memory>
#include <string>

namespace Pictures {

namespace {
using platform::Graphics;
using platform::Picture;

std::unique_ptr<Picture> g_mouse, g_key;
// The kind pictures drawn so far, by the routine that draws their board.
std::map<void (*)(Graphics&), std::unique_ptr<Picture>> g_kinds;

// The whole picture in one colour.
void Fill(Graphics& g, platform::Color c) {
  g.SetForeColor(c);
  g.FillRect(0, 0, g.Width(), g.Height());
}

// The mode pictures stand on the window's ground.
constexpr platform::Color kModeGround = 0xF2F2F2;

// A computer mouse seen from above, with its cable.
void DrawMouse(Graphics& g) {
  Fill(g, kModeGround);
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
  Fill(g, kModeGround);
  g.SetForeColor(0xFFFFFF);
  g.FillRect(5, 6, 23, 21);
  g.SetForeColor(0x202020);
  g.DrawRect(5, 6, 23, 21);
  g.DrawRect(7, 8, 19, 17);
  g.SetTextSize(14);
  g.SetBold(true);
  double w = g.StringWidth("5");
  // Centres the digit on x 16.5, the middle of the key cap, which starts at 5 and is 23 wide: 5 +
  // 23/2.
  g.DrawString("5", 16.5 - w / 2, 22);
}

constexpr int kKindWidth = 86;
constexpr int kKindHeight = 88;

void Caption(Graphics& g, const std::string& name) {
  g.SetTextFont("");
  g.SetTextSize(12);
  g.SetBold(true);
  g.SetForeColor(0x000000);
  const double w = g.StringWidth(name);
  // The baseline sits 4 pixels under the board plus one ascent: 6 + 60 + 4 = 70, then the ascent,
  // so the caption's top clears the board.
  g.DrawString(name, (g.Width() - w) / 2, kBoardTop + kBoardSize + 4 + g.TextAscent());
}

void Blank(Graphics& g) { Fill(g, 0xFFFFFF); }

// Draws only into an empty slot. Later calls return the cached picture whatever size or routine
// they pass.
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

void Digit(Graphics& g, const char* d, double cellLeft, double cellTop, double cell, platform::Color c) {
  g.SetTextFont("Times New Roman");
  g.SetTextSize(cell - 3);
  g.SetBold(false);
  g.SetForeColor(c);
  // Centres horizontally by measured width, and puts the baseline half an ascent below the cell's
  // middle, less 1. For example, a cell of 20 with ascent 14 gives cellTop + 16.
  g.DrawString(d, cellLeft + (cell - g.StringWidth(d)) / 2, cellTop + (cell + g.TextAscent()) / 2 - 1);
}

const Picture& KindPicture(const char* name, void (*drawBoard)(Graphics&)) {
  // operator[] adds an empty slot for a routine not yet seen, which the test below fills.
  std::unique_ptr<Picture>& slot = g_kinds[drawBoard];
  if (!slot) {
    slot = std::make_unique<Picture>(kKindWidth, kKindHeight);
    Graphics& g = slot->GetGraphics();
    Blank(g);
    drawBoard(g);
    Caption(g, name);
  }
  return *slot;
}

void ReleaseAll() {
  g_mouse.reset();
  g_key.reset();
  g_kinds.clear();
}

}  // namespace Pictures
