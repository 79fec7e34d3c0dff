/*
 * Tests how an angle in radians falls into a direction class and what comes of that class. It
 * checks the label offset each class gives and the label spot proposed from a point and an angle.
 * Angles outside [0, 2pi] get no class and propose the board's corner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "kernel/direction_class.h"

namespace {

using kernel::BoardPoint;
using kernel::ClassOfDirection;
using kernel::DirectionClass;
using enum DirectionClass;

constexpr float F(double v) {
  return static_cast<float>(v);
}
constexpr double kPi = std::numbers::pi;
// A whole pixel off the level over the board's width, off the upright over its height.
const double kOffLevel = std::atan(1.0 / 383);
// These come to about 0.0026 and 0.0030 radians, hundreds of times the few millionths that still
// round onto an axis.
const double kOffUpright = std::atan(1.0 / 334);

TEST(DirectionClass, RangeTestsComeBeforeTheRoundingOfTheNextAxis) {
  struct Case {
    float angle;
    std::optional<DirectionClass> expected;
  };
  // Just past an axis still rounds onto it: 1.5708 is about 3.7e-6 above pi/2 and is North. Just
  // short of an axis stays in the class before: pi/2 - 1e-6 is NNE. Likewise 6.283186 lies above
  // 2pi and is East, while 6.28318 lies below and is ESE.
  const Case cases[] = {
      {0.0f, East},
      {0.000004f, East},
      {F(2 * kPi), East},
      {6.283186f, East},
      {6.28318f, ESE},
      {0.1f, ENE},
      {F(kPi / 4), ENE},
      {F(kPi / 4) + 0.001f, NNE},
      {F(kPi / 2), North},
      {F(kPi / 2 - 0.000001), NNE},
      {1.5708f, North},
      {1.5709f, NNW},
      {F(3 * kPi / 4), NNW},
      {3.0f, WNW},
      {F(kPi - 0.000001), WNW},
      {F(kPi), West},
      {3.141594f, West},
      {3.1416f, WSW},
      {3.5f, WSW},
      {F(5 * kPi / 4), WSW},
      {4.5f, SSW},
      {F(3 * kPi / 2 - 0.000001), SSW},
      {F(3 * kPi / 2), South},
      {5.0f, SSE},
      {F(7 * kPi / 4), SSE},
      {6.0f, ESE},
      {6.2831f, ESE},
      // A line drawn a whole pixel off an axis at the longest reach is no axis.
      {F(kOffLevel), ENE},
      {F(kPi / 2 - kOffUpright), NNE},
      {F(kPi / 2 + kOffUpright), NNW},
      {F(kPi - kOffLevel), WNW},
      {F(kPi + kOffLevel), WSW},
      {F(3 * kPi / 2 - kOffUpright), SSW},
      {F(3 * kPi / 2 + kOffUpright), SSE},
      {F(2 * kPi - kOffLevel), ESE},
      {6.29f, std::nullopt},
      {-0.1f, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassOfDirection(c.angle), c.expected) << c.angle;
}

TEST(DirectionClass, OppositeClassesShareAnOffsetExceptTheSteepOnes) {
  EXPECT_EQ(kernel::LabelOffset(East), (BoardPoint{-3, 10}));
  EXPECT_EQ(kernel::LabelOffset(West), (BoardPoint{-3, 10}));
  EXPECT_EQ(kernel::LabelOffset(ENE), kernel::LabelOffset(WSW));
  // North puts the label 10 right and 3 up, while the level classes put it 3 left and 10 below.
  EXPECT_EQ(kernel::LabelOffset(North), (BoardPoint{10, -3}));
  EXPECT_EQ(kernel::LabelOffset(NNW), (BoardPoint{-13, 0}));
  EXPECT_EQ(kernel::LabelOffset(SSE), (BoardPoint{-15, 0}));
  EXPECT_EQ(kernel::LabelOffset(WNW), (BoardPoint{-12, 5}));
  EXPECT_EQ(kernel::LabelOffset(ESE), (BoardPoint{-5, 5}));
}

TEST(DirectionClass, AnAngleWithoutClassProposesTheBoardCorner) {
  // 7.0 exceeds 2pi and has no class; 0.0 is East, so (100, 100) plus East's offset (-3, 10) gives
  // (97, 110).
  EXPECT_EQ(kernel::ProposedLabelSpot({100, 100}, 7.0f), (BoardPoint{0, 0}));
  EXPECT_EQ(kernel::ProposedLabelSpot({100, 100}, 0.0f), (BoardPoint{97, 110}));
}

}  // namespace
