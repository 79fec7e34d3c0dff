#include <gtest/gtest.h>

#include <numbers>

#include "construction_fixture.h"
#include "kernel/direction_class.h"
#include "kernel/lines.h"
#include "kernel/redraw.h"
#include "kernel/vector2.h"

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

// The second point pushed out to the frame turns a line a little; the direction it was drawn in
// stays with it through redraws and pans, for parallels, perpendiculars and lines alike. Other
// objects, and a line never drawn, give the direction of their stored points.
TEST_F(Lines, ALineKeepsTheDirectionItWasDrawnIn) {
  platform::Surface hidden = BlankBoard();
  DrawLine(board, "rovnobezka", NextEntry("p"), 50, 300, 250, 200, 0, true);
  DrawPerpendicular(board, "kolmice", NextEntry("c"), 100, 100, 200, 150, true);
  DrawLine(board, "primka", NextEntry(""), 60, 40, 61, 340, 0, true);
  const Vector2 drawn[] = {{200, -100}, {100, 50}, {1, 300}};
  for (int i = 1; i <= 3; ++i) {
    const ConstructionObject& o = ObjectTable(i);
    EXPECT_NE(Cross(ToVector(SecondPoint(o)) - ToVector(FirstPoint(o)), drawn[i - 1]), 0.0)
        << "the frame point of line " << i << " does not turn it";
  }
  const auto expectDrawn = [&](const char* after) {
    for (int i = 1; i <= 3; ++i) {
      const Vector2 d = DrawnDirection(ObjectTable(i));
      EXPECT_EQ(d.X, drawn[i - 1].X) << "line " << i << " after " << after;
      EXPECT_EQ(d.Y, drawn[i - 1].Y) << "line " << i << " after " << after;
    }
  };
  expectDrawn("the drawing");
  RedrawConstruction(hidden, board);
  expectDrawn("a redraw");
  ShiftConstruction(hidden, board, -37, 52);
  expectDrawn("a pan");

  ConstructionObject segment;
  segment.Kind = ObjectKind::Segment;
  segment.X1 = 10, segment.Y1 = 20, segment.X2 = 13, segment.Y2 = 16;
  EXPECT_EQ(DrawnDirection(segment).X, 3.0);
  EXPECT_EQ(DrawnDirection(segment).Y, -4.0);
  ConstructionObject line = segment;
  line.Kind = ObjectKind::Line;
  EXPECT_EQ(DrawnDirection(line).X, 3.0);
  EXPECT_EQ(DrawnDirection(line).Y, -4.0);
}

TEST_F(Lines, TwoPointsOnePixelApartStillGiveAWholeLine) {
  DrawLine(board, "primka", NextEntry(""), 100, 100, 101, 100, 0, false);
  EXPECT_EQ(board.Point(0, 100), platform::kBlack);
  EXPECT_EQ(board.Point(383, 100), platform::kBlack);
}

}  // namespace
