// The release of a line through A (code 3's tangents, code 9's line AS) and of a ray, which no
// construction asks for.
#include <utility>

#include "circles/dialogue/captions.h"
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "kernel/lines.h"
#include "kernel/rays.h"
#include "shell/penalty.h"

namespace circles {

void TecnyForm::CheckLine(int x, int y) {
  // Only code 3, and code 9 at its first step, judge a line here; any other release returns before
  // anything is drawn or counted.
  const int code = Code();
  const int s = Step();
  if (code != 3 && !(code == 9 && s == 1)) return;
  // The comparisons below use this point rather than the raw press, so a release that
  // NamedPointNear moved onto a named point can equal t or a exactly.
  const kernel::BoardPoint release = NamedPointNear({x, y}, x, y, 5, 3);
  // The count is raised first because DrawLine takes the new entry's number.
  ++kernel::ObjectCount;
  kernel::DrawLine(Pic.Image(), kernel::ObjectKind::Line, kernel::ObjectCount, AnchorPoint.X,
                   AnchorPoint.Y, release.X, release.Y, 0, true);

  // The line must run from A to the point its description names.
  const std::string target = KeepAfter(lblText3.Caption(), "přímka A", code == 3 ? 2 : 1);
  // Both stay (0, 0) when A or the target is never found, so a line ending at the origin would
  // then compare as right.
  kernel::BoardPoint a{0, 0}, t{0, 0};
  // Later entries overwrite earlier ones, and A is also taken from an entry's second point through
  // Name2.
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = std::as_const(kernel::ObjectTable)(i);
    if (o.Name1 == "A") a = {o.X1, o.Y1};
    if (o.Name2 == "A") a = {o.X2, o.Y2};
    // Only T1 or T2 is accepted as the target in code 3, and only S in code 9; any other text
    // leaves t at (0, 0).
    const bool named = code == 3 ? (target == "T1" || target == "T2") : target == "S";
    if (named && o.Name1 == target) t = {o.X1, o.Y1};
  }
  // Drawn from the target to A it is the same line.
  const bool right = (AnchorPoint == a && release == t) || (AnchorPoint == t && release == a);
  // Code 208 is charged, yet the step still advances below.
  if (!right) shell::Charge(208);
  CurrentTool.clear();
  RedrawBoard();
  lblText3.Hide();
  lblText4.Hide();

  if (code == 9) {
    const kernel::ConstructionObject& k2 = std::as_const(kernel::ObjectTable)(2);
    // Entry 2 is treated as the circle k2 with radius X2 − X1; if the line misses it, code 203 is
    // charged.
    kernel::IntersectLineCircleOnBoard(
        Pic.Image(), {k2.X1, k2.Y1}, static_cast<float>(k2.X2 - k2.X1), AnchorPoint, release,
        AnchorPoint, release, IntersectionPoints[0], IntersectionPoints[1]);
    if (IntersectionPoints[0] == kernel::NoPoint) shell::Charge(203);
    OfferIntersectionTool();
    lblText1.SetCaption("Označ na kreslící ploše průsečíky přímky a kružnice k2.");
  } else if (s == 6) {
    LockTools(face::kRay, face::kPerpendicular, face::kParallel, face::kLine);
    OfferStepBack();
    HighlightResult();
    lblText1.SetCaption("Proveď kontrolu hotové konstrukce.");
  } else {
    const int faces[] = {face::kRay, face::kPerpendicular, face::kParallel, face::kLine,
                         face::kStepBack};
    // Buttons 1 to 5 take these faces in order, all enabled.
    for (int i = 1; i <= 5; ++i) SetToolButton(i, faces[i - 1], true);
  }
  StepNumber += 1;
}

void TecnyForm::CheckRay(int x, int y) {
  // A ray is registered in any construction but code 0 and is never judged or charged.
  if (Code() == 0) return;
  ++kernel::ObjectCount;
  // The label is read from the new entry before DrawRay fills it.
  const std::string label = std::as_const(kernel::ObjectTable)(kernel::ObjectCount).Name2;
  kernel::DrawRay(Pic.Image(), kernel::ObjectKind::Ray, kernel::ObjectCount, AnchorPoint.X,
                  AnchorPoint.Y, x, y, label, true);
  CurrentTool.clear();
  RedrawBoard();
  StepNumber += 1;
  OfferStepBack();
  lblText1.SetCaption("");
  ClearDescriptions();
}

}  // namespace circles
