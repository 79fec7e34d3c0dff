// The pan arrows: the whole construction moves 20 pixels a press, within the screen's limit.
#include "kernel/construction_tables.h"
#include "kernel/redraw.h"
#include "workspace/exercise_screen.h"

namespace workspace {

namespace {

constexpr int kPanStep = 20;

}  // namespace

// NoPoint is left as it is, so an unset point stays recognisable as unset after a pan.
void ShiftBoardPoint(kernel::BoardPoint& point, int dx, int dy) {
  if (point == kernel::NoPoint) return;
  point.X += dx;
  point.Y += dy;
}

void ExerciseScreen::Pan(int index) {
  const int limit = layout_.PanLimit;
  kernel::BoardPoint& offset = kernel::ViewOffset;
  int dx = 0;
  int dy = 0;
  // The limit is tested before the step is added, so the offset can pass it by one step. With
  // limit 100 and offset 100, arrow 1 still moves the offset to 120, and only the next press is
  // refused.
  switch (index) {
    case 1:
      if (offset.X <= limit) dx = kPanStep;
      break;
    case 2:
      if (offset.X >= -limit) dx = -kPanStep;
      break;
    case 3:
      if (offset.Y <= limit) dy = kPanStep;
      break;
    case 4:
      if (offset.Y >= -limit) dy = -kPanStep;
      break;
    default:
      break;
  }
  // A refused press shifts nothing and redraws nothing.
  if (dx == 0 && dy == 0) return;
  // The hidden and visible images are shifted together, which keeps them the same.
  kernel::ShiftConstruction(HidenPic.Image(), Pic.Image(), dx, dy);
  ShiftOwnPoints(dx, dy);
  offset.X += dx;
  offset.Y += dy;
  if (ConstructionFinished) RedrawFinishedFigure();
}

}  // namespace workspace
