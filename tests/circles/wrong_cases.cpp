/*
 * Builds the table of wrong board actions that the wrong-action test runs. Each WrongCase holds a
 * description, a task code, a lambda that drives a Pupil on the form, the codes and points
 * expected to be charged, and optionally a check run afterwards. The helpers compute board
 * positions from the kernel's object table: a point moved along or across an object, moved beside
 * it, or a named point. Other helpers replay the opening steps of the intended constructions, so a
 * case reaches the step it tests the way a pupil would. Positions are read when the lambda runs,
 * after StartExample has laid out the example, so they follow whatever layout that example has.
 */
#include "tests/circles/wrong_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <concepts>

#include "kernel/construction_tables.h"
#include "tests/circles/circle_fixture.h"

namespace circles_test {

void PrintTo(const WrongCase& c, std::ostream* os) {
  *os << "code " << c.Code << ": " << c.What;
}

namespace {

using kernel::BoardPoint;

// p moved by `distance` pixels along the direction of object `entry` (its first to second point),
// or across it when `across`.
BoardPoint Moved(BoardPoint p, int entry, double distance, bool across = false) {
  const kernel::ConstructionObject& o = kernel::ObjectTable(entry);
  // Direction from the entry's first point to its second, scaled to a unit vector below. For an
  // entry from (0, 0) to (3, 4) and a distance of 10, the point moves by (6, 8).
  double ux = o.X2 - o.X1, uy = o.Y2 - o.Y1;
  const double length = std::hypot(ux, uy);
  ux /= length;
  uy /= length;
  if (across) {
    // Swapping the components and negating the new x gives a quarter turn. (0.6, 0.8) becomes
    // (-0.8, 0.6), so the same 10 px across gives (-8, 6). A level line from left to right is
    // crossed downwards.
    std::swap(ux, uy);
    ux = -ux;
  }
  // lround takes the nearest whole pixel, half away from zero, so an offset of 12.5 becomes 13.
  return {p.X + static_cast<int>(std::lround(distance * ux)),
          p.Y + static_cast<int>(std::lround(distance * uy))};
}

// p moved by `distance` pixels the way a perpendicular to object `entry` is measured against
// it: below it, or beside it when the perpendicular is steep.
BoardPoint Beside(BoardPoint p, int entry, int distance) {
  const kernel::ConstructionObject& o = kernel::ObjectTable(entry);
  // True when the entry runs more level than upright, so a perpendicular to it is steep and the
  // offset goes along x. For an entry from (0, 40) to (600, 40), a distance of 14 moves the point
  // 14 px right.
  const bool steep = std::abs(o.X2 - o.X1) > std::abs(o.Y2 - o.Y1);
  return steep ? BoardPoint{p.X + distance, p.Y} : BoardPoint{p.X, p.Y + distance};
}

BoardPoint Named(const std::string& name) {
  return Pupil::PointNamed(name);
}

// Keeps the last match, so a later entry of the same name wins; 0 when no entry carries the name.
int EntryNamed(const std::string& name) {
  int found = 0;
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    if (kernel::ObjectTable(i).Name1 == name) found = i;
  }
  return found;
}

// The radius of the circle in entry `entry`.
double Radius(int entry) {
  const kernel::ConstructionObject& k = kernel::ObjectTable(entry);
  // Only the x distance between the circle's two points is read as its radius, as the tolerance
  // test also reads it.
  return std::abs(k.X2 - k.X1);
}

// The codes a case is charged, in order.
std::vector<int> Codes(std::same_as<int> auto... codes) {
  return {codes...};
}

const kernel::ConstructionObject& Last() {
  // The most recently registered object, the one a case's check inspects.
  return kernel::ObjectTable(kernel::ObjectCount);
}

// The first steps of the intended constructions, for the cases that go on from them.
void TangentLineB(Pupil& p) {
  // Draws the line b through S, the intended first step of code 1.
  p.Choose(2, 1);
  p.DragTo(Named("S"));
}
void BothTouchingPoints(Pupil& p, circles::TecnyForm& f) {
  TangentLineB(p);
  p.Choose(1);
  // Picks the candidates in their order, [0] first and then [1], as the intended construction
  // names them.
  p.Click(f.IntersectionPoints[0]);
  p.Choose(1);
  p.Click(f.IntersectionPoints[1]);
}
void PerpendicularThroughA(Pupil& p) {
  p.Choose(2, 1);
  p.DragTo(Named("A"));
}
// Code 4 up to the midpoint C of AB.
void MidpointC(Pupil& p, circles::TecnyForm& f) {
  PerpendicularThroughA(p);
  p.Choose(1);
  // Takes the first candidate as the foot, then clicks the expected midpoint exactly, so C lies
  // where the form expects it.
  p.Click(f.IntersectionPoints[0]);
  p.Choose(2);
  p.Click(f.PickedPoints[0]);
}
// Code 3 up to the circle over SA.
void CircleOverSA(Pupil& p, circles::TecnyForm& f) {
  p.Choose(2);
  p.Click(f.PickedPoints[0]);
  p.Choose(4, 3);
  // Half of |SA| is the exact radius of the circle over SA, so this step is charged nothing.
  p.DrawCircle(Named("B"), Pupil::Distance(Named("S"), Named("A")) / 2);
}
// Code 9 up to the points B1 and B2 of the line AS on k2.
void LineASAndItsPoints(Pupil& p, circles::TecnyForm& f) {
  p.Choose(1, 1);
  // Dragged from A exactly onto S, so the line passes through both points.
  p.Drag(Named("A"), Named("S"));
  p.Choose(1);
  p.Click(f.IntersectionPoints[0]);
  p.Choose(1);
  p.Click(f.IntersectionPoints[1]);
}
// Code 5 with the segment AB upright and the line a level, so that the axis of AB runs beside a.
void AxisBesideA() {
  // Overwrites entries 1 and 2 in place after the example is laid out. AB runs upright from (200,
  // 100) to (200, 180), and a runs level at y 300. The axis through the midpoint (200, 140) is
  // then level, 160 px above a and parallel to it.
  kernel::ConstructionObject& ab = kernel::ObjectTable(1);
  ab.X1 = 200, ab.Y1 = 100, ab.X2 = 200, ab.Y2 = 180;
  ab.Angle = 3 * 3.14159265f / 2;
  kernel::ConstructionObject& a = kernel::ObjectTable(2);
  a.X1 = 0, a.Y1 = 300, a.X2 = 600, a.Y2 = 300;
  a.Angle = 0;
}
// Code 5 with AB nearly level, so that its axis is steep, and the line a level below it.
void AxisSteep() {
  kernel::ConstructionObject& ab = kernel::ObjectTable(1);
  // AB rises only 3 px over 100, so its axis is steep and its midpoint (150, 101.5) falls between
  // pixels. The stored angle is set to agree with these points.
  ab.X1 = 100, ab.Y1 = 100, ab.X2 = 200, ab.Y2 = 103;
  ab.Angle = 2 * 3.14159265f - std::atan2(3.0f, 100.0f);
  kernel::ConstructionObject& a = kernel::ObjectTable(2);
  a.X1 = 0, a.Y1 = 300, a.X2 = 600, a.Y2 = 300;
  a.Angle = 0;
}
// Codes 01 and 02 up to the first tangent: the line b, its touching points, the tangent t1
// through A1, each with the tool the task names.
void FirstTangent(Pupil& p, circles::TecnyForm& f) {
  // In code 1, b is drawn with choice 2 and the tangent with choice 3, and code 2 swaps them. This
  // matches the cases that charge the other choice in each code.
  const bool parallels = f.Code() == 1;
  p.Choose(parallels ? 2 : 3, 1);
  p.DragTo(Named("S"));
  p.Choose(1);
  p.Click(f.IntersectionPoints[0]);
  p.Choose(1);
  p.Click(f.IntersectionPoints[1]);
  p.Choose(parallels ? 3 : 2, 1);
  p.DragTo(Named("A1"));
}
// Only the step back is left, and the construction is not finished.
void OnlyTheStepBack(circles::TecnyForm& f) {
  EXPECT_FALSE(f.ConstructionFinished);
  // Each of buttons 1 to 4 must be hidden or disabled; either state passes the check.
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(f.cmd[i].Enabled && f.cmd[i].Visible()) << i;
  EXPECT_TRUE(f.cmd[5].Enabled);
}
// The example is checked as it stands.
void Check(Pupil&, circles::TecnyForm& f) {
  // Presses the top picture with 1, the check that the cases charging 300 rely on.
  f.PicTop_Click(1);
}

}  // namespace

const std::vector<WrongCase>& WrongCases() {
  // Built once on the first call, so the cases and their lambdas live for the whole run and every
  // instantiation reads the same vector.
  static const std::vector<WrongCase> kCases = {
        WrongCase{"perpendicular b 14 px from S is moved through it", 1,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(2, 1);
                    // Released 14 px beside S, inside the window, so the perpendicular is moved
                    // through S and charged nothing. The next case, at 15 px, falls just outside
                    // that window.
                    p.DragTo(Beside(Named("S"), 3, 14));
                  },
                  Codes(), 0},
        WrongCase{"perpendicular b 15 px from S", 1,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(2, 1);
                    p.DragTo(Beside(Named("S"), 3, 15));
                  },
                  Codes(202), 1},
        WrongCase{"parallel where the task wants the perpendicular", 1,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(3, 1);
                    p.DragTo(Named("S"));
                  },
                  Codes(20), 3},
        WrongCase{"perpendicular where the task wants the parallel", 2,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(2, 1);
                    p.DragTo(Named("S"));
                  },
                  Codes(19), 3},
        WrongCase{"touching point picked away from both candidates", 1,
                  [](Pupil& p, circles::TecnyForm& f) {
                    TangentLineB(p);
                    p.Choose(1);
                    // 30 px across entry 3 from the first candidate, away from both candidates.
                    p.Click(Moved(f.IntersectionPoints[0], 3, 30, true));
                  },
                  Codes(219), 3},
        WrongCase{"the same touching point twice", 1,
                  [](Pupil& p, circles::TecnyForm& f) {
                    TangentLineB(p);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(1);
                    // Picking the first candidate a second time is charged 217 and 1 point instead
                    // of registering the other candidate.
                    p.Click(f.IntersectionPoints[0]);
                  },
                  Codes(217), 1},
        WrongCase{"tangent t1 through no named point", 1,
                  [](Pupil& p, circles::TecnyForm& f) {
                    BothTouchingPoints(p, f);
                    p.Choose(3, 1);
                    // Half a radius beyond A1, away from S.
                    const BoardPoint a1 = Named("A1"), s = Named("S");
                    p.DragTo({a1.X + (a1.X - s.X) / 2, a1.Y + (a1.Y - s.Y) / 2});
                  },
                  Codes(215), 1},
        WrongCase{"tangent t1 drawn as a perpendicular", 1,
                  [](Pupil& p, circles::TecnyForm& f) {
                    BothTouchingPoints(p, f);
                    p.Choose(2, 1);
                    p.DragTo(Named("A1"));
                  },
                  Codes(19), 3},
        WrongCase{"midpoint of SA clicked 8 px away", 3,
                  [](Pupil& p, circles::TecnyForm& f) {
                    p.Choose(2);
                    // 8 px right of the expected midpoint.
                    p.Click({f.PickedPoints[0].X + 8, f.PickedPoints[0].Y});
                  },
                  Codes(205), 1},
        WrongCase{"perpendicular to SA", 3,
                  [](Pupil& p, circles::TecnyForm& f) {
                    p.Choose(2);
                    p.Click(f.PickedPoints[0]);
                    p.Choose(2, 1);
                    p.DragTo(Named("B"));
                  },
                  Codes(19), 3},
        WrongCase{"circle over SA with a wrong radius", 3,
                  [](Pupil& p, circles::TecnyForm& f) {
                    p.Choose(2);
                    p.Click(f.PickedPoints[0]);
                    p.Choose(4, 3);
                    // 6 px over half of |SA|, beyond the 4 px that the circle over SA may stray.
                    p.DrawCircle(Named("B"), Pupil::Distance(Named("S"), Named("A")) / 2 + 6);
                  },
                  Codes(206), 1},
        WrongCase{"tangent drawn from T1 to A is the same line", 3,
                  [](Pupil& p, circles::TecnyForm& f) {
                    CircleOverSA(p, f);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[1]);
                    p.Choose(4, 2);
                    // From T1 to A lies along the tangent itself, so nothing is charged even
                    // though the drag runs the other way.
                    p.Drag(Named("T1"), Named("A"));
                  },
                  Codes(), 0},
        WrongCase{"tangent from A past T1", 3,
                  [](Pupil& p, circles::TecnyForm& f) {
                    CircleOverSA(p, f);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[1]);
                    p.Choose(4, 2);
                    // The end is released 6 px right of T1, so the line from A misses it.
                    p.Drag(Named("A"), {Named("T1").X + 6, Named("T1").Y});
                  },
                  Codes(208), 1},
        WrongCase{"touching point T1 picked away from both candidates", 3,
                  [](Pupil& p, circles::TecnyForm& f) {
                    CircleOverSA(p, f);
                    p.Choose(1);
                    p.Click(Moved(f.IntersectionPoints[0], 1, 30, true));
                  },
                  Codes(219), 1},
        WrongCase{"ray from A", 4,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(1);
                    // A 50 px drag from A, 40 across and 30 down.
                    p.Drag(Named("A"), {Named("A").X + 40, Named("A").Y + 30});
                  },
                  Codes(18), 3},
        WrongCase{"perpendicular b 25 px from A", 4,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(2, 1);
                    // 25 px along entry 2 from A.
                    p.DragTo(Moved(Named("A"), 2, 25));
                  },
                  Codes(211), 1},
        WrongCase{"parallel to a", 4,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(3, 1);
                    p.DragTo(Named("A"));
                  },
                  Codes(20), 3},
        WrongCase{"foot B picked away from the candidate", 4,
                  [](Pupil& p, circles::TecnyForm& f) {
                    PerpendicularThroughA(p);
                    p.Choose(1);
                    // 12 px along entry 2, not across it.
                    p.Click(Moved(f.IntersectionPoints[0], 2, 12));
                  },
                  Codes(214), 1},
        WrongCase{"circle k with a wrong radius", 4,
                  [](Pupil& p, circles::TecnyForm& f) {
                    PerpendicularThroughA(p);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(2);
                    p.Click(f.PickedPoints[0]);
                    p.Choose(4, 3);
                    // 3 px over |CA|, beyond the 2 px that the circle k may stray in code 4.
                    p.DrawCircle(Named("C"), Pupil::Distance(Named("C"), Named("A")) + 3);
                  },
                  Codes(210), 1},
        WrongCase{"circle k centred 20 px from C, through A", 4,
                  [](Pupil& p, circles::TecnyForm& f) {
                    MidpointC(p, f);
                    p.Choose(4, 3);
                    // 20 px across the line b from C. The radius reaches A exactly, so only the
                    // centre is charged.
                    const BoardPoint off = Moved(Named("C"), EntryNamed("b"), 20, true);
                    p.DrawCircle(off, Pupil::Distance(off, Named("A")));
                  },
                  Codes(136), 1},
        WrongCase{"circle k centred 20 px from C with the radius |CA| misses A", 4,
                  [](Pupil& p, circles::TecnyForm& f) {
                    MidpointC(p, f);
                    p.Choose(4, 3);
                    const BoardPoint off = Moved(Named("C"), EntryNamed("b"), 20, true);
                    // The same offset centre with the radius |CA| misses A as well, so two codes
                    // are charged, one point each.
                    p.DrawCircle(off, Pupil::Distance(Named("C"), Named("A")));
                  },
                  Codes(136, 210), 2},
        WrongCase{"circle pressed 6 px from C but 2 px from another named point", 4,
                  [](Pupil& p, circles::TecnyForm& f) {
                    MidpointC(p, f);
                    const BoardPoint c = Named("C");
                    kernel::PointRecord other;
                    // A named point X 8 px right of C. The press 6 px right of C below is then 2
                    // px from X and 6 px from C.
                    other.X1 = c.X + 8, other.Y1 = c.Y, other.Name1 = "X";
                    // On failure the ASSERT returns only from this lambda, and the test goes on to
                    // check what was charged.
                    ASSERT_TRUE(kernel::AppendPointRecord(other));
                    p.Choose(4, 3);
                    const BoardPoint press{c.X + 6, c.Y};
                    p.DrawCircle(press, Pupil::Distance(press, Named("A")));
                  },
                  Codes(136), 1,
                  [](circles::TecnyForm&) {
                    // Centred where it was pressed, not on the other point.
                    const BoardPoint c = Named("C");
                    EXPECT_EQ(Last().Kind, kernel::ObjectKind::Circle);
                    EXPECT_EQ((BoardPoint{Last().X1, Last().Y1}), (BoardPoint{c.X + 6, c.Y}));
                  }},
        WrongCase{"axis of AB pressed 25 px from its midpoint", 5,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(1, 1);
                    const BoardPoint a = Named("A"), b = Named("B");
                    // The midpoint uses integer halves, then moves 25 px along entry 1.
                    p.Click(Moved({(a.X + b.X) / 2, (a.Y + b.Y) / 2}, 1, 25));
                  },
                  Codes(211), 1},
        WrongCase{"circle k with a wrong radius", 5,
                  [](Pupil& p, circles::TecnyForm& f) {
                    p.AxisOfAB(true);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(4, 2);
                    // 5 px short of |DA|.
                    p.DrawCircle(Named("D"), Pupil::Distance(Named("D"), Named("A")) - 5);
                  },
                  Codes(216), 1},
        WrongCase{"perpendicular c 25 px from B", 6,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.AxisOfAB(true);
                    p.Choose(2, 2);
                    // 25 px along entry 2 from B.
                    p.DragTo(Moved(Named("B"), 2, 25));
                  },
                  Codes(211), 1},
        WrongCase{"intersection D picked away from the candidate", 6,
                  [](Pupil& p, circles::TecnyForm& f) {
                    p.AxisOfAB(true);
                    p.Choose(2, 2);
                    p.DragTo(Named("B"));
                    p.Choose(1);
                    // 12 px across entry 2 from the candidate.
                    p.Click(Moved(f.IntersectionPoints[0], 2, 12, true));
                  },
                  Codes(219), 1},
        WrongCase{"perpendicular c to AB instead of a", 6,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.AxisOfAB(true);
                    p.Choose(2, 1);
                    // The choice (2, 1) where this step wants (2, 2) is charged 135 and 3 points.
                    p.DragTo(Named("B"));
                  },
                  Codes(135), 3},
        WrongCase{"perpendicular c 25 px from A", 7,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(2, 1);
                    p.DragTo(Moved(Named("A"), 1, 25));
                  },
                  Codes(211), 1},
        WrongCase{"wrong line chosen, then drawn off A: charged once", 8,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(2, 2);
                    // The wrong choice is charged alone: the 25 px offset adds no second code, as
                    // the expected list shows.
                    p.DragTo(Moved(Named("A"), 2, 25));
                  },
                  Codes(135), 3},
        WrongCase{"circle k with a wrong radius", 8,
                  [](Pupil& p, circles::TecnyForm& f) {
                    PerpendicularThroughA(p);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(4, 2);
                    // 5 px over |BA|, beyond the 4 px that code 8 allows.
                    p.DrawCircle(Named("B"), Pupil::Distance(Named("B"), Named("A")) + 5);
                  },
                  Codes(212), 1},
        WrongCase{"line from A past S", 9,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(1, 1);
                    // The end lies 20 px across entry 1 from S, so the line from A passes beside
                    // S.
                    p.Drag(Named("A"), Moved(Named("S"), 1, 20, true));
                  },
                  Codes(208), 1},
        WrongCase{"B1 picked away from the candidates", 9,
                  [](Pupil& p, circles::TecnyForm& f) {
                    p.Choose(1, 1);
                    p.Drag(Named("A"), Named("S"));
                    p.Choose(1);
                    // About 12.7 px off the candidate, diagonally 9 px right and 9 px down.
                    p.Click({f.IntersectionPoints[0].X + 9, f.IntersectionPoints[0].Y + 9});
                  },
                  Codes(214), 1},
        WrongCase{"perpendicular b beside the circle k", 1,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(2, 1);
                    // Past the circle k by 40 px along entry 3, so a second code follows the
                    // first.
                    p.DragTo(Moved(Named("S"), 3, Radius(2) + 40));
                  },
                  Codes(202, 203), 2},
        WrongCase{"circle over SA too small to meet k", 3,
                  [](Pupil& p, circles::TecnyForm& f) {
                    p.Choose(2);
                    p.Click(f.PickedPoints[0]);
                    p.Choose(4, 3);
                    // A radius of 3 is far off half of |SA| and too small to meet k, so it is
                    // charged twice.
                    p.DrawCircle(Named("B"), 3);
                  },
                  Codes(206, 207), 2},
        WrongCase{"wrong centre chosen, then a wrong radius: charged once", 4,
                  [](Pupil& p, circles::TecnyForm& f) {
                    PerpendicularThroughA(p);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(2);
                    p.Click(f.PickedPoints[0]);
                    p.Choose(4, 1);
                    // The choice (4, 1) with centre A is charged 124 alone and 3 points in code 4,
                    // while code 8 adds 212 for a total of 4.
                    p.DrawCircle(Named("A"), 20);
                  },
                  Codes(124), 3},
        WrongCase{"wrong centre chosen, then a wrong radius: both charged", 8,
                  [](Pupil& p, circles::TecnyForm& f) {
                    PerpendicularThroughA(p);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(4, 1);
                    p.DrawCircle(Named("A"), 20);
                  },
                  Codes(124, 212), 4},
        WrongCase{"circle k with a wrong radius", 7,
                  [](Pupil& p, circles::TecnyForm& f) {
                    PerpendicularThroughA(p);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(2);
                    p.Click(f.PickedPoints[0]);
                    p.Choose(4, 3);
                    p.DrawCircle(Named("C"), Pupil::Distance(Named("C"), Named("A")) - 4);
                  },
                  Codes(210), 1},
        WrongCase{"foot B picked away from the candidate", 8,
                  [](Pupil& p, circles::TecnyForm& f) {
                    PerpendicularThroughA(p);
                    p.Choose(1);
                    p.Click(Moved(f.IntersectionPoints[0], 2, 12));
                  },
                  Codes(219), 1},
        WrongCase{"circle l1 with a wrong radius", 9,
                  [](Pupil& p, circles::TecnyForm& f) {
                    p.Choose(1, 1);
                    p.Drag(Named("A"), Named("S"));
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[1]);
                    p.Choose(2);
                    p.Click(f.PickedPoints[0]);
                    p.Choose(2);
                    p.Click(f.PickedPoints[1]);
                    p.Choose(4, 1);
                    // 6 px over |S1A|.
                    p.DrawCircle(Named("S1"), Pupil::Distance(Named("S1"), Named("A")) + 6);
                  },
                  Codes(212), 1},
        WrongCase{"circle about C where the line a has its second point too", 4,
                  [](Pupil& p, circles::TecnyForm& f) {
                    MidpointC(p, f);
                    const BoardPoint c = Named("C");
                    // The point table's entry 2 must be the line a. Its second point is moved onto
                    // C, and the circle about C is still charged nothing.
                    kernel::PointRecord& a = kernel::PointTable(2);
                    ASSERT_EQ(a.Name1, "a");
                    a.X2 = c.X, a.Y2 = c.Y;
                    p.CircleThroughA("C", 3);
                  },
                  Codes(), 0},
        WrongCase{"steep axis pressed a pixel beside the midpoint of AB", 5,
                  [](Pupil& p, circles::TecnyForm&) {
                    AxisSteep();
                    p.Choose(1, 1);
                    // A pixel left of the midpoint and half a pixel above. The check then finds C
                    // registered at the midpoint rounded to (150, 102), not at the click.
                    p.Click({149, 101});  // the midpoint is (150, 101.5)
                  },
                  Codes(), 0,
                  [](circles::TecnyForm&) {
                    EXPECT_EQ(Named("C"), (BoardPoint{150, 102}));
                  }},
        WrongCase{"centre S1 clicked 30 px from the midpoint of AB1", 9,
                  [](Pupil& p, circles::TecnyForm& f) {
                    LineASAndItsPoints(p, f);
                    p.Choose(2);
                    // 30 px right of the expected midpoint; the check finds S1 registered at the
                    // click.
                    p.Click({f.PickedPoints[0].X + 30, f.PickedPoints[0].Y});
                  },
                  Codes(205), 1,
                  [](circles::TecnyForm& f) {
                    EXPECT_EQ(Named("S1"), (BoardPoint{f.PickedPoints[0].X + 30, f.PickedPoints[0].Y}));
                  }},
        WrongCase{"perpendicular where the line AS belongs", 9,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(2);
                    // The choice 2 with no second value, where the line AS belongs.
                    p.DragTo(Named("S"));
                  },
                  Codes(19), 3,
                  [](circles::TecnyForm&) {
                    // With no line to stand on, it is drawn upright through S.
                    EXPECT_EQ(Last().Name1, "c");
                    EXPECT_EQ(Last().Kind, kernel::ObjectKind::Perpendicular);
                    EXPECT_EQ(Last().X1, Named("S").X);
                    EXPECT_EQ(Last().X2, Named("S").X);
                    EXPECT_NE(Last().Y1, Last().Y2);
                  }},
        WrongCase{"parallel where the line AS belongs", 9,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(3);
                    p.DragTo(Named("S"));
                  },
                  Codes(20), 3,
                  [](circles::TecnyForm&) {
                    // Level through where it was released.
                    EXPECT_EQ(Last().Kind, kernel::ObjectKind::Parallel);
                    EXPECT_EQ(Last().Y1, Named("S").Y);
                    EXPECT_EQ(Last().Y2, Named("S").Y);
                    EXPECT_NE(Last().X1, Last().X2);
                  }},
        WrongCase{"parallel to b at step 4", 1,
                  [](Pupil& p, circles::TecnyForm& f) {
                    BothTouchingPoints(p, f);
                    // The choice (3, 2) at the first tangent is charged 134 and 3 points.
                    p.Choose(3, 2);
                    p.DragTo(Named("A1"));
                  },
                  Codes(134), 3},
        WrongCase{"parallel b beside the circle k", 2,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(3, 1);
                    // Radius plus 40 px across entry 3 from S lies outside k, so 215 is followed
                    // by 204.
                    p.DragTo(Moved(Named("S"), 3, Radius(2) + 40, true));
                  },
                  Codes(215, 204), 2},
        WrongCase{"axis of AB running beside a", 5,
                  [](Pupil& p, circles::TecnyForm&) {
                    AxisBesideA();
                    p.Choose(1, 1);
                    // The click lands on the midpoint of AB; the axis is still charged 209 because
                    // it runs beside a.
                    p.Click({200, 140});
                  },
                  Codes(209), 1},
        WrongCase{"midpoint button where the circle belongs", 8,
                  [](Pupil& p, circles::TecnyForm& f) {
                    PerpendicularThroughA(p);
                    p.Choose(1);
                    p.Click(f.IntersectionPoints[0]);
                    p.Choose(2);
                    // The midpoint choice where the circle belongs is charged 218 and 3 points.
                    p.Click(f.PickedPoints[0]);
                  },
                  Codes(218), 3},
        WrongCase{"check before the construction is finished", 1,
                  [](Pupil& p, circles::TecnyForm& f) {
                    TangentLineB(p);
                    // Checking after only the first step is charged 300 and 10 points.
                    Check(p, f);
                  },
                  Codes(300), 10},
        WrongCase{"check of an unfinished construction with the line a unmarked", 1,
                  [](Pupil& p, circles::TecnyForm& f) {
                    TangentLineB(p);
                    // With the sample pressed at (205, 86) before the check, 16 follows 300, for
                    // 11 points in all.
                    f.SampleMouseDown(At(205, 86));
                    Check(p, f);
                  },
                  Codes(300, 16), 11},
        WrongCase{"second tangent drawn as a perpendicular", 1,
                  [](Pupil& p, circles::TecnyForm& f) {
                    FirstTangent(p, f);
                    p.Choose(2, 1);
                    // After the wrong kind of line, the check that follows expects that only the
                    // step back is left.
                    p.DragTo(Named("A2"));
                  },
                  Codes(19), 3, OnlyTheStepBack},
        WrongCase{"second tangent drawn as a parallel", 2,
                  [](Pupil& p, circles::TecnyForm& f) {
                    FirstTangent(p, f);
                    p.Choose(3, 1);
                    p.DragTo(Named("A2"));
                  },
                  Codes(20), 3, OnlyTheStepBack},
        WrongCase{"perpendicular 30 px from S where the task wants the parallel", 2,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(2, 1);
                    // 30 px beside S is outside the window and is the wrong kind for code 2, so
                    // 202 and 19 are charged together for 4 points.
                    p.DragTo(Beside(Named("S"), 3, 30));
                  },
                  Codes(202, 19), 4},
        WrongCase{"touching points picked where the circle over SA misses k", 3,
                  [](Pupil& p, circles::TecnyForm& f) {
                    p.Choose(2);
                    p.Click(f.PickedPoints[0]);
                    p.Choose(4, 3);
                    p.DrawCircle(Named("B"), 3);
                    p.Choose(1);
                    // S and A are clicked as touching points although neither is a candidate; each
                    // click is charged 219.
                    p.Click(Named("S"));
                    p.Choose(1);
                    p.Click(Named("A"));
                  },
                  Codes(206, 207, 219, 219), 4,
                  [](circles::TecnyForm& f) {
                    // Registered where they were clicked, and the lines through A come next.
                    EXPECT_EQ(Named("T1"), Named("S"));
                    EXPECT_EQ(Named("T2"), Named("A"));
                    EXPECT_EQ(f.StepNumber, 5);
                  }},
        WrongCase{"perpendicular to a through C where the axis belongs", 6,
                  [](Pupil& p, circles::TecnyForm& f) {
                    p.Choose(2);
                    p.Click(f.PickedPoints[0]);
                    p.Choose(2, 2);
                    // The choice (2, 2) through C, where the axis belongs; the check finds the
                    // caption of lblText1 empty and only the step back left.
                    p.DragTo(Named("C"));
                  },
                  Codes(135), 3,
                  [](circles::TecnyForm& f) {
                    EXPECT_EQ(f.lblText1.Caption(), "");
                    OnlyTheStepBack(f);
                  }},
        WrongCase{"line from A along the tangent to k1 misses k2", 9,
                  [](Pupil& p, circles::TecnyForm& f) {
                    const BoardPoint a = Named("A"), s = Named("S");
                    const double d = Pupil::Distance(a, s);
                    p.Choose(1, 1);
                    // Ends 60 px from A, at a quarter turn from the direction of A to S, rounded
                    // to whole pixels.
                    p.Drag(a, {a.X + static_cast<int>(std::lround(60 * (s.Y - a.Y) / d)),
                               a.Y - static_cast<int>(std::lround(60 * (s.X - a.X) / d))});
                    // Nothing to pick on k2.
                    p.Choose(1);
                    p.Click(Named("S"));
                    // The line meets nothing on k2, so the first candidate is NoPoint and the
                    // click registers no B1.
                    EXPECT_EQ(f.IntersectionPoints[0], kernel::NoPoint);
                  },
                  Codes(208, 203), 2,
                  [](circles::TecnyForm& f) {
                    EXPECT_EQ(Named("B1"), kernel::NoPoint);
                    EXPECT_EQ(f.StepNumber, 2);
                  }},
        WrongCase{"a circle before any circle belongs", 1,
                  [](Pupil& p, circles::TecnyForm&) {
                    p.Choose(4);
                    // Any circle at step 1 of code 1 is charged 21 and 3 points.
                    p.DrawCircle(Named("S"), 30);
                  },
                  Codes(21), 3}};
  // A reference to the one static vector; callers must not outlive the program.
  return kCases;
}

}  // namespace circles_test
