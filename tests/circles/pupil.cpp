#include "tests/circles/pupil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/construction_tables.h"
#include "tests/circles/circle_fixture.h"
#include "tests/support/screen_gestures.h"

namespace circles_test {

using kernel::BoardPoint;
using test_support::ScreenPoint;

namespace {

std::string Text(BoardPoint p) {
  return "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
}

bool Exists(BoardPoint p) {
  return p.X != kernel::NoPoint.X || p.Y != kernel::NoPoint.Y;
}

// The arrows: 1 moves the construction right, 2 left, 3 down, 4 up.
constexpr int kPanStep = 20;

}  // namespace

void PrintTo(const Manner& m, std::ostream* os) {
  const std::pair<bool, const char*> parts[] = {{m.OtherOrder, "other order"},
                                                {m.FromTheTarget, "from the target"},
                                                {m.WithoutAMove, "without a move"},
                                                {m.OtherLine, "other line"},
                                                {m.CirclesToTheLeft, "circles to the left"},
                                                {m.PanBetweenSteps, "pans between steps"},
                                                {m.PanOntoTheBoard, "panned onto the board"}};
  const char* separator = "";
  for (auto [on, name] : parts) {
    if (!on) continue;
    *os << separator << name;
    separator = ", ";
  }
  if (*separator == '\0') *os << "as usual";
}

void Pupil::WorkExample(bool axisAtOnce) {
  MarkGivens();
  switch (form_.Code()) {
    case 1:
      return TangentsParallelOrPerpendicular(true);
    case 2:
      return TangentsParallelOrPerpendicular(false);
    case 3:
      return TangentsThroughA();
    case 4:
    case 7:
      return SmallestCircle();
    case 5:
      return CircleOnLine(axisAtOnce);
    case 6:
      return TouchingAtB(axisAtOnce);
    case 8:
      return CentreOnB();
    case 9:
      return ConcentricCircles();
    default:
      return;
  }
}

void Pupil::Note(const std::string& gesture) {
  if (Trace) Trace->Note(gesture);
}

void Pupil::MarkGivens() {
  for (auto [x, y] : GivenClicks(form_.Code())) {
    if (driver_) {
      int sx = 0, sy = 0;
      ScreenPoint(form_.SamplePic, x, y, sx, sy);
      driver_->Click(sx, sy);
    } else {
      form_.SampleMouseDown(At(x, y));
    }
  }
  // The open marking panel covers the right part of the board.
  if (driver_) {
    driver_->Click(form_.Image1);
  } else {
    form_.CloseMarkingPanel();
  }
  Note("givens marked");
}

void Pupil::Choose(int button, int row) {
  if (Way.PanBetweenSteps) {
    // A small generator of its own: the program's draws stay as they would be without the pans.
    PanDraw = PanDraw * 1103515245u + 12345u;
    const int clicks = int(PanDraw >> 16) % 3;
    for (int i = 0; i < clicks; ++i) ClickArrow(1 + int(PanDraw >> (20 + 2 * i)) % 4);
  }
  if (BeforeChoose) BeforeChoose();
  if (ChangeChoice) ChangeChoice(button, row);
  LastButton = button;
  LastRow = row;
  if (!driver_) {
    // As the screen does: a press or a choice first closes the list.
    form_.HideList();
    form_.ToolButtonDown(button, At(5, 5));
    Note("cmd(" + std::to_string(button) + ")");
    if (row != 0) {
      form_.HideList();
      form_.ListRowChosen(row);
      Note("row " + std::to_string(row));
    }
    return;
  }
  ASSERT_TRUE(form_.cmd[button].Enabled) << "tool button " << button << " is not available";
  if (row == 0) {
    driver_->Click(form_.cmd[button]);
    return;
  }
  test_support::ChooseFromList(*driver_, form_, button, row);
}

void Pupil::ClickArrow(int arrow) {
  if (driver_) {
    driver_->Click(form_.picSipka[arrow]);
  } else {
    form_.picSipka.On.Click(arrow);
  }
  Note("arrow " + std::to_string(arrow));
}

bool Pupil::Reach(std::initializer_list<BoardPoint*> points) {
  if (!Way.PanOntoTheBoard) return true;
  // A pupil who stays on the board has nothing to press where the construction has no point.
  for (BoardPoint* p : points) {
    if (!Exists(*p)) return false;
  }
  // Each arrow click moves the construction by one pan step, as long as the arrow still moves it.
  auto shift = [&](int arrow, int dx, int dy) {
    const BoardPoint before = kernel::ViewOffset;
    ClickArrow(arrow);
    if (kernel::ViewOffset == before) return false;
    for (BoardPoint* p : points) *p = {p->X + dx, p->Y + dy};
    return true;
  };
  for (BoardPoint* p : points) {
    while (p->X <= 2 && shift(1, kPanStep, 0)) {
    }
    while (p->X >= form_.Pic.Width - 3 && shift(2, -kPanStep, 0)) {
    }
    while (p->Y <= 2 && shift(3, 0, kPanStep)) {
    }
    while (p->Y >= form_.Pic.Height - 3 && shift(4, 0, -kPanStep)) {
    }
  }
  return true;
}

void Pupil::Click(BoardPoint p) {
  if (BeforeClick) BeforeClick(p);
  PressAndRelease(p, "click");
}

void Pupil::PressAndRelease(BoardPoint p, const std::string& gesture) {
  if (!Reach({&p})) return;
  if (!driver_) {
    form_.BoardMouseDown(At(p));
    form_.BoardMouseUp(At(p));
    Note(gesture + " " + Text(p));
    return;
  }
  int x = 0, y = 0;
  ScreenPoint(form_.Pic, p.X, p.Y, x, y);
  driver_->Click(x, y);
  driver_->Advance(200);
}

void Pupil::Drag(BoardPoint from, BoardPoint to) {
  if (BeforeDrag) BeforeDrag(from, to);
  if (!Reach({&to, &from})) return;
  if (Way.PanOntoTheBoard) {
    // The press is on the board wherever the drag starts.
    from.X = std::clamp(from.X, 3, form_.Pic.Width - 4);
    from.Y = std::clamp(from.Y, 3, form_.Pic.Height - 4);
  }
  const BoardPoint middle{(from.X + to.X) / 2, (from.Y + to.Y) / 2};
  if (!driver_) {
    form_.BoardMouseDown(At(from));
    form_.BoardMouseMove(At(middle));
    form_.BoardMouseMove(At(to));
    if (BeforeRelease && !BeforeRelease(to)) return;
    form_.BoardMouseUp(At(to));
    Note("drag " + Text(from) + " to " + Text(to));
    return;
  }
  int x = 0, y = 0;
  ScreenPoint(form_.Pic, from.X, from.Y, x, y);
  driver_->Press(x, y);
  ScreenPoint(form_.Pic, middle.X, middle.Y, x, y);
  driver_->MoveTo(x, y);
  ScreenPoint(form_.Pic, to.X, to.Y, x, y);
  driver_->MoveTo(x, y);
  if (BeforeRelease && !BeforeRelease(to)) return;
  driver_->Release(x, y);
  driver_->Advance(200);  // the release pauses before it finishes the step
}

void Pupil::DragTo(BoardPoint to) {
  if (Way.WithoutAMove) {
    if (BeforeDrag) BeforeDrag(to, to);
    return PressAndRelease(to, "press and release");
  }
  // From 20 pixels towards the middle of the board, or from the side of its edge.
  const int side = Way.FromTheTarget ? -1 : 1;
  const int dx = side * (to.X < form_.Pic.Width / 2 ? 20 : -20);
  const int dy = side * (to.Y < form_.Pic.Height / 2 ? 20 : -20);
  Drag({to.X + dx, to.Y + dy}, to);
}

void Pupil::DrawLineFromA(BoardPoint a, BoardPoint to) {
  if (Way.FromTheTarget) return Drag(to, a);
  Drag(a, to);
}

void Pupil::DrawCircle(BoardPoint centre, double r) {
  const int reach = static_cast<int>(std::lround(r));
  bool right = centre.X + reach < form_.Pic.Width - 2;
  if (Way.CirclesToTheLeft) right = centre.X - reach <= 2;
  Drag(centre, {right ? centre.X + reach : centre.X - reach, centre.Y});
}

BoardPoint Pupil::PointNamed(const std::string& name) {
  BoardPoint p = kernel::NoPoint;
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Name1 == name) p = {o.X1, o.Y1};
    if (o.Kind == kernel::ObjectKind::Segment && o.Name2 == name) p = {o.X2, o.Y2};
  }
  return p;
}

double Pupil::Distance(BoardPoint p, BoardPoint q) {
  return std::hypot(double(q.X) - p.X, double(q.Y) - p.Y);
}

// "01" and "02": the line b through S, its intersections with k, the tangents through them.
void Pupil::TangentsParallelOrPerpendicular(bool perpendicularFirst) {
  const int first = perpendicularFirst ? 2 : 3;
  const int second = perpendicularFirst ? 3 : 2;
  // Code 02's tangents are perpendicular to a, and so to the parallel b.
  const int row = !perpendicularFirst && Way.OtherLine ? 2 : 1;
  Choose(first, 1);
  DragTo(PointNamed("S"));
  PickBoth();
  const char* touching[] = {"A1", "A2"};
  if (Way.OtherOrder) std::swap(touching[0], touching[1]);
  Choose(second, row);
  DragTo(PointNamed(touching[0]));
  Choose(second, row);
  DragTo(PointNamed(touching[1]));
}

void Pupil::PickBoth() {
  const std::size_t first = Way.OtherOrder ? 1 : 0;
  Choose(1);
  Click(form_.IntersectionPoints[first]);
  Choose(1);
  Click(form_.IntersectionPoints[1 - first]);
}

// "03": the midpoint B of SA, the circle over SA, its intersections T1 and T2 with k, the lines.
void Pupil::TangentsThroughA() {
  Choose(2);
  Click(form_.PickedPoints[0]);
  Choose(4, 3);
  DrawCircle(PointNamed("B"), Distance(PointNamed("S"), PointNamed("A")) / 2);
  PickBoth();
  // Rows 2 and 3 of the list: the lines AT1 and AT2.
  int rows[] = {2, 3};
  if (Way.OtherOrder) std::swap(rows[0], rows[1]);
  for (int row : rows) {
    Choose(4, row);
    DrawLineFromA(PointNamed("A"), PointNamed(row == 2 ? "T1" : "T2"));
  }
}

void Pupil::PickFirstIntersection() {
  Choose(1);
  Click(form_.IntersectionPoints[0]);
}

void Pupil::CircleThroughA(const std::string& centre, int row) {
  Choose(4, row);
  DrawCircle(PointNamed(centre), Distance(PointNamed(centre), PointNamed("A")));
}

// "04" and "07": the perpendicular through A, its intersection B with a, the midpoint C of AB,
// the circle k(C, |CA|).
void Pupil::SmallestCircle() {
  // Code 07's lines are parallel: the perpendicular to b is one to a.
  Choose(2, form_.Code() == 7 && Way.OtherLine ? 2 : 1);
  DragTo(PointNamed("A"));
  PickFirstIntersection();
  Choose(2);
  Click(form_.PickedPoints[0]);
  CircleThroughA("C", 3);
}

// "05" and "06": the axis of AB, at once or as the midpoint C and the perpendicular through it.
void Pupil::AxisOfAB(bool atOnce) {
  if (atOnce) {
    Choose(1, 1);
    const BoardPoint a = PointNamed("A"), b = PointNamed("B");
    Click({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    return;
  }
  Choose(2);
  Click(form_.PickedPoints[0]);
  Choose(2, 1);
  DragTo(PointNamed("C"));
}

// "05": the axis of AB, its intersection D with a, the circle k(D, |DA|).
void Pupil::CircleOnLine(bool axisAtOnce) {
  AxisOfAB(axisAtOnce);
  PickFirstIntersection();
  CircleThroughA("D", 2);
}

// "06": the axis of AB, the perpendicular c to a through B, their intersection D, k(D, |DA|).
void Pupil::TouchingAtB(bool axisAtOnce) {
  AxisOfAB(axisAtOnce);
  Choose(2, 2);
  DragTo(PointNamed("B"));
  PickFirstIntersection();
  CircleThroughA("D", 3);
}

// "08": the perpendicular c to a through A, its intersection B with b, the circle k(B, |BA|).
void Pupil::CentreOnB() {
  Choose(2, 1);
  DragTo(PointNamed("A"));
  PickFirstIntersection();
  CircleThroughA("B", 2);
}

// "09": the line AS, its intersections B1 and B2 with k2, the midpoints S1 and S2 of AB1 and
// AB2, the circles l1(S1, |AS1|) and l2(S2, |AS2|).
void Pupil::ConcentricCircles() {
  Choose(1, 1);
  DrawLineFromA(PointNamed("A"), PointNamed("S"));
  PickBoth();
  const std::size_t first = Way.OtherOrder ? 1 : 0;
  Choose(2);
  Click(form_.PickedPoints[first]);
  Choose(2);
  Click(form_.PickedPoints[1 - first]);
  Choose(4, 1);
  DrawCircle(PointNamed("S1"), Distance(PointNamed("S1"), PointNamed("A")));
  Choose(4, 1);
  DrawCircle(PointNamed("S2"), Distance(PointNamed("S2"), PointNamed("A")));
}

}  // namespace circles_test
