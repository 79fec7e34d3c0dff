#include "kernel/frame_push_out.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/numeric.h"

namespace kernel {

namespace {

constexpr int kSide = 15;
constexpr int kTop = 10;
constexpr int kBottom = 20;
// How many whole pixels back from the frame a point that holds the direction is looked for.
constexpr int kSearchPixels = 40;

// x on the line p1-p2 at row y; the product of two differences is formed in whole numbers.
std::int32_t XAtRow(BoardPoint p1, BoardPoint p2, int y) {
  const std::int64_t product = static_cast<std::int64_t>(p2.X - p1.X) * (y - p1.Y);
  return platform::RoundHalfEven(p1.X + static_cast<double>(product) / (p2.Y - p1.Y));
}

// p2 moved along the line from p1 onto the frame, first onto its left or right side, then back
// onto its top or bottom.
BoardPoint OnFrame(BoardPoint p1, BoardPoint p2, int width, int height) {
  const double slope_x = p2.X != p1.X ? static_cast<double>(p2.Y - p1.Y) / (p2.X - p1.X) : 0.0;
  if (p2.X > p1.X) {
    p2 = {width - kSide, platform::RoundHalfEven(p1.Y + slope_x * (width - kSide - p1.X))};
  } else if (p2.X < p1.X) {
    p2 = {kSide, platform::RoundHalfEven(p1.Y + slope_x * (kSide - p1.X))};
  } else if (p2.Y < p1.Y) {
    p2.Y = kTop;
  } else if (p2.Y > p1.Y) {
    p2.Y = height - kBottom;
  }
  // A row equal to p1's has no crossing with the top or bottom of the frame.
  if (p2.Y < kTop && p2.Y != p1.Y) p2 = {XAtRow(p1, p2, kTop), kTop};
  if (p2.Y > height - kBottom && p2.Y != p1.Y) {
    p2 = {XAtRow(p1, p2, height - kBottom), height - kBottom};
  }
  return p2;
}

// Whether q lies ahead of p1 in the drawn direction from p1 through p2, turns it by no more than
// kHoldingTurn and lies no further than kFramePointOffset from it.
bool HoldsDirection(BoardPoint p1, BoardPoint p2, BoardPoint q) {
  const double dx = p2.X - p1.X;
  const double dy = p2.Y - p1.Y;
  const double qx = q.X - p1.X;
  const double qy = q.Y - p1.Y;
  const double ahead = qx * dx + qy * dy;
  const double beside = std::abs(qx * dy - qy * dx);
  return ahead > 0 && beside <= kHoldingTurn * ahead &&
         beside <= kFramePointOffset * std::hypot(dx, dy);
}

// The whole pixels of the drawn line from the frame point back towards p1, one a step along its
// longer axis; the first that holds the direction, if any.
std::optional<BoardPoint> HoldingPointNearFrame(BoardPoint p1, BoardPoint p2, BoardPoint onFrame) {
  const double dx = p2.X - p1.X;
  const double dy = p2.Y - p1.Y;
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int back = alongX ? (dx > 0 ? -1 : 1) : (dy > 0 ? -1 : 1);
  for (int k = 1; k <= kSearchPixels; ++k) {
    BoardPoint q;
    if (alongX) {
      q.X = onFrame.X + back * k;
      q.Y = platform::RoundHalfEven(p1.Y + dy / dx * (q.X - p1.X));
    } else {
      q.Y = onFrame.Y + back * k;
      q.X = platform::RoundHalfEven(p1.X + dx / dy * (q.Y - p1.Y));
    }
    if (HoldsDirection(p1, p2, q)) return q;
  }
  return std::nullopt;
}

}  // namespace

BoardPoint PushOutToFrame(BoardPoint p1, BoardPoint p2, int width, int height) {
  const BoardPoint onFrame = OnFrame(p1, p2, width, height);
  if (p2 == p1 || HoldsDirection(p1, p2, onFrame)) return onFrame;
  // A frame point behind p1, on it or turning the line: a whole pixel just inside the frame
  // that holds the direction, else the drawn point itself.
  const double ahead = static_cast<double>(onFrame.X - p1.X) * (p2.X - p1.X) +
                       static_cast<double>(onFrame.Y - p1.Y) * (p2.Y - p1.Y);
  if (ahead > 0) {
    if (const auto q = HoldingPointNearFrame(p1, p2, onFrame)) return *q;
  }
  return p2;
}

}  // namespace kernel
