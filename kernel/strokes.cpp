/*
 * Turns floating-point strokes into black Line calls on the surface, with each end rounded.
 * StrokeWholeLine stretches the line through two points from the left edge to the right edge, or
 * from top to bottom when it is vertical.
 */
#include "kernel/strokes.h"

#include "platform/numeric.h"

namespace kernel {

void Stroke(platform::Surface& surface, Vector2 from, Vector2 to) {
  using platform::RoundHalfEven;
  surface.Line(RoundHalfEven(from.X), RoundHalfEven(from.Y), RoundHalfEven(to.X),
               RoundHalfEven(to.Y), platform::kBlack);
}

void StrokeAcross(platform::Surface& surface, BoardPoint p, Vector2 half) {
  Stroke(surface, {p.X - half.X, p.Y - half.Y}, {p.X + half.X, p.Y + half.Y});
}

void StrokeWholeLine(platform::Surface& surface, BoardPoint p1, BoardPoint p2) {
  const double w = surface.Width();
  const double h = surface.Height();
  if (p2.X == p1.X) {
    Stroke(surface, {ToVector(p1).X, 0.0}, {ToVector(p1).X, h});
    return;
  }
  const double s = static_cast<double>(p2.Y - p1.Y) / (p2.X - p1.X);
  // The ends are the line's heights at x = 0 and x = w, which may lie outside the surface. For
  // example, p1 (10, 20) and p2 (20, 30) give slope 1, so the stroke runs from (0, 10) to (w, w +
  // 10).
  Stroke(surface, {0.0, p1.Y - s * p1.X}, {w, p1.Y + s * (w - p1.X)});
}

}  // namespace kernel
