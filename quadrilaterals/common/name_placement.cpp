// Where a segment's end names stand, by the direction of the segment.
#include <array>
#include <cstdio>
#include <string>

#include "quadrilaterals/common/registration.h"

namespace quadrilaterals {

namespace {

constexpr double kPi = 3.14159265358979;

// The angle as the classic "#.00000" pattern writes it: the directions 0, pi/2, pi, 3 pi/2 and
// 2 pi are recognised by their written form, not exactly.
std::string FiveDecimals(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.5f", value);
  return text.data();
}

bool ReadsAs(float angle, double value) {
  return FiveDecimals(angle) == FiveDecimals(value);
}

float Bound(int eighthsOfPi) {
  return static_cast<float>(eighthsOfPi * kPi / 4.0);
}

}  // namespace

int NamePlacementRow(float a) {
  if (ReadsAs(a, 0.0) || ReadsAs(a, 2.0 * kPi)) return 1;
  if (a > 0.0f && a <= Bound(1)) return 2;
  if (a > Bound(1) && a < Bound(2)) return 3;
  if (ReadsAs(a, kPi / 2.0)) return 4;
  if (a > Bound(2) && a <= Bound(3)) return 5;
  if (a > Bound(3) && a < Bound(4)) return 6;
  if (ReadsAs(a, kPi)) return 7;
  if (a > Bound(4) && a <= Bound(5)) return 8;
  if (a > Bound(5) && a < Bound(6)) return 9;
  if (ReadsAs(a, 3.0 * kPi / 2.0)) return 10;
  if (a > Bound(6) && a <= Bound(7)) return 11;
  if (a > Bound(7) && a < Bound(8)) return 12;
  return 1;  // only a direction outside [0, 2 pi), which the registrations never store
}

kernel::BoardPoint NameOffset(int row) {
  static constexpr std::array<kernel::BoardPoint, 13> kOffsets = {{
      {0, 0},
      {-3, 10},
      {0, 10},
      {10, 0},
      {10, -3},
      {-13, 0},
      {-12, 5},
      {-3, 10},
      {0, 10},
      {10, 0},
      {10, -3},
      {-15, 0},
      {-5, 5},
  }};
  if (row < 1 || row > 12) return kOffsets[1];
  return kOffsets[static_cast<std::size_t>(row)];
}

}  // namespace quadrilaterals
