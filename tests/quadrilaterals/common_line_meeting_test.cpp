// When two line loci meet. A line's second point is stored pushed out to the frame, which may turn
// it a little: lines drawn parallel (one line drawn twice) still meet nowhere, and lines drawn at
// a small angle still meet, wherever on the board the pupil presses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kernel/construction_tables.h"
#include "kernel/frame_push_out.h"
#include "kernel/intersections.h"
#include "shell/state.h"
#include "tests/quadrilaterals/common_board_fixture.h"
#include "tests/support/error_log.h"

namespace quadrilaterals_test {
namespace {

using kernel::BoardPoint;

constexpr int kBoardWidth = 384, kBoardHeight = 335;

bool OnBoard(BoardPoint p) {
  return p.X >= 0 && p.X < kBoardWidth && p.Y >= 0 && p.Y < kBoardHeight;
}

// The unit direction of the entry `row` of the construction.
std::pair<double, double> UnitOf(int row) {
  const kernel::ConstructionObject& o = kernel::ObjectTable(row);
  const double length = std::hypot(o.X2 - o.X1, o.Y2 - o.Y1);
  return {(o.X2 - o.X1) / length, (o.Y2 - o.Y1) / length};
}

// The frame line nearest to a stored second point.
std::string FrameLineOf(BoardPoint p) {
  const std::pair<int, const char*> distances[] = {{p.X - 15, "left"},
                                                   {kBoardWidth - 15 - p.X, "right"},
                                                   {p.Y - 10, "top"},
                                                   {kBoardHeight - 20 - p.Y, "bottom"}};
  return std::min_element(std::begin(distances), std::end(distances),
                          [](const auto& a, const auto& b) { return a.first < b.first; })
      ->second;
}

// The whole pixels on the board every `step` pixels along the direction (dx, dy) through p, both
// ways from it.
std::vector<BoardPoint> PointsAlong(BoardPoint p, std::pair<double, double> direction, int step) {
  std::vector<BoardPoint> points;
  const int reach = kBoardWidth + kBoardHeight;
  for (int k = -reach / step * step; k <= reach; k += step) {
    const BoardPoint q{p.X + static_cast<int>(std::lround(k * direction.first)),
                       p.Y + static_cast<int>(std::lround(k * direction.second))};
    if (OnBoard(q)) points.push_back(q);
  }
  return points;
}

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

// The loci of LineLociAtASmallAngleMeet pressed anywhere on the board: the parallel released at
// every few pixels of its line, the perpendicular through a point of it pressed at every few
// pixels of its own line. Where each is pressed decides where its frame point lies and how it
// turns the stored line; every pair meets, on both stored loci, with the loci's own charges. The
// starting triangles of the SUS codes are of two shapes: code 01's (09 draws the same one) with
// the parallel to its first side, code 05's (13 likewise) with the parallel to its second side.
// Their sides are drawn with seed 348 (10 and 10 cm; for code 05 that seed draws 89° as well)
// and two more seeds; every 20th pixel is pressed where the frame points' turns come nearest to
// the angle the loci are drawn at (10 cm sides at 1°), every 40th elsewhere.
TEST_F(Board, LineLociAtASmallAngleMeetWhereverTheyArePressed) {
  struct Shape {
    const char* Code;
    int ParallelRow;
    const char* Through;
    int Crossing;  // where the perpendicular crosses the parallel: pixels along it from Through
    int PerpendicularRow;
  };
  // The crossings lie far enough from the vertex that the lines, crossing at 1°, do not meet on it
  // when the perpendicular passes its press half a pixel off.
  const Shape shapes[] = {{"01", 1, "C", -150, 2}, {"05", 2, "B", 150, 1}};
  int pairs = 0;
  int refused = 0;
  std::string firstRefused;
  for (const int type : {9, 11}) {
    // The parallel is the trapezoid's first locus; the general screen charges it.
    const std::vector<int> parallelCodes = type == 9 ? std::vector<int>{20} : std::vector<int>{};
    std::vector<int> codes = parallelCodes;
    codes.push_back(19);
    for (const Shape& shape : shapes) {
      for (const std::uint32_t seed : {348u, 1u, 2u}) {
        Start(type, shape.Code, std::nullopt, seed);
        quadrilaterals::GivenValues values = form_->Example.GivenValue;
        for (const int angle : {87, 88, 89, 91, 92, 93}) {
          values[2] = static_cast<float>(angle);
          const int step = seed == 348 && std::abs(90 - angle) == 1 ? 20 : 40;
          const std::string example = "type " + std::to_string(type) + ", code " + shape.Code +
                                      ", seed " + std::to_string(seed) + ", " +
                                      std::to_string(angle) + "°";
          SCOPED_TRACE(example);
          Start(type, shape.Code, values, seed);
          const BoardPoint through = pupil_->PointOf(shape.Through);
          const auto along = UnitOf(shape.ParallelRow);
          const auto side = UnitOf(shape.PerpendicularRow);
          const BoardPoint crossing = Along(shape.ParallelRow, shape.Through, shape.Crossing);
          ASSERT_TRUE(OnBoard(crossing));
          for (const BoardPoint release : PointsAlong(through, along, step)) {
            Pupil& pupil = Start(type, shape.Code, values, seed);
            pupil.Choose(3, shape.ParallelRow);
            Press(release);
            Release(release);
            ASSERT_EQ(test_support::LoggedCodes(), parallelCodes);
            for (const BoardPoint press : PointsAlong(crossing, {-side.second, side.first}, step)) {
              if (form_->ConstructionFinished) {
                form_->ToolButtonDown(5, {platform::kLeftButton, 0, 5, 5});
              }
              // The log holds a hundred entries: each perpendicular's charges are read, then
              // dropped.
              shell::ErrorCount = static_cast<std::int16_t>(parallelCodes.size());
              pupil.Choose(2, shape.PerpendicularRow);
              Press(press);
              Release(press);
              ++pairs;
              const BoardPoint meeting = form_->Example.IntersectionA;
              const bool met =
                  form_->ConstructionFinished && test_support::LoggedCodes() == codes &&
                  DistanceFromLine(meeting, kernel::ObjectTable(4)) <= kernel::kMeetingRounding &&
                  DistanceFromLine(meeting, kernel::ObjectTable(5)) <= kernel::kMeetingRounding;
              if (met) continue;
              if (++refused == 1) {
                firstRefused = example + ", the parallel released at " + std::to_string(release.X) +
                               "," + std::to_string(release.Y) + ", the perpendicular pressed at " +
                               std::to_string(press.X) + "," + std::to_string(press.Y) + "\n" +
                               test_support::LoggedErrors();
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(refused, 0) << "of " << pairs << " pairs; the first: " << firstRefused;
  std::printf("%d pairs of loci crossing at 1° to 3°, %d not met\n", pairs, refused);
}

// The trapezoid's parallel drawn twice, released at any two of every 20th pixel of its line on the
// board, as the task's parallel again or as the parallel to the first copy: the two copies never
// meet, whichever frame lines their second points are pushed out to and however those turn
// them. Code 05's parallel to CD through B runs up to the left or right, steep or shallow, as the
// angle at C gives it, and code 01's parallel to AB through C runs to the right.
TEST_F(Board, TrapezoidParallelDrawnTwiceNeverMeets) {
  struct Example {
    const char* Code;
    float Angle;
  };
  const Example examples[] = {{"05", 30},  {"05", 60},  {"05", 89},
                              {"05", 120}, {"05", 150}, {"01", 89}};
  constexpr int kStep = 20;
  std::set<std::string> frameLines;
  int pairs = 0;
  int turnedApart = 0;
  int met = 0;
  std::string firstMet;
  for (const Example& e : examples) {
    Start(11, e.Code, quadrilaterals::GivenValues{8, 10, e.Angle, 10, 10});
    const int row = kernel::ObjectTable(1).Name1 + kernel::ObjectTable(1).Name2 == "AB" ? 1 : 2;
    const char* through = row == 1 ? "C" : "B";
    const std::vector<BoardPoint> releases =
        PointsAlong(pupil_->PointOf(through), UnitOf(row), kStep);
    for (std::size_t i = 0; i < releases.size(); ++i) {
      for (const int secondRow : {row, 4}) {
        Pupil& pupil = Start(11, e.Code, quadrilaterals::GivenValues{8, 10, e.Angle, 10, 10});
        pupil.ChooseLocus(0);
        Press(releases[i]);
        Release(releases[i]);
        const kernel::ConstructionObject& first = kernel::ObjectTable(4);
        frameLines.insert(FrameLineOf(kernel::SecondPoint(first)));
        for (std::size_t j = i; j < releases.size(); ++j) {
          if (form_->StepNumber == 4) form_->ToolButtonDown(5, {platform::kLeftButton, 0, 5, 5});
          pupil.Choose(3, secondRow);
          Press(releases[j]);
          Release(releases[j]);
          ++pairs;
          const kernel::ConstructionObject& second = kernel::ObjectTable(5);
          ASSERT_EQ(second.Kind, kernel::ObjectKind::Parallel);
          if (SineBetween(first, second) != 0) ++turnedApart;
          const BoardPoint meeting = form_->Example.IntersectionA;
          if (!form_->ConstructionFinished && meeting == kernel::NoPoint) continue;
          if (++met == 1) {
            firstMet = "code " + std::string(e.Code) + " at " + std::to_string(int(e.Angle)) +
                       "°, released at " + std::to_string(releases[i].X) + "," +
                       std::to_string(releases[i].Y) + " and " + std::to_string(releases[j].X) +
                       "," + std::to_string(releases[j].Y) + " (row " + std::to_string(secondRow) +
                       "), met at " + std::to_string(meeting.X) + "," + std::to_string(meeting.Y);
          }
        }
      }
    }
  }
  EXPECT_EQ(met, 0) << "of " << pairs << " pairs; the first: " << firstMet;
  EXPECT_EQ(frameLines, (std::set<std::string>{"left", "right", "top"}));
  EXPECT_GT(turnedApart, pairs / 4) << "copies whose frame points turn them apart";
  std::printf("%d pairs of copies, %d of them turned apart, %d met\n", pairs, turnedApart, met);
}

// A perpendicular is drawn from its side's angle between two ends rounded to whole pixels on
// their own, and where the side stands after a pan decides how they round: the perpendicular to
// BC at 60° drawn again across a pan, through the same points of the board moved with it, may run
// a pixel's turn across the board apart from the first. The two still meet nowhere.
TEST_F(Board, PerpendicularDrawnTwiceAcrossAPanNeverMeets) {
  int pairs = 0;
  int drawnApart = 0;
  int met = 0;
  std::string firstMet;
  for (const int type : {9, 11}) {
    for (int panX = -100; panX <= 100; panX += 20) {
      for (const int panY : {0, 40}) {
        for (const int along : {-60, 0, 60}) {
          SCOPED_TRACE("type " + std::to_string(type) + ", panned " + std::to_string(panX) + "," +
                       std::to_string(panY) + ", pressed " + std::to_string(along) +
                       " pixels along the first one");
          Pupil& pupil = Start(type, "01", quadrilaterals::GivenValues{10, 10, 60, 10, 10});
          const auto normal = UnitOf(2);
          const BoardPoint first = Along(1, "A", 40, -40);
          pupil.Choose(2, 2);
          Press(first);
          Release(first);
          pupil.PanTo({panX, panY});
          const BoardPoint second{
              first.X + panX + static_cast<int>(std::lround(-along * normal.second)),
              first.Y + panY + static_cast<int>(std::lround(along * normal.first))};
          pupil.Choose(2, 2);
          Press(second);
          Release(second);
          const kernel::ConstructionObject& l1 = kernel::ObjectTable(4);
          const kernel::ConstructionObject& l2 = kernel::ObjectTable(5);
          ASSERT_EQ(l2.Kind, kernel::ObjectKind::Perpendicular);
          ++pairs;
          if (l1.DrawnDX != l2.DrawnDX || l1.DrawnDY != l2.DrawnDY) ++drawnApart;
          const BoardPoint meeting = form_->Example.IntersectionA;
          if (!form_->ConstructionFinished && meeting == kernel::NoPoint) continue;
          if (++met == 1) {
            firstMet = "type " + std::to_string(type) + ", panned " + std::to_string(panX) + "," +
                       std::to_string(panY) + ", pressed " + std::to_string(along) +
                       " pixels along the first one, met at " + std::to_string(meeting.X) + "," +
                       std::to_string(meeting.Y);
          }
        }
      }
    }
  }
  EXPECT_EQ(met, 0) << "of " << pairs << " pairs; the first: " << firstMet;
  EXPECT_GT(drawnApart, 0) << "of " << pairs << " pairs, none drawn a pixel apart";
  std::printf("%d pairs of perpendiculars, %d drawn a pixel apart, %d met\n", pairs, drawnApart,
              met);
}

}  // namespace
}  // namespace quadrilaterals_test
