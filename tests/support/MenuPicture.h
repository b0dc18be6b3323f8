#pragma once
// What a menu looks like when it opens, read from its picture.
#include <QImage>
#include <QMenu>
#include <QPixmap>

namespace testenv {

// The lines drawn across the middle of `menu` as it opens, from row `top` up
// to row `bottom` (not included): the runs of rows that differ from the
// menu's background there. Its frame counts as a line.
inline int MenuLinesBetween(QMenu& menu, int top, int bottom) {
  menu.adjustSize();
  const QImage picture = menu.grab().toImage();
  const int x = picture.width() / 2;
  // The background: the menu's colour halfway down, at its right end, inside
  // the frame and away from any text.
  const QRgb background = picture.pixel(picture.width() - 3, picture.height() / 2);
  int lines = 0;
  bool inLine = false;
  for (int y = top; y < bottom && y < picture.height(); ++y) {
    const bool drawn = picture.pixel(x, y) != background;
    if (drawn && !inLine) ++lines;
    inLine = drawn;
  }
  return lines;
}

}  // namespace testenv
