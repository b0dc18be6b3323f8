#pragma once
// Arithmetic shared by the board layouts, paints and presses of every kind.
#include <cmath>
#include <limits>

#include "platform/core/Threads.h"

namespace play {

// A real value turned into whole pixels by dropping its fraction (toward
// zero); values beyond the range of int are clamped.
inline int Trunc(double v) {
  if (!(v == v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Where the "Resume Puzzle" button of bw x bh stands on a board page of
// w x h at (l, t): centred across the page, one button height below its
// middle.
struct ButtonPlace {
  int left = 0;
  int top = 0;
  bool operator==(const ButtonPlace&) const = default;
};
inline ButtonPlace ResumePlace(int w, int h, int l, int t, int bw, int bh) {
  return {Trunc(l + (w - bw) / 2.0), Trunc(t + h / 2.0 + bh)};
}

// The index 0, 1 or 2 of the third of a square side that pos falls into:
// 0 <= pos < third, third <= pos < 2 * third, and the rest.
inline int ThirdIndex(int pos, int third) {
  if (pos < third) return 0;
  if (pos < 2 * third) return 1;
  return 2;
}

// The digit 1..9 of the digit cell at (xr, yr) inside a square whose side is
// divided into thirds of `third` pixels: 1 2 3 on top, 7 8 9 at the bottom.
inline int DigitCellAt(int xr, int yr, int third) {
  return ThirdIndex(yr, third) * 3 + ThirdIndex(xr, third) + 1;
}

// The shrink rule of text sizes: starting from size, repeat: take the measure
// at the current size; stop when it is strictly below limit; else stop when
// the size is already below 4; else lower the size by one point and yield.
// measureAt(size) sets the size on the drawing context and measures there.
// The result is at least 3 (or the starting size when that was smaller).
// A paint passes yield = false: a paint never yields.
template <class MeasureAt>
int ShrinkTextSize(int size, double limit, MeasureAt&& measureAt, bool yield = true) {
  for (;;) {
    const double m = measureAt(size);
    if (m < limit) return size;
    if (size < 4) return size;
    --size;
    if (yield) platform::Yield();
  }
}

}  // namespace play
