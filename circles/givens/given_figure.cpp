/*
 * Draws the given figure of each task code by repeated trial. Each generator takes random points
 * from platform::Rnd, tests them against board margins, distances and angle ranges, and loops
 * until a trial passes. It then returns the elements in the order they are to be registered. Codes
 * 7 and 8 work in two phases. They first draw a pair of lines until the pair fits, then try up to
 * kPointAttempts points on a line. If all of those fail, the lines are drawn again.
 */
#include "circles/givens/given_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "circles/givens/board_geometry.h"
#include "kernel/intersections.h"
#include "kernel/perpendicular.h"
#include "platform/numeric.h"
#include "platform/random.h"

namespace circles {

namespace {

using kernel::BoardPoint;
using Kind = GivenElement::Kind;

// Int(width * Rnd + low): a whole number from low to low + width - 1.
int Draw(double width, double low) {
  return platform::Int(width * platform::Rnd() + low);
}

// A point at least `margin` pixels inside each edge.
BoardPoint DrawInside(int w, int h, int margin) {
  // Example: with w = 640 and margin 30, this is Draw(580, 30), so x falls from 30 to 609.
  const int x = Draw(w - 2 * margin, margin);
  return {x, Draw(h - 2 * margin, margin)};
}

bool WithinMargin(const BoardPoint& p, int w, int h) {
  // The margin is strict: on a 640-wide board x must lie from 21 to 619.
  return p.X > 20 && p.X < w - 20 && p.Y > 20 && p.Y < h - 20;
}

float Degrees(double d) {
  // Returns radians as float, so the comparisons against DirectionOf's float result are made at
  // the same precision.
  return static_cast<float>(d * kPi / 180);
}

GivenElement Point(const std::string& name, BoardPoint p, const std::string& onLine = "") {
  // The braces fill GivenElement in its declared order: Shape, Name, Name2, P1, P2, Radius, Value,
  // OnLine.
  return {Kind::Point, name, "", p, {}, 0, 0, onLine};
}
GivenElement Circle(const std::string& name, BoardPoint centre, int r) {
  return {Kind::Circle, name, "", centre, {}, r, 0, ""};
}
GivenElement Line(const std::string& name, BoardPoint p1, BoardPoint p2, float value = 0) {
  return {Kind::Line, name, "", p1, p2, 0, value, ""};
}
GivenElement Segment(const std::string& a, const std::string& b, BoardPoint p, BoardPoint q) {
  // A segment carries its own length as its value.
  return {Kind::Segment, a, b, p, q, 0, static_cast<float>(Distance(p, q)), ""};
}

// A line whose two points differ in both coordinates.
void DrawSlantedLine(int w, int h, BoardPoint& p1, BoardPoint& p2) {
  // PointOfLineAt divides by the difference in x, so equal x coordinates are rejected; equal y
  // coordinates are rejected as well.
  do {
    p1 = DrawInside(w, h, 30);
    p2 = DrawInside(w, h, 30);
  } while (p1.X == p2.X || p1.Y == p2.Y);
}

// The normal to a line of direction theta through p, as two whole-pixel points across a w x h
// board.
void NormalThrough(const BoardPoint& p, float theta, int w, int h, BoardPoint& n1, BoardPoint& n2) {
  const kernel::LineEnds ends = kernel::PerpendicularAcross(theta, kernel::ToVector(p), w, h);
  n1 = {platform::RoundHalfEven(ends.First.X), platform::RoundHalfEven(ends.First.Y)};
  n2 = {platform::RoundHalfEven(ends.Second.X), platform::RoundHalfEven(ends.Second.Y)};
}

BoardPoint Meeting(const BoardPoint& p1, const BoardPoint& p2, const BoardPoint& q1,
                   const BoardPoint& q2) {
  BoardPoint a, unused;
  // Only the first point that IntersectLines yields is kept.
  kernel::IntersectLines(p1, p2, q1, q2, a, unused);
  return a;
}

// Phase 2 of codes 7 and 8 tries this many points on the lines before it draws the lines again:
// a figure whose point was never tested could put its foot or centre off the board.
constexpr int kPointAttempts = 50;

std::vector<GivenElement> CircleAndLine(int w, int h) {
  for (;;) {
    // The radius runs from 30 to 59, and S is drawn at least 2r from each edge; with r = 40 that
    // is S.X from 80 to w - 81.
    const int r = Draw(30, 30);
    const BoardPoint s = {Draw(w - 4 * r, 2 * r), Draw(h - 4 * r, 2 * r)};
    // P1 shares S's x and P2 shares S's y, so the line a crosses the vertical and the horizontal
    // through S at these two points.
    const BoardPoint p1 = {s.X, Draw(h, 0)};
    const BoardPoint p2 = {Draw(w, 0), s.Y};
    const int up = std::abs(p1.Y - s.Y), across = std::abs(p2.X - s.X);
    // Both points must lie more than a diameter from S, and unequal legs keep the line a off the
    // 45-degree slope.
    if (up > 2 * r && across > 2 * r && up != across) {
      return {Point("S", s), Circle("k", s, r),
              Line("a", p1, p2, static_cast<float>(platform::RoundHalfEven(Distance(p1, p2))))};
    }
  }
}

std::vector<GivenElement> CircleAndPoint(int w, int h) {
  for (;;) {
    const int r = Draw(30, 30);
    const BoardPoint s = {Draw(w - 4 * r, 2 * r), Draw(h - 4 * r, 2 * r)};
    const BoardPoint a = {Draw(w, 0), Draw(h, 0)};
    // A must differ from S by more than 2r in both x and y, which places A well outside the circle
    // k.
    if (WithinMargin(a, w, h) && std::abs(a.X - s.X) > 2 * r && std::abs(a.Y - s.Y) > 2 * r) {
      return {Segment("S", "A", s, a), Circle("k", s, r)};
    }
  }
}

std::vector<GivenElement> PointAndLine(int w, int h) {
  for (;;) {
    const BoardPoint a = DrawInside(w, h, 60);
    const BoardPoint p1 = DrawInside(w, h, 30);
    const BoardPoint p2 = DrawInside(w, h, 30);
    const float theta = DirectionOf(p1, p2);
    const double d = DistanceFromLine(a, p1, p2);
    // Directions within 45 degrees of vertical are rejected, so the accepted lines lie closer to
    // horizontal.
    const bool steep = (theta >= Degrees(45) && theta <= Degrees(135)) ||
                       (theta >= Degrees(225) && theta <= Degrees(315));
    // A must lie between 60 and 200 pixels from the line a.
    if (p1.X != p2.X && p1.Y != p2.Y && !steep && d > 60 && d < 200) {
      return {Point("A", a), Line("a", p1, p2)};
    }
  }
}

std::vector<GivenElement> SegmentAndLine(int w, int h) {
  for (;;) {
    const BoardPoint a = DrawInside(w, h, 60);
    const BoardPoint b = DrawInside(w, h, 60);
    const float thetaAB = DirectionOf(a, b);
    const BoardPoint p1 = DrawInside(w, h, 30);
    const BoardPoint p2 = DrawInside(w, h, 30);
    const float theta = DirectionOf(p1, p2);
    const double dA = DistanceFromLine(a, p1, p2), dB = DistanceFromLine(b, p1, p2);
    // The line's direction must lie within 40 degrees of AB's direction, and both ends of AB must
    // lie 60 to 200 pixels from it.
    if (p1.X != p2.X && p1.Y != p2.Y && dA > 60 && dA < 200 && dB > 60 && dB < 200 &&
        thetaAB - Degrees(40) < theta && theta < thetaAB + Degrees(40) && Distance(a, b) > 30) {
      return {Segment("A", "B", a, b), Line("a", p1, p2)};
    }
  }
}

std::vector<GivenElement> SegmentTouchingLine(int w, int h) {
  for (;;) {
    BoardPoint p1, p2;
    DrawSlantedLine(w, h, p1, p2);
    const float theta = DirectionOf(p1, p2);
    const BoardPoint a = DrawInside(w, h, 60);
    // B is placed on the line a at an x from 60 to w - 61.
    const BoardPoint b = PointOfLineAt(p1, p2, Draw(w - 120, 60));
    const double delta = DirectionOf(a, b) - theta;
    // The angle of AB to a must fall within one of four 15-degree bands; a negative delta matches
    // no band, and the trial is repeated.
    const bool angleFits = InsideDegrees(delta, 45, 60) || InsideDegrees(delta, 120, 135) ||
                           InsideDegrees(delta, 225, 240) || InsideDegrees(delta, 300, 315);
    const double dA = DistanceFromLine(a, p1, p2);
    if (angleFits && dA > 100 && dA < 200 && WithinMargin(a, w, h) && WithinMargin(b, w, h) &&
        Distance(a, b) > 30) {
      return {Segment("A", "B", a, b), Line("a", p1, p2)};
    }
  }
}

std::vector<GivenElement> ParallelLines(int w, int h) {
  for (;;) {
    BoardPoint p1, p2, q1, q2;
    float theta = 0;
    for (;;) {
      p1 = DrawInside(w, h, 30);
      p2 = DrawInside(w, h, 30);
      // The shift s runs from 50 to 149. Shifting both points of a by (s, s) makes b parallel to
      // a.
      const int s = Draw(100, 0) + 50;
      q1 = {p1.X + s, p1.Y + s};
      q2 = {p2.X + s, p2.Y + s};
      const double d = DistanceFromLine(q1, p1, p2);
      theta = DirectionOf(p1, p2);
      // Directions within 15 degrees of either axis are rejected.
      const bool slanted = InsideDegrees(theta, 15, 75) || InsideDegrees(theta, 105, 165) ||
                           InsideDegrees(theta, 195, 255) || InsideDegrees(theta, 285, 345);
      if (slanted && p1.X != p2.X && p1.Y != p2.Y && WithinMargin(q1, w, h) &&
          WithinMargin(q2, w, h) && d > 100 && d < 200) {
        break;
      }
    }
    for (int attempt = 1; attempt <= kPointAttempts; ++attempt) {
      // A lies on b. The normal to a through A meets a at the foot, and both A and the foot must
      // stay inside the margin.
      const BoardPoint a = PointOfLineAt(q1, q2, Draw(w - 120, 60));
      BoardPoint n1, n2;
      NormalThrough(a, theta, w, h, n1, n2);
      const BoardPoint foot = Meeting(p1, p2, n1, n2);
      if (WithinMargin(a, w, h) && WithinMargin(foot, w, h)) {
        // The point A records that it lies on b.
        return {Line("a", p1, p2), Line("b", q1, q2), Point("A", a, "b")};
      }
    }
  }
}

std::vector<GivenElement> TangentAndCentreLine(int w, int h) {
  for (;;) {
    BoardPoint p1, p2, t, q;
    float theta = 0;
    for (;;) {
      DrawSlantedLine(w, h, p1, p2);
      // T lies on a at an x from 30 to w - 31. The line b runs from T through Q and must cross a
      // at 30 to 75 degrees.
      t = PointOfLineAt(p1, p2, Draw(w - 60, 30));
      q = DrawInside(w, h, 30);
      theta = DirectionOf(p1, p2);
      const double between = theta - DirectionOf(t, q);
      if (InsideDegrees(between, 30, 75) && t.X != q.X && t.Y != q.Y) break;
    }
    for (int attempt = 1; attempt <= kPointAttempts; ++attempt) {
      const BoardPoint a = PointOfLineAt(p1, p2, Draw(w - 120, 60));
      BoardPoint n1, n2;
      NormalThrough(a, theta, w, h, n1, n2);
      // The normal to a through A meets b at the centre, which must stay on the board. A must also
      // differ from T in both coordinates.
      const BoardPoint centre = Meeting(t, q, n1, n2);
      if (WithinMargin(a, w, h) && WithinMargin(centre, w, h) && a.X != t.X && a.Y != t.Y) {
        return {Line("a", p1, p2), Line("b", t, q), Point("A", a, "a")};
      }
    }
  }
}

std::vector<GivenElement> ConcentricCircles(int w, int h) {
  // The outer radius grows from attempt to attempt; past the board's size no attempt can pass,
  // so it starts afresh there.
  int r2 = 0;
  for (;;) {
    if (r2 > std::max(w, h)) r2 = 0;
    const int r1 = Draw(30, 30);
    // Each trial adds 0 to 49 pixels to the outer radius.
    r2 = Draw(50, r2);
    const BoardPoint s = {Draw(w - 2 * r2, r2), Draw(h - 2 * r2, r2)};
    int phi = 0;
    while (phi == 0) phi = platform::RoundHalfEven(kPi * platform::Rnd());
    const BoardPoint a = {platform::RoundHalfEven(s.X + r2 * std::cos(phi)),
                          platform::RoundHalfEven(s.Y + r2 * std::sin(phi))};
    // The outer radius must exceed the inner one by more than 50 pixels. A lies on the outer
    // circle k1.
    if (r2 - r1 > 50 && WithinMargin(s, w, h) && WithinMargin(a, w, h)) {
      return {Circle("k1", s, r2), Circle("k2", s, r1), Point("S", s), Point("A", a)};
    }
  }
}

}  // namespace

std::vector<GivenElement> MakeGivenFigure(int code, int width, int height) {
  switch (code) {
    // Codes 1 and 2 draw the same figure.
    case 1:
    case 2:
      return CircleAndLine(width, height);
    case 3:
      return CircleAndPoint(width, height);
    case 4:
      return PointAndLine(width, height);
    case 5:
      return SegmentAndLine(width, height);
    case 6:
      return SegmentTouchingLine(width, height);
    case 7:
      return ParallelLines(width, height);
    case 8:
      return TangentAndCentreLine(width, height);
    case 9:
      return ConcentricCircles(width, height);
    default:
      return {};
  }
}

}  // namespace circles
