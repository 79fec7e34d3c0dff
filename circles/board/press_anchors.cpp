// Presses that pick a midpoint or fix the centre of a circle, the start of a line or of a ray.
#include <utility>

#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "kernel/points.h"
#include "shell/penalty.h"

namespace circles {

namespace {

struct MidpointNames {
  const char* Point;
  const char* Line;
};

MidpointNames MidpointNamesOf(int code, int step) {
  switch (code) {
    case 3:
      return {"B", "SA"};
    case 4:
      return {"C", "b"};
    case 6:
      return {step == 5 ? "E" : "C", "AB"};
    case 7:
      return {"C", "c"};
    default:
      return {"C", "AB"};
  }
}

// Nearness is judged by the distance: a point merely level with the press in x or in y must not
// keep a nearer one from being the centre.
long long SquaredDistance(const kernel::BoardPoint& p, int x, int y) {
  const long long dx = p.X - x, dy = p.Y - y;
  return dx * dx + dy * dy;
}

}  // namespace

void TecnyForm::PickMidpoint(int x, int y) {
  const int code = Code();
  if (code == 9) return PickCentre(x, y);
  if (code < 3 || code > 8) {
    BoardArmed = false;
    return;
  }
  const MidpointNames names = MidpointNamesOf(code, Step());
  Text.Hide();
  ++kernel::ObjectCount;
  const bool right = Within(PickedPoints[0], x, y, 5);
  const kernel::BoardPoint at = right ? PickedPoints[0] : kernel::BoardPoint{x, y};
  kernel::DrawPoint(Pic.Image(), kernel::ObjectKind::Point, names.Point, kernel::ObjectCount, at.X,
                    at.Y, names.Point, right ? names.Line : "", true);
  RedrawBoard();
  if (!right && !WrongChoice) shell::Charge(205);
  StepNumber += 1;
  if (WrongChoice && (code == 6 || code == 8)) {
    LockTools(face::kRay, face::kMidpoint, face::kParallel, face::kCircle);
    OfferStepBack();
    lblText1.SetCaption("");
    lblText3.SetCaption("");
  } else {
    GiveTools(face::kRay, face::kPerpendicular, face::kParallel, face::kCircle);
    lblText1.SetCaption("Zvol další křivku, kterou budeš pokračovat.");
    lblText3.SetCaption("");
    CurrentTool.clear();
  }
  BoardArmed = false;
}

// Code 9: the centres S1 and S2 of the two circles, one a press. A centre clicked away from its
// midpoint is charged like any other midpoint: the circles are judged from it afterwards.
void TecnyForm::PickCentre(int x, int y) {
  kernel::TaskRecord& task = kernel::TaskTable(CurrentTask);
  kernel::TaskStep& first = task.Steps[3];
  kernel::TaskStep& second = task.Steps[4];
  kernel::TaskStep* step = nullptr;
  kernel::BoardPoint expected;
  if (first.Item1 == "S1" && !first.Done) {
    step = &first;
    expected = PickedPoints[0];
  } else if (second.Item1 == "S2" && !second.Done) {
    step = &second;
    expected = PickedPoints[1];
  }
  if (step != nullptr) {
    ++kernel::ObjectCount;
    const bool right = Within(expected, x, y, 5);
    const kernel::BoardPoint at = right ? expected : kernel::BoardPoint{x, y};
    kernel::DrawPoint(Pic.Image(), kernel::ObjectKind::Point, step->Item1, kernel::ObjectCount,
                      at.X, at.Y, step->Item1, "", true);
    step->Done = true;
    RedrawBoard();
    if (!right && !WrongChoice) shell::Charge(205);
    cmd[2].Enabled = true;
    Text.Hide();
    StepNumber += 1;
  }
  if (first.Done && second.Done) {
    GiveTools(face::kRay, face::kPerpendicular, face::kParallel, face::kCircle);
    lblText1.SetCaption("Zvol další křivku, kterou narýsuješ.");
  } else {
    SetToolButton(2, face::kMidpoint, true);
    OfferStepBack();
    CurrentTool.clear();
  }
  BoardArmed = false;
}

void TecnyForm::AnchorCircle(int x, int y) {
  if (Code() == 0) return;
  // The centre is the nearest named point within reach; it is right only when that point is the
  // chosen centre, not when the chosen one merely came first. Of points at one place the chosen
  // centre counts.
  const std::string* nearest = nullptr;
  for (int i = 1; i <= kernel::PointCount; ++i) {
    const kernel::PointRecord& r = std::as_const(kernel::PointTable)(i);
    const std::pair<kernel::BoardPoint, const std::string*> points[] = {{{r.X1, r.Y1}, &r.Name1},
                                                                        {{r.X2, r.Y2}, &r.Name2}};
    for (const auto& [p, name] : points) {
      const long long d = SquaredDistance(p, x, y), best = SquaredDistance(AnchorPoint, x, y);
      const bool nearer = d < best || (d == best && *name == CurrentChoice);
      if (!Within(p, x, y, 15) || !nearer) continue;
      AnchorPoint = p;
      nearest = name;
    }
  }
  if (nearest != nullptr && *nearest == CurrentChoice && !WrongChoice) return;
  AnchorPoint = {x, y};
  if (!WrongChoice) shell::Charge(136);
}

void TecnyForm::AnchorLine(int x, int y) {
  const int code = Code();
  if (code != 3 && code != 9) return;
  AnchorPoint = NamedPointNear({x, y}, x, y, 5, 3);
}

void TecnyForm::AnchorRay(int x, int y) {
  if (Code() == 0) return;
  AnchorPoint = {x, y};
  shell::Charge(18);
  AnchorPoint = NamedPointNear(AnchorPoint, x, y, 15, 2);
}

}  // namespace circles
