#pragma once
#include <cstdint>

namespace platform {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  Rect Intersect(const Rect& o) const;
  // The part of the box [left, right) x [top, bottom) inside this rectangle: the box of a stroke
  // or a ring, whose sides may lie beyond what an int holds.
  Rect Part(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) const;
  // The smallest rectangle holding both.
  Rect Bounds(const Rect& o) const;
  // Grown by margin on every side.
  Rect Grown(int margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
};

}  // namespace platform
