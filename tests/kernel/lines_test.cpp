#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "construction_fixture.h"
#include "kernel/direction_class.h"
#include "kernel/lines.h"
#include "kernel/rays.h"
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

// Whether a ray, drawn alone from its stored points, has ink halfway to its second point (within
// the rounding of its stroke), where a stroke the other way would leave none.
bool StrokedTowardsItsSecondPoint(const ConstructionObject& ray) {
  platform::Surface alone = BlankBoard();
  ConstructionObject copy = ray;
  detail::PutRay(alone, copy, ray.Kind, FirstPoint(ray), SecondPoint(ray), "", false);
  const BoardPoint half{(ray.X1 + ray.X2) / 2, (ray.Y1 + ray.Y2) / 2};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (alone.Point(half.X + dx, half.Y + dy) == platform::kBlack) return true;
    }
  }
  return false;
}

// Lines and rays drawn from one edge of the board to the other, along each axis either way and a
// whole pixel off it to either side. One along an axis keeps the sense it was drawn in though one
// of its components is zero: the direction it was drawn in, its angle, its second point ahead of
// its first on the axis. One a pixel off keeps its own angle, which is no axis. Both hold after a
// redraw and a pan.
TEST_F(Lines, AlongAnAxisEitherWayOrAPixelOffALineKeepsItsDirection) {
  struct Axis {
    BoardPoint From;
    Vector2 Along;
    float Angle;
  };
  const Axis axes[] = {{{0, 167}, {383, 0}, 0.0f},
                       {{192, 334}, {0, -334}, kPi / 2},
                       {{383, 167}, {-383, 0}, kPi},
                       {{192, 0}, {0, 334}, 3 * kPi / 2}};
  struct Drawn {
    std::string Kind;
    Vector2 Along;
    float AxisAngle;
    bool OffAxis;
  };
  std::vector<Drawn> drawn;
  for (const Axis& axis : axes) {
    for (const int off : {0, 1, -1}) {
      const Vector2 aside = axis.Along.X != 0 ? Vector2{0, 1} : Vector2{1, 0};
      const Vector2 along = axis.Along + static_cast<double>(off) * aside;
      const BoardPoint to{axis.From.X + static_cast<int>(along.X),
                          axis.From.Y + static_cast<int>(along.Y)};
      for (const std::string kind :
           {ObjectKind::Line, ObjectKind::Parallel, ObjectKind::Perpendicular, ObjectKind::Ray}) {
        const int i = NextEntry("p", "X");
        if (kind == ObjectKind::Ray) {
          DrawRay(board, kind, i, axis.From.X, axis.From.Y, to.X, to.Y, "X", true);
        } else if (kind == ObjectKind::Perpendicular) {
          DrawPerpendicular(board, kind, i, axis.From.X, axis.From.Y, to.X, to.Y, true);
        } else {
          DrawLine(board, kind, i, axis.From.X, axis.From.Y, to.X, to.Y, 0, true);
        }
        drawn.push_back({kind, along, axis.Angle, off != 0});
      }
    }
  }
  const auto expectKept = [&](const char* after) {
    for (int i = 1; i <= ObjectCount; ++i) {
      const Drawn& d = drawn[static_cast<std::size_t>(i - 1)];
      const ConstructionObject& o = ObjectTable(i);
      SCOPED_TRACE(::testing::Message() << d.Kind << " drawn along " << d.Along.X << ","
                                        << d.Along.Y << ", after " << after);
      const Vector2 stored = ToVector(SecondPoint(o)) - ToVector(FirstPoint(o));
      EXPECT_GT(Dot(stored, d.Along), 0.0) << "the second point lies behind the first";
      if (d.Kind != ObjectKind::Ray) {
        EXPECT_EQ(DrawnDirection(o).X, d.Along.X);
        EXPECT_EQ(DrawnDirection(o).Y, d.Along.Y);
      }
      const auto direction = ClassOfDirection(o.Angle);
      ASSERT_TRUE(direction.has_value()) << o.Angle;
      const bool axisClass =
          *direction == DirectionClass::East || *direction == DirectionClass::North ||
          *direction == DirectionClass::West || *direction == DirectionClass::South;
      if (d.OffAxis) {
        EXPECT_FALSE(axisClass) << "the angle " << o.Angle;
        EXPECT_TRUE(stored.X != 0 && stored.Y != 0) << stored.X << "," << stored.Y;
      } else {
        EXPECT_EQ(o.Angle, d.AxisAngle);
        EXPECT_EQ(Cross(stored, d.Along), 0.0);
      }
      if (d.Kind == ObjectKind::Ray) {
        EXPECT_TRUE(StrokedTowardsItsSecondPoint(o));
      }
    }
  };
  expectKept("the drawing");
  platform::Surface hidden = BlankBoard();
  RedrawConstruction(hidden, board);
  expectKept("a redraw");
  ShiftConstruction(hidden, board, -37, 52);
  expectKept("a pan");
}

TEST_F(Lines, TwoPointsOnePixelApartStillGiveAWholeLine) {
  DrawLine(board, "primka", NextEntry(""), 100, 100, 101, 100, 0, false);
  EXPECT_EQ(board.Point(0, 100), platform::kBlack);
  EXPECT_EQ(board.Point(383, 100), platform::kBlack);
}

}  // namespace
