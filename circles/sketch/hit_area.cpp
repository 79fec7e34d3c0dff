#include <cmath>

#include "circles/sketch/sketch_tables.h"

namespace circles {

namespace {

constexpr float kLineBand = 4.0f;
constexpr float kCircleBand = 5.0f;

// lo < v < hi, each side rounded to single precision as the sketch's tests compare.
bool StrictlyBetween(double lo, double v, double hi) {
  const float value = static_cast<float>(v);
  return static_cast<float>(lo) < value && value < static_cast<float>(hi);
}

}  // namespace

bool HitArea::Holds(double x, double y) const {
  if (Shape == Kind::Circle) {
    const double under = double(R) * R - (x - X1) * (x - X1);
    if (under <= 0) return false;
    if (x < XMin || x > XMax) return false;
    const double s = std::sqrt(under);
    return StrictlyBetween(y - kCircleBand, Y1 + s, y + kCircleBand) ||
           StrictlyBetween(y - kCircleBand, Y1 - s, y + kCircleBand);
  }
  if (x < XMin || x > XMax) return false;
  if (Shape == Kind::Line) {
    const double height = (x - X1) * (double(Y2 - Y1) / double(X2 - X1)) + Y1;
    return StrictlyBetween(y - kLineBand, height, y + kLineBand);
  }
  return EdgesBelong ? (YMin <= y && y <= YMax) : (YMin < y && y < YMax);
}

}  // namespace circles
