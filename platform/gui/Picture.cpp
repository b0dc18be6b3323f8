/*
 * Off-screen pictures: an ARGB image drawn into by a context made on first use, and read (Pixel,
 * SavePNG) only after Impl::Image ends that context's pending drawing.
 */
#include "platform/gui/Picture.h"

#include <algorithm>

#include "platform/gui/PictureImpl.h"

namespace platform {

Picture::Picture(int w, int h) : impl_(std::make_unique<Impl>()) {
  // Each side is at least one pixel: Picture(0, 5) gives 1 x 5.
  impl_->image = QImage(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
  impl_->image.fill(Qt::white);
}

Picture::~Picture() {
  if (impl_->g) impl_->g->impl().End();
}

int Picture::Width() const { return impl_->image.width(); }
int Picture::Height() const { return impl_->image.height(); }

Graphics& Picture::GetGraphics() {
  if (!impl_->g) {
    auto gi = std::make_unique<Graphics::Impl>();
    gi->image = &impl_->image;
    QImage* img = &impl_->image;
    gi->size = [img] { return img->size(); };
    impl_->g = std::make_unique<Graphics>(std::move(gi));
  }
  return *impl_->g;
}

Color Picture::Pixel(int x, int y) const {
  const QImage& img = impl_->Image();
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return kBlack;
  // The alpha byte is masked off, leaving 0xRRGGBB.
  return img.pixel(x, y) & 0xFFFFFF;
}

bool Picture::SavePNG(const std::string& path) const { return impl_->Image().save(ToQ(path), "PNG"); }

}  // namespace platform
