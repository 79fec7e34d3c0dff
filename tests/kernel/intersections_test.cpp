/*
 * Tests the kernel's meeting points of lines and circles, with outputs preset to {1, 1} so each
 * case shows what is written. A meeting of two lines fills only the first output and sets the
 * second to NoPoint. Circle meetings fill both, in an order that depends on the direction and the
 * board's size. Parallel, concentric, separate or degenerate input gives NoPoint.
 * IntersectLinesOfFigure reads the global ViewOffset, so the pan test sets it back to zero at its
 * end for the tests that follow.
 */
#include <gtest/gtest.h>

#include "construction_fixture.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"

namespace {

using kernel::BoardPoint;
using kernel::NoPoint;
using kernel_test::BlankBoard;

struct Expected {
  BoardPoint a;
  BoardPoint b;
};

TEST(IntersectLines, BiasesTheMeetingPointAndDropsUnusableOnes) {
  struct Case {
    BoardPoint p1, p2, p3, p4;
    BoardPoint a;
  };
  // The exact meetings of the first two are (5, 5) and (150, 100), returned as (6, 6) and (151,
  // 100). Reversing the first line drops the extra pixel. Lines that start at one shared point
  // give that point back unchanged. A meeting at x 799 comes back as 800, while meetings at 800
  // and -800 are dropped.
  const Case cases[] = {
      {{0, 0}, {10, 10}, {0, 10}, {10, 0}, {6, 6}},
      {{100, 100}, {200, 100}, {150, 0}, {150, 50}, {151, 100}},
      {{200, 100}, {100, 100}, {150, 0}, {150, 50}, {150, 100}},
      {{0, 0}, {1, 0}, {0, 5}, {1, 5}, NoPoint},              // parallel
      {{0, 0}, {10, 0}, {0, 0}, {0, 10}, {0, 0}},             // both start at one point
      {{40, 90}, {300, 20}, {40, 90}, {200, 310}, {40, 90}},  // likewise, slanted
      {{40, 20}, {40, 300}, {40, 90}, {300, 200}, {40, 91}},  // both start at one x
      {{0, 0}, {1, 0}, {799, 0}, {799, 1}, {800, 0}},
      {{0, 0}, {1, 0}, {800, 0}, {800, 1}, NoPoint},    // 800.5 lies beyond
      {{0, 0}, {1, 0}, {-800, 0}, {-800, 1}, NoPoint},  // -800.5 likewise
      {{5, 5}, {5, 5}, {0, 0}, {10, 10}, NoPoint},      // a line of two equal points
  };
  for (const Case& c : cases) {
    BoardPoint a{1, 1};
    BoardPoint b{1, 1};
    kernel::IntersectLines(c.p1, c.p2, c.p3, c.p4, a, b);
    EXPECT_EQ(a, c.a) << c.p1.X << "," << c.p1.Y << " " << c.p3.X << "," << c.p3.Y;
    EXPECT_EQ(b, NoPoint);
  }
}

// The same figure meets where it meets wherever the arrows have panned it: lines meeting 680
// pixels left of the unpanned board meet also after a pan of 160 pixels further left.
TEST(IntersectLinesOfFigure, FindsTheMeetingWhateverThePan) {
  const BoardPoint p1{100, 59}, p2{200, 59}, p3{-680, 0}, p4{-680, 100};
  for (const BoardPoint pan : {BoardPoint{0, 0}, BoardPoint{-160, 20}, BoardPoint{200, -200}}) {
    kernel::ViewOffset = pan;
    const auto moved = [&pan](BoardPoint p) { return BoardPoint{p.X + pan.X, p.Y + pan.Y}; };
    BoardPoint a;
    BoardPoint b;
    // At pan (-160, 20) the meeting lies at x -840, beyond the -800 dropped above, yet it is found
    // and moved with the pan.
    kernel::IntersectLinesOfFigure(moved(p1), moved(p2), moved(p3), moved(p4), a, b);
    EXPECT_EQ(a, moved({-680, 59})) << pan.X;
    EXPECT_EQ(b, NoPoint);
  }
  kernel::ViewOffset = {-160, 0};
  BoardPoint a;
  BoardPoint b;
  // With the same pan in force, IntersectLines still drops x -840, so it judges reach on the
  // coordinates exactly as given.
  kernel::IntersectLines({-60, 59}, {40, 59}, {-840, 0}, {-840, 100}, a, b);
  EXPECT_EQ(a, NoPoint) << "on the board as it stands the meeting lies beyond reach";
  kernel::ViewOffset = {0, 0};
}

TEST(IntersectCircles, PutsTheRightHandPointFirstWhileItLiesInsideTheInnerFrame) {
  struct Case {
    BoardPoint c1;
    float r1;
    BoardPoint c2;
    float r2;
    Expected expected;
  };
  // Centres 60 apart with radius 50 meet 30 along and 40 across the line between them, at (130,
  // 60) and (130, 140). Heading east on a screen whose y grows downward, the right-hand point is
  // the lower one, so it comes first; heading west the upper one does. At y 300 the lower point,
  // 340, lies past 315, so the pair swaps.
  const Case cases[] = {
      {{100, 100}, 50, {160, 100}, 50, {{130, 140}, {130, 60}}},
      {{160, 100}, 50, {100, 100}, 50, {{130, 60}, {130, 140}}},
      {{100, 300}, 50, {160, 300}, 50, {{130, 260}, {130, 340}}},  // below H - 20: swapped
      {{100, 100}, 50, {200, 100}, 50, {{150, 100}, {150, 100}}},  // touching
      {{100, 100}, 50, {100, 100}, 30, {NoPoint, NoPoint}},        // concentric
      {{100, 100}, 50, {300, 100}, 50, {NoPoint, NoPoint}},        // apart
  };
  const platform::Surface board = BlankBoard();
  for (const Case& c : cases) {
    BoardPoint a{1, 1};
    BoardPoint b{1, 1};
    kernel::IntersectCircles(board, c.c1, c.r1, c.c2, c.r2, a, b);
    EXPECT_EQ(a, c.expected.a) << c.c1.X << "," << c.c1.Y << " to " << c.c2.X;
    EXPECT_EQ(b, c.expected.b) << c.c1.X << "," << c.c1.Y << " to " << c.c2.X;
  }
}

TEST(IntersectLineCircle, PutsThePointFurtherAlongTheLineFirst) {
  struct Case {
    BoardPoint p1, p2;
    Expected expected;
  };
  // Line y 130 lies 30 from the centre, so the cut is 40 either side, at x 60 and 140. Running
  // from x 0 to 10 puts 140 first, and the reverse direction puts 60 first.
  const Case cases[] = {
      {{0, 130}, {10, 130}, {{140, 130}, {60, 130}}},
      {{10, 130}, {0, 130}, {{60, 130}, {140, 130}}},
      {{0, 150}, {10, 150}, {{100, 150}, {100, 150}}},  // touching
      {{0, 151}, {10, 151}, {NoPoint, NoPoint}},
      // Vertical: a very steep line, whose lower point floors to just short of the circle.
      {{100, 0}, {100, 10}, {{100, 149}, {100, 50}}},
  };
  const BoardPoint centre{100, 100};
  for (const Case& c : cases) {
    BoardPoint a{1, 1};
    BoardPoint b{1, 1};
    kernel::IntersectLineCircle(centre, 50, c.p1, c.p2, {999, 999}, {-5, 3}, a, b);
    EXPECT_EQ(a, c.expected.a) << c.p1.X << "," << c.p1.Y << " to " << c.p2.X << "," << c.p2.Y;
    EXPECT_EQ(b, c.expected.b) << c.p1.X << "," << c.p1.Y << " to " << c.p2.X << "," << c.p2.Y;
  }
}

TEST(IntersectLineCircleOnBoard, PrefersTheLargerXOnTheBoardAndNeedsACut) {
  struct Case {
    BoardPoint centre;
    BoardPoint p1, p2;
    Expected expected;
  };
  // The order here ignores which way the line runs: both directions along y 100 give 150 first. A
  // touching line gives nothing, where IntersectLineCircle gave the touching point twice. With
  // centre x 360 the larger x, 410, lies past the width 384, so 310 comes first.
  const Case cases[] = {
      {{100, 100}, {0, 150}, {10, 150}, {NoPoint, NoPoint}},  // touching is no cut
      {{100, 100}, {200, 100}, {190, 100}, {{150, 100}, {50, 100}}},
      {{100, 100}, {190, 100}, {200, 100}, {{150, 100}, {50, 100}}},
      {{360, 100}, {0, 100}, {10, 100}, {{310, 100}, {410, 100}}},  // 410 lies beyond W
  };
  const platform::Surface board = BlankBoard();
  for (const Case& c : cases) {
    BoardPoint a{1, 1};
    BoardPoint b{1, 1};
    kernel::IntersectLineCircleOnBoard(board, c.centre, 50, c.p1, c.p2, c.p1, c.p2, a, b);
    EXPECT_EQ(a, c.expected.a) << c.centre.X << " " << c.p1.X << "," << c.p1.Y;
    EXPECT_EQ(b, c.expected.b) << c.centre.X << " " << c.p1.X << "," << c.p1.Y;
  }
}

}  // namespace
