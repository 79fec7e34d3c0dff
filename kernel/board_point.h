#pragma once
#include <cstdint>

namespace kernel {

// A point of a drawing board in pixels: x to the right, y downwards.
struct BoardPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const BoardPoint&) const = default;
};

// No point: no intersection, an undefined result.
inline constexpr BoardPoint NoPoint{-9999, -9999};

// Whether p is a point: neither coordinate is unset.
inline constexpr bool IsPoint(const BoardPoint& p) {
  return p.X != NoPoint.X && p.Y != NoPoint.Y;
}

}  // namespace kernel
