#pragma once
// Where two construction objects meet. Every procedure writes two points: A the preferred
// answer, B the other; NoPoint where there is none (A = NoPoint: no intersection at all).
#include <cmath>

#include "kernel/board_point.h"
#include "platform/surface.h"

namespace kernel {

// How far a meeting point found below may lie from the exact one: the line intersection's
// half-pixel bias, its +0.2 and the rounding move each coordinate by up to 1.2 pixels (1.7 in all),
// the flooring of a line and a circle by up to a pixel.
inline constexpr double kMeetingRounding = 1.75;

// Whether two points are one place as far as the meeting points found below can tell.
inline bool SamePlace(const BoardPoint& p, const BoardPoint& q) {
  return std::hypot(p.X - q.X, p.Y - q.Y) <= kMeetingRounding;
}

// The line through P1 and P2 with the line through P3 and P4. The result is biased: half a
// pixel away from P1, then +0.2, rounded half to even. NoPoint for parallel lines or a meeting
// point beyond +-800 pixels; two lines that start at one point meet there. B is always NoPoint.
void IntersectLines(const BoardPoint& P1, const BoardPoint& P2, const BoardPoint& P3,
                    const BoardPoint& P4, BoardPoint& A, BoardPoint& B);

// IntersectLines counted on the unpanned board (the points moved back by ViewOffset, the meeting
// point forward again), so that where the arrows have panned the figure decides nothing about
// whether its loci meet.
void IntersectLinesOfFigure(const BoardPoint& P1, const BoardPoint& P2, const BoardPoint& P3,
                            const BoardPoint& P4, BoardPoint& A, BoardPoint& B);

// Circle (C1, R1) with circle (C2, R2), rounded half to even. A is the point on the right-hand
// side of the direction C1 -> C2 as seen on the screen, unless it lies outside the board shrunk
// by 20 pixels on every side: then A and B change places. Touching circles give A = B.
void IntersectCircles(const platform::Surface& board, const BoardPoint& C1, float R1,
                      const BoardPoint& C2, float R2, BoardPoint& A, BoardPoint& B);

// The line through P1 and P2 with circle (C, R), floored relative to C. A is the point further
// along the direction from P1 to P2 in x. A touching line gives its point twice. P3 and P4 do
// not affect the result.
void IntersectLineCircle(const BoardPoint& C, float R, const BoardPoint& P1, const BoardPoint& P2,
                         const BoardPoint& P3, const BoardPoint& P4, BoardPoint& A, BoardPoint& B);

// As IntersectLineCircle, but the line must cut the circle (a touching line gives NoPoint), and
// the point with the larger x is A when it lies strictly inside the board, else B.
void IntersectLineCircleOnBoard(const platform::Surface& board, const BoardPoint& C, float R,
                                const BoardPoint& P1, const BoardPoint& P2, const BoardPoint& P3,
                                const BoardPoint& P4, BoardPoint& A, BoardPoint& B);

}  // namespace kernel
