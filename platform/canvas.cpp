#include "platform/canvas.h"

#include <algorithm>

#include "platform/raster.h"

namespace platform {

Rect Rect::Intersect(const Rect& o) const {
  const int x0 = std::max(x, o.x);
  const int y0 = std::max(y, o.y);
  const int x1 = std::min(x + w, o.x + o.w);
  const int y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Canvas::Fill(const Rect& r, Color c) {
  const Rect a = r.Intersect(clip_);
  target_.FillRect(a.x, a.y, a.w, a.h, c);
}

void Canvas::Blit(const Surface& src, int x, int y) {
  const Rect a = Rect{x, y, src.Width(), src.Height()}.Intersect(clip_);
  target_.BitBlt(a.x, a.y, a.w, a.h, src, a.x - x, a.y - y);
}

void Canvas::Text(const TextMask& mask, int x, int y, Color c) {
  for (int yy = 0; yy < mask.height; ++yy) {
    for (int xx = 0; xx < mask.width; ++xx) {
      const int a = mask.coverage[static_cast<std::size_t>(yy * mask.width + xx)];
      if (a == 0 || !clip_.Contains(x + xx, y + yy)) continue;
      if (a == 255) {
        target_.PSet(x + xx, y + yy, c);
        continue;
      }
      target_.PSet(x + xx, y + yy, Blend(c, target_.Point(x + xx, y + yy), a));
    }
  }
}

namespace {
template <class Plot>
auto Widened(int width, Plot plot) {
  return [width, plot](int x, int y) {
    const int r = width / 2;
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) plot(x + dx, y + dy);
    }
  };
}
}  // namespace

void Canvas::Line(int x1, int y1, int x2, int y2, Color c, int width, bool dotted) {
  RasterLine(x1, y1, x2, y2, dotted && width <= 1, true,
             Widened(width, [&](int x, int y) { PSet(x, y, c); }));
}

void Canvas::Circle(int cx, int cy, int radius, Color c, int width, bool dotted) {
  RasterCircle(cx, cy, radius, dotted && width <= 1,
               Widened(width, [&](int x, int y) { PSet(x, y, c); }));
}

}  // namespace platform
