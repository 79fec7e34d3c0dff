// Where the completion puts the fourth vertex: of two places the one beyond the diagonal AC (away
// from B), both when they lie on one side, one place for touching loci, none for loci that miss,
// never on a vertex of the triangle, and wherever the loci meet on the figure however it is panned.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "tests/quadrilaterals/common_pupil.h"

namespace quadrilaterals_test {
namespace {

using kernel::BoardPoint;

struct Circle {
  BoardPoint Centre;
  float Radius;
};

struct CompletionCase {
  const char* Name;
  Circle First, Second;
  int Segments;          // registered by the completion: 2 per place
  bool SecondPlace;      // D' is named
  bool VertexOnFarSide;  // where D stands
};

// The starting triangle ABC: A (100, 200), B (200, 200), C (150, 120); the diagonal AC is entry 3.
constexpr BoardPoint kA{100, 200}, kB{200, 200}, kC{150, 120};

// Which side of the line AC a point lies on, as the sign of the cross product; B's side is
// negative.
int SideOfAC(BoardPoint p) {
  const long cross =
      static_cast<long>(kC.X - kA.X) * (p.Y - kA.Y) - static_cast<long>(kC.Y - kA.Y) * (p.X - kA.X);
  return (cross > 0) - (cross < 0);
}

const CompletionCase kCases[] = {
    // Circles around C and A meet on both sides of AC: the far one is D.
    {"circle C then circle A", {kC, 70}, {kA, 80}, 2, false, true},
    {"circle A then circle C", {kA, 80}, {kC, 70}, 2, false, true},
    // Both meeting points beyond AC: both kept, the second named D'.
    {"both places on the far side", {{60, 100}, 40}, {{110, 70}, 40}, 4, true, true},
    // Both on B's side: both kept as well.
    {"both places on the near side", {{190, 120}, 40}, {{240, 150}, 40}, 4, true, false},
    {"touching circles give one place", {{40, 100}, 30}, {{100, 100}, 30}, 2, false, true},
    {"circles that miss", {{40, 100}, 20}, {{100, 100}, 20}, 0, false, false},
    {"concentric circles", {{60, 100}, 20}, {{60, 100}, 40}, 0, false, false},
};

// The general quadrilateral screen with the starting triangle ABC drawn and two circles as the
// loci of D.
class TriangleABC : public QuadrilateralTest {
 protected:
  quadrilaterals::QuadrilateralForm& WithCircleLoci(const Circle& first, const Circle& second) {
    quadrilaterals::QuadrilateralForm& form = Open(9);
    const auto segment = [](int i, BoardPoint p, BoardPoint q, const char* n1, const char* n2) {
      kernel::ConstructionObject& o = kernel::ObjectTable(i);
      o = {};
      o.Kind = kernel::ObjectKind::Segment;
      o.X1 = p.X, o.Y1 = p.Y, o.X2 = q.X, o.Y2 = q.Y, o.Name1 = n1, o.Name2 = n2;
      o.Angle = static_cast<float>(kernel::Direction(q.X - p.X, q.Y - p.Y));
    };
    const auto circle = [](int i, const Circle& k) {
      kernel::ConstructionObject& o = kernel::ObjectTable(i);
      o = {};
      o.Kind = kernel::ObjectKind::Circle;
      o.X1 = k.Centre.X, o.Y1 = k.Centre.Y, o.Radius = k.Radius;
    };
    segment(1, kA, kB, "A", "B");
    segment(2, kB, kC, "B", "C");
    segment(3, kA, kC, "A", "C");
    circle(4, first);
    circle(5, second);
    kernel::ObjectCount = 5;
    form.Example.ChosenTriangle = "ABC";
    form.ConstructionFinished = false;
    return form;
  }
};

class Completion : public TriangleABC, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(Completion, PutsTheFourthVertex) {
  const CompletionCase& c = GetParam();
  quadrilaterals::QuadrilateralForm& form = WithCircleLoci(c.First, c.Second);

  form.CompleteFigure();

  EXPECT_EQ(kernel::ObjectCount - 5, c.Segments);
  EXPECT_EQ(form.ConstructionFinished, c.Segments > 0);
  EXPECT_EQ(form.Example.AlternativeVertexName, c.SecondPlace ? "D'" : "");
  EXPECT_EQ(kernel::IsPoint(form.Example.IntersectionB), c.SecondPlace);
  if (c.Segments == 0) return;
  const BoardPoint d = form.Example.IntersectionA;
  EXPECT_EQ(SideOfAC(d) < 0, c.VertexOnFarSide) << d.X << "," << d.Y;
  // The segments C-D and A-D end at the vertex.
  EXPECT_EQ(kernel::SecondPoint(kernel::ObjectTable(6)), d);
  EXPECT_EQ(kernel::ObjectTable(6).Name1 + kernel::ObjectTable(6).Name2, "CD");
  EXPECT_EQ(kernel::ObjectTable(7).Name1 + kernel::ObjectTable(7).Name2, "AD");
}

INSTANTIATE_TEST_SUITE_P(Cases, Completion, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

// The circles about A and B through C meet at C and at its mirror image in AB. Whichever of the
// two the kernel gives first, C is a vertex of the triangle, so D is the mirror image alone.
TEST_F(TriangleABC, AMeetingOnTheTriangleLeavesTheFourthVertexToTheOtherMeeting) {
  const float toC = static_cast<float>(std::hypot(kC.X - kA.X, kC.Y - kA.Y));
  const Circle aboutA{kA, toC}, aboutB{kB, toC};
  const BoardPoint mirror{kC.X, 2 * kA.Y - kC.Y};
  for (const auto& [first, second, cFirst] :
       {std::tuple{aboutB, aboutA, true}, std::tuple{aboutA, aboutB, false}}) {
    SCOPED_TRACE(cFirst ? "C met first" : "C met second");
    quadrilaterals::QuadrilateralForm& form = WithCircleLoci(first, second);
    BoardPoint met1 = kernel::NoPoint, met2 = kernel::NoPoint;
    kernel::IntersectCircles(form.Pic.Image(), first.Centre, first.Radius, second.Centre,
                             second.Radius, met1, met2);
    ASSERT_EQ(met1, cFirst ? kC : mirror);
    ASSERT_EQ(met2, cFirst ? mirror : kC);

    form.CompleteFigure();

    EXPECT_TRUE(form.ConstructionFinished);
    EXPECT_EQ(form.Example.IntersectionA, mirror);
    EXPECT_EQ(form.Example.IntersectionB, kernel::NoPoint);
    EXPECT_EQ(form.Example.AlternativeVertexName, "");
    EXPECT_EQ(kernel::ObjectCount, 7);
    EXPECT_EQ(kernel::SecondPoint(kernel::ObjectTable(6)), mirror);
    EXPECT_EQ(kernel::SecondPoint(kernel::ObjectTable(7)), mirror);
  }
}

// Code 20: D where the rays from A and C meet. With AB 10, BC 20 and AC 20 cm they are aimed at a
// point 720 pixels right of the unpanned origin, drawn after the board was panned 140 pixels to
// the right: the meeting lies beyond 800 on the panned board, yet on the figure it is within reach.
TEST_F(QuadrilateralTest, LociMeetingFarRightAreFoundOnAPannedBoard) {
  quadrilaterals::QuadrilateralForm& form = Open(9);
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    if (task.TaskCode == "20") StartTask(form, task);
  }
  ASSERT_EQ(kernel::TaskTable(form.CurrentTask).TaskCode, "20");
  form.Example.GivenValue = {10, 20, 20, 0, 0};
  Pupil pupil(form);
  pupil.BuildTriangle();
  const BoardPoint pan{140, 0};
  pupil.PanTo({pan.X, pan.Y});
  const BoardPoint target{720 + pan.X, 300 + pan.Y};
  for (int j = 0; j < 2; ++j) {
    pupil.ChooseLocus(j);
    const std::string& choice =
        kernel::TaskTable(form.CurrentTask).Steps[static_cast<std::size_t>(j)].Item4;
    const BoardPoint vertex = pupil.PointOf(choice.substr(0, 1));
    // Aimed at the target through the farthest pixel the board has that way.
    const double s = (form.Pic.Width - 1.0 - vertex.X) / (target.X - vertex.X);
    const BoardPoint towards{form.Pic.Width - 1,
                             vertex.Y + static_cast<int>(std::lround(s * (target.Y - vertex.Y)))};
    pupil.Drag(vertex, towards);
  }
  ASSERT_TRUE(form.ConstructionFinished);
  const BoardPoint d = form.Example.IntersectionA;
  EXPECT_GT(d.X, 800);
  EXPECT_LT(std::hypot(d.X - target.X, d.Y - target.Y), 40.0) << d.X << "," << d.Y;
}

// Trapezoid code 05: triangle BCD with BC 6 cm, CD 8 cm and a right angle at C, so BD is 10 cm;
// A on the parallel to CD through B and on the circle about D of radius d. With d 10 cm the
// circle passes through B itself: that meeting is no second place (A' = B), only the other one.
TEST_F(QuadrilateralTest, AMeetingOnAVertexOfTheTriangleIsNoPlaceOfTheFourthVertex) {
  quadrilaterals::QuadrilateralForm& form = Open(11);
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    if (task.TaskCode == "05") StartTask(form, task);
  }
  ASSERT_EQ(kernel::TaskTable(form.CurrentTask).TaskCode, "05");
  form.Example.GivenValue = {6, 8, 90, 6, 10};
  Pupil pupil(form);
  pupil.WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  const BoardPoint b = pupil.PointOf("B");
  EXPECT_TRUE(kernel::SamePlace(form.Example.IntersectionA, {b.X, b.Y - 128}))
      << form.Example.IntersectionA.X << "," << form.Example.IntersectionA.Y;
  EXPECT_EQ(form.Example.IntersectionB, kernel::NoPoint);
  EXPECT_EQ(form.Example.AlternativeVertexName, "");
}

}  // namespace
}  // namespace quadrilaterals_test
