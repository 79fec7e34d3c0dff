/*
 * Intersects two circles through the foot of their common chord, which lies a along C1 → C2 from
 * C1, with the two meeting points h to either side of it, then rounds them half to even.
 */
#include <cmath>
#include <utility>

#include "kernel/intersections.h"
#include "platform/numeric.h"

namespace kernel {

void IntersectCircles(const platform::Surface& board, const BoardPoint& C1, float R1,
                      const BoardPoint& C2, float R2, BoardPoint& A, BoardPoint& B) {
  A = NoPoint;
  B = NoPoint;
  const double dx = C2.X - C1.X;
  const double dy = C2.Y - C1.Y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Concentric centres (d = 0) give no points, and would divide by zero below.
  if (d == 0.0) return;
  const double r1 = R1;
  const double r2 = R2;
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
  // Circles too far apart, or one inside the other, leave h squared negative, so both points stay
  // NoPoint.
  if (r1 * r1 - a * a < 0.0) return;
  const double h = std::sqrt(r1 * r1 - a * a);
  const double fx = C1.X + a * dx / d;
  const double fy = C1.Y + a * dy / d;
  using platform::RoundHalfEven;
  A = {RoundHalfEven(fx - h * dy / d), RoundHalfEven(fy + h * dx / d)};
  B = {RoundHalfEven(fx + h * dy / d), RoundHalfEven(fy - h * dx / d)};
  const bool inside = A.X > 20 && A.X < board.Width() - 20 && A.Y > 20 && A.Y < board.Height() - 20;
  if (!inside) std::swap(A, B);
}

}  // namespace kernel
