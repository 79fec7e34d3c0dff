#include "circles/board/free_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "circles/givens/board_geometry.h"
#include "kernel/perpendicular.h"

#include "platform/numeric.h"

namespace circles {

namespace {

bool IsVertical(const FreeLine& line) {
  return line.X2 == line.X1;
}

}  // namespace

bool Within(const kernel::BoardPoint& p, double x, double y, double t) {
  return p.X - t < x && x < p.X + t && p.Y - t < y && y < p.Y + t;
}

double OffsetFrom(const FreeLine& line, const kernel::BoardPoint& p) {
  if (IsVertical(line)) return line.X1 - p.X;
  return (line.Y2 - line.Y1) / (line.X2 - line.X1) * (p.X - line.X1) + line.Y1 - p.Y;
}

void MoveBack(FreeLine& line, double d) {
  if (IsVertical(line)) {
    line.X1 -= d;
    line.X2 -= d;
  } else {
    line.Y1 -= d;
    line.Y2 -= d;
  }
}

namespace {

// A steep line is measured across x: a pixel of rounding at the target then moves it by about a
// pixel, where measured vertically it would move it by the whole slope.
bool IsSteep(const FreeLine& line) {
  return std::abs(line.Y2 - line.Y1) > std::abs(line.X2 - line.X1);
}

double TargetOffset(const FreeLine& line, const kernel::BoardPoint& t) {
  if (!IsSteep(line)) return OffsetFrom(line, t);
  return (line.X2 - line.X1) / (line.Y2 - line.Y1) * (t.Y - line.Y1) + line.X1 - t.X;
}

}  // namespace

bool SnapToTarget(FreeLine& line, const kernel::BoardPoint& t, int tolerance) {
  const bool across = IsSteep(line) || IsVertical(line);
  const double level = across ? t.X : t.Y;
  const int d = platform::RoundHalfEven(TargetOffset(line, t) + level) - static_cast<int>(level);
  if (std::abs(d) >= tolerance) return false;
  if (across) {
    line.X1 -= d;
    line.X2 -= d;
  } else {
    line.Y1 -= d;
    line.Y2 -= d;
  }
  return true;
}

bool PassesThrough(const FreeLine& line, const kernel::BoardPoint& t) {
  const double level = IsSteep(line) || IsVertical(line) ? t.X : t.Y;
  const double height = TargetOffset(line, t) + level;
  const double below = std::floor(height);
  return level == below || level == below + 1;
}

bool SnapToPoints(FreeLine& line, const std::vector<kernel::BoardPoint>& points, double above,
                  double below) {
  // Of the points within the window the nearest to the line takes it; of equally near ones the
  // last.
  const kernel::BoardPoint* nearest = nullptr;
  double offset = 0;
  for (const kernel::BoardPoint& p : points) {
    const double e = OffsetFrom(line, p);
    if (-above < e && e < below && (nearest == nullptr || std::abs(e) <= std::abs(offset))) {
      nearest = &p;
      offset = e;
    }
  }
  if (nearest != nullptr) MoveBack(line, offset);
  return nearest != nullptr;
}

std::int32_t Pixel(double v) {
  return platform::RoundHalfEven(std::clamp(v, -1e9, 1e9));
}

FreeLine PerpendicularThrough(const kernel::ConstructionObject& r, double ax, double ay, double w,
                              double h) {
  const kernel::LineEnds ends = kernel::PerpendicularAcross(r.Angle, {ax, ay}, w, h);
  return {ends.First.X, ends.First.Y, ends.Second.X, ends.Second.Y};
}

}  // namespace circles
