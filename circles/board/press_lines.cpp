// Presses that lay a perpendicular or a parallel for the drag, and the axis of the given segment
// placed and registered in one press.
#include <cmath>
#include <utility>

#include "circles/dialogue/faces.h"
#include "circles/givens/board_geometry.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "kernel/lines.h"
#include "kernel/points.h"
#include "platform/application.h"
#include "platform/numeric.h"
#include "shell/penalty.h"

namespace circles {

namespace {

// Far ends of a steep line stay within the pixel range.
std::int32_t Pixel(double v) {
  return platform::RoundHalfEven(std::clamp(v, -1e9, 1e9));
}

enum class Direction { Horizontal, Vertical, Oblique };

// The direction of the perpendicular to the reference, from its stored angle; a reference whose
// ends share a coordinate is taken as exactly horizontal or vertical.
Direction PerpendicularDirection(const kernel::ConstructionObject& r, double& a) {
  a = r.Angle + kPi / 2;
  if (a > 2 * kPi) a -= 2 * kPi;
  auto near = [&a](double b) { return std::abs(a - b) < 1e-6; };
  if (r.Y1 == r.Y2 || near(kPi / 2) || near(3 * kPi / 2)) return Direction::Vertical;
  if (r.X1 == r.X2 || near(0) || near(kPi) || near(2 * kPi)) return Direction::Horizontal;
  return Direction::Oblique;
}

// The perpendicular through (ax, ay) across a board of width w and height h.
FreeLine PerpendicularThrough(const kernel::ConstructionObject& r, double ax, double ay, double w,
                              double h) {
  double a = 0;
  switch (PerpendicularDirection(r, a)) {
    case Direction::Horizontal:
      return {0, ay, w, ay};
    case Direction::Vertical:
      return {ax, 0, ax, h};
    case Direction::Oblique:
      break;
  }
  const double t = std::tan(a);
  return {0, ay + t * ax, w, ay - t * (w - ax)};
}

bool IsStraight(const std::string& kind) {
  using namespace kernel::ObjectKind;
  return kind == Segment || kind == Ray || kind == Line || kind == Parallel ||
         kind == Perpendicular;
}

// The line a perpendicular or a parallel refers to. Where the tool was pressed with no line to
// refer to (a wrong tool that offers no list), a level line through the press stands in, so that
// a real line is drawn, judged and registered.
kernel::ConstructionObject ReferenceAt(int x, int y) {
  const int i = kernel::CurrentObject;
  if (i >= 1 && i <= kernel::ObjectCount) {
    const kernel::ConstructionObject& r = std::as_const(kernel::ObjectTable)(i);
    if (IsStraight(r.Kind)) return r;
  }
  kernel::ConstructionObject level;
  level.Kind = kernel::ObjectKind::Line;
  level.X1 = x;
  level.Y1 = y;
  level.X2 = x + 100;
  level.Y2 = y;
  level.Angle = 0;
  return level;
}

}  // namespace

void TecnyForm::AnchorPerpendicular(int x, int y) {
  const int code = Code();
  if (code == 0) return;
  const int s = Step();
  if (code == 5 || code == 6) {
    if (s == 1) return PlaceAxis(x, y);
    if (s >= 6) return;
  }
  const kernel::ConstructionObject r = ReferenceAt(x, y);
  if (r.X2 != r.X1) {
    AnchorPoint = {x, Pixel(double(r.Y2 - r.Y1) / (r.X2 - r.X1) * (x - r.X1) + r.Y1)};
  } else {
    AnchorPoint = {r.X1, y};
  }
  const FreeLine draft =
      PerpendicularThrough(r, AnchorPoint.X, AnchorPoint.Y, Pic.Width, Pic.Height);
  DraftObject.X1 = Pixel(draft.X1);
  DraftObject.Y1 = Pixel(draft.Y1);
  DraftObject.X2 = Pixel(draft.X2);
  DraftObject.Y2 = Pixel(draft.Y2);
  // A release without a drag finds the line through the press.
  PlaceRubberBand(x, y);
}

void TecnyForm::PlaceAxis(int x, int y) {
  const kernel::ConstructionObject& r = kernel::ObjectTable(kernel::CurrentObject);
  AnchorPoint = {r.X2 == r.X1 ? r.X1 : x, y};
  SetRubberLine(PerpendicularThrough(r, AnchorPoint.X, AnchorPoint.Y, Pic.Width, Pic.Height));
  BoardArmed = false;
  Line1.Hide();
  Text.Hide();
  platform::Wait(100);
  if (!IsLoaded()) return;
  FreeLine axis{double(Pixel(RubberLine.X1)), double(Pixel(RubberLine.Y1)),
                double(Pixel(RubberLine.X2)), double(Pixel(RubberLine.Y2))};
  const kernel::ConstructionObject& ab = kernel::ObjectTable(1);
  const kernel::BoardPoint m{platform::RoundHalfEven((ab.X2 - ab.X1) / 2.0 + ab.X1),
                             platform::RoundHalfEven((ab.Y2 - ab.Y1) / 2.0 + ab.Y1)};
  const bool onMidpoint = SnapToTarget(axis, m);
  if (!onMidpoint) shell::Charge(211);
  const kernel::BoardPoint p1{Pixel(axis.X1), Pixel(axis.Y1)}, p2{Pixel(axis.X2), Pixel(axis.Y2)};
  ++kernel::ObjectCount;
  kernel::ObjectTable(kernel::ObjectCount).Name1 = "b";
  kernel::ObjectTable(kernel::ObjectCount).Name2.clear();
  kernel::DrawLine(Pic.Image(), kernel::ObjectKind::Perpendicular, kernel::ObjectCount, p1.X, p1.Y,
                   p2.X, p2.Y, 0, true);
  ++kernel::ObjectCount;
  const kernel::BoardPoint c = onMidpoint ? m : kernel::BoardPoint{x, y};
  kernel::DrawPoint(Pic.Image(), kernel::ObjectKind::Point, "C", kernel::ObjectCount, c.X, c.Y, "C",
                    onMidpoint ? "AB" : "", true);
  StepNumber += 2;
  CurrentTool.clear();
  RedrawBoard();
  if (Code() == 5) {
    const kernel::ConstructionObject& a = kernel::ObjectTable(2);
    kernel::IntersectLines({a.X1, a.Y1}, {a.X2, a.Y2}, p1, p2, IntersectionPoints[0],
                           IntersectionPoints[1]);
    if (IntersectionPoints[0] == kernel::NoPoint) shell::Charge(209);
    OfferIntersectionTool();
    cmd[5].Show();
    lblText1.SetCaption("Označ na kreslící ploše průsečík přímek.");
  } else {
    GiveTools(face::kRay, face::kPerpendicular, face::kParallel, face::kCircle);
    lblText1.SetCaption("Zvol ze zadaných křivek tu, kterou budeš pokračovat.");
  }
  ClearDescriptions();
}

void TecnyForm::AnchorParallel(int x, int y) {
  if (Code() == 0) return;
  // The band is a copy of the reference's segment whose first point follows the pointer.
  const kernel::ConstructionObject r = ReferenceAt(x, y);
  DraftObject.X1 = r.X1;
  DraftObject.Y1 = r.Y1;
  DraftObject.X2 = r.X2;
  DraftObject.Y2 = r.Y2;
  AnchorPoint = {r.X1, r.Y1};
  BoardMouseMove({platform::kLeftButton, 0, x, y});
}

}  // namespace circles
