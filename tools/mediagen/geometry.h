#pragma once
// Plane geometry of the drawn figures, in picture pixels (y grows downwards).
#include <algorithm>
#include <cmath>

#include "tools/mediagen/paint.h"

namespace mediagen {

// Direction from p to q, counter-clockwise as seen on the screen.
inline double Direction(Point p, Point q) {
  return std::atan2(p.y - q.y, q.x - p.x);
}

inline double Distance(Point p, Point q) {
  return std::hypot(q.x - p.x, q.y - p.y);
}

inline Point Between(Point p, Point q, double t) {
  return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

// The foot of the perpendicular from p to the line through a and b.
inline Point Foot(Point p, Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  return {a.x + t * dx, a.y + t * dy};
}

// The distance from p to the segment ab; along gets how far along ab its nearest point lies.
inline double SegmentDistance(Point p, Point a, Point b, double* along = nullptr) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  const double t =
      len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  if (along) *along = t * std::sqrt(len2);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The point at distance r from p in the direction (counter-clockwise on the screen).
inline Point Polar(Point p, double r, double direction) {
  return {p.x + r * std::cos(direction), p.y - r * std::sin(direction)};
}

}  // namespace mediagen
