#pragma once
#include <QImage>
#include <memory>

#include "platform/gui/Graphics.h"
#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Picture.h"

namespace platform {

struct Picture::Impl {
  QImage image;
  std::unique_ptr<Graphics> g;
  // The image with every pending drawing finished.
  const QImage& Image() {
    if (g) g->impl().End();
    return image;
  }
};

}  // namespace platform
