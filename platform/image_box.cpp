#include "platform/image_box.h"

namespace platform {

void ImageBox::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  if (!picture_) return;
  const int x = origin_x + Left;
  const int y = origin_y + Top;
  Canvas::ClipScope clip(canvas, Rect{x, y, Width, Height});
  if (Stretch) {
    Surface scaled(Width, Height);
    scaled.DrawStretched(0, 0, Width, Height, *picture_);
    canvas.Blit(scaled, x, y);
  } else {
    canvas.Blit(*picture_, x, y);
  }
}

void ImageBox::CopyFrom(const ImageBox& other) {
  CopyBaseFrom(other);
  picture_ = other.picture_;
  Stretch = other.Stretch;
}

}  // namespace platform
