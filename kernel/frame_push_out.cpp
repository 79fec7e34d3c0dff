#include "kernel/frame_push_out.h"

#include <cstdint>

#include "platform/numeric.h"

namespace kernel {

namespace {

constexpr int kSide = 15;
constexpr int kTop = 10;
constexpr int kBottom = 20;

// x on the line p1-p2 at row y; the product of two differences is formed in whole numbers.
std::int32_t XAtRow(BoardPoint p1, BoardPoint p2, int y) {
  const std::int64_t product = static_cast<std::int64_t>(p2.X - p1.X) * (y - p1.Y);
  return platform::RoundHalfEven(p1.X + static_cast<double>(product) / (p2.Y - p1.Y));
}

}  // namespace

BoardPoint PushOutToFrame(BoardPoint p1, BoardPoint p2, int width, int height) {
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

}  // namespace kernel
