/*
 * Tests circle drawing on the shared construction fixture: where a circle's name is placed, what
 * DrawCircle stores in the object and point tables, and whether the board matches a circle and
 * name drawn by hand on a blank surface.
 */
#include <gtest/gtest.h>

#include "construction_fixture.h"
#include "kernel/circles.h"

namespace {

using namespace kernel;
using kernel_test::BlankBoard;
using kernel_test::ConstructionTest;
using kernel_test::DifferingPixels;
using kernel_test::kBoardHeight;
using kernel_test::kBoardWidth;

using Circles = ConstructionTest;

TEST(CircleNameSpot, TriesRightOfTheTopThenLeftThenTheLeftmostPoint) {
  struct Case {
    BoardPoint centre;
    int radius;
    BoardPoint expected;
  };
  // The last two cases fall back to the leftmost point raised 13 pixels. Radius 400 puts it at x
  // -200, off the board, and radius 0 puts it at the centre itself.
  const Case cases[] = {
      {{200, 150}, 50, {213, 89}},    {{200, 20}, 50, {250, 7}},   {{380, 150}, 50, {380, 87}},
      {{200, 150}, 400, {-200, 137}}, {{200, 150}, 0, {200, 137}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(detail::CircleNameSpot(kBoardWidth, kBoardHeight, c.centre, c.radius), c.expected)
        << c.centre.X << "," << c.centre.Y << " r " << c.radius;
  }
}

TEST_F(Circles, RegistersTheCircleAndPrintsItsName) {
  board.ForeColor = platform::kRed;
  const int i = NextEntry("k");
  // The point at x 250 on the centre's row gives the radius 50. With true, the centre and the name
  // k go into the point table.
  DrawCircle(board, "kruznice", i, 200, 150, 250, true);
  const ConstructionObject& o = ObjectTable(i);
  EXPECT_EQ(o.Kind, "kruznice");
  EXPECT_EQ(o.Radius, 50.0f);
  EXPECT_EQ(o.X2, 250);
  ASSERT_EQ(PointCount, 1);
  EXPECT_EQ(PointTable(1).Name1, "k");
  EXPECT_EQ((BoardPoint{PointTable(1).X1, PointTable(1).Y1}), (BoardPoint{200, 150}));

  platform::Surface expected = BlankBoard();
  expected.TextFont = board.TextFont;
  expected.ForeColor = platform::kRed;
  expected.Circle(200, 150, 50);
  expected.CurrentX = 205;  // (213, 89) moved to the first blank box of the search
  expected.CurrentY = 81;
  expected.Print("k");
  EXPECT_EQ(DifferingPixels(board, expected), 0) << "drawn in the fore colour";
}

TEST_F(Circles, TheRadiusIsTheHorizontalDistanceEitherSide) {
  platform::Surface left = BlankBoard();
  left.TextFont = board.TextFont;
  NextEntry("k");
  DrawCircle(board, "kruznice", 1, 200, 150, 250, false);
  // The second board takes x 150, 50 to the left of the centre, and the same radius must give
  // identical pixels.
  DrawCircle(left, "kruznice", 1, 200, 150, 150, false);
  EXPECT_EQ(ObjectTable(1).Radius, 50.0f);
  EXPECT_EQ(DifferingPixels(board, left), 0);
  EXPECT_EQ(PointCount, 0) << "a redraw adds no record";
}

}  // namespace
