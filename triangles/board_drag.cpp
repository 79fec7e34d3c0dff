// Dragging on the board: the rubber band of the object being drawn and its live readout.
#include <cmath>

#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "triangles/readouts.h"
#include "triangles/triangle_form.h"

namespace triangles {
namespace {

// Kinds whose X1, Y1, X2, Y2 are two points of a straight object, so the object can be shifted as
// a whole for a perpendicular or parallel preview; circles are left out.
bool IsStraight(const kernel::ConstructionObject& o) {
  return o.Kind == kernel::ObjectKind::Segment || o.Kind == kernel::ObjectKind::Ray ||
         o.Kind == kernel::ObjectKind::Line || o.Kind == kernel::ObjectKind::Parallel ||
         o.Kind == kernel::ObjectKind::Perpendicular;
}

void SetLine(platform::LineShape& line, int x1, int y1, int x2, int y2) {
  line.X1 = x1;
  line.Y1 = y1;
  line.X2 = x2;
  line.Y2 = y2;
}

}  // namespace

// A hover with no button on the second screen shows the midpoint hint for the circle tool. Only a
// left-button drag while the tool is armed moves the preview.
void TriangleForm::BoardMouseMove(const platform::MouseArgs& move) {
  if (screen_ == TriangleScreen::Second && CurrentTool == kernel::ObjectKind::Circle &&
      move.Button == 0 && ThisStep.ToolArmed) {
    ShowMidpointHint(move.X, move.Y);
  }
  if (move.Button != platform::kLeftButton || !ThisStep.ToolArmed) return;
  ShowRubberBand(CurrentTool, move.X, move.Y);
}

// "Střed úsečky" beside the pointer while it lies near a segment's midpoint, for median circles.
void TriangleForm::ShowMidpointHint(int x, int y) {
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    // The hit area is a square, with both offsets under 5: a pointer at (103, 96) against a
    // midpoint at (100, 100) matches.
    if (std::abs(x - o.X3) < 5 && std::abs(y - o.Y3) < 5) {
      Text.SetCaption("Střed úsečky");
      Text.Move(x + 15, y + 10);
      Text.Show();
      return;
    }
    Text.Hide();
  }
}

void TriangleForm::ShowRubberBand(const std::string& tool, int x, int y) {
  const kernel::BoardPoint a = ThisStep.AnchorPoint;
  const kernel::ConstructionObject& reference = kernel::ObjectTable(kernel::CurrentObject);
  // Each branch sets Line1 and the caption that BoardMouseUp reads back as the drawn value. For a
  // segment, anchor (10, 10) and pointer (40, 50) pass 50 to LengthReadout.
  if (tool == kernel::ObjectKind::Segment || tool == kernel::ObjectKind::Ray) {
    SetLine(Line1, a.X, a.Y, x, y);
    Text.Move(x - 20, y + 20);
    if (tool == kernel::ObjectKind::Segment) {
      Text.SetCaption(LengthReadout(std::hypot(x - a.X, y - a.Y)));
    } else if (const auto angle = RayAngle(kernel::ObjectTable(1), a, x - a.X, y - a.Y)) {
      Text.SetCaption(WholeNumber(*angle) + "°");
    }
  } else if (tool == kernel::ObjectKind::Circle) {
    // A circle's radius is the horizontal distance only.
    const int r = std::abs(a.X - x);
    // Anchor (200, 150) and pointer x 260 give r 60, so the circle's box starts at (140, 90) and
    // is 120 wide.
    Circle1.Move(a.X - r, a.Y - r, 2 * r, 2 * r);
    SetLine(Line1, a.X, a.Y, x, a.Y);
    Text.Move(x + 12, y + 2);
    Text.SetCaption(LengthReadout(r));
    Circle1.Show();
  } else if (tool == kernel::ObjectKind::Perpendicular) {
    if (IsStraight(reference)) {
      // The perpendicular computed at the press is moved by the pointer's offset from the anchor.
      // It has no readout, so the branch returns before Text.Show.
      SetLine(Line1, ThisStep.PreviewLine.X1 + x - a.X, ThisStep.PreviewLine.Y1 + y - a.Y,
              ThisStep.PreviewLine.X2 + x - a.X, ThisStep.PreviewLine.Y2 + y - a.Y);
    }
    Line1.Show();
    return;
  } else if (tool == kernel::ObjectKind::Parallel) {
    ThisStep.DragEnd = {x, y};
    if (IsStraight(reference)) {
      SetLine(Line1, reference.X1 + x - a.X, reference.Y1 + y - a.Y, reference.X2 + x - a.X,
              reference.Y2 + y - a.Y);
      // From now on the copy of the reference's point follows the pointer exactly.
      ThisStep.AnchorPoint = ParallelAnchor(reference);
      Text.SetCaption(ParallelReadout(reference, ThisStep.DragEnd));
    }
    Text.Move(x + 2, y + 12);
  } else {
    return;
  }
  Line1.Show();
  Text.Show();
}

}  // namespace triangles
