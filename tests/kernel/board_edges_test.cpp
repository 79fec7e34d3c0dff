// The kernel's comparisons with the board's edges, each at the edge and one pixel either side, on
// a board of 384 x 335 pixels: the 20 pixel frame of the circles' meeting points, the board's
// first and last row and column for a line's meeting points with a circle and for a circle's
// name.
#include <gtest/gtest.h>

#include "construction_fixture.h"
#include "kernel/circles.h"
#include "kernel/intersections.h"

namespace {

using kernel::BoardPoint;
using kernel_test::BlankBoard;
using kernel_test::kBoardHeight;
using kernel_test::kBoardWidth;

struct Meeting {
  BoardPoint a, b;
};

// Two circles of radius 50 whose centres lie 60 apart meet 40 pixels either side of the line
// between them; the right-hand point stays first only strictly inside the frame 20 < x < 364,
// 20 < y < 315.
TEST(BoardEdges, CirclesMeetingPointStaysFirstOnlyInsideTheFrame) {
  struct Case {
    BoardPoint c1, c2;
    Meeting expected;
  };
  const Case cases[] = {
      // The right-hand point below: y 314, 315, 316.
      {{170, 274}, {230, 274}, {{200, 314}, {200, 234}}},
      {{170, 275}, {230, 275}, {{200, 235}, {200, 315}}},
      {{170, 276}, {230, 276}, {{200, 236}, {200, 316}}},
      // Above: y 21, 20, 19.
      {{230, 61}, {170, 61}, {{200, 21}, {200, 101}}},
      {{230, 60}, {170, 60}, {{200, 100}, {200, 20}}},
      {{230, 59}, {170, 59}, {{200, 99}, {200, 19}}},
      // To the left: x 21, 20, 19.
      {{61, 140}, {61, 200}, {{21, 170}, {101, 170}}},
      {{60, 140}, {60, 200}, {{100, 170}, {20, 170}}},
      {{59, 140}, {59, 200}, {{99, 170}, {19, 170}}},
      // To the right: x 363, 364, 365.
      {{323, 200}, {323, 140}, {{363, 170}, {283, 170}}},
      {{324, 200}, {324, 140}, {{284, 170}, {364, 170}}},
      {{325, 200}, {325, 140}, {{285, 170}, {365, 170}}},
  };
  const platform::Surface board = BlankBoard();
  for (const Case& c : cases) {
    BoardPoint a, b;
    kernel::IntersectCircles(board, c.c1, 50, c.c2, 50, a, b);
    EXPECT_EQ(a, c.expected.a) << c.c1.X << "," << c.c1.Y << " to " << c.c2.X << "," << c.c2.Y;
    EXPECT_EQ(b, c.expected.b) << c.c1.X << "," << c.c1.Y << " to " << c.c2.X << "," << c.c2.Y;
  }
}

// A level line through the centre of a circle of radius 50 meets it 50 pixels either side; the
// point with the larger x comes first only strictly inside the board, 0 < x < 384, 0 < y < 335.
TEST(BoardEdges, LineMeetsCircleOnTheBoardOnlyInsideItsRowsAndColumns) {
  struct Case {
    BoardPoint centre;
    Meeting expected;
  };
  const Case cases[] = {
      // The larger x on the last column, beyond it, and a pixel further.
      {{333, 100}, {{383, 100}, {283, 100}}},
      {{334, 100}, {{284, 100}, {384, 100}}},
      {{335, 100}, {{285, 100}, {385, 100}}},
      // On the first column, on the board's left edge, and a pixel further.
      {{-49, 100}, {{1, 100}, {-99, 100}}},
      {{-50, 100}, {{-100, 100}, {0, 100}}},
      {{-51, 100}, {{-101, 100}, {-1, 100}}},
      // On the last row, on the edge below it, and a pixel further.
      {{200, 334}, {{250, 334}, {150, 334}}},
      {{200, 335}, {{150, 335}, {250, 335}}},
      {{200, 336}, {{150, 336}, {250, 336}}},
      // On the first row, on the edge above it, and a pixel further.
      {{200, 1}, {{250, 1}, {150, 1}}},
      {{200, 0}, {{150, 0}, {250, 0}}},
      {{200, -1}, {{150, -1}, {250, -1}}},
  };
  const platform::Surface board = BlankBoard();
  for (const Case& c : cases) {
    const BoardPoint p1{0, c.centre.Y};
    const BoardPoint p2{10, c.centre.Y};
    BoardPoint a, b;
    kernel::IntersectLineCircleOnBoard(board, c.centre, 50, p1, p2, p1, p2, a, b);
    EXPECT_EQ(a, c.expected.a) << c.centre.X << "," << c.centre.Y;
    EXPECT_EQ(b, c.expected.b) << c.centre.X << "," << c.centre.Y;
  }
}

// A circle's name takes the first candidate point strictly inside the board; the cases put the
// deciding candidate on the last or first row or column, or a pixel beyond.
TEST(BoardEdges, CircleNameStandsOnlyStrictlyInsideTheBoard) {
  struct Case {
    BoardPoint centre;
    int radius;
    BoardPoint expected;
    const char* why;
  };
  const Case cases[] = {
      {{333, 20}, 50, {383, 7}, "the rightmost point on the last column"},
      {{334, 20}, 50, {284, 7}, "on the right edge: the leftmost point"},
      {{335, 20}, 50, {285, 7}, "beyond it: the leftmost point"},
      {{200, 14}, 50, {250, 1}, "the rightmost point on the first row"},
      {{200, 13}, 50, {150, 0}, "on the top edge: nothing inside, the leftmost point"},
      {{200, 12}, 50, {150, -1}, "above it: the leftmost point"},
      {{375, 397}, 50, {375, 334}, "the top on the last row"},
      {{375, 398}, 50, {325, 385}, "on the bottom edge: nothing inside, the leftmost point"},
      {{375, 399}, 50, {325, 386}, "below it: the leftmost point"},
      {{194, 100}, 200, {1, 35}, "a point 15 degrees short of the leftmost on the first column"},
      {{193, 100}, 200, {-7, 87}, "on the left edge: nothing inside, the leftmost point"},
      {{192, 100}, 200, {-8, 87}, "beyond it: the leftmost point"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kernel::detail::CircleNameSpot(kBoardWidth, kBoardHeight, c.centre, c.radius),
              c.expected)
        << c.why;
  }
}

}  // namespace
