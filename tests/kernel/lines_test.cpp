#include <gtest/gtest.h>

#include <numbers>

#include "construction_fixture.h"
#include "kernel/direction_class.h"
#include "kernel/lines.h"

namespace {

using namespace kernel;
using kernel_test::BlankBoard;
using kernel_test::ConstructionTest;
using kernel_test::DifferingPixels;

using Lines = ConstructionTest;
constexpr float kPi = std::numbers::pi_v<float>;

TEST_F(Lines, AParallelTakesItsDirectionBeforeThePushOut) {
  const int i = NextEntry("p");
  DrawLine(board, "rovnobezka", i, 50, 300, 250, 200, 0, true);
  const ConstructionObject& o = ObjectTable(i);
  EXPECT_NEAR(o.Angle, 0.4636f, 1e-4f);
  EXPECT_EQ(ClassOfDirection(o.Angle), DirectionClass::ENE);
  EXPECT_EQ((BoardPoint{o.X2, o.Y2}), (BoardPoint{369, 140}));
  EXPECT_EQ(ProposedLabelSpot({o.X2, o.Y2}, o.Angle), (BoardPoint{369, 150}));
  ASSERT_EQ(PointCount, 1);
  EXPECT_EQ(PointTable(1).Name1, "p");
  EXPECT_EQ(PointTable(1).X2, 369);

  DrawLine(board, "rovnobezka", NextEntry("q"), 250, 200, 50, 300, 0, true);
  EXPECT_NEAR(ObjectTable(2).Angle, 3.6052f, 1e-4f);
  // Out to the left frame at (15, 318), which lies below the frame: back to its bottom.
  EXPECT_EQ((BoardPoint{ObjectTable(2).X2, ObjectTable(2).Y2}), (BoardPoint{21, 315}));
}

TEST_F(Lines, TheLineCrossesTheWholeBoard) {
  DrawLine(board, "primka", NextEntry(""), 50, 300, 250, 200, 4.0f, true);
  platform::Surface expected = BlankBoard();
  expected.Line(0, 325, 384, 132, platform::kBlack);  // 325.08 and 132.48, stored slope
  EXPECT_EQ(DifferingPixels(board, expected), 0) << "an empty name prints nothing";
  EXPECT_EQ(ObjectTable(1).Value, 4.0f);
}

TEST_F(Lines, APerpendicularTakesItsDirectionAfterThePushOut) {
  DrawPerpendicular(board, "kolmice", NextEntry("c"), 100, 100, 200, 150, true);
  const ConstructionObject& o = ObjectTable(1);
  EXPECT_EQ((BoardPoint{o.X2, o.Y2}), (BoardPoint{369, 234}));
  EXPECT_NEAR(o.Angle, 5.8210f, 1e-4f);
  EXPECT_EQ(ClassOfDirection(o.Angle), DirectionClass::ESE);
  EXPECT_EQ(ProposedLabelSpot({o.X2, o.Y2}, o.Angle), (BoardPoint{364, 239}));

  DrawPerpendicular(board, "kolmice", NextEntry("d"), 100, 100, 100, 200, true);
  const ConstructionObject& v = ObjectTable(2);
  EXPECT_EQ((BoardPoint{v.X2, v.Y2}), (BoardPoint{100, 315}));
  EXPECT_EQ(v.Angle, 3 * kPi / 2);
  EXPECT_EQ(ProposedLabelSpot({v.X2, v.Y2}, v.Angle), (BoardPoint{110, 312}));
  EXPECT_EQ(board.Point(100, 0), platform::kBlack);
  EXPECT_EQ(board.Point(100, 334), platform::kBlack);
  EXPECT_EQ(PointCount, 2);
}

TEST_F(Lines, ARedrawKeepsThePointsAndAddsNoRecord) {
  DrawPerpendicular(board, "kolmice", NextEntry("c"), 100, 100, 200, 150, true);
  ConstructionObject& o = ObjectTable(1);
  const float angle = o.Angle;
  o.Value = 7.0f;
  DrawPerpendicular(board, "kolmice", 1, o.X1, o.Y1, o.X2, o.Y2, false);
  EXPECT_EQ((BoardPoint{o.X2, o.Y2}), (BoardPoint{369, 234}));
  EXPECT_EQ(o.Angle, angle);
  EXPECT_EQ(o.Value, 7.0f) << "a perpendicular leaves Value alone";
  EXPECT_EQ(PointCount, 1);
}

TEST_F(Lines, TwoPointsOnePixelApartStillGiveAWholeLine) {
  DrawLine(board, "primka", NextEntry(""), 100, 100, 101, 100, 0, false);
  EXPECT_EQ(board.Point(0, 100), platform::kBlack);
  EXPECT_EQ(board.Point(383, 100), platform::kBlack);
}

}  // namespace
