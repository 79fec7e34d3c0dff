#include <cmath>
#include <optional>

#include "kernel/intersections.h"
#include "platform/numeric.h"

namespace kernel {

namespace {

struct Roots {
  BoardPoint plus;  // the one with the larger x
  BoardPoint minus;
};

// The meeting points of the line P1P2 with the circle (C, R), or none when the discriminant is
// below zero (or not above zero when the line must cut). The line is taken relative to C in
// single precision, with 0.001 added to its run so that a vertical line is a very steep one.
std::optional<Roots> LineCircleRoots(const BoardPoint& C, float R, const BoardPoint& P1,
                                     const BoardPoint& P2, bool mustCut) {
  const float x1 = static_cast<float>(P1.X - C.X);
  const float y1 = static_cast<float>(P1.Y - C.Y);
  const float x2 = static_cast<float>(P2.X - C.X);
  const float y2 = static_cast<float>(P2.Y - C.Y);
  const float rise = y2 - y1;
  const double run = static_cast<double>(x2 - x1) + 0.001;
  const float m = static_cast<float>(rise / run);
  const float c = static_cast<float>(y1 - (x1 * rise) / run);
  const double k = 1.0 + static_cast<double>(m) * m;
  const double r = R;
  const double discriminant = r * r * k - static_cast<double>(c) * c;
  if (discriminant < 0.0 || (mustCut && discriminant == 0.0)) return std::nullopt;
  const double s = std::sqrt(discriminant);
  auto floored = [](double v) { return platform::Int(v); };
  return Roots{{C.X + floored((s - c * m) / k), C.Y + floored((c + m * s) / k)},
               {C.X + floored((-c * m - s) / k), C.Y + floored((c - m * s) / k)}};
}

}  // namespace

void IntersectLineCircle(const BoardPoint& C, float R, const BoardPoint& P1, const BoardPoint& P2,
                         const BoardPoint& /*P3*/, const BoardPoint& /*P4*/, BoardPoint& A,
                         BoardPoint& B) {
  A = NoPoint;
  B = NoPoint;
  const auto roots = LineCircleRoots(C, R, P1, P2, false);
  if (!roots) return;
  const bool backwards = P2.X < P1.X;
  A = backwards ? roots->minus : roots->plus;
  B = backwards ? roots->plus : roots->minus;
}

void IntersectLineCircleOnBoard(const platform::Surface& board, const BoardPoint& C, float R,
                                const BoardPoint& P1, const BoardPoint& P2,
                                const BoardPoint& /*P3*/, const BoardPoint& /*P4*/, BoardPoint& A,
                                BoardPoint& B) {
  A = NoPoint;
  B = NoPoint;
  const auto roots = LineCircleRoots(C, R, P1, P2, true);
  if (!roots) return;
  const BoardPoint& plus = roots->plus;
  const bool onBoard =
      plus.X > 0 && plus.X < board.Width() && plus.Y > 0 && plus.Y < board.Height();
  A = onBoard ? roots->plus : roots->minus;
  B = onBoard ? roots->minus : roots->plus;
}

}  // namespace kernel
