// The drawing board's release: the drawn locus is checked, registered and the step advanced;
// the second locus completes the figure.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "kernel/circles.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "kernel/lines.h"
#include "kernel/rays.h"
#include "kernel/redraw.h"
#include "platform/application.h"
#include "platform/numeric.h"
#include "quadrilaterals/common/start_triangle.h"
#include "quadrilaterals/general/prompts.h"
#include "quadrilaterals/general/quadrilateral_form.h"
#include "shell/penalty.h"
#include "workspace/readout.h"

namespace quadrilaterals {

namespace {

using kernel::BoardPoint;
using kernel::ObjectTable;

constexpr int kReleasePause = 100;
constexpr int kPullDistance = 10;

// The next entry of the construction; none when the table is full.
int NextEntry() {
  if (kernel::ObjectCount >= kernel::ObjectTable.kLastIndex) return 0;
  return ++kernel::ObjectCount;
}

}  // namespace

void QuadrilateralForm::BoardMouseUp(const platform::MouseArgs& release) {
  if (!Stage.BoardDragging || release.Button != platform::kLeftButton) return;
  const double readout = workspace::ReadoutValue(Text.Caption());
  Stage.BoardDragging = false;
  Stage.BoardArmed = false;
  Line1.Hide();
  Circle1.Hide();
  Text.Hide();
  platform::Wait(kReleasePause);
  if (!IsLoaded()) return;
  if (CurrentTool == kernel::ObjectKind::Ray) {
    ReleaseRay(readout, release.X, release.Y);
  } else if (CurrentTool == kernel::ObjectKind::Circle) {
    ReleaseCircle(readout, release.X);
  } else if (CurrentTool == kernel::ObjectKind::Perpendicular ||
             CurrentTool == kernel::ObjectKind::Parallel) {
    ReleaseLine();
  }
  if (rules_.TrapezoidBoard) {
    AdvanceTrapezoidStep();
  } else {
    AdvanceStep();
  }
}

// Whether an object has its first point at the anchor under the name letter, or its second.
bool QuadrilateralForm::StartsAtNamedPoint(const std::string& letter) const {
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = ObjectTable(i);
    if (BoardPoint{o.X1, o.Y1} == Stage.BoardAnchor && o.Name1 == letter) return true;
    if (BoardPoint{o.X2, o.Y2} == Stage.BoardAnchor && o.Name2 == letter) return true;
  }
  return false;
}

void QuadrilateralForm::ReleaseRay(double readout, int x, int y) {
  const std::string alternative = rules_.RayAlternativeOnBoard ? Stage.ChosenRayAlternative : "";
  bool angleWrong = false;
  for (int j = 0; j < 2; ++j) {
    const std::string& expected = Task().Steps[static_cast<std::size_t>(j)].Item4;
    const bool matched =
        expected == Stage.ChosenRay || (!alternative.empty() && expected == alternative);
    if (matched && GivenOfStep(j) != readout) angleWrong = true;
  }
  if (angleWrong && !Stage.StepRejected) shell::Charge(30);
  if (!StartsAtNamedPoint(VertexOf(CurrentChoice, 0)) && !Stage.StepRejected) {
    shell::Charge(23);
  }
  if (const int n = NextEntry()) {
    kernel::DrawRay(Pic.Image(), kernel::ObjectKind::Ray, n, Stage.BoardAnchor.X,
                    Stage.BoardAnchor.Y, x, y, ObjectTable(n).Name2, true);
  }
}

void QuadrilateralForm::ReleaseCircle(double readout, int x) {
  bool radiusWrong = false;
  // The trapezoid's first locus is its parallel: only the second step can be a circle there.
  for (int j = rules_.TrapezoidBoard ? 1 : 0; j < 2; ++j) {
    if (Task().Steps[static_cast<std::size_t>(j)].Item4 == CurrentChoice &&
        GivenOfStep(j) != readout) {
      radiusWrong = true;
    }
  }
  if (radiusWrong && !Stage.StepRejected) shell::Charge(126);
  if (!StartsAtNamedPoint(VertexOf(CurrentChoice, 1))) {
    if (Step() == 2) shell::Charge(22);
    if (Step() == 3) shell::Charge(45);
  }
  if (const int n = NextEntry()) {
    kernel::DrawCircle(Pic.Image(), kernel::ObjectKind::Circle, n, Stage.BoardAnchor.X,
                       Stage.BoardAnchor.Y, x, true);
  }
}

// The line through the preview's first end in the direction the preview was drawn along: the
// preview's second end rounds that direction to a whole pixel, which a line and its copy must not
// take up, or the two would no longer run parallel.
void QuadrilateralForm::ReleaseLine() {
  const kernel::Vector2 drawn = CopiedDirection();
  int x1 = Line1.X1, y1 = Line1.Y1;
  int x2 = x1 + platform::RoundHalfEven(drawn.X), y2 = y1 + platform::RoundHalfEven(drawn.Y);
  const bool parallel = CurrentTool == kernel::ObjectKind::Parallel;
  if (rules_.TrapezoidBoard && parallel) {
    const bool taskParallel = Task().Steps[0].Item1 == CurrentChoice;
    if (!taskParallel) shell::Charge(44);
    PullParallelOntoVertex(x1, y1, x2, y2);
    // The task's parallel through any other point is a wrong locus, as a circle about a wrong
    // centre is.
    if (taskParallel && !PassesVertex(x1, y1, x2, y2)) shell::Charge(215);
  }
  if (const int n = NextEntry()) {
    kernel::DrawLine(Pic.Image(), CurrentTool, n, x1, y1, x2, y2, 0.0f, true);
  }
  if (rules_.TrapezoidBoard && !parallel) SetToolButton(5, 12, true);
}

// The vertex that the trapezoid's parallel must pass: the starting triangle's vertex off the side
// the parallel is drawn to.
BoardPoint QuadrilateralForm::VertexOffReference() const {
  const kernel::ConstructionObject& reference = ObjectTable(kernel::CurrentObject);
  for (int i = 1; i <= 3; ++i) {
    for (const BoardPoint p :
         {kernel::FirstPoint(ObjectTable(i)), kernel::SecondPoint(ObjectTable(i))}) {
      if (p != kernel::FirstPoint(reference) && p != kernel::SecondPoint(reference)) return p;
    }
  }
  return kernel::SecondPoint(ObjectTable(2));
}

// A parallel drawn close to the vertex it must pass runs exactly through it: moved up or down
// onto it, a vertical one sideways.
void QuadrilateralForm::PullParallelOntoVertex(int& x1, int& y1, int& x2, int& y2) const {
  const BoardPoint p = VertexOffReference();
  if (x1 == x2) {
    if (std::abs(x1 - p.X) >= kPullDistance) return;
    x1 = x2 = p.X;
    return;
  }
  const int yl =
      platform::RoundHalfEven(static_cast<double>(y2 - y1) / (x2 - x1) * (p.X - x1) + y1);
  if (std::abs(yl - p.Y) >= kPullDistance) return;
  y1 -= yl - p.Y;
  y2 -= yl - p.Y;
}

bool QuadrilateralForm::PassesVertex(int x1, int y1, int x2, int y2) const {
  const BoardPoint p = VertexOffReference();
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::hypot(dx, dy);
  if (length == 0) return BoardPoint{x1, y1} == p;
  return std::abs((p.X - x1) * dy - (p.Y - y1) * dx) / length <= kernel::kMeetingRounding;
}

void QuadrilateralForm::AdvanceStep() {
  if (Step() != 2 && Step() != 3) return;
  const bool second = Step() == 3;
  StepNumber += 1;
  CurrentTool.clear();
  kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
  if (second) {
    CompleteFigure();
    SetLocusTools(false);
  } else {
    lblText2.SetCaption(kSecondLocusHeading);
  }
  lblText3.Hide();
  lblText4.Hide();
  txtVstup->Hide();
  SetToolButton(5, 12, true);
  BeginStage();
}

// The trapezoid's board advances after every release; the completion runs at step 3.
void QuadrilateralForm::AdvanceTrapezoidStep() {
  CurrentTool.clear();
  kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
  if (Step() == 3) {
    CompleteFigure();
    SetLocusTools(false);
    SetToolButton(5, 12, true);
  } else if (Step() == 2) {
    lblText2.SetCaption(kSecondLocusHeading);
    SetToolButton(5, 12, true);
  }
  StepNumber += 1;
  lblText3.Hide();
  lblText4.Hide();
  txtVstup->Hide();
  BeginStage();
}

}  // namespace quadrilaterals
