// The judgement of a released line against named points, also for a vertical line, and the snap
// of a press or a release to the nearest named point.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "circles/board/free_line.h"
#include "circles/script/figure.h"
#include "kernel/construction_records.h"

namespace circles_test {
namespace {

using circles::FreeLine;
using kernel::BoardPoint;

TEST(FreeLine, TargetSnapTakesUpTo14Pixels) {
  struct Case {
    FreeLine Line;
    BoardPoint Target;
    bool Snapped;
  };
  const Case cases[] = {
      {{0, 114, 400, 114}, {200, 100}, true},   // 14 below
      {{0, 115, 400, 115}, {200, 100}, false},  // 15 below
      {{0, 86, 400, 86}, {200, 100}, true},     // 14 above
      {{0, 85, 400, 85}, {200, 100}, false},
      {{214, 0, 214, 300}, {200, 100}, true},  // vertical: measured sideways
      {{215, 0, 215, 300}, {200, 100}, false},
      {{0, 0, 300, 300}, {100, 110}, true},
      {{0, 0, 30, 300}, {24, 100}, true},  // steep: measured across x
      {{0, 0, 30, 300}, {-4, 100}, true},
      {{0, 0, 30, 300}, {25, 100}, false},
  };
  for (const Case& c : cases) {
    FreeLine line = c.Line;
    EXPECT_EQ(circles::SnapToTarget(line, c.Target, 15), c.Snapped)
        << c.Line.X1 << " " << c.Line.Y1;
    EXPECT_EQ(circles::PassesThrough(line, c.Target), c.Snapped);
  }
}

TEST(FreeLine, PassesThroughThePixelAtOrBelowOrTheNextUp) {
  const FreeLine line{0, 100.4, 400, 100.4};
  EXPECT_TRUE(circles::PassesThrough(line, {50, 100}));
  EXPECT_TRUE(circles::PassesThrough(line, {50, 101}));
  EXPECT_FALSE(circles::PassesThrough(line, {50, 99}));
  EXPECT_FALSE(circles::PassesThrough(line, {50, 102}));
}

TEST(SnapToPoints, WindowIsOpenOnBothSides) {
  FreeLine eight{0, 108, 400, 108};
  EXPECT_FALSE(circles::SnapToPoints(eight, {{100, 100}}, 8, 8));
  FreeLine seven{0, 107, 400, 107};
  EXPECT_TRUE(circles::SnapToPoints(seven, {{100, 100}}, 8, 8));
  EXPECT_DOUBLE_EQ(seven.Y1, 100);
  // The narrow window above the point: 3 pixels above does not catch, 2 do.
  FreeLine above3{0, 97, 400, 97};
  EXPECT_FALSE(circles::SnapToPoints(above3, {{100, 100}}, 3, 8));
  FreeLine above2{0, 98, 400, 98};
  EXPECT_TRUE(circles::SnapToPoints(above2, {{100, 100}}, 3, 8));
}

// Of two points in the window the nearer takes the line, wherever it stands in the list.
TEST(SnapToPoints, NearestPointTakesTheLine) {
  for (const std::vector<BoardPoint>& points : {std::vector<BoardPoint>{{100, 98}, {100, 105}},
                                                std::vector<BoardPoint>{{100, 105}, {100, 98}}}) {
    FreeLine line{0, 100, 400, 100};
    EXPECT_TRUE(circles::SnapToPoints(line, points, 8, 8));
    EXPECT_DOUBLE_EQ(line.Y1, 98);
    EXPECT_DOUBLE_EQ(line.Y2, 98);
  }
}

TEST(SnapToPoints, VerticalLineSnapsSideways) {
  FreeLine line{105, 0, 105, 300};
  EXPECT_TRUE(circles::SnapToPoints(line, {{100, 50}}, 8, 8));
  EXPECT_DOUBLE_EQ(line.X1, 100);
  EXPECT_DOUBLE_EQ(line.X2, 100);
}

// The board-wide perpendicular in the whole pixels it is drawn in, for a reference along each axis,
// off it by the rounding of its stored angle, and a little further off: upright or level within
// that rounding, else through its anchor at a right angle, its far ends within the pixel range
// so that none is cut back off the line.
TEST(PerpendicularThrough, RunsThroughItsAnchorAlongAndNearEachAxis) {
  constexpr double kPi = std::numbers::pi;
  constexpr double kW = 384, kH = 335;
  for (const double axis : {0.0, kPi / 2, kPi, 3 * kPi / 2, 2 * kPi}) {
    for (const double off : {0.0, 3e-7, -3e-7, 1.1e-5, -1.1e-5, 1e-4, -1e-4, 2e-3, -2e-3}) {
      if (axis + off < 0 || axis + off > 2 * kPi) continue;
      for (const kernel::BoardPoint anchor :
           {kernel::BoardPoint{150, 210}, {0, 335}, {37, -9000}}) {
        kernel::ConstructionObject reference;
        reference.Angle = static_cast<float>(axis + off);
        SCOPED_TRACE(::testing::Message()
                     << "angle " << reference.Angle << ", anchor " << anchor.X << ", " << anchor.Y);
        const FreeLine draft = circles::PerpendicularThrough(reference, anchor.X, anchor.Y, kW, kH);
        const double x1 = circles::Pixel(draft.X1), y1 = circles::Pixel(draft.Y1);
        const double dx = circles::Pixel(draft.X2) - x1, dy = circles::Pixel(draft.Y2) - y1;
        const double length = std::hypot(dx, dy);
        ASSERT_GT(length, 0);
        EXPECT_LE(std::abs(dx * (anchor.Y - y1) - dy * (anchor.X - x1)) / length, 1.0);
        const double across = std::atan2(-dy, dx) - (reference.Angle + kPi / 2);
        EXPECT_LE(std::abs(std::remainder(across, kPi)), std::numbers::sqrt2 / length);
        if (std::abs(off) < 1e-5) {
          EXPECT_TRUE(dx == 0 || dy == 0) << dx << ", " << dy;
        }
      }
    }
  }
}

// A press or a release snaps to the nearest named point within reach: of points, segments and
// circles, never of a line, whose record holds where it was pressed and where it meets the frame.
TEST(Snapped, TakesTheNearestNamedPointWithinReach) {
  namespace kind = kernel::ObjectKind;
  circles::Figure figure;
  auto add = [&figure](const char* k, const kernel::PointRecord& record) {
    kernel::ConstructionObject o;
    o.Kind = k;
    o.Name1 = record.Name1;
    figure.Objects.push_back(o);
    figure.Points.push_back(record);
  };
  add(kind::Point, {100, 100, 0, 0, 0, 0, "P", "", ""});
  add(kind::Segment, {103, 103, 300, 100, 0, 0, "Q", "R", ""});
  add(kind::Line, {300, 200, 360, 230, 0, 0, "t", "", ""});
  add(kind::Ray, {200, 300, 340, 300, 0, 0, "S", "Y", ""});
  add(kind::Circle, {200, 150, 0, 0, 0, 0, "k", "", ""});
  struct Case {
    const char* What;
    BoardPoint At;
    double Reach;
    BoardPoint Snapped;
  };
  for (const Case& c : {Case{"the nearer of two, the earlier", {101, 101}, 5, {100, 100}},
                        Case{"the nearer of two, the later", {102, 102}, 5, {103, 103}},
                        Case{"4 pixels off", {96, 100}, 5, {100, 100}},
                        Case{"5 pixels off", {95, 100}, 5, {95, 100}},
                        Case{"14 pixels off", {286, 100}, 15, {300, 100}},
                        Case{"15 pixels off", {285, 100}, 15, {285, 100}},
                        Case{"a circle's centre", {198, 152}, 5, {200, 150}},
                        Case{"a line's first point", {300, 201}, 5, {300, 201}},
                        Case{"a line's point on the frame", {360, 230}, 5, {360, 230}},
                        Case{"a ray's points", {340, 301}, 5, {340, 301}},
                        Case{"a point's record holds no second point", {1, 1}, 5, {1, 1}}}) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(figure.Snapped(c.At, c.Reach), c.Snapped);
  }
}

}  // namespace
}  // namespace circles_test
