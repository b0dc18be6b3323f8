#include "shell/Pictures.h"

#include <memory>
#include <string>
#include <vector>

namespace Pictures {

namespace {
using platform::Graphics;
using platform::Picture;

std::unique_ptr<Picture> g_mouse, g_key, g_sud, g_kak, g_fut, g_hex;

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
  g.DrawString("5", 16.5 - w / 2, 22);
}

// The kind pictures: a small board of the kind in the top 60 pixels, its
// name centred below.
constexpr int kKindWidth = 86;
constexpr int kKindHeight = 88;
constexpr int kBoardTop = 6;
constexpr int kBoardSize = 60;

void Caption(Graphics& g, const std::string& name) {
  g.SetTextFont("");
  g.SetTextSize(12);
  g.SetBold(true);
  g.SetForeColor(0x000000);
  const double w = g.StringWidth(name);
  g.DrawString(name, (g.Width() - w) / 2, kBoardTop + kBoardSize + 4 + g.TextAscent());
}

void Blank(Graphics& g) { Fill(g, 0xFFFFFF); }

void Digit(Graphics& g, const char* d, double cellLeft, double cellTop, double cell, platform::Color c) {
  g.SetTextFont("Times New Roman");
  g.SetTextSize(cell - 3);
  g.SetBold(false);
  g.SetForeColor(c);
  g.DrawString(d, cellLeft + (cell - g.StringWidth(d)) / 2, cellTop + (cell + g.TextAscent()) / 2 - 1);
}

// A 4 x 4 Sudoku with its 2 x 2 blocks and a few given digits.
void DrawSudoku(Graphics& g) {
  Blank(g);
  const int cell = 15, left = (g.Width() - 4 * cell) / 2, top = kBoardTop;
  const char* givens[4][4] = {{"1", "", "", "4"}, {"", "4", "1", ""}, {"", "1", "", ""}, {"4", "", "", "1"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (*givens[r][c]) Digit(g, givens[r][c], left + c * cell, top + r * cell, cell, 0xD0021B);
  g.SetForeColor(0x000000);
  for (int i = 0; i <= 4; ++i) {
    g.SetPenWidth(i % 2 == 0 ? 2 : 1);
    g.DrawLine(left + i * cell, top, left + i * cell, top + 4 * cell);
    g.DrawLine(left, top + i * cell, left + 4 * cell, top + i * cell);
  }
  g.SetPenWidth(1);
  Caption(g, "Sudoku");
}

// A 3 x 3 Futoshiki with its signs between the squares.
void DrawFutoshiki(Graphics& g) {
  Blank(g);
  const int cell = 14, gap = 9, pitch = cell + gap, left = (g.Width() - 3 * cell - 2 * gap) / 2, top = kBoardTop;
  g.SetForeColor(0x000000);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) g.DrawRect(left + c * pitch, top + r * pitch, cell, cell);
  Digit(g, "2", left + pitch, top, cell, 0xD0021B);
  Digit(g, "1", left + 2 * pitch, top + 2 * pitch, cell, 0xD0021B);
  g.SetForeColor(0x000000);
  // "<" right of the top-left square, ">" in the middle row, "V" below the top-right square.
  const double sx = left + cell + 2, sy = top + cell / 2.0;
  g.DrawLine(sx + 5, sy - 4, sx, sy);
  g.DrawLine(sx, sy, sx + 5, sy + 4);
  const double mx = left + pitch + cell + 2, my = top + pitch + cell / 2.0;
  g.DrawLine(mx, my - 4, mx + 5, my);
  g.DrawLine(mx + 5, my, mx, my + 4);
  const double vx = left + 2 * pitch + cell / 2.0, vy = top + cell + 2;
  g.DrawLine(vx - 4, vy, vx, vy + 5);
  g.DrawLine(vx, vy + 5, vx + 4, vy);
  Caption(g, "Futoshiki");
}

// A 4 x 4 Kakuro: clue squares split by their diagonal, white squares.
void DrawKakuro(Graphics& g) {
  Blank(g);
  const int cell = 15, left = (g.Width() - 4 * cell) / 2, top = kBoardTop;
  const bool clue[4][4] = {{true, true, true, false}, {true, false, false, false},
                           {true, false, false, true}, {false, false, true, true}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const int x = left + c * cell, y = top + r * cell;
      if (clue[r][c]) {
        g.SetForeColor(0x404040);
        g.FillRect(x, y, cell, cell);
        g.SetForeColor(0xFFFFFF);
        g.DrawLine(x, y, x + cell - 1, y + cell - 1);
      }
      g.SetForeColor(0x000000);
      g.DrawRect(x, y, cell + 1, cell + 1);
    }
  Caption(g, "Kakuro");
}

// A patch of flat-topped hexagons, a few of them clues.
void DrawHexagon(Graphics& g) {
  Blank(g);
  const double r = 10, h = r * 0.8660254;  // radius and half height
  const double left = (g.Width() - (3 * 1.5 * r + 2 * r)) / 2, top = kBoardTop;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 3; ++row) {
      const double cx = left + r + c * 1.5 * r, cy = top + h + row * 2 * h + (c % 2 ? h : 0);
      if (cy + h > top + kBoardSize + 1) continue;
      std::vector<platform::Point> pts;
      for (int k = 0; k < 6; ++k) {
        static const double dx[6] = {1, 0.5, -0.5, -1, -0.5, 0.5};
        static const double dy[6] = {0, 1, 1, 0, -1, -1};
        pts.push_back({cx + dx[k] * r, cy + dy[k] * h});
      }
      g.SetForeColor((c + row) % 3 == 0 ? 0x9AA3B0 : 0xFFFFFF);
      g.FillPolygon(pts);
      g.SetForeColor(0x000000);
      g.DrawPolygon(pts);
    }
  Caption(g, "Hexagon");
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
const Picture& imgSud() { return Make(g_sud, kKindWidth, kKindHeight, DrawSudoku); }
const Picture& imgKak() { return Make(g_kak, kKindWidth, kKindHeight, DrawKakuro); }
const Picture& imgFut() { return Make(g_fut, kKindWidth, kKindHeight, DrawFutoshiki); }
const Picture& imgHex() { return Make(g_hex, kKindWidth, kKindHeight, DrawHexagon); }

void ReleaseAll() {
  g_mouse.reset();
  g_key.reset();
  g_sud.reset();
  g_kak.reset();
  g_fut.reset();
  g_hex.reset();
}

}  // namespace Pictures
