#pragma once
// The classic stroke walks, step by step over a stroke's whole length, as strokes were walked
// before they were cut to their picture: what the cut walks must draw, and what they cost beside.
#include <cstdint>
#include <cstdlib>

#include "platform/raster.h"

namespace test_support {

// Bresenham's line; plot(x, y) for each point, the last left out unless include_last.
template <class Plot>
void WholeLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool dotted,
               bool include_last, Plot plot) {
  const std::int64_t dx = std::abs(x2 - x1);
  const std::int64_t dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  std::int64_t err = dx + dy;
  for (std::int64_t x = x1, y = y1, step = 0;; ++step) {
    const bool last = x == x2 && y == y2;
    if (last && !include_last) return;
    if (!dotted || platform::DotOn(step)) plot(x, y);
    if (last) return;
    const std::int64_t e2 = 2 * err;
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

// The midpoint circle about (0, 0); plot(x, y) for each octant point and its seven mirror images.
template <class Plot>
void WholeCircle(std::int64_t radius, bool dotted, int dash, Plot plot) {
  std::int64_t x = radius;
  std::int64_t err = 1 - radius;
  for (std::int64_t y = 0; x >= y; ++y) {
    if (!dotted || platform::DotOn(y, dash)) {
      plot(x, y), plot(y, x), plot(-y, x), plot(-x, y);
      plot(-x, -y), plot(-y, -x), plot(y, -x), plot(x, -y);
    }
    if (err < 0) {
      err += 2 * (y + 1) + 1;
    } else {
      --x;
      err += 2 * (y + 1 - x) + 1;
    }
  }
}

}  // namespace test_support
