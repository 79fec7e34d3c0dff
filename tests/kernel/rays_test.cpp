#include <gtest/gtest.h>

#include <numbers>

#include "construction_fixture.h"
#include "kernel/direction_class.h"
#include "kernel/frame_push_out.h"
#include "kernel/intersections.h"
#include "kernel/rays.h"

namespace {

using namespace kernel;
using kernel_test::BlankBoard;
using kernel_test::ConstructionTest;
using kernel_test::DifferingPixels;
using kernel_test::kBoardHeight;
using kernel_test::kBoardWidth;

using Rays = ConstructionTest;
constexpr float kPi = std::numbers::pi_v<float>;

TEST(PushOutToFrame, MovesTheSecondPointOntoTheFrame) {
  struct Case {
    BoardPoint p1, p2, expected;
  };
  const Case cases[] = {
      {{100, 200}, {150, 200}, {369, 200}},
      {{200, 100}, {100, 150}, {15, 192}},  // 192.5 halves to even
      {{100, 200}, {100, 150}, {100, 10}},
      {{100, 100}, {100, 200}, {100, 315}},
      // Back from (369, 438) to (308, 315) would turn the line 1.5 degrees, 17 pixels from p1:
      // the next whole pixel of the line that holds its direction.
      {{300, 300}, {310, 320}, {307, 314}},
      {{300, 200}, {310, 320}, {310, 315}},  // back from (369, 1028): far enough from p1
      {{100, 100}, {200, 150}, {369, 234}},
      {{50, 300}, {250, 200}, {369, 140}},
      {{200, 100}, {210, 20}, {211, 10}},  // above the top: back to y = 10
      {{80, 80}, {80, 80}, {80, 80}},
      // Horizontal above or below the frame band: no crossing with its top or bottom.
      {{100, 5}, {150, 5}, {369, 5}},
      {{100, 330}, {50, 330}, {15, 330}},
      {{100, 5}, {100, 5}, {100, 5}},
      // p1 between the board's edge and the frame: the frame lies behind it.
      {{8, 200}, {2, 180}, {2, 180}},
      {{376, 100}, {383, 120}, {383, 120}},
      // p1 on the bottom frame line, the line going down: the frame point would be p1 itself.
      {{100, 315}, {60, 330}, {60, 330}},
      // p1 just inside the frame: the frame point (369, 101) would turn the line 11 degrees.
      {{364, 100}, {600, 160}, {368, 101}},
      {{360, 100}, {600, 163}, {600, 163}},
      {{364, 100}, {364 - 236, 100 - 60}, {15, 11}},  // the other way the frame lies far
      // p1 above the frame band, the line running nearly along it: the top of the frame reached
      // from the rounded side point, (2790, 10), lies 3.4 pixels off the line.
      {{100, 0}, {300, 1}, {2789, 13}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PushOutToFrame(c.p1, c.p2, kBoardWidth, kBoardHeight), c.expected)
        << c.p1.X << "," << c.p1.Y << " through " << c.p2.X << "," << c.p2.Y;
  }
}

TEST_F(Rays, ANewRayEndsNearTheFrameWithAMark) {
  const int i = NextEntry("A", "X");
  DrawRay(board, "poloprimka", i, 100, 200, 150, 200, "X", true);
  const ConstructionObject& o = ObjectTable(i);
  EXPECT_EQ(o.Kind + o.Label2, "poloprimkaX");
  EXPECT_EQ((BoardPoint{o.X2, o.Y2}), (BoardPoint{369, 200}));
  EXPECT_EQ(o.Angle, 0.0f);
  EXPECT_EQ(ProposedLabelSpot({o.X2, o.Y2}, o.Angle), (BoardPoint{366, 210}));
  for (int y = 195; y < 205; ++y) EXPECT_EQ(board.Point(369, y), platform::kBlack) << y;
  EXPECT_EQ(board.Point(369, 194), platform::kWhite);
  EXPECT_EQ(board.Point(383, 200), platform::kBlack) << "the stroke reaches the edge";
  ASSERT_EQ(PointCount, 1);
  const PointRecord& r = PointTable(1);
  EXPECT_EQ(r.Name1 + r.Name2, "AX");
  EXPECT_EQ((BoardPoint{r.X2, r.Y2}), (BoardPoint{369, 200}));
}

TEST_F(Rays, TheStrokeAndMarkOfASlantedRay) {
  DrawRay(board, "poloprimka", NextEntry("A", "X"), 200, 100, 100, 150, "", true);
  const ConstructionObject& o = ObjectTable(1);
  EXPECT_NEAR(o.Angle, 3.6052f, 1e-4f);
  EXPECT_EQ(ClassOfDirection(o.Angle), DirectionClass::WSW);
  EXPECT_EQ((BoardPoint{o.X2, o.Y2}), (BoardPoint{15, 192}));
  platform::Surface expected = BlankBoard();
  expected.Line(200, 100, 0, 199, platform::kBlack);  // 199.46: slope of the stored point
  EXPECT_EQ(DifferingPixels(board, expected), 0) << "an empty label: no mark, nothing printed";

  platform::Surface marked = BlankBoard();
  DrawRay(marked, "poloprimka", 1, 200, 100, 15, 192, "X", false);
  for (BoardPoint p : {BoardPoint{13, 188}, BoardPoint{15, 192}, BoardPoint{16, 194}}) {
    EXPECT_EQ(marked.Point(p.X, p.Y), platform::kBlack) << p.X << "," << p.Y;
  }
  EXPECT_EQ(ProposedLabelSpot({15, 192}, o.Angle), (BoardPoint{15, 202}));
}

TEST_F(Rays, StraightUpAndARedraw) {
  DrawRay(board, "poloprimka", NextEntry("A", "X"), 100, 200, 100, 150, "X", true);
  ConstructionObject& o = ObjectTable(1);
  EXPECT_EQ((BoardPoint{o.X2, o.Y2}), (BoardPoint{100, 10}));
  EXPECT_EQ(o.Angle, kPi / 2);
  for (int x = 95; x < 105; ++x) EXPECT_EQ(board.Point(x, 10), platform::kBlack) << x;
  EXPECT_EQ(board.Point(100, 1), platform::kBlack) << "up to the edge (its last point left out)";

  o.Angle = 5.0f;
  DrawRay(board, "poloprimka", 1, o.X1, o.Y1, o.X2, o.Y2, o.Label2, false);
  EXPECT_EQ((BoardPoint{o.X2, o.Y2}), (BoardPoint{100, 10})) << "no second push-out";
  EXPECT_EQ(o.Angle, kPi / 2) << "the angle is computed again";
  EXPECT_EQ(PointCount, 1);
}

TEST(KeepPointsOnRay, KeepsWhatLiesAheadOfTheOrigin) {
  struct Case {
    BoardPoint a, b;
    BoardPoint expected_a, expected_b;
  };
  const Case cases[] = {
      {{150, 100}, {50, 100}, {150, 100}, NoPoint},
      {{50, 100}, {150, 100}, {150, 100}, NoPoint},
      {{150, 101}, NoPoint, {150, 101}, NoPoint},  // a rounding pixel beside the line
      {{150, 104}, NoPoint, NoPoint, NoPoint},     // beside the line by more than rounding
      {NoPoint, {50, 100}, NoPoint, {50, 100}},    // nothing to keep: b is not looked at
      {{50, 100}, {60, 100}, NoPoint, NoPoint},
      {{120, 100}, {250, 100}, {120, 100}, {250, 100}},
      {{100, 100}, NoPoint, NoPoint, NoPoint},  // the origin itself
  };
  const BoardPoint origin{100, 100};
  const BoardPoint through{300, 100};
  for (const Case& c : cases) {
    BoardPoint a = c.a;
    BoardPoint b = c.b;
    KeepPointsOnRay(origin, through, a, b);
    EXPECT_EQ(a, c.expected_a) << c.a.X << "," << c.a.Y << " / " << c.b.X << "," << c.b.Y;
    EXPECT_EQ(b, c.expected_b) << c.a.X << "," << c.a.Y << " / " << c.b.X << "," << c.b.Y;
  }
}

// The biased intersection of the line (50,50)-(300,200) with the vertical line x = 200 is
// (201,141): a pixel beside a vertical ray, and still the vertex the pupil constructed.
TEST(KeepPointsOnRay, KeepsTheRoundedIntersectionOnAVerticalOrSteepRay) {
  BoardPoint raw;
  BoardPoint unused;
  IntersectLines({50, 50}, {300, 200}, {200, 10}, {200, 300}, raw, unused);
  ASSERT_EQ(raw, (BoardPoint{201, 141}));
  for (const BoardPoint through :
       {BoardPoint{200, 300}, BoardPoint{201, 300}, BoardPoint{199, 300}}) {
    BoardPoint a = raw;
    BoardPoint b = NoPoint;
    KeepPointsOnRay({200, 10}, through, a, b);
    EXPECT_EQ(a, raw) << "through " << through.X << "," << through.Y;
  }
  BoardPoint behind = raw;
  BoardPoint none = NoPoint;
  KeepPointsOnRay({200, 300}, {200, 400}, behind, none);
  EXPECT_EQ(behind, NoPoint);
}

// The rounding of the line intersection may put the meeting of two rays 1.7 pixels beside one of
// them (here 1.67 beside the second): both rays still keep it. Two rays from one origin meet only
// there, which is no point ahead of either.
TEST(KeepPointsOnRay, KeepsTheMeetingOfTwoRaysWhateverItsRounding) {
  struct Case {
    BoardPoint o1, t1, o2, t2, meeting;
    bool kept;
  };
  for (const Case& c : {Case{{56, 76}, {232, 200}, {198, 219}, {309, 97}, {223, 194}, true},
                        Case{{141, 41}, {177, 137}, {327, 182}, {188, 319}, {231, 279}, true},
                        Case{{100, 200}, {300, 150}, {100, 200}, {250, 40}, {100, 200}, false}}) {
    BoardPoint a;
    BoardPoint b;
    IntersectLines(c.o1, c.t1, c.o2, c.t2, a, b);
    ASSERT_EQ(a, c.meeting);
    KeepPointsOnRay(c.o1, c.t1, a, b);
    KeepPointsOnRay(c.o2, c.t2, a, b);
    EXPECT_EQ(a, c.kept ? c.meeting : NoPoint) << c.meeting.X << "," << c.meeting.Y;
  }
}

}  // namespace
