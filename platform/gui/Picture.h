#pragma once
// Off-screen pictures with a drawing context of their own.
#include <memory>
#include <string>

#include "platform/gui/Graphics.h"

namespace platform {

class Picture {
 public:
  // A picture of w x h pixels, white and opaque.
  Picture(int w, int h);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const;
  int Height() const;
  // The picture's own drawing context (lives as long as the picture).
  Graphics& GetGraphics();
  // The colour at (x, y), 0xRRGGBB; black outside the picture.
  Color Pixel(int x, int y) const;
  // Writes the picture as a PNG file; false on failure.
  bool SavePNG(const std::string& path) const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
