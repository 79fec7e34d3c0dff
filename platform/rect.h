#pragma once

namespace platform {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  Rect Intersect(const Rect& o) const;
  // The smallest rectangle holding both.
  Rect Bounds(const Rect& o) const;
  // Grown by margin on every side.
  Rect Grown(int margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
};

}  // namespace platform
