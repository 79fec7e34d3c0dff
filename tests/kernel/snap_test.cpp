// A press snaps to the nearest point of the figure within reach, whichever record holds it; a
// ray's or line's second point, pushed out to the frame, never competes with a named point.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "construction_fixture.h"
#include "kernel/circles.h"
#include "kernel/lines.h"
#include "kernel/rays.h"
#include "kernel/segments.h"
#include "kernel/snap.h"

namespace {

using kernel::BoardPoint;
using kernel_test::ConstructionTest;

using Snap = ConstructionTest;

TEST_F(Snap, TakesTheNearestPointOfTheFigureInReach) {
  // A side from A to B with its midpoint Sc; a line p whose frame point lies at (15, 100); a
  // ray AX whose frame point lies at (200, 10); a circle k about (58, 60).
  kernel::DrawSegment(board, "usecka", NextEntry("A", "B"), 20, 100, 200, 100, 22.5f, "A", "B",
                      true, true, true);
  kernel::DrawLine(board, "primka", NextEntry("p", ""), 100, 102, 50, 102, 0, true);
  kernel::DrawRay(board, "poloprimka", NextEntry("A", "X"), 200, 100, 200, 50, "X", true);
  kernel::DrawCircle(board, "kruznice", NextEntry("k", ""), 58, 60, 90, true);
  ASSERT_EQ(kernel::PointTable(2).X2, 15) << "the line's frame point";
  ASSERT_EQ(kernel::PointTable(3).Y2, 10) << "the ray's frame point";
  struct Case {
    BoardPoint press;
    int window, pointsPerRecord;
    std::optional<BoardPoint> snapped;
  };
  const Case cases[] = {
      {{22, 101}, 8, 3, BoardPoint{20, 100}},     // A, not the line's frame point at (15, 102)
      {{16, 102}, 8, 3, BoardPoint{20, 100}},     // nor nearer to the frame point
      {{200, 14}, 8, 3, std::nullopt},            // the ray's frame point is no named point
      {{109, 101}, 8, 3, BoardPoint{110, 100}},   // the midpoint Sc
      {{109, 101}, 15, 2, BoardPoint{100, 102}},  // without midpoints: the line's first point
      {{57, 66}, 15, 2, BoardPoint{58, 60}},      // the circle's centre
      {{198, 98}, 8, 2, BoardPoint{200, 100}},    // B and the ray's origin are one point
      {{230, 100}, 15, 2, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto snapped =
        kernel::NearestNamedPoint(c.press.X, c.press.Y, c.window, c.pointsPerRecord);
    EXPECT_EQ(snapped.has_value(), c.snapped.has_value()) << c.press.X << "," << c.press.Y;
    if (snapped && c.snapped) {
      EXPECT_EQ(snapped->Point, *c.snapped) << c.press.X;
    }
  }
}

// Of points at one place the preferred one counts, wherever it stands in the list; without one,
// the first.
TEST(NearestWithin, PrefersTheNamedOneOfEquallyNearPoints) {
  const std::vector<kernel::NamedPoint> points = {{{100, 100}, "A"}, {{100, 100}, "B"}};
  EXPECT_EQ(kernel::NearestWithin(points, 101, 100, 15, "A")->Name, "A");
  EXPECT_EQ(kernel::NearestWithin(points, 101, 100, 15, "B")->Name, "B");
  EXPECT_EQ(kernel::NearestWithin(points, 101, 100, 15)->Name, "A");
  EXPECT_EQ(kernel::NearestWithin(points, 115, 100, 15), nullptr);
}

// Nearest is the straight distance: a point 6 pixels away in one axis beats one 5 pixels away in
// both, though the latter lies nearer by the larger of the two offsets; a point 2 pixels away in
// both beats one 3 pixels away in one axis, though not by the sum of the offsets. The reach stays
// a square.
TEST(NearestWithin, MeasuresTheStraightDistance) {
  struct Case {
    std::vector<kernel::NamedPoint> points;
    int x, y;
    const char* nearest;  // nullptr: none in reach
  };
  const Case cases[] = {
      {{{{100, 100}, "A"}, {{111, 105}, "Q"}}, 105, 105, "Q"},  // 7.1 and 6 away
      {{{{111, 105}, "Q"}, {{100, 100}, "A"}}, 105, 105, "Q"},  // whichever comes first
      {{{{100, 100}, "A"}, {{104, 109}, "Q"}}, 104, 104, "Q"},  // 5.7 and 5 away
      {{{{100, 100}, "A"}, {{105, 102}, "Q"}}, 102, 102, "A"},  // 2.8 and 3 away
      {{{{114, 114}, "A"}}, 100, 100, "A"},                     // in the corner of the reach
      {{{{115, 100}, "A"}}, 100, 100, nullptr},
  };
  for (const Case& c : cases) {
    const kernel::NamedPoint* nearest = kernel::NearestWithin(c.points, c.x, c.y, 15);
    if (c.nearest == nullptr) {
      EXPECT_EQ(nearest, nullptr) << c.x << "," << c.y;
    } else {
      ASSERT_NE(nearest, nullptr) << c.x << "," << c.y;
      EXPECT_EQ(nearest->Name, c.nearest) << c.x << "," << c.y;
    }
  }
}

}  // namespace
