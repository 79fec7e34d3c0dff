/*
 * Plane measures in board pixels, used to place the given figures: direction angles, distances
 * between points and from a line, a line's point at a chosen x, and a test of angles against
 * ranges in degrees. Integer coordinates are widened to double before they are subtracted.
 */
#include "circles/givens/board_geometry.h"

#include <cmath>
#include <limits>

#include "kernel/angles.h"
#include "platform/numeric.h"

namespace circles {

float DirectionOf(const kernel::BoardPoint& p, const kernel::BoardPoint& q) {
  return kernel::DirectionAngle(double(q.X) - p.X, double(q.Y) - p.Y, 0.0f);
}

double DistanceFromLine(const kernel::BoardPoint& x, const kernel::BoardPoint& p1,
                        const kernel::BoardPoint& p2) {
  const double a = double(p2.Y) - p1.Y;
  const double b = double(p1.X) - p2.X;
  // The infinite result fails every upper distance bound the figures test, so a degenerate line is
  // simply drawn again.
  if (a == 0 && b == 0) return std::numeric_limits<double>::infinity();
  const double c = -a * p1.X - b * p1.Y;
  // Example: p1 (0,0), p2 (10,0) gives a = 0, b = -10, c = 0; for x (5,3) the distance is |-30| /
  // 10 = 3.
  return std::abs(a * x.X + b * x.Y + c) / std::sqrt(a * a + b * b);
}

double Distance(const kernel::BoardPoint& p, const kernel::BoardPoint& q) {
  return std::hypot(double(q.X) - p.X, double(q.Y) - p.Y);
}

kernel::BoardPoint PointOfLineAt(const kernel::BoardPoint& p1, const kernel::BoardPoint& p2,
                                 int x) {
  const double slope = (double(p2.Y) - p1.Y) / (double(p2.X) - p1.X);
  // Example: p1 (0,0), p2 (10,5), x = 4 gives slope 0.5 and the point (4,2).
  return {x, platform::RoundHalfEven(slope * (x - p1.X) + p1.Y)};
}

bool InsideDegrees(double angle, double from, double to) {
  const float a = static_cast<float>(angle);
  // The test is done in float, so the ranges are compared at the precision of DirectionOf's
  // result.
  return a > static_cast<float>(from * kPi / 180) && a < static_cast<float>(to * kPi / 180);
}

}  // namespace circles
