#pragma once
// How a picture of the 640 x 480 design is drawn a second time at the screen's own scale: which
// shown pixels a design pixel, rectangle, pen or stroke takes.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/rect.h"

namespace platform {

struct Scaling {
  double factor = 1;

  // The shown pixel edge at the design's pixel edge v.
  int Edge(int v) const { return static_cast<int>(FarEdge(v)); }
  // The same for an edge anywhere, also beyond what an int holds at this scale.
  std::int64_t FarEdge(std::int64_t v) const {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(v) * factor + 0.5));
  }
  // The design pixel drawn on shown pixel s, the inverse of Edge: the v whose shown pixels run from
  // Edge(v) up to Edge(v + 1) - 1. So a press reads the pixel the pupil sees under the pointer.
  int Design(int s) const {
    int v = static_cast<int>(std::floor(s / factor));
    while (Edge(v + 1) <= s) ++v;
    while (Edge(v) > s) --v;
    return v;
  }
  // The shown pixels that a design rectangle covers; rectangles side by side stay side by side.
  Rect Area(const Rect& r) const {
    const int x0 = Edge(r.x);
    const int y0 = Edge(r.y);
    return {x0, y0, Edge(r.x + r.w) - x0, Edge(r.y + r.h) - y0};
  }
  // The shown pixels inside clip that the design box [left, right) x [top, bottom) covers,
  // wherever its sides lie.
  Rect Area(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
            const Rect& clip) const {
    return clip.Part(FarEdge(left), FarEdge(top), FarEdge(right), FarEdge(bottom));
  }
  // A pen of `width` design pixels, in shown pixels.
  int Pen(int width) const {
    return std::max(1, static_cast<int>(std::lround(std::max(1, width) * factor)));
  }
  // Where a pen of `pen` shown pixels is laid for the design pixel v, in shown pixels and their
  // fractions (the pixel s runs from s to s + 1): laid on the pixel there, the pen's middle falls
  // on the middle of v's shown pixels (see PenBrush).
  double PenPoint(std::int64_t v, int pen) const {
    return (static_cast<double>(v) + 0.5) * factor - (pen % 2 == 0 ? 0.5 : 0.0);
  }
  // The shown pixel that a pen of `pen` shown pixels is laid on for the design pixel v.
  std::int64_t Centre(std::int64_t v, int pen) const {
    return static_cast<std::int64_t>(std::floor(PenPoint(v, pen)));
  }
  // A radius of r design pixels, in shown pixels (none below 0).
  std::int64_t Radius(std::int64_t r) const {
    return std::llround(static_cast<double>(std::max<std::int64_t>(0, r)) * factor);
  }
  // Dots and gaps of a dotted stroke, in steps of the shown stroke.
  int Dash() const { return std::max(1, static_cast<int>(std::lround(2 * factor))); }
};

// The scale at which what is shown is drawn now: 1 while the screen shows the design's own pixels.
// Only the platform sets it; surfaces drawn while it is not 1 are drawn at that scale as well.
namespace detail {
inline double shown_scale = 1.0;
inline int shown_scale_changes = 0;
}  // namespace detail
inline double ShownScale() {
  return detail::shown_scale;
}
// Counts the changes of the scale: a shown picture drawn before the last change is out of date.
inline int ShownScaleChanges() {
  return detail::shown_scale_changes;
}
inline void SetShownScale(double scale) {
  if (scale == detail::shown_scale) return;
  detail::shown_scale = scale;
  ++detail::shown_scale_changes;
}

}  // namespace platform
