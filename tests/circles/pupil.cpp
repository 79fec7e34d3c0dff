#include "tests/circles/pupil.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace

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
  if (BeforeChoose) BeforeChoose();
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

void Pupil::Click(BoardPoint p) {
  if (BeforeClick) BeforeClick(p);
  if (!driver_) {
    form_.BoardMouseDown(At(p));
    form_.BoardMouseUp(At(p));
    Note("click " + Text(p));
    return;
  }
  int x = 0, y = 0;
  ScreenPoint(form_.Pic, p.X, p.Y, x, y);
  driver_->Click(x, y);
  driver_->Advance(200);
}

void Pupil::Drag(BoardPoint from, BoardPoint to) {
  if (BeforeDrag) BeforeDrag(from, to);
  const BoardPoint middle{(from.X + to.X) / 2, (from.Y + to.Y) / 2};
  if (!driver_) {
    form_.BoardMouseDown(At(from));
    form_.BoardMouseMove(At(middle));
    form_.BoardMouseMove(At(to));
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
  driver_->Release(x, y);
  driver_->Advance(200);  // the release pauses before it finishes the step
}

void Pupil::DragTo(BoardPoint to) {
  // From 20 pixels towards the middle of the board.
  const int dx = to.X < form_.Pic.Width / 2 ? 20 : -20;
  const int dy = to.Y < form_.Pic.Height / 2 ? 20 : -20;
  Drag({to.X + dx, to.Y + dy}, to);
}

void Pupil::DrawCircle(BoardPoint centre, double r) {
  const int reach = static_cast<int>(std::lround(r));
  const bool right = centre.X + reach < form_.Pic.Width - 2;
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
  Choose(first, 1);
  DragTo(PointNamed("S"));
  Choose(1);
  Click(form_.IntersectionPoints[0]);
  Choose(1);
  Click(form_.IntersectionPoints[1]);
  Choose(second, 1);
  DragTo(PointNamed("A1"));
  Choose(second, 1);
  DragTo(PointNamed("A2"));
}

// "03": the midpoint B of SA, the circle over SA, its intersections T1 and T2 with k, the lines.
void Pupil::TangentsThroughA() {
  Choose(2);
  Click(form_.PickedPoints[0]);
  Choose(4, 3);
  DrawCircle(PointNamed("B"), Distance(PointNamed("S"), PointNamed("A")) / 2);
  Choose(1);
  Click(form_.IntersectionPoints[0]);
  Choose(1);
  Click(form_.IntersectionPoints[1]);
  Choose(4, 2);
  Drag(PointNamed("A"), PointNamed("T1"));
  Choose(4, 3);
  Drag(PointNamed("A"), PointNamed("T2"));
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
  Choose(2, 1);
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
  Drag(PointNamed("A"), PointNamed("S"));
  Choose(1);
  Click(form_.IntersectionPoints[0]);
  Choose(1);
  Click(form_.IntersectionPoints[1]);
  Choose(2);
  Click(form_.PickedPoints[0]);
  Choose(2);
  Click(form_.PickedPoints[1]);
  Choose(4, 1);
  DrawCircle(PointNamed("S1"), Distance(PointNamed("S1"), PointNamed("A")));
  Choose(4, 1);
  DrawCircle(PointNamed("S2"), Distance(PointNamed("S2"), PointNamed("A")));
}

}  // namespace circles_test
