/*
 * Draws the picture clipped to the box at its place from the origin; a copied box shares the same
 * picture object.
 */
#include "platform/image_box.h"

namespace platform {

void ImageBox::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  if (!picture_) return;
  const int x = origin_x + Left;
  const int y = origin_y + Top;
  Canvas::ClipScope clip(canvas, Rect{x, y, Width, Height});
  if (clip.Empty()) return;
  canvas.Blit(*picture_, x, y);
}

void ImageBox::CopyFrom(const ImageBox& other) {
  CopyBaseFrom(other);
  picture_ = other.picture_;
}

}  // namespace platform
