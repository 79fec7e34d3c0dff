// When two line loci meet. A line's second point is stored pushed out to the frame, which may turn
// it a little: lines drawn parallel (one line drawn twice) still meet nowhere, and lines drawn at
// a small angle still meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/construction_tables.h"
#include "kernel/frame_push_out.h"
#include "kernel/intersections.h"
#include "tests/quadrilaterals/common_board_fixture.h"
#include "tests/support/error_log.h"

namespace quadrilaterals_test {
namespace {

using kernel::BoardPoint;

// The sine of the angle from line l1 to line l2 as their stored points give it.
double SineBetween(const kernel::ConstructionObject& l1, const kernel::ConstructionObject& l2) {
  const double dx1 = l1.X2 - l1.X1, dy1 = l1.Y2 - l1.Y1;
  const double dx2 = l2.X2 - l2.X1, dy2 = l2.Y2 - l2.Y1;
  return (dx1 * dy2 - dy1 * dx2) / (std::hypot(dx1, dy1) * std::hypot(dx2, dy2));
}

// The angle between two lines as their stored points give it, 0° to 90°.
double DegreesBetween(const kernel::ConstructionObject& l1, const kernel::ConstructionObject& l2) {
  const double dx1 = l1.X2 - l1.X1, dy1 = l1.Y2 - l1.Y1;
  const double dx2 = l2.X2 - l2.X1, dy2 = l2.Y2 - l2.Y1;
  return std::atan2(std::abs(dx1 * dy2 - dy1 * dx2), std::abs(dx1 * dx2 + dy1 * dy2)) * 180.0 /
         3.14159265358979;
}

// How far p lies from the line through the stored points of l.
double DistanceFromLine(BoardPoint p, const kernel::ConstructionObject& l) {
  const double dx = l.X2 - l.X1, dy = l.Y2 - l.Y1;
  return std::abs((p.X - l.X1) * dy - (p.Y - l.Y1) * dx) / std::hypot(dx, dy);
}

// Each copy of a line drawn twice may be turned by its frame point; turned opposite ways, the two
// copies differ by nearly twice that turn and still meet nowhere. Code 08's parallel to CD
// through B, released 130 and 103 pixels along CD from B: both frame points lie on the top of
// the frame, one turning the line left, the other right.
TEST_F(Board, TrapezoidParallelDrawnTwiceMeetsNowhereWhenItsFramePointsTurnItOppositeWays) {
  Pupil& pupil = Start(11, "08");
  for (const int along : {130, 103}) {
    const BoardPoint release = Along(2, "B", along);
    pupil.ChooseLocus(0);
    Press(release);
    Release(release);
  }
  const kernel::ConstructionObject& cd = kernel::ObjectTable(2);
  const kernel::ConstructionObject& first = kernel::ObjectTable(4);
  const kernel::ConstructionObject& second = kernel::ObjectTable(5);
  ASSERT_EQ(first.Kind, kernel::ObjectKind::Parallel);
  ASSERT_EQ(second.Kind, kernel::ObjectKind::Parallel);
  ASSERT_GT(SineBetween(cd, first), 0.0);
  ASSERT_LT(SineBetween(cd, second), 0.0);
  ASSERT_GT(std::abs(SineBetween(first, second)), 1.8 * kernel::kHoldingTurn);
  EXPECT_EQ(test_support::LoggedCodes(), std::vector<int>{});
  EXPECT_FALSE(form_->ConstructionFinished);
  const BoardPoint meeting = form_->Example.IntersectionA;
  EXPECT_EQ(meeting, kernel::NoPoint) << "met at " << meeting.X << "," << meeting.Y;
}

// A parallel to one side of the starting triangle and a perpendicular to the other side at its
// second vertex, where the two make a given angle of 87° to 93°, cross at 1° to 3° (drawn with the
// triangle's whole pixels, at no less than 0.7°): they meet, and the figure is completed with no
// charge but the loci's own (the perpendicular, and on the general screen the parallel too).
TEST_F(Board, LineLociAtASmallAngleMeet) {
  struct Case {
    int Type;
    const char* Code;  // SUS, the angle at the triangle's second vertex given
    int Side;          // centimetres, the side the angle turns
    int ParallelRow;   // the side the parallel is drawn to
    const char* Through;
    int Released;  // where the parallel is released: pixels along it from Through
    int Crossing;  // where the perpendicular crosses it
    int PerpendicularRow;
    bool ParallelFirst;
    std::vector<int> Codes;
  };
  const Case cases[] = {
      // The task's parallel to AB through C, the perpendicular to BC.
      {11, "01", 15, 1, "C", 0, -60, 2, true, {19}},
      // The perpendicular to BC, the task's parallel to CD through B.
      {11, "05", 15, 2, "B", 0, 60, 1, false, {19}},
      {9, "01", 15, 1, "C", 0, -60, 2, false, {19, 20}},
      {9, "05", 15, 2, "B", 0, 60, 1, true, {20, 19}},
      // At 89° and 91° a side of 10 cm is drawn 0.72° off the perpendicular, and the parallel's
      // frame point, 120 pixels from where it is released, turns it by a quarter of a degree
      // more towards it: 0.48° as stored.
      {11, "05", 10, 2, "B", 80, 60, 1, true, {19}},
      {9, "05", 10, 2, "B", 80, 60, 1, true, {20, 19}},
  };
  for (const Case& c : cases) {
    for (const int angle : {87, 88, 89, 91, 92, 93}) {
      SCOPED_TRACE("type " + std::to_string(c.Type) + ", code " + c.Code + ", " +
                   std::to_string(c.Side) + " cm at " + std::to_string(angle) + "°, released " +
                   std::to_string(c.Released));
      // The loci's own values are not drawn here.
      Pupil& pupil = Start(c.Type, c.Code,
                           quadrilaterals::GivenValues{8, float(c.Side), float(angle), 10, 10});
      const auto parallel = [&] {
        const BoardPoint release = Along(c.ParallelRow, c.Through, c.Released);
        pupil.Choose(3, c.ParallelRow);
        Press(release);
        Release(release);
      };
      const auto perpendicular = [&] {
        const BoardPoint crossing = Along(c.ParallelRow, c.Through, c.Crossing);
        pupil.Choose(2, c.PerpendicularRow);
        Press(crossing);
        Release(crossing);
      };
      // The lines as drawn, before their frame points: the parallel runs along one side, the
      // perpendicular across the other.
      const double drawn = 90.0 - DegreesBetween(kernel::ObjectTable(c.ParallelRow),
                                                 kernel::ObjectTable(c.PerpendicularRow));
      ASSERT_NEAR(drawn, std::abs(90 - angle), 0.3);
      if (c.ParallelFirst) {
        parallel();
        perpendicular();
      } else {
        perpendicular();
        parallel();
      }
      EXPECT_EQ(test_support::LoggedCodes(), c.Codes);
      EXPECT_TRUE(form_->ConstructionFinished);
      const BoardPoint meeting = form_->Example.IntersectionA;
      for (const int locus : {4, 5}) {
        EXPECT_LE(DistanceFromLine(meeting, kernel::ObjectTable(locus)), kernel::kMeetingRounding)
            << "locus " << locus << ", meeting at " << meeting.X << "," << meeting.Y;
      }
    }
  }
}

}  // namespace
}  // namespace quadrilaterals_test
