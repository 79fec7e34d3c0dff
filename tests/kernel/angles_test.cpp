/*
 * Checks the kernel's angle helpers against worked values. ArcCos is checked on [-1, 1] and for
 * its -9999 marker outside that range. SameSign is checked around zero, PolarPoint for its
 * rounding and its emptied second output, DirectionAngle and Direction for screen angles, and
 * IsPoint against NoPoint. Screen y grows downward, so a vector with negative dy points up and
 * gets the angle pi/2.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "kernel/angles.h"

namespace {

using kernel::ArcCos;
using kernel::BoardPoint;
using kernel::NoPoint;
constexpr double kPi = std::numbers::pi;

TEST(ArcCos, GivesTheAngleOfACosine) {
  struct Case {
    double x;
    double angle;
  };
  for (const Case c : {Case{0.0, kPi / 2}, Case{0.5, kPi / 3}, Case{-0.5, 2 * kPi / 3},
                       Case{1.0, 0.0}, Case{0.9999, 0.0141423}}) {
    EXPECT_NEAR(ArcCos(c.x), c.angle, 1e-6) << c.x;
  }
}

TEST(ArcCos, MinusOneIsTheStraightAngle) {
  EXPECT_DOUBLE_EQ(ArcCos(-1.0), kPi);
}

TEST(ArcCos, OutsideMinusOneToOneIsMinus9999) {
  // A value only 1e-7 above 1 already gets the marker, so values just over 1 are not pulled back
  // to 1.
  for (double x : {1.0000001, -2.0, 5.0}) EXPECT_EQ(ArcCos(x), -9999.0) << x;
}

TEST(SameSign, IsTrueOnlyForTwoPositivesOrTwoNegatives) {
  EXPECT_TRUE(kernel::SameSign(3, 4));
  EXPECT_TRUE(kernel::SameSign(-1, -2));
  EXPECT_FALSE(kernel::SameSign(-1, 2));
  EXPECT_FALSE(kernel::SameSign(0, 5));
  EXPECT_FALSE(kernel::SameSign(0, 0));
}

TEST(PolarPoint, GivesThePointAtADistanceAndDirection) {
  struct Case {
    BoardPoint from;
    float length;
    float angle;
    BoardPoint expected;
  };
  // The y offset is subtracted because screen y grows downward. At pi/4 and length 10 both offsets
  // are 7.07, giving (7, -7); 102.5 rounds to 102 and 103.5 to 104.
  const Case cases[] = {
      {{100, 100}, 50, 0.0f, {150, 100}},
      {{100, 100}, 50, static_cast<float>(kPi / 2), {100, 50}},
      {{100, 100}, 50, static_cast<float>(kPi), {50, 100}},
      {{0, 0}, 10, static_cast<float>(kPi / 4), {7, -7}},
      // Exact halves go to the even neighbour.
      {{100, 100}, 2.5f, 0.0f, {102, 100}},
      {{101, 100}, 2.5f, 0.0f, {104, 100}},
  };
  for (const Case& c : cases) {
    // Both outputs start at {1, 1}, so the checks show that a is written and b is set to NoPoint.
    BoardPoint a{1, 1};
    BoardPoint b{1, 1};
    kernel::PolarPoint(c.from, c.length, c.angle, a, b);
    EXPECT_EQ(a, c.expected) << c.length << " at " << c.angle;
    EXPECT_EQ(b, NoPoint);
  }
}

TEST(DirectionAngle, FollowsTheScreenCounterClockwise) {
  struct Case {
    double dx, dy;
    float expected;
  };
  // For (-100, 50) the upward component is -50, so the angle is -2.678 plus 2pi, 3.6052.
  const Case cases[] = {
      {10, 0, 0.0f},
      {-10, 0, static_cast<float>(kPi)},
      {0, -10, static_cast<float>(kPi / 2)},
      {0, 10, static_cast<float>(3 * kPi / 2)},
      {200, -100, 0.4636476f},
      {-100, 50, 3.6052403f},
  };
  for (const Case& c : cases) {
    // The third argument 9.0 lies outside every expected angle, so a case that fell back to it
    // would fail.
    EXPECT_FLOAT_EQ(kernel::DirectionAngle(c.dx, c.dy, 9.0f), c.expected) << c.dx << "," << c.dy;
  }
  EXPECT_EQ(kernel::DirectionAngle(0, 0, 1.25f), 1.25f) << "a zero vector keeps the angle";
}

TEST(Direction, IsCounterClockwiseOnTheScreenAndZeroForNoVector) {
  struct Case {
    double dx, dy, angle;
  } cases[] = {{1, 0, 0},           {0, -1, kPi / 2}, {-1, 0, kPi},
               {0, 1, 3 * kPi / 2}, {1, -1, kPi / 4}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(kernel::Direction(c.dx, c.dy), c.angle, 1e-12) << c.dx << "," << c.dy;
  }
}

TEST(IsPoint, IsFalseWhenEitherCoordinateIsUnset) {
  EXPECT_TRUE(kernel::IsPoint(BoardPoint{0, 0}));
  EXPECT_FALSE(kernel::IsPoint(NoPoint));
  // Either coordinate unset is enough, as NoPoint.Y alone shows.
  EXPECT_FALSE(kernel::IsPoint(BoardPoint{5, NoPoint.Y}));
}

}  // namespace
