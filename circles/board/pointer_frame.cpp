// The board's press, move and release: the armed tool's branch, the rubber band and the midpoint
// tooltips.
#include <cstdlib>

#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "platform/application.h"

namespace circles {

namespace {

using kernel::ObjectKind::Circle;
using kernel::ObjectKind::Line;
using kernel::ObjectKind::Parallel;
using kernel::ObjectKind::Perpendicular;
using kernel::ObjectKind::Ray;

// The kind an object drawn with the tool is registered as.
const char* KindOf(const std::string& tool) {
  for (const char* kind : {Perpendicular, Parallel, Circle, Line}) {
    if (tool == kind) return kind;
  }
  return "";
}

}  // namespace

const script::Rule* TecnyForm::RuleOf(const std::string& tool) const {
  const script::Step* row = Row();
  if (row == nullptr) return nullptr;
  const script::Board& board = row->Expects;
  const script::Rule* rule = nullptr;
  if (tool == Perpendicular) rule = &board.Perpendicular;
  if (tool == Parallel) rule = &board.Parallel;
  if (tool == Circle) rule = &board.Circle;
  if (tool == Line) rule = &board.Line;
  if (tool == "stred") rule = &board.Midpoint;
  if (tool == "prusecik") rule = &board.Intersection;
  return rule != nullptr && rule->Is != script::Check::None ? rule : nullptr;
}

void TecnyForm::BoardMouseDown(const platform::MouseArgs& press) {
  if (press.Button == platform::kRightButton) return;
  if (Combo.Visible()) HideList();
  if (press.Button != platform::kLeftButton || !BoardArmed) return;
  // A press starts a drawing afresh: nothing an earlier one left is judged.
  AnchorPoint = {0, 0};
  DraftObject = {};
  SetRubberLine({});
  const int x = press.X, y = press.Y;
  if (CurrentTool == Perpendicular) {
    AnchorPerpendicular(x, y);
  } else if (CurrentTool == "prusecik" || CurrentTool == "stred") {
    // A pick finishes its step at the press.
    BoardArmed = false;
    if (CurrentTool == "stred") Text.Hide();
    if (const script::Rule* rule = RuleOf(CurrentTool)) JudgeDrawing(*rule, {.At = {x, y}});
  } else if (CurrentTool == Parallel) {
    AnchorParallel(x, y);
  } else if (CurrentTool == Circle) {
    AnchorCircle(x, y);
  } else if (CurrentTool == Line) {
    AnchorLine(x, y);
  } else if (CurrentTool == Ray) {
    AnchorRay(x, y);
  }
}

void TecnyForm::SetRubberLine(const FreeLine& line) {
  RubberLine = line;
  // The preview shows the whole pixels that the release registers.
  Line1.X1 = Pixel(line.X1);
  Line1.Y1 = Pixel(line.Y1);
  Line1.X2 = Pixel(line.X2);
  Line1.Y2 = Pixel(line.Y2);
}

bool TecnyForm::PlaceRubberBand(int x, int y) {
  if (Code() == 0) return false;
  const double dx = x - AnchorPoint.X, dy = y - AnchorPoint.Y;
  if (CurrentTool == Perpendicular || CurrentTool == Parallel) {
    // The axis of AB is placed at the press, without a preview.
    const script::Rule* rule = RuleOf(CurrentTool);
    if (CurrentTool == Perpendicular && (rule == nullptr || rule->Is == script::Check::Axis)) {
      return false;
    }
    // The press laid the line in DraftObject; the band moves it with the pointer.
    const kernel::ConstructionObject& base = DraftObject;
    SetRubberLine({base.X1 + dx, base.Y1 + dy, base.X2 + dx, base.Y2 + dy});
    return true;
  }
  if (CurrentTool == Circle) {
    const int r = std::abs(AnchorPoint.X - x);
    Circle1.Move(AnchorPoint.X - r, AnchorPoint.Y - r, 2 * r, 2 * r);
    SetRubberLine({double(AnchorPoint.X), double(AnchorPoint.Y), double(x), double(AnchorPoint.Y)});
    Circle1.Show();
    return true;
  }
  if (CurrentTool == Ray || (CurrentTool == Line && RuleOf(Line) != nullptr)) {
    SetRubberLine({double(AnchorPoint.X), double(AnchorPoint.Y), double(x), double(y)});
    return true;
  }
  return false;
}

void TecnyForm::ShowTooltip(const std::string& caption, int x, int y) {
  Text.SetCaption(caption);
  Text.Left = x + 15;
  Text.Top = y + 10;
  Text.Show();
}

void TecnyForm::ShowMidpointTooltips(int x, int y) {
  // The midpoint of AB while the step of its axis is armed, whatever the tool.
  const script::Step* row = Row();
  if (row != nullptr && row->Expects.Perpendicular.Is == script::Check::Axis) {
    if (BoardArmed) {
      const kernel::ConstructionObject& ab = kernel::ObjectTable(1);
      const double mx = ab.X1 + (ab.X2 - ab.X1) / 2.0, my = ab.Y1 + (ab.Y2 - ab.Y1) / 2.0;
      if (mx - 5 < x && x < mx + 5 && my - 5 < y && y < my + 5) {
        ShowTooltip("Střed úsečky", x, y);
      } else {
        Text.Hide();
      }
    }
  }
  const script::Rule* rule = RuleOf("stred");
  if (!BoardArmed || CurrentTool != "stred" || rule == nullptr) return;
  // The two centres of code 09 halve AB1 and AB2.
  const bool centres = rule->Is == script::Check::Centre;
  if (Within(PickedPoints[0], x, y, 5)) {
    ShowTooltip(centres ? "Střed úsečky AB1" : "Střed úsečky", x, y);
  } else if (centres && Within(PickedPoints[1], x, y, 5)) {
    ShowTooltip("Střed úsečky AB2", x, y);
  } else {
    Text.Hide();
  }
}

void TecnyForm::BoardMouseMove(const platform::MouseArgs& move) {
  // The pan arrows' plain pictures come with the workspace's board hover.
  ShowMidpointTooltips(move.X, move.Y);
  if (move.Button != platform::kLeftButton || !BoardArmed) return;
  if (PlaceRubberBand(move.X, move.Y)) Line1.Show();
}

void TecnyForm::BoardMouseUp(const platform::MouseArgs& release) {
  if (release.Button != platform::kLeftButton || !BoardArmed) return;
  // The release itself places the line, also when no move came before it.
  if (CurrentTool == Perpendicular || CurrentTool == Parallel) {
    PlaceRubberBand(release.X, release.Y);
  }
  BoardArmed = false;
  Line1.Hide();
  Circle1.Hide();
  Text.Hide();
  platform::Wait(50);
  if (!IsLoaded()) return;
  if (CurrentTool == Ray) return CheckRay(release.X, release.Y);
  const script::Rule* rule = RuleOf(CurrentTool);
  if (rule == nullptr) return;
  JudgeDrawing(*rule, {.Kind = KindOf(CurrentTool),
                       .Line = RubberLine,
                       .Anchor = AnchorPoint,
                       .At = {release.X, release.Y}});
}

}  // namespace circles
