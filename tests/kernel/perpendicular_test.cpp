#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "construction_fixture.h"
#include "kernel/perpendicular.h"

namespace {

using kernel::LineEnds;
using kernel::PerpendicularAcross;
using kernel::Vector2;
using kernel_test::kBoardHeight;
using kernel_test::kBoardWidth;

constexpr double kPi = std::numbers::pi;
constexpr double kW = kBoardWidth, kH = kBoardHeight;

// A whole pixel off an axis over the longest line along it that the board holds: 0.15 degrees
// off the level, 0.17 off the upright.
const double kPixelOffLevel = std::atan(1.0 / (kW - 1));
const double kPixelOffUpright = std::atan(1.0 / (kH - 1));

// The perpendicular to a reference at each axis, at its angle as a single-precision number
// rounds it, and a whole pixel off it at the longest reach: upright or level only within the
// rounding, else through its anchor at exactly a right angle to the reference, however nearly
// upright or level. Its ends run from the left edge to the right, or from the top down where it
// is upright.
TEST(PerpendicularAcross, IsUprightOrLevelOnlyWhereTheAngleIsAnAxisWithinItsRounding) {
  struct Case {
    double axis;
    bool levelReference;
  };
  for (const Case c :
       {Case{0, true}, {kPi / 2, false}, {kPi, true}, {3 * kPi / 2, false}, {2 * kPi, true}}) {
    const double pixel = c.levelReference ? kPixelOffLevel : kPixelOffUpright;
    for (const double off : {0.0, 3e-7, -3e-7, pixel, -pixel, 2 * pixel, -2 * pixel}) {
      if (c.axis + off < 0 || c.axis + off > 2 * kPi) continue;
      const auto angle = static_cast<float>(c.axis + off);
      for (const Vector2 through : {Vector2{150, 210}, {kW - 1, 0}}) {
        SCOPED_TRACE(::testing::Message() << "angle " << angle << " (" << off << " off " << c.axis
                                          << "), through " << through.X << "," << through.Y);
        const LineEnds ends = PerpendicularAcross(angle, through, kW, kH);
        if (std::abs(off) < 1e-6) {
          const bool upright = c.levelReference;
          EXPECT_EQ(ends.First.X, upright ? through.X : 0);
          EXPECT_EQ(ends.First.Y, upright ? 0 : through.Y);
          EXPECT_EQ(ends.Second.X, upright ? through.X : kW);
          EXPECT_EQ(ends.Second.Y, upright ? kH : through.Y);
          continue;
        }
        EXPECT_EQ(ends.First.X, 0);
        EXPECT_EQ(ends.Second.X, kW);
        const Vector2 along = ends.Second - ends.First;
        const double length = kernel::Length(along);
        EXPECT_LE(std::abs(kernel::Cross(through - ends.First, along)) / length, 1e-6);
        const double a = static_cast<double>(angle) + kPi / 2;
        const Vector2 across{std::cos(a), -std::sin(a)};
        EXPECT_LE(std::abs(kernel::Cross(along, across)) / length, 1e-9)
            << "the ends " << ends.First.Y << " and " << ends.Second.Y;
      }
    }
  }
}

}  // namespace
