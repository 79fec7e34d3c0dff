#include <cmath>

#include "kernel/intersections.h"
#include "kernel/rays.h"

namespace kernel {

namespace {

// Candidates come from the rounded intersections, so they may sit beside the ray's line by as
// much as that rounding; a point counts when it lies within it of the line and further than it
// ahead of the origin (nearer, it is the origin itself). A per-axis sign test would drop every
// such point on a vertical or horizontal ray.
bool OnRay(const BoardPoint& origin, const BoardPoint& through, const BoardPoint& q) {
  const double dx = through.X - origin.X;
  const double dy = through.Y - origin.Y;
  const double length = std::hypot(dx, dy);
  if (length == 0.0) return false;
  const double vx = q.X - origin.X;
  const double vy = q.Y - origin.Y;
  const double ahead = (vx * dx + vy * dy) / length;
  const double beside = std::abs(vx * dy - vy * dx) / length;
  return ahead > kMeetingRounding && beside <= kMeetingRounding;
}

bool Present(const BoardPoint& p) {
  return p.X != NoPoint.X && p.Y != NoPoint.Y;
}

}  // namespace

void KeepPointsOnRay(const BoardPoint& origin, const BoardPoint& through, BoardPoint& a,
                     BoardPoint& b) {
  if (a.X == NoPoint.X) return;
  if (a.Y != NoPoint.Y) {
    if (!OnRay(origin, through, a)) {
      a = b;
      b = NoPoint;
    } else if (Present(b) && !OnRay(origin, through, b)) {
      b = NoPoint;
    }
  }
  if (Present(a) && !OnRay(origin, through, a)) a = NoPoint;
}

}  // namespace kernel
