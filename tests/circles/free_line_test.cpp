// The judgement of a released line against named points, also for a vertical line.
#include <gtest/gtest.h>

#include "circles/board/free_line.h"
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

TEST(SnapToPoints, LaterPointMovesTheLineAgain) {
  FreeLine line{0, 100, 400, 100};
  EXPECT_TRUE(circles::SnapToPoints(line, {{100, 97}, {100, 103}}, 8, 8));
  EXPECT_DOUBLE_EQ(line.Y1, 103);
}

TEST(SnapToPoints, VerticalLineSnapsSideways) {
  FreeLine line{105, 0, 105, 300};
  EXPECT_TRUE(circles::SnapToPoints(line, {{100, 50}}, 8, 8));
  EXPECT_DOUBLE_EQ(line.X1, 100);
  EXPECT_DOUBLE_EQ(line.X2, 100);
}

TEST(NamedPointNear, IsTheLastWithinReach) {
  const std::vector<kernel::PointRecord> records = {{100, 100, 200, 200, 0, 0, "P", "Q", ""},
                                                    {103, 103, 0, 0, 0, 0, "P", "Q", ""}};
  EXPECT_EQ(circles::NamedPointNear(records, {7, 7}, 101, 101, 5, 2), (BoardPoint{103, 103}));
  EXPECT_EQ(circles::NamedPointNear(records, {7, 7}, 195, 200, 5, 2), (BoardPoint{7, 7}));
  EXPECT_EQ(circles::NamedPointNear(records, {7, 7}, 196, 200, 5, 2), (BoardPoint{200, 200}));
  EXPECT_EQ(circles::NamedPointNear(records, {7, 7}, 196, 200, 5, 1), (BoardPoint{7, 7}));
}

}  // namespace
}  // namespace circles_test
