// Presses that fix where the object starts: the centre of a circle, the start of a line or a ray,
// the perpendicular laid through the reference line, the parallel copy of it.
#include <cmath>
#include <utility>

#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "platform/application.h"
#include "shell/penalty.h"

namespace circles {

namespace {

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

void TecnyForm::AnchorCircle(int x, int y) {
  if (Code() == 0) return;
  // The centre is the nearest named point within reach; it is right only when that point is the
  // chosen centre, not when the chosen one merely came first. Of points at one place the chosen
  // centre counts.
  const std::vector<kernel::NamedPoint> points = Figure::OfTables(Pic.Image()).SnapPoints();
  const kernel::NamedPoint* nearest = kernel::NearestWithin(points, x, y, 15, CurrentChoice);
  if (nearest != nullptr && nearest->Name == CurrentChoice && !WrongChoice) {
    AnchorPoint = nearest->Point;
    return;
  }
  AnchorPoint = {x, y};
  if (!WrongChoice) shell::Charge(136);
}

void TecnyForm::AnchorLine(int x, int y) {
  if (RuleOf(kernel::ObjectKind::Line) == nullptr) return;
  AnchorPoint = Figure::OfTables(Pic.Image()).Snapped({x, y}, 5);
}

// No step draws a ray: every ray costs its points at the press.
void TecnyForm::AnchorRay(int x, int y) {
  if (Code() == 0) return;
  shell::Charge(18);
  AnchorPoint = Figure::OfTables(Pic.Image()).Snapped({x, y}, 15);
}

void TecnyForm::AnchorPerpendicular(int x, int y) {
  const script::Rule* rule = RuleOf(kernel::ObjectKind::Perpendicular);
  if (rule == nullptr) return;
  if (rule->Is == script::Check::Axis) {
    BoardArmed = false;
    Line1.Hide();
    Text.Hide();
    platform::Wait(100);
    if (!IsLoaded()) return;
    return JudgeDrawing(*rule, {.Kind = kernel::ObjectKind::Perpendicular, .At = {x, y}});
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
