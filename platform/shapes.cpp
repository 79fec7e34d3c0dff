#include "platform/shapes.h"

#include <algorithm>
#include <cstdint>

namespace platform {

// A rubber band's coordinates may lie anywhere an int reaches, and beyond it with the origin.
void LineShape::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  const std::int64_t x = origin_x;
  const std::int64_t y = origin_y;
  canvas.Line(x + X1, y + Y1, x + X2, y + Y2, BorderColor, BorderWidth, Border == BorderStyle::Dot);
}

void CircleShape::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  const int d = std::min(Width, Height);
  const std::int64_t cx = std::int64_t{origin_x} + Left + Width / 2;
  const std::int64_t cy = std::int64_t{origin_y} + Top + Height / 2;
  canvas.Circle(cx, cy, d / 2, BorderColor, BorderWidth, Border == BorderStyle::Dot);
}

}  // namespace platform
