// The image points picked on the board, and the hint while the pointer rests on the right place.
#include "kernel/construction_tables.h"
#include "kernel/points.h"
#include "quadrilaterals/parallelogram/prompts.h"
#include "quadrilaterals/parallelogram/rovno_form.h"
#include "shell/penalty.h"

namespace parallelogram {
namespace {

using kernel::BoardPoint;

constexpr int kHitReach = 5;

bool IsOn(BoardPoint expected, int x, int y) {
  return expected.X - kHitReach < x && x < expected.X + kHitReach && expected.Y - kHitReach < y &&
         y < expected.Y + kHitReach;
}

}  // namespace

// The image point now sought: its expected place and name, and whether it is the first of two.
bool RovnoForm::SoughtImage(BoardPoint& point, std::string& name, bool& first) const {
  const TaskGroup group = Group();
  first = group == TaskGroup::Centre && Dialogue().ImagesChosen == 1;
  const bool last =
      group == TaskGroup::Vertex || (group == TaskGroup::Centre && Dialogue().ImagesChosen == 2);
  if (!first && !last) return false;
  point = first ? Dialogue().FirstImagePoint : Dialogue().LastImagePoint;
  name = first ? Dialogue().FirstImageName : Dialogue().LastImageName;
  return true;
}

void RovnoForm::BoardMouseDown(const platform::MouseArgs& press) {
  HideList();
  if (ConstructionFinished || (StepNumber != 3 && StepNumber != 4) || !Dialogue().ImagePointPending)
    return;
  BoardPoint expected;
  std::string name;
  bool first = false;
  if (!SoughtImage(expected, name, first)) {
    Dialogue().ImagePointPending = false;
    return;
  }
  // Disarmed before anything else: the point is registered once per image choice.
  Dialogue().ImagePointPending = false;
  // An image point on the board's edge column or row (a coordinate 0) is found all the same.
  const bool hit = expected != kernel::NoPoint && IsOn(expected, press.X, press.Y);
  if (!hit) shell::Charge(111);
  const BoardPoint at = hit ? expected : BoardPoint{press.X, press.Y};
  Text.Hide();
  lblText9->Hide();
  NewObjectEntry();
  kernel::DrawPoint(Pic.Image(), kernel::ObjectKind::Point, name, kernel::ObjectCount, at.X, at.Y,
                    first ? name : "", "", true);
  if (first) {
    SetToolButton(1, kImagePicture, true);
  } else {
    CompleteFigure();
  }
  AdvanceStep();
  SetToolButton(3, kBackPicture, true);
}

void RovnoForm::BoardMouseMove(const platform::MouseArgs& move) {
  const bool centre = Group() == TaskGroup::Centre;
  if (StepNumber != 3 && !(StepNumber == 4 && centre)) return;
  BoardPoint expected;
  std::string name;
  bool first = false;
  if (SoughtImage(expected, name, first) && IsOn(expected, move.X, move.Y)) {
    Text.SetCaption(kImageHint);
    Text.Move(move.X + 15, move.Y + 10);
    Text.Show();
  } else {
    Text.Hide();
  }
}

}  // namespace parallelogram
