/*
 * Angle helpers for the board, built on an arc cosine made from the arc tangent; the direction
 * functions flip y, since board y grows downwards while angles turn counter-clockwise on screen.
 */
#include "kernel/angles.h"

#include <cmath>
#include <numbers>

#include "platform/numeric.h"

namespace kernel {

double ArcCos(double x) {
  const double t = 1.0 - x * x;
  if (t < 0.0) return -9999.0;
  // At the ends the formula below has no value; -1 is the straight angle, not 0.
  if (std::sqrt(t) == 0.0) return x < 0.0 ? std::numbers::pi : 0.0;
  // Uses acos x = pi/2 - atan(x / sqrt(1 - x²)); for x = 0.5, atan(-0.577) = -pi/6, and adding
  // pi/2 gives pi/3.
  return std::atan(-x / std::sqrt(t)) + 2.0 * std::atan(1.0);
}

bool SameSign(double a, double b) {
  return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0);
}

void PolarPoint(const BoardPoint& P, float length, float angle, BoardPoint& A, BoardPoint& B) {
  A = NoPoint;
  B = NoPoint;
  const double l = length;
  const double a = angle;
  // Subtracted because board y points down, so a positive angle moves the point up.
  A.Y = platform::RoundHalfEven(P.Y - l * std::sin(a));
  A.X = platform::RoundHalfEven(P.X + l * std::cos(a));
}

double Direction(double dx, double dy) {
  constexpr double kPi = std::numbers::pi;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (dy < 0) return ArcCos(dx / d);
  if (dy > 0) return 2 * kPi - ArcCos(dx / d);
  return dx < 0 ? kPi : 0.0;
}

float DirectionAngle(double dx, double dy, float previous) {
  const double length = std::sqrt(dx * dx + dy * dy);
  if (dy < 0.0) return static_cast<float>(ArcCos(dx / length));
  if (dy > 0.0) return static_cast<float>(2.0 * std::numbers::pi - ArcCos(dx / length));
  if (dx < 0.0) return static_cast<float>(std::numbers::pi);
  if (dx > 0.0) return 0.0f;
  return previous;
}

}  // namespace kernel
