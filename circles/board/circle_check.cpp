// The release of a circle: judged by its radius (the horizontal distance of the release from the
// centre) for the task code and step, registered right or wrong.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "circles/board/named_points.h"
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/circles.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "platform/numeric.h"
#include "shell/penalty.h"

namespace circles {

namespace {

// None leaves the release unhandled. Unexpected and FirstOfCode3 register the circle as wrong.
// OverSA, Result and Solution judge the radius against a distance.
enum class CircleCase { None, Unexpected, FirstOfCode3, OverSA, Result, Solution };

// A few traces through the switch: code 4 at step 4 gives Result, at step 2 gives Unexpected and
// at step 5 gives None. Code 3 at step 3 gives Unexpected and at step 4 gives None. Any code
// outside 1 to 9 gives None.
CircleCase CaseOf(int code, int step) {
  switch (code) {
    case 1:
    case 2:
      return CircleCase::Unexpected;
    case 3:
      if (step == 1) return CircleCase::FirstOfCode3;
      if (step == 2) return CircleCase::OverSA;
      return step == 3 ? CircleCase::Unexpected : CircleCase::None;
    case 4:
    case 5:
    case 7:
      return step == 4 ? CircleCase::Result
                       : (step <= 3 ? CircleCase::Unexpected : CircleCase::None);
    case 6:
      return step == 5 ? CircleCase::Result
                       : (step <= 4 ? CircleCase::Unexpected : CircleCase::None);
    case 8:
      return step == 3 ? CircleCase::Result
                       : (step <= 2 ? CircleCase::Unexpected : CircleCase::None);
    case 9:
      // Code 9 judges a circle at both step 6 and step 7.
      if (step == 6 || step == 7) return CircleCase::Solution;
      return step <= 5 ? CircleCase::Unexpected : CircleCase::None;
    default:
      return CircleCase::None;
  }
}

// The coordinates are widened to double before subtracting, so the difference cannot overflow int.
float DistanceOf(const kernel::BoardPoint& p, const kernel::BoardPoint& q) {
  return static_cast<float>(std::hypot(double(q.X) - p.X, double(q.Y) - p.Y));
}

// This is the charge for a wrong radius in the Result case: codes 4 and 7 give 210, code 8 gives
// 212, and codes 5 and 6 give 216.
std::int16_t WrongRadiusCode(int code) {
  if (code == 4 || code == 7) return 210;
  if (code == 8) return 212;
  return 216;
}

}  // namespace

void TecnyForm::CheckCircle(int x) {
  const int code = Code();
  const int s = Step();
  const CircleCase kase = CaseOf(code, s);
  if (kase == CircleCase::None) return;
  // Only the horizontal distance counts. A centre at x 100 and a release at x 130 give 30 whatever
  // the release's y.
  const int drawn = std::abs(AnchorPoint.X - x);
  // Registers the circle at the expected radius when it is right, else as drawn.
  auto registerCircle = [this, x](bool right, double expected) {
    // A right circle gets its handle at the centre's x plus the expected radius, rounded halves to
    // even, so 100 + 29.5 becomes 130. A wrong one keeps the release x.
    const int handle = right ? platform::RoundHalfEven(AnchorPoint.X + expected) : x;
    // The count is raised first, so the circle is drawn into the next free slot.
    ++kernel::ObjectCount;
    kernel::DrawCircle(Pic.Image(), kernel::ObjectKind::Circle, kernel::ObjectCount, AnchorPoint.X,
                       AnchorPoint.Y, handle, true);
  };
  auto finish = [this] {
    CurrentTool.clear();
    RedrawBoard();
  };
  switch (kase) {
    case CircleCase::Unexpected:
    case CircleCase::FirstOfCode3:
      registerCircle(false, 0);
      // The step advances even for a circle that no step expected.
      StepNumber += 1;
      finish();
      if (kase == CircleCase::FirstOfCode3) {
        LockTools(face::kRay, face::kMidpoint, face::kParallel, face::kCircle);
      }
      OfferStepBack();
      lblText1.SetCaption("");
      if (kase == CircleCase::FirstOfCode3) {
        ClearDescriptions();
      } else {
        lblText3.Hide();
        lblText4.Hide();
      }
      return;
    case CircleCase::OverSA: {
      const kernel::ConstructionObject& sa = std::as_const(kernel::ObjectTable)(1);
      const double half = std::hypot(double(sa.X2) - sa.X1, double(sa.Y2) - sa.Y1) / 2;
      // Right means half of object 1's length lies strictly within 4 pixels of the drawn radius. A
      // half of 30 accepts drawn radii 27 to 33.
      const bool right = drawn - 4 < half && half < drawn + 4;
      // When WrongChoice is already set, a wrong radius costs nothing more.
      if (!right && !WrongChoice) shell::Charge(206);
      registerCircle(right, half);
      StepNumber += 1;
      finish();
      // After a wrong choice, intersections are not offered and the tools are locked instead.
      if (WrongChoice) {
        LockTools(face::kRay, face::kPerpendicular, face::kParallel, face::kCircle);
        OfferStepBack();
        lblText1.SetCaption("");
        ClearDescriptions();
        return;
      }
      OfferIntersectionTool();
      lblText1.SetCaption("Označ na kreslící ploše průsečíky.");
      const kernel::ConstructionObject& k = std::as_const(kernel::ObjectTable)(2);
      const kernel::ConstructionObject& l = std::as_const(kernel::ObjectTable)(kernel::ObjectCount);
      // This intersects object 2 with the circle just registered, taking each radius as the
      // horizontal distance between its two stored points. The results fill both
      // IntersectionPoints slots.
      kernel::IntersectCircles(Pic.Image(), {k.X1, k.Y1}, static_cast<float>(std::abs(k.X2 - k.X1)),
                               {l.X1, l.Y1}, static_cast<float>(std::abs(l.X2 - l.X1)),
                               IntersectionPoints[0], IntersectionPoints[1]);
      // If there is no first intersection, the student is charged 207.
      if (IntersectionPoints[0] == kernel::NoPoint) shell::Charge(207);
      lblText3.Hide();
      lblText4.Hide();
      return;
    }
    case CircleCase::Result: {
      // The circle must pass through A about the centre it was drawn from, whatever was
      // registered last.
      const kernel::BoardPoint a =
          code <= 6 ? kernel::BoardPoint{kernel::ObjectTable(1).X1, kernel::ObjectTable(1).Y1}
                    : FirstPointNamed("A");
      const float d = DistanceOf(AnchorPoint, a);
      // The tolerance is 4 pixels for code 8 and 2 otherwise. For code 4 with d = 50, drawn radii
      // 49 to 51 pass.
      const float t = code == 8 ? 4.0f : 2.0f;
      const bool right = float(drawn) - t < d && d < float(drawn) + t;
      // Code 8 charges a wrong radius even after a wrong choice.
      if (!right && (!WrongChoice || code == 8)) {
        shell::Charge(WrongRadiusCode(code));
      }
      registerCircle(right, d);
      StepNumber += 1;
      finish();
      lblText3.Hide();
      lblText4.Hide();
      // Codes 6 and 8 lock the midpoint tool; the others lock the perpendicular tool.
      LockTools(face::kRay, code == 6 || code == 8 ? face::kMidpoint : face::kPerpendicular,
                face::kParallel, face::kCircle);
      OfferStepBack();
      HighlightResult();
      lblText1.SetCaption("Proveď kontrolu hotové konstrukce.");
      return;
    }
    case CircleCase::Solution: {
      // The expected radius is the distance from the first point named A to the first point named
      // as the current choice.
      const float d = DistanceOf(FirstPointNamed("A"), FirstPointNamed(CurrentChoice));
      const bool right = float(drawn) - 4.0f < d && d < float(drawn) + 4.0f;
      if (!right && !WrongChoice) shell::Charge(212);
      registerCircle(right, d);
      finish();
      lblText3.Hide();
      lblText4.Hide();
      // Step 6 opens the tools for the next curve; step 7 ends the construction.
      if (s == 6) {
        OpenToolButtons();
      } else {
        LockToolButtons();
        HighlightResult();
        lblText1.SetCaption("Proveď kontrolu hotové konstrukce.");
      }
      // The step advances only after the test above, so s still holds the step this circle was
      // judged at.
      StepNumber += 1;
      return;
    }
    case CircleCase::None:
      return;
  }
}

}  // namespace circles
