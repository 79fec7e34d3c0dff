/*
 * Geometry for tests that draw on the board: vector helpers on Spot, the meetings of lines, rays
 * and circles, and searches for board points a gesture can use. Unit and DirectionOf negate Y, so
 * a direction of pi/2 gives (0, -1). NearAMeeting lets a point stand off a computed meeting by
 * rounding and by how far each locus may lie from its drawn place.
 */
#include "tests/support/drawn_loci.h"

#include <algorithm>
#include <cmath>

#include "kernel/construction_tables.h"
#include "tests/support/screen_gestures.h"

namespace test_support {

namespace {

// A line or a ray meets others as a line; only a circle differs.
bool LineLike(const DrawnLocus& l) {
  return l.Kind != DrawnLocus::Shape::Circle;
}

std::vector<Spot> LineAndCircle(const DrawnLocus& line, const DrawnLocus& circle) {
  const Spot d = Normalized(line.Along);
  const Spot w = line.From - circle.From;
  // With unit d, |w + t·d|² = r² becomes t² + 2bt + c = 0, so t = -b ± √(b² − c). Example: a line
  // from (0,0) along (1,0) and a circle at (5,0) of radius 3 give b = -5, c = 16, t = 8 and 2, so
  // the points (8,0) and (2,0).
  const double b = Dot(w, d);
  const double c = Dot(w, w) - circle.Radius * circle.Radius;
  const double disc = b * b - c;
  // A tangent gives disc = 0 and the same point twice.
  if (disc < 0) return {};
  std::vector<Spot> out;
  for (const double t : {-b + std::sqrt(disc), -b - std::sqrt(disc)}) {
    // A ray keeps only points at or ahead of its start.
    if (line.Kind == DrawnLocus::Shape::Ray && t < 0) continue;
    out.push_back(line.From + t * d);
  }
  return out;
}

}  // namespace

Spot Normalized(Spot p) {
  const double l = Length(p);
  // A zero vector comes back unchanged rather than divided by zero.
  return l == 0 ? p : Spot{p.X / l, p.Y / l};
}
kernel::BoardPoint Rounded(Spot p) {
  return {static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))};
}
Spot Unit(double direction) {
  return {std::cos(direction), -std::sin(direction)};
}
double DirectionOf(Spot v) {
  return std::atan2(-v.Y, v.X);
}
Spot Unpanned(Spot p) {
  return {p.X - kernel::ViewOffset.X, p.Y - kernel::ViewOffset.Y};
}

bool WithinWindow(const platform::Control& board, kernel::BoardPoint p) {
  int x = 0;
  int y = 0;
  ScreenPoint(board, p.X, p.Y, x, y);
  // Whatever the board's size, the test is against a fixed 640×480 area.
  return x >= 0 && x < 640 && y >= 0 && y < 480;
}

std::optional<kernel::BoardPoint> RayRelease(const platform::Control& board, Spot from, Spot along,
                                             double reach,
                                             const std::function<bool(kernel::BoardPoint)>& shows) {
  const kernel::BoardPoint origin = Rounded(from);
  const Spot unit = Normalized(along);
  const auto fits = [&](kernel::BoardPoint p) {
    return p != origin && WithinWindow(board, p) && shows(p);
  };
  // Tries distances reach, reach+1, reach−1, reach+2 and so on, up to 399 either side. Distances
  // below 2 are skipped, and fits refuses the rounded start itself.
  for (int k = 0; k < 400; ++k) {
    for (const int sign : {1, -1}) {
      const double d = reach + sign * k;
      const kernel::BoardPoint p = Rounded(from + d * unit);
      if (d >= 2 && fits(p)) return p;
    }
  }
  const kernel::BoardPoint aim = Rounded(from + reach * unit);
  // Failing that, the squares of side 3, 5 and 7 around the rounded aim point are scanned.
  for (int ring = 1; ring <= 3; ++ring) {
    for (int dx = -ring; dx <= ring; ++dx) {
      for (int dy = -ring; dy <= ring; ++dy) {
        if (fits({aim.X + dx, aim.Y + dy})) return kernel::BoardPoint{aim.X + dx, aim.Y + dy};
      }
    }
  }
  return std::nullopt;
}

int ArrowGivingRoom(Spot along) {
  // Whichever axis is longer decides, with ties going to X; the result is 1 to 4 by that axis and
  // its sign.
  if (std::abs(along.X) >= std::abs(along.Y)) return along.X > 0 ? 2 : 1;
  return along.Y > 0 ? 4 : 3;
}

std::vector<Spot> Meetings(const DrawnLocus& p, const DrawnLocus& q) {
  if (LineLike(p) && LineLike(q)) {
    const Spot a = Normalized(p.Along);
    const Spot b = Normalized(q.Along);
    // Solves p.From + t·a = q.From + u·b with cross products; nearly parallel lines, coincident
    // ones included, give no meeting.
    const double det = Cross(a, b);
    if (std::abs(det) < 1e-12) return {};
    const double t = Cross(q.From - p.From, b) / det;
    const double u = Cross(q.From - p.From, a) / det;
    if ((p.Kind == DrawnLocus::Shape::Ray && t < 0) ||
        (q.Kind == DrawnLocus::Shape::Ray && u < 0)) {
      return {};
    }
    return {p.From + t * a};
  }
  if (LineLike(p)) return LineAndCircle(p, q);
  if (LineLike(q)) return LineAndCircle(q, p);
  const Spot d = q.From - p.From;
  const double distance = Length(d);
  if (distance == 0) return {};
  // a is the distance from p's centre to the chord's foot, and h2 the half-chord squared. Example:
  // centres (0,0) and (6,0), both radius 5, give a = 3, h2 = 16, meetings (3, 4) and (3, −4).
  const double a =
      (p.Radius * p.Radius - q.Radius * q.Radius + distance * distance) / (2 * distance);
  const double h2 = p.Radius * p.Radius - a * a;
  if (h2 < 0) return {};
  const Spot foot = p.From + (a / distance) * d;
  const Spot across{-d.Y / distance, d.X / distance};
  return {foot + std::sqrt(h2) * across, foot - std::sqrt(h2) * across};
}

bool NearAMeeting(const DrawnLocus& p, const DrawnLocus& q, Spot v) {
  constexpr double kRounding = 2;
  constexpr double kStoredTurn = 0.0045;
  // The direction of a locus at a point of it: along a line, across the radius of a circle.
  const auto directionAt = [](const DrawnLocus& l, Spot m) {
    if (l.Kind != DrawnLocus::Shape::Circle) return Normalized(l.Along);
    const Spot r = Normalized(m - l.From);
    return Spot{-r.Y, r.X};
  };
  // How far a locus may stand beside its drawn place at m.
  const auto slack = [&](const DrawnLocus& l, Spot m) {
    return l.Kind == DrawnLocus::Shape::Circle ? 0.5 : 0.75 + kStoredTurn * Length(m - l.From);
  };
  for (const Spot& m : Meetings(p, q)) {
    // crossing is the sine of the angle between the loci, floored at 0.05 so that near tangents
    // keep a finite allowance. Dividing by it widens the allowance where a small shift moves a
    // shallow meeting far. Example: two lines crossing at right angles at their starts allow 2 +
    // 1.5 = 3.5.
    const double crossing = std::max(std::abs(Cross(directionAt(p, m), directionAt(q, m))), 0.05);
    if (Length(m - v) <= kRounding + (slack(p, m) + slack(q, m)) / crossing) return true;
  }
  return false;
}

}  // namespace test_support
