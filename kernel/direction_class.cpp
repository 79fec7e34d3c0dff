#include "kernel/direction_class.h"

#include <cmath>
#include <numbers>

namespace kernel {

namespace {

constexpr double kPi = std::numbers::pi;

// Equal when both, written with five decimals, read the same. Scaling a single-precision value
// by 1e5 is exact in double precision, so only the rounding itself decides.
bool RoundsTo(float angle, double axis) {
  return std::llround(static_cast<double>(angle) * 1e5) == std::llround(axis * 1e5);
}

// The bound quarters x pi/4 of a range test, in single precision as the angle is.
constexpr float Bound(int quarters) {
  return static_cast<float>(quarters * kPi / 4.0);
}

}  // namespace

std::optional<DirectionClass> ClassOfDirection(float a) {
  using enum DirectionClass;
  if (RoundsTo(a, 0.0) || RoundsTo(a, 2.0 * kPi)) return East;
  if (a > 0.0f && a <= Bound(1)) return ENE;
  if (a > Bound(1) && a < Bound(2)) return NNE;
  if (RoundsTo(a, kPi / 2.0)) return North;
  if (a > Bound(2) && a <= Bound(3)) return NNW;
  if (a > Bound(3) && a < Bound(4)) return WNW;
  if (RoundsTo(a, kPi)) return West;
  if (a > Bound(4) && a <= Bound(5)) return WSW;
  if (a > Bound(5) && a < Bound(6)) return SSW;
  if (RoundsTo(a, 3.0 * kPi / 2.0)) return South;
  if (a > Bound(6) && a <= Bound(7)) return SSE;
  if (a > Bound(7) && a < Bound(8)) return ESE;
  return std::nullopt;
}

BoardPoint LabelOffset(DirectionClass direction) {
  switch (direction) {
    case DirectionClass::East:
    case DirectionClass::West:
      return {-3, 10};
    case DirectionClass::ENE:
    case DirectionClass::WSW:
      return {0, 10};
    case DirectionClass::NNE:
    case DirectionClass::SSW:
      return {10, 0};
    case DirectionClass::North:
    case DirectionClass::South:
      return {10, -3};
    case DirectionClass::NNW:
      return {-13, 0};
    case DirectionClass::WNW:
      return {-12, 5};
    case DirectionClass::SSE:
      return {-15, 0};
    case DirectionClass::ESE:
      return {-5, 5};
  }
  return {0, 0};
}

BoardPoint ProposedLabelSpot(BoardPoint point, float angle) {
  const auto direction = ClassOfDirection(angle);
  if (!direction) return {0, 0};
  const BoardPoint offset = LabelOffset(*direction);
  return {point.X + offset.X, point.Y + offset.Y};
}

}  // namespace kernel
