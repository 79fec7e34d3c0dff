#include "platform/shapes.h"

#include <algorithm>

namespace platform {

void LineShape::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  canvas.Line(origin_x + X1, origin_y + Y1, origin_x + X2, origin_y + Y2, BorderColor, BorderWidth,
              Border == BorderStyle::Dot);
}

void CircleShape::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  const int d = std::min(Width, Height);
  const int cx = origin_x + Left + Width / 2;
  const int cy = origin_y + Top + Height / 2;
  canvas.Circle(cx, cy, d / 2, BorderColor, BorderWidth, Border == BorderStyle::Dot);
}

}  // namespace platform
