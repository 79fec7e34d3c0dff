/*
 * Decides whether a point hits an area: x outside [XMin, XMax] is rejected first, then the shape
 * decides (a band, a box, or a circle's outline about the first stroke end).
 */
#include <cmath>

#include "circles/sketch/sketch_tables.h"

namespace circles {

namespace {

constexpr float kCircleBand = 5.0f;

// lo < v < hi, each side rounded to single precision as the sketch's tests compare.
bool StrictlyBetween(double lo, double v, double hi) {
  const float value = static_cast<float>(v);
  return static_cast<float>(lo) < value && value < static_cast<float>(hi);
}

bool OnCircle(const workspace::SampleStroke& centre, int r, double x, double y) {
  // Solves the circle for y at this x. For example, r=10 and dx=6 give under=64 and s=8; at dx≥r
  // nothing hits, even exactly at the circle's side.
  const double under = double(r) * r - (x - centre.X1) * (x - centre.X1);
  if (under <= 0) return false;
  const double s = std::sqrt(under);
  // Hit when either crossing lies strictly within 5 pixels above or below the point.
  return StrictlyBetween(y - kCircleBand, centre.Y1 + s, y + kCircleBand) ||
         StrictlyBetween(y - kCircleBand, centre.Y1 - s, y + kCircleBand);
}

}  // namespace

bool HitArea::Holds(double x, double y) const {
  if (x < XMin || x > XMax) return false;
  switch (Shape) {
    case Kind::Band:
      return workspace::InBand(Bounds, HalfWidth, x, y);
    case Kind::Box:
      return workspace::InBox(Bounds, x, y);
    case Kind::Circle:
      return OnCircle(Bounds, R, x, y);
  }
  return false;
}

}  // namespace circles
