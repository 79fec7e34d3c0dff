#pragma once
// Stroke rasterisers shared by picture surfaces and the composed display frame.
#include <cstdlib>

namespace platform {

// Dotted strokes: dash pixels on, dash off (two in the design's pixels).
constexpr bool DotOn(int step, int dash = 2) {
  return (step / dash) % 2 == 0;
}

// Bresenham line; plot(x, y) is called for each point. Like the classic Line, the last point is
// left out unless include_last.
template <class Plot>
void RasterLine(int x1, int y1, int x2, int y2, bool dotted, bool include_last, Plot plot) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1;
  int y = y1;
  for (int step = 0;; ++step) {
    const bool last = x == x2 && y == y2;
    if (last && !include_last) return;
    if (!dotted || DotOn(step)) plot(x, y);
    if (last) return;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// Midpoint circle; each octant point is plotted with its mirror images, so the dot pattern of a
// dotted circle stays even all round.
template <class Plot>
void RasterCircle(int cx, int cy, int radius, bool dotted, Plot plot, int dash = 2) {
  if (radius < 0) return;
  int x = radius;
  int y = 0;
  int err = 1 - radius;
  for (int step = 0; x >= y; ++step) {
    if (!dotted || DotOn(step, dash)) {
      const int pts[8][2] = {{x, y},   {y, x},   {-y, x}, {-x, y},
                             {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
      for (const auto& p : pts) plot(cx + p[0], cy + p[1]);
    }
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

}  // namespace platform
