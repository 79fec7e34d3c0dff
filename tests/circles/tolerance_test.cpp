// The edges of the board's tolerances: how far a circle's radius may stray from the one expected,
// and how near a parallel must pass to a named point to be moved onto it. Each case lays a small
// figure of its own on the board, so that the distances are whole pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kernel/circles.h"
#include "kernel/construction_tables.h"
#include "kernel/lines.h"
#include "kernel/points.h"
#include "kernel/segments.h"
#include "platform/random.h"
#include "tests/circles/circle_fixture.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

using kernel::ObjectTable;

class Tolerance : public CircleTest {
 protected:
  // An example of the code whose board holds nothing yet, at the step.
  circles::TecnyForm& Bare(int code, int step) {
    platform::SeedRandom(3);
    circles::TecnyForm& form = OpenScreen(12);
    StartExample(form, code);
    kernel::ObjectCount = 0;
    kernel::PointCount = 0;
    form.StepNumber = static_cast<float>(step);
    return form;
  }
  static platform::Surface& Board(circles::TecnyForm& form) { return form.Pic.Image(); }

  static void AddPoint(circles::TecnyForm& form, const std::string& name, int x, int y) {
    ++kernel::ObjectCount;
    kernel::DrawPoint(Board(form), kernel::ObjectKind::Point, name, kernel::ObjectCount, x, y, name,
                      "", true);
  }
  static void AddLine(circles::TecnyForm& form, const std::string& name, int x1, int y1, int x2,
                      int y2) {
    ++kernel::ObjectCount;
    ObjectTable(kernel::ObjectCount).Name1 = name;
    ObjectTable(kernel::ObjectCount).Name2.clear();
    kernel::DrawLine(Board(form), kernel::ObjectKind::Line, kernel::ObjectCount, x1, y1, x2, y2, 0,
                     true);
  }
  static void AddCircle(circles::TecnyForm& form, const std::string& name, int x, int y, int r) {
    ++kernel::ObjectCount;
    ObjectTable(kernel::ObjectCount).Name1 = name;
    kernel::DrawCircle(Board(form), kernel::ObjectKind::Circle, kernel::ObjectCount, x, y, x + r,
                       true);
  }
  static void AddSegment(circles::TecnyForm& form, const std::string& first,
                         const std::string& second, int x1, int y1, int x2, int y2) {
    ++kernel::ObjectCount;
    ObjectTable(kernel::ObjectCount).Name1 = first;
    ObjectTable(kernel::ObjectCount).Name2 = second;
    kernel::DrawSegment(Board(form), kernel::ObjectKind::Segment, kernel::ObjectCount, x1, y1, x2,
                        y2, 0, first, second, false, true, true);
  }
  // The tool armed as the dialogue leaves it, the new object named.
  static void Arm(circles::TecnyForm& form, const char* tool, const std::string& name) {
    form.CurrentTool = tool;
    form.WrongChoice = false;
    form.BoardArmed = true;
    ObjectTable(kernel::ObjectCount + 1).Name1 = name;
    ObjectTable(kernel::ObjectCount + 1).Name2.clear();
  }
};

struct RadiusCase {
  int Code;
  int Step;
  int Drawn;                // the radius the pupil drags
  std::vector<int> Logged;  // the codes charged
  int Registered;           // the radius the circle is registered with
};

void PrintTo(const RadiusCase& c, std::ostream* os) {
  *os << "code " << c.Code << ", step " << c.Step << ", radius " << c.Drawn;
}

class CircleRadius : public Tolerance, public ::testing::WithParamInterface<RadiusCase> {};

// The centre at (200, 160), 60 px below A; in code 3 the centre B halves the segment SA of 100 px.
TEST_P(CircleRadius, IsRightWithinItsToleranceAndSnapsToTheExpectedRadius) {
  const RadiusCase& c = GetParam();
  circles::TecnyForm& form = Bare(c.Code, c.Step);
  std::string centre = c.Code == 9 ? "S1" : (c.Code == 8 ? "B" : "C");
  if (c.Code == 3) {
    AddSegment(form, "S", "A", 150, 160, 250, 160);
    AddCircle(form, "k", 150, 160, 40);
    centre = "B";
  } else {
    AddPoint(form, "A", 200, 100);
  }
  AddPoint(form, centre, 200, 160);
  form.CurrentChoice = centre;
  Arm(form, kernel::ObjectKind::Circle, c.Code == 9 ? "l1" : (c.Code == 3 ? "l" : "k"));
  form.BoardMouseDown(At(200, 160));
  form.BoardMouseMove(At(200 + c.Drawn, 160));
  form.BoardMouseUp(At(200 + c.Drawn, 160));

  test_support::ExpectCharged(c.Logged, int(c.Logged.size()));
  const kernel::ConstructionObject& circle = ObjectTable(kernel::ObjectCount);
  EXPECT_EQ(circle.Kind, kernel::ObjectKind::Circle);
  EXPECT_EQ(circle.X1, 200);
  EXPECT_EQ(circle.Y1, 160);
  EXPECT_EQ(std::abs(circle.X2 - circle.X1), c.Registered);
}

INSTANTIATE_TEST_SUITE_P(Edges, CircleRadius,
                         ::testing::Values(
                             // Circle over SA: within 4 of half |SA|.
                             RadiusCase{3, 2, 53, {}, 50}, RadiusCase{3, 2, 54, {206}, 54},
                             RadiusCase{3, 2, 47, {}, 50}, RadiusCase{3, 2, 46, {206}, 46},
                             // The circle k through A: within 2, in code 8 within 4.
                             RadiusCase{4, 4, 61, {}, 60}, RadiusCase{4, 4, 62, {210}, 62},
                             RadiusCase{4, 4, 59, {}, 60}, RadiusCase{4, 4, 58, {210}, 58},
                             RadiusCase{6, 5, 62, {216}, 62}, RadiusCase{7, 4, 58, {210}, 58},
                             RadiusCase{8, 3, 63, {}, 60}, RadiusCase{8, 3, 64, {212}, 64},
                             RadiusCase{8, 3, 57, {}, 60}, RadiusCase{8, 3, 56, {212}, 56},
                             // The circles l1 and l2 through A: within 4.
                             RadiusCase{9, 6, 63, {}, 60}, RadiusCase{9, 6, 64, {212}, 64},
                             RadiusCase{9, 6, 56, {212}, 56}));

struct SnapCase {
  int Code;
  int Step;
  int Offset;  // how far below the named point (negative: above) the parallel is released
  bool Snapped;
};

void PrintTo(const SnapCase& c, std::ostream* os) {
  *os << "code " << c.Code << ", step " << c.Step << ", " << c.Offset << " px below";
}

class ParallelSnap : public Tolerance, public ::testing::WithParamInterface<SnapCase> {};

// A level parallel to the line a, released beside the one named point near it: S at step 1 (the
// circle k about it), A2 at step 5.
TEST_P(ParallelSnap, MovesOntoANamedPointWithinItsWindow) {
  const SnapCase& c = GetParam();
  circles::TecnyForm& form = Bare(c.Code, c.Step);
  const int px = 200, py = 200;
  if (c.Step == 1) {
    AddPoint(form, "S", px, py);
    AddCircle(form, "k", px, py, 50);
  } else {
    AddPoint(form, "A2", px, py);
  }
  AddLine(form, "a", 0, 40, 600, 40);
  kernel::CurrentObject = kernel::ObjectCount;
  Arm(form, kernel::ObjectKind::Parallel, c.Step == 1 ? "b" : "t2");
  form.BoardMouseDown(At(300, 100));
  form.BoardMouseUp(At(px, py + c.Offset));

  test_support::ExpectCharged(c.Snapped ? std::vector<int>{} : std::vector<int>{215},
                              c.Snapped ? 0 : 1);
  const kernel::ConstructionObject& line = ObjectTable(kernel::ObjectCount);
  EXPECT_EQ(line.Kind, kernel::ObjectKind::Parallel);
  EXPECT_EQ(line.Y1, c.Snapped ? py : py + c.Offset);
  EXPECT_EQ(line.Y2, line.Y1);
}

INSTANTIATE_TEST_SUITE_P(Edges, ParallelSnap,
                         ::testing::Values(SnapCase{2, 1, 7, true}, SnapCase{2, 1, 8, false},
                                           SnapCase{2, 1, -7, true}, SnapCase{2, 1, -8, false},
                                           // The last tangent: 3 px above, 8 below.
                                           SnapCase{1, 5, -2, true}, SnapCase{1, 5, -3, false},
                                           SnapCase{1, 5, 7, true}, SnapCase{1, 5, 8, false}));

}  // namespace
}  // namespace circles_test
