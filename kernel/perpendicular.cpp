#include "kernel/perpendicular.h"

#include <cmath>
#include <numbers>

#include "platform/numeric.h"

namespace kernel {

namespace {

// A single-precision angle of at most 2 pi is within 2.4e-7 of the value it stands for, and a
// sum of a few such within a few times that; a direction between two whole pixels of the board
// is more than 1e-3 from every axis.
constexpr double kAxisRounding = 1e-5;

}  // namespace

LineEnds PerpendicularAcross(float angle, Vector2 through, double width, double height) {
  constexpr double kPi = std::numbers::pi;
  double d = static_cast<double>(angle) + kPi / 2;
  if (d > 2 * kPi) d -= 2 * kPi;
  if (std::abs(std::sin(d)) < kAxisRounding) {
    return {{0.0, through.Y}, {width, through.Y}};
  }
  if (std::abs(std::cos(d)) < kAxisRounding) {
    return {{through.X, 0.0}, {through.X, height}};
  }
  const double t = std::tan(d);
  return {{0.0, through.Y + t * through.X}, {width, through.Y - t * (width - through.X)}};
}

void PlaceEnds(ConstructionObject& object, const LineEnds& ends) {
  object.X1 = platform::RoundHalfEven(ends.First.X);
  object.Y1 = platform::RoundHalfEven(ends.First.Y);
  object.X2 = platform::RoundHalfEven(ends.Second.X);
  object.Y2 = platform::RoundHalfEven(ends.Second.Y);
}

}  // namespace kernel
