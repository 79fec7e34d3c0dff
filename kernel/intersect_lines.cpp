/*
 * Meets two lines by determinants: the meeting point is P1 + (d / f)(P2 − P1), where f is the
 * cross product of the two directions. IntersectLinesOfFigure shifts all four points back by
 * ViewOffset, calls IntersectLines, and shifts a found point forward again.
 */
#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "platform/numeric.h"

namespace kernel {

namespace {

// One coordinate of the meeting point, half a pixel further from P1 than exact.
double BiasedCoordinate(double start, double d, double along, double f) {
  // The offset of ±f / 2 changes the quotient by exactly ±0.5, the half-pixel bias; for example, a
  // quotient of 2.3 becomes 2.8 when the signs agree.
  const double offset = SameSign(d * along, f) ? f / 2.0 : -f / 2.0;
  return start + (d * along + offset) / f;
}

}  // namespace

void IntersectLines(const BoardPoint& P1, const BoardPoint& P2, const BoardPoint& P3,
                    const BoardPoint& P4, BoardPoint& A, BoardPoint& B) {
  A = NoPoint;
  B = NoPoint;
  const double ax = P2.X - P1.X;
  const double ay = P2.Y - P1.Y;
  const double bx = P3.X - P4.X;
  const double by = P3.Y - P4.Y;
  const double cx = P1.X - P3.X;
  const double cy = P1.Y - P3.Y;
  const double d = by * cx - bx * cy;
  const double f = ay * bx - ax * by;
  // f is zero for parallel directions, or when a line's two points coincide.
  if (f == 0.0) return;
  const double x = BiasedCoordinate(P1.X, d, ax, f);
  const float y = static_cast<float>(BiasedCoordinate(P1.Y, d, ay, f));
  // y is narrowed to float before this range test and the rounding.
  if (x < -800.0 || x > 800.0 || y < -800.0f || y > 800.0f) return;
  // The +0.2 sends halves upward: 2.5 becomes 2.7 and rounds to 3, and −2.5 becomes −2.3 and
  // rounds to −2.
  A = {platform::RoundHalfEven(x + 0.2), platform::RoundHalfEven(y + 0.2)};
}

void IntersectLinesOfFigure(const BoardPoint& P1, const BoardPoint& P2, const BoardPoint& P3,
                            const BoardPoint& P4, BoardPoint& A, BoardPoint& B) {
  const BoardPoint pan = ViewOffset;
  const auto unpanned = [&pan](const BoardPoint& p) {
    return BoardPoint{p.X - pan.X, p.Y - pan.Y};
  };
  IntersectLines(unpanned(P1), unpanned(P2), unpanned(P3), unpanned(P4), A, B);
  // Only a found point is moved back; NoPoint is left as it is.
  if (A != NoPoint) A = {A.X + pan.X, A.Y + pan.Y};
}

}  // namespace kernel
