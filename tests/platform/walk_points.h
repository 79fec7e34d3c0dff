/*
 * Collects into vectors the points reported by the reference walks and by the clipped RasterLine
 * and RasterCircle walks. Inside keeps the reference points lying in a rectangle, so a test can
 * compare clipped output with filtered reference output point for point.
 */
#pragma once
// The points of stroke walks, whole and cut to a rectangle, for comparing one with the other.
#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/raster.h"
#include "platform/rect.h"
#include "tests/support/whole_walks.h"

namespace platform {

struct Point {
  std::int64_t x, y;
  // Defaulted equality lets gtest compare whole point vectors directly.
  bool operator==(const Point&) const = default;
};
// gtest finds PrintTo to show a Point as (x,y) in failure messages.
inline void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.x << "," << p.y << ")";
}

// The classic walks' points.
inline std::vector<Point> WholeLine(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                    std::int64_t y2, bool dotted, bool include_last) {
  std::vector<Point> points;
  test_support::WholeLine(x1, y1, x2, y2, dotted, include_last,
                          [&](std::int64_t x, std::int64_t y) {
                            points.push_back({x, y});
                          });
  return points;
}

inline std::vector<Point> WholeCircle(std::int64_t radius, bool dotted, int dash) {
  std::vector<Point> points;
  test_support::WholeCircle(radius, dotted, dash, [&](std::int64_t x, std::int64_t y) {
    points.push_back({x, y});
  });
  return points;
}

// The rectangle is half-open in both axes, so one 10 wide at x 0 keeps x from 0 through 9 and
// drops x 10.
inline std::vector<Point> Inside(const std::vector<Point>& points, const Rect& r) {
  std::vector<Point> inside;
  for (const Point& p : points) {
    if (p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h) inside.push_back(p);
  }
  return inside;
}

inline std::vector<Point> ClippedLine(const Point& a, const Point& b, bool dotted,
                                      bool include_last, const Rect& reach) {
  std::vector<Point> points;
  // The clipped walk reports int coordinates, which are widened to 64 bits to match the whole
  // walks.
  RasterLine(a.x, a.y, b.x, b.y, dotted, include_last, reach, [&](int x, int y) {
    points.push_back({x, y});
  });
  return points;
}

inline std::vector<Point> ClippedCircle(std::int64_t radius, bool dotted, int dash,
                                        const Rect& reach) {
  std::vector<Point> points;
  // The centre is the origin because WholeCircle takes no centre, which keeps both lists in one
  // coordinate frame.
  RasterCircle(
      0, 0, radius, dotted, reach,
      [&](int x, int y) {
        points.push_back({x, y});
      },
      dash);
  return points;
}

}  // namespace platform
