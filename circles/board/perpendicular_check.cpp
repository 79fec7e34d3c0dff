// The release of a perpendicular: moved onto the point of its step, registered, judged for the
// task code and step, and its intersections left for the pick that follows.
#include <utility>

#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "kernel/lines.h"
#include "platform/numeric.h"
#include "shell/penalty.h"

namespace circles {

namespace {

using kernel::BoardPoint;

BoardPoint FirstPointOf(int entry) {
  return kernel::FirstPoint(std::as_const(kernel::ObjectTable)(entry));
}
BoardPoint SecondPointOf(int entry) {
  return kernel::SecondPoint(std::as_const(kernel::ObjectTable)(entry));
}

bool IsPerpendicular(int entry) {
  return std::as_const(kernel::ObjectTable)(entry).Kind == kernel::ObjectKind::Perpendicular;
}

constexpr const char* kPerpendicular = kernel::ObjectKind::Perpendicular;

BoardPoint Rounded(double x, double y) {
  return {platform::RoundHalfEven(x), platform::RoundHalfEven(y)};
}

}  // namespace

void TecnyForm::RegisterRubberLine(const char* kind, const std::string& name) {
  ++kernel::ObjectCount;
  if (!name.empty()) kernel::ObjectTable(kernel::ObjectCount).Name1 = name;
  const BoardPoint p1 = Rounded(RubberLine.X1, RubberLine.Y1);
  const BoardPoint p2 = Rounded(RubberLine.X2, RubberLine.Y2);
  kernel::DrawLine(Pic.Image(), kind, kernel::ObjectCount, p1.X, p1.Y, p2.X, p2.Y, 0, true);
  CurrentTool.clear();
  RedrawBoard();
}

bool TecnyForm::IntersectRubberLineWith(int entry) {
  kernel::IntersectLines(
      FirstPointOf(entry), SecondPointOf(entry), Rounded(RubberLine.X1, RubberLine.Y1),
      Rounded(RubberLine.X2, RubberLine.Y2), IntersectionPoints[0], IntersectionPoints[1]);
  return IntersectionPoints[0] != kernel::NoPoint;
}

void TecnyForm::ClearDescriptions() {
  lblText3.SetCaption("");
  lblText4.SetCaption("");
}

void TecnyForm::CheckPerpendicular() {
  const int code = Code();
  const int s = Step();
  if (code == 1 || code == 2) {
    if (s == 1 || s == 4 || s == 5) PerpendicularOfTangents(s);
  } else if (code == 3) {
    if (s == 2 || s == 5 || s == 6) PerpendicularToSA(s);
  } else if (code == 4 || code == 5) {
    PerpendicularThroughPoint(code, s);
  } else if (code == 6) {
    if (s == 2 || s == 3) PerpendicularTouchingAtB(s);
  } else if (code >= 7 && code <= 9) {
    PerpendicularThroughA(code, s);
  }
}

// Codes 1 and 2: the line b through S, or a tangent through a touching point.
void TecnyForm::PerpendicularOfTangents(int s) {
  bool snapped = false;
  if (s == 1) {
    SnapToTarget(RubberLine, FirstPointOf(1));
    if (!PassesThrough(RubberLine, FirstPointOf(1))) shell::Charge(202);
  } else {
    snapped = SnapToNamedPoints(RubberLine, 8, 8);
  }
  RegisterRubberLine(kPerpendicular, s == 1 ? "b" : (s == 4 ? "t1" : "t2"));
  StepNumber = s == 5 ? 5.0f : static_cast<float>(s + 1);
  CheckTangentPerpendicular(s, snapped);
}

// Code 3: no perpendicular belongs to the tangents through A.
void TecnyForm::PerpendicularToSA(int s) {
  RegisterRubberLine(kPerpendicular, s == 2 ? "c1" : (s == 5 ? "c2" : "c3"));
  shell::Charge(19);
  LockToolButtons();
  if (s != 2) SetToolButton(4, face::kLine, false);
  lblText1.SetCaption("");
  ClearDescriptions();
}

// Codes 4 and 5: the perpendicular through A (4) or through the midpoint C (5), to be cut with
// the line a; a perpendicular at step 4 is the wrong tool.
void TecnyForm::PerpendicularThroughPoint(int code, int s) {
  if ((code == 4 && s == 1) || (code == 5 && s == 2)) {
    const BoardPoint target = code == 4 ? FirstPointOf(1) : FirstPointOf(3);
    if (!SnapToTarget(RubberLine, target) && !WrongChoice) shell::Charge(211);
    RegisterRubberLine(kPerpendicular, "b");
    StepNumber = static_cast<float>(s + 1);
    if (!WrongChoice) {
      if (!IntersectRubberLineWith(2)) shell::Charge(209);
      OfferIntersectionTool();
      lblText1.SetCaption("Označ na kreslící ploše průsečík.");
      ClearDescriptions();
      return;
    }
  } else if (s == 4) {
    RegisterRubberLine(kPerpendicular, code == 4 ? "c" : "");
    StepNumber = 5;
    if (!WrongChoice) shell::Charge(19);
  } else {
    return;
  }
  OfferStepBack();
  ClearDescriptions();
}

// Code 6: the perpendicular b through C (step 2), and c through B to be cut with the axis.
void TecnyForm::PerpendicularTouchingAtB(int s) {
  const BoardPoint target = s == 2 ? FirstPointOf(3) : SecondPointOf(1);
  if (!SnapToTarget(RubberLine, target) && !WrongChoice) shell::Charge(211);
  RegisterRubberLine(kPerpendicular, "");
  StepNumber = static_cast<float>(s + 1);
  if (WrongChoice) {
    LockToolButtons();
    lblText1.SetCaption("");
  } else if (s == 2) {
    GiveTools(face::kRay, face::kPerpendicular, face::kParallel, face::kCircle);
    lblText1.SetCaption("Zvol ze zadaných křivek tu, kterou budeš pokračovat.");
  } else {
    const int axis = IsPerpendicular(3) ? 3 : (IsPerpendicular(4) ? 4 : 0);
    if (axis == 0) {
      // No axis to cut: no candidates, rather than those an earlier step left.
      IntersectionPoints = {kernel::NoPoint, kernel::NoPoint};
    } else if (!IntersectRubberLineWith(axis)) {
      shell::Charge(209);
    }
    OfferIntersectionTool();
    lblText1.SetCaption("Označ na kreslící ploše průsečík přímek.");
  }
  ClearDescriptions();
}

// Codes 7 to 9: the perpendicular c through A (S in code 9) at step 1; a wrong tool later.
void TecnyForm::PerpendicularThroughA(int code, int s) {
  if (s == 1) {
    const BoardPoint target = FirstPointOf(3);
    SnapToTarget(RubberLine, target);
    if (!PassesThrough(RubberLine, target) && !WrongChoice) shell::Charge(211);
    RegisterRubberLine(kPerpendicular, "c");
    StepNumber = 2;
    if (code != 9 && !IntersectRubberLineWith(code == 7 ? 1 : 2) && !WrongChoice) {
      shell::Charge(209);
    }
    if (code != 7 && WrongChoice) {
      LockToolButtons();
      SetToolButton(1, code == 8 ? face::kRay : face::kLine, false);
      lblText1.SetCaption("");
    } else {
      OfferIntersectionTool();
      lblText1.SetCaption("Označ na kreslící ploše průsečík přímky a kolmice.");
      ClearDescriptions();
    }
  } else if (s == 4 || (code == 9 && (s == 6 || s == 7))) {
    RegisterRubberLine(kPerpendicular, "c");
    StepNumber = static_cast<float>(s + 1);
    shell::Charge(19);
    LockToolButtons();
    lblText1.SetCaption("");
  }
}

// Codes 1 and 2: whether the task wanted a perpendicular at this step.
void TecnyForm::CheckTangentPerpendicular(int step, bool snapped) {
  const std::size_t j = static_cast<std::size_t>(step - 1);
  if (Task().Steps[j].Item3 != kernel::ObjectKind::Perpendicular) {
    shell::Charge(19);
    WrongChoice = true;
    LockToolButtons();
    lblText1.SetCaption("");
    return;
  }
  WrongChoice = false;
  ClearDescriptions();
  if (j == 0) {
    const kernel::ConstructionObject& k = std::as_const(kernel::ObjectTable)(2);
    const BoardPoint p1 = Rounded(RubberLine.X1, RubberLine.Y1);
    const BoardPoint p2 = Rounded(RubberLine.X2, RubberLine.Y2);
    kernel::IntersectLineCircleOnBoard(Pic.Image(), {k.X1, k.Y1}, static_cast<float>(k.X2 - k.X1),
                                       p1, p2, p1, p2, IntersectionPoints[0],
                                       IntersectionPoints[1]);
    if (IntersectionPoints[0] == kernel::NoPoint) shell::Charge(203);
    OfferIntersectionTool();
    lblText1.SetCaption("Označ na kreslící ploše průsečíky.");
    return;
  }
  if (!snapped) shell::Charge(211);
  if (j == 3) return OpenToolButtons();
  LockToolButtons();
  lblText1.SetCaption("Proveď kontrolu hotové konstrukce.");
  HighlightResult();
}

}  // namespace circles
