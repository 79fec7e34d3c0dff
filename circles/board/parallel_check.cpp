// The release of a parallel: snapped onto a named point in the tangent constructions, registered
// and judged; in every other construction a parallel is the wrong tool.
#include <utility>

#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "platform/numeric.h"
#include "shell/penalty.h"

namespace circles {

namespace {

// Codes 5 to 9: the name of a wrong parallel by step, "" from step 6 on.
const char* WrongParallelName(int step) {
  // Index 0 is unused so a step indexes the table directly; steps below 1 or above 5 give "".
  static const char* const kNames[] = {"", "b1", "b2", "b5", "b3", "b4"};
  return step >= 1 && step <= 5 ? kNames[step] : "";
}

}  // namespace

void TecnyForm::CheckParallel() {
  const int code = Code();
  const int s = Step();
  const char* kind = kernel::ObjectKind::Parallel;
  // Codes 1 and 2 handle only steps 1, 4 and 5; step 5 passes 3 as the first snapping value
  // instead of 8. The step advances before CheckTangentParallel judges it.
  if (code == 1 || code == 2) {
    if (s != 1 && s != 4 && s != 5) return;
    const bool snapped = SnapToNamedPoints(RubberLine, s == 5 ? 3 : 8, 8);
    RegisterRubberLine(kind, s == 1 ? "b" : (s == 4 ? "t1" : "t2"));
    StepNumber += 1;
    return CheckTangentParallel(s, snapped);
  }
  if (code == 3) {
    // In code 3 a parallel is charged at any step, but only steps 1, 2, 5 and 6 register it and
    // lock the tools; the other steps just disable the buttons and advance.
    shell::Charge(20);
    if (s == 1 || s == 2 || s == 5 || s == 6) {
      RegisterRubberLine(kind, s == 1 ? "b" : (s == 2 ? "c" : (s == 5 ? "d" : "e")));
      const int second = s == 1 ? face::kMidpoint : face::kPerpendicular;
      const int fourth = s >= 5 ? face::kLine : face::kCircle;
      LockTools(face::kRay, second, face::kParallel, fourth);
    }
    for (int i = 1; i <= 4; ++i) cmd[i].Enabled = false;
    OfferStepBack();
    lblText1.SetCaption("");
    ClearDescriptions();
    StepNumber += 1;
    return;
  }
  if (code == 4) {
    // Code 4 registers and charges only steps 1, 3 and 4; at any other step the count advances
    // with no charge.
    if (s == 1 || s == 3 || s == 4) {
      RegisterRubberLine(kind, s == 1 ? "b" : (s == 3 ? "b2" : "b3"));
      shell::Charge(20);
      SetToolFace(1, face::kRay, false);
      SetToolFace(2, s == 3 ? face::kMidpoint : face::kPerpendicular, false);
      SetToolFace(3, face::kParallel, false);
      SetToolFace(4, face::kCircle, false);
      OfferStepBack();
      ClearDescriptions();
    }
    StepNumber += 1;
    return;
  }
  // Codes 5 to 9 at these steps take the parallel as a wrong choice; WrongChoice lets later checks
  // skip the charges that follow from it.
  const bool handled = (code == 5 && (s == 1 || s == 2 || s == 4)) ||
                       (code == 6 && s >= 1 && s <= 5) || (code >= 7 && code <= 9);
  if (!handled) return;
  RegisterRubberLine(kind, WrongParallelName(s));
  shell::Charge(20);
  WrongChoice = true;
  // The first two tool faces default to ray and perpendicular; the branches below swap them for
  // the steps that need another tool.
  int first = face::kRay, second = face::kPerpendicular;
  if (code == 9 && s == 1) {
    first = face::kLine;
  } else if (((code == 7 || code == 8) && s == 3) || (code == 9 && s == 4) ||
             (code == 6 && s == 5)) {
    second = face::kMidpoint;
  } else if ((code == 5 || code == 6) && s == 1) {
    first = face::kAxis;
    second = face::kMidpoint;
  }
  SetToolFace(1, first, false);
  SetToolFace(2, second, false);
  SetToolFace(3, face::kParallel, false);
  SetToolFace(4, face::kCircle, false);
  OfferStepBack();
  ClearDescriptions();
  StepNumber += 1;
}

// Codes 1 and 2: whether the task wanted a parallel at this step.
void TecnyForm::CheckTangentParallel(int step, bool snapped) {
  const std::size_t j = static_cast<std::size_t>(step - 1);
  // Item3 of the step's task entry names the tool the task expects; any other tool charges 20 and
  // locks the buttons.
  if (Task().Steps[j].Item3 != kernel::ObjectKind::Parallel) {
    shell::Charge(20);
    WrongChoice = true;
    LockToolButtons();
    lblText1.SetCaption("");
    if (step != 1) lblText3.SetCaption("");
    if (step == 5) HighlightResult();
    return;
  }
  if (step == 1) {
    // Entry 2 is cut as a circle with radius X2 − X1 by the rounded rubber line; code 204 is
    // charged when there is no intersection.
    WrongChoice = false;
    if (!snapped) shell::Charge(215);
    const kernel::ConstructionObject& k = std::as_const(kernel::ObjectTable)(2);
    const kernel::BoardPoint p1{platform::RoundHalfEven(RubberLine.X1),
                                platform::RoundHalfEven(RubberLine.Y1)};
    const kernel::BoardPoint p2{platform::RoundHalfEven(RubberLine.X2),
                                platform::RoundHalfEven(RubberLine.Y2)};
    kernel::IntersectLineCircleOnBoard(Pic.Image(), {k.X1, k.Y1}, static_cast<float>(k.X2 - k.X1),
                                       p1, p2, p1, p2, IntersectionPoints[0],
                                       IntersectionPoints[1]);
    if (IntersectionPoints[0] == kernel::NoPoint) shell::Charge(204);
    OfferIntersectionTool();
    lblText1.SetCaption("Označ na kreslící ploše průsečíky.");
  } else if (step == 4) {
    // WrongChoice is not reset at step 4, so a charged choice from an earlier step suppresses the
    // snapping charge 215 here.
    if (!snapped && !WrongChoice) shell::Charge(215);
    OpenToolButtons();
  } else {
    // Step 5 finishes the tangent construction: after the snapping check the result is highlighted
    // and the check is offered.
    if (!snapped) shell::Charge(215);
    lblText1.SetCaption("Proveď kontrolu hotové konstrukce.");
    HighlightResult();
    OfferStepBack();
  }
  ClearDescriptions();
}

}  // namespace circles
