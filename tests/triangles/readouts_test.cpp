// The board's readouts, which the release reads back as the drawn values.
#include "triangles/readouts.h"

#include <gtest/gtest.h>

#include "platform/random.h"
#include "triangles/given_values.h"
#include "workspace/readout.h"

namespace triangles_test {
namespace {

// Builds a side with only its two ends and names set; every other field keeps its default.
kernel::ConstructionObject Side(int x1, int y1, int x2, int y2, const char* from, const char* to) {
  kernel::ConstructionObject o;
  o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2;
  o.Name1 = from;
  o.Name2 = to;
  return o;
}

TEST(Readouts, LengthIsCutToTenthsThenRounded) {
  EXPECT_EQ(triangles::LengthReadout(200), "25 cm");
  EXPECT_EQ(triangles::LengthReadout(203), "25 cm");  // 25.375 cut to 25.3
  EXPECT_EQ(triangles::LengthReadout(205), "26 cm");  // 25.6
  EXPECT_EQ(workspace::ReadoutValue("26 cm"), 26);
  EXPECT_EQ(workspace::ReadoutValue("-3 cm"), -3);
  EXPECT_EQ(workspace::ReadoutValue("47°"), 47);
  // An empty readout reads as 0.
  EXPECT_EQ(workspace::ReadoutValue(""), 0);
}

TEST(Readouts, RayAngleAgainstTheFirstSide) {
  const kernel::ConstructionObject ab = Side(100, 300, 300, 300, "A", "B");
  // Counter-clockwise at the base point, clockwise at the far point, none elsewhere.
  EXPECT_NEAR(*triangles::RayAngle(ab, {100, 300}, 200, 0), 0, 1e-9);
  // (0, -50) points straight up on the screen, so it reads 90 from AB.
  EXPECT_NEAR(*triangles::RayAngle(ab, {100, 300}, 0, -50), 90, 1e-9);
  // At B, the far end, (-50, -50) reads 45 measured clockwise from BA.
  EXPECT_NEAR(*triangles::RayAngle(ab, {300, 300}, -50, -50), 45, 1e-9);
  // A point of the side that is not one of its ends gives no angle.
  EXPECT_FALSE(triangles::RayAngle(ab, {200, 300}, 10, -10));
}

TEST(Readouts, ParallelDistanceIsSigned) {
  const kernel::ConstructionObject bc = Side(100, 300, 300, 300, "B", "C");
  // 80 pixels above BC at 8 pixels per unit reads 10 cm, and the same distance below reads -10 cm.
  EXPECT_EQ(triangles::ParallelReadout(bc, {150, 220}), "10 cm");
  EXPECT_EQ(triangles::ParallelReadout(bc, {150, 380}), "-10 cm");
  const kernel::ConstructionObject point = Side(5, 5, 5, 5, "", "");
  // A reference without length reads as 0, with no division by zero.
  EXPECT_EQ(workspace::ReadoutValue(triangles::ParallelReadout(point, {50, 50})), 0);
}

// The drawn values always meet their code's condition.
TEST(GivenValues, MeetTheirConditions) {
  // A fixed seed makes the 300 draws repeatable.
  platform::SeedRandom(21);
  for (int i = 0; i < 300; ++i) {
    const auto sss = *triangles::DrawGivenValues(triangles::TriangleScreen::First, "1");
    // Each of the three values is less than the sum of the other two.
    EXPECT_TRUE(sss[0] < sss[1] + sss[2] && sss[1] < sss[0] + sss[2] && sss[2] < sss[0] + sss[1]);
    EXPECT_LE(sss[2], 19);
    const auto usu = *triangles::DrawGivenValues(triangles::TriangleScreen::First, "7");
    EXPECT_LT(usu[0] + usu[1], 180);
    // Half of the second value and the other two values must each satisfy the triangle inequality.
    const auto median = *triangles::DrawGivenValues(triangles::TriangleScreen::Second, "09");
    EXPECT_TRUE(median[2] > median[1] / 2.0 && median[2] < median[0] + median[1] / 2.0 &&
                median[0] < median[2] + median[1] / 2.0);
    const auto heights = *triangles::DrawGivenValues(triangles::TriangleScreen::Second, "25");
    EXPECT_GT(heights[2], heights[1] + 4);
  }
  // These codes give no values on these screens.
  EXPECT_FALSE(triangles::DrawGivenValues(triangles::TriangleScreen::First, "01"));
  EXPECT_FALSE(triangles::DrawGivenValues(triangles::TriangleScreen::Second, "28"));
}

}  // namespace
}  // namespace triangles_test
