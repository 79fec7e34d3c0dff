// cmd(1): a ray from S or A, the pick of an intersection, the axis list or the line list.
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

namespace {

// cmd(2) stands for the midpoint at these steps, for the perpendicular at the others.
bool MidpointStep(int code, int step) {
  // For example, code 9 step 5 gives true and code 9 step 6 gives false.
  return (code == 4 && step == 3) || (code == 6 && step == 5) ||
         ((code == 7 || code == 8) && step == 3) || (code == 9 && (step == 4 || step == 5));
}

}  // namespace

// The ray is described as "polopřímka fromY", with "Y" as the second name. lblText4 is hidden only
// for codes up to 3.
void TecnyForm::ArmRay(const std::string& from) {
  CurrentTool = kernel::ObjectKind::Ray;
  lblText3.SetCaption("polopřímka " + from + "Y");
  NameNext(from, "Y");
  lblText3.Show();
  if (Code() <= 3) lblText4.Hide();
  LockTools(face::kRay, MidpointStep(Code(), Step()) ? face::kMidpoint : face::kPerpendicular,
            face::kParallel, face::kCircle);
  BoardArmed = true;
}

// Button 1 switches to the intersection picture in its unavailable look. An empty name leaves
// ChosenCaption as it stands.
void TecnyForm::ArmIntersection(const std::string& name) {
  CurrentTool = "prusecik";
  SetToolButton(1, face::kIntersection, false);
  if (!name.empty()) ChosenCaption = name;
  BoardArmed = true;
}

void TecnyForm::RayLineAxisButton(const platform::MouseArgs& press) {
  const int code = Code();
  const int s = Step();
  auto among = [s](std::initializer_list<int> steps) {
    for (int k : steps) {
      if (k == s) return true;
    }
    return false;
  };
  // Codes 1 and 2 name the intersections A1 and A2, and code 3 names them T1 and T2. For example,
  // code 2 step 3 picks A2 and code 3 step 4 picks T2.
  if (code <= 3) {
    const bool tangents = code <= 2;
    const char* first = tangents ? "A1" : "T1";
    const char* second = tangents ? "A2" : "T2";
    // Rays come at steps 1 and 4 for codes up to 2, and at steps 1, 2, 5 and 6 for code 3.
    if (tangents ? among({1, 4}) : among({1, 2, 5, 6})) ArmRay("S");
    if (s == 2 && tangents) ArmIntersection(first);
    if (s == 3) ArmIntersection(tangents ? second : first);
    if (s == 4 && !tangents) ArmIntersection(second);
    return;
  }
  if (code == 9) {
    // Code 9 step 1 offers a single line with an empty key; steps 2 and 3 pick B1 and B2; steps 4
    // to 7 draw rays from A.
    if (s == 1) {
      CurrentTool = kernel::ObjectKind::Line;
      OfferList(1, press, {{"přímka AS", ""}}, workspace::kShortRowWidth);
    } else if (s == 2 || s == 3) {
      ArmIntersection(s == 2 ? "B1" : "B2");
    } else if (among({4, 5, 6, 7})) {
      ArmRay("A");
    }
    return;
  }
  if ((code == 5 || code == 6) && s == 1) {
    CurrentTool = "osa";
    const kernel::ConstructionObject& ab = kernel::ObjectTable(1);
    ChosenCaption.clear();
    OfferList(1, press, {{"úsečky " + ab.Name1 + ab.Name2, ab.Name1 + ab.Name2}},
              workspace::kShortRowWidth);
    return;
  }
  // Codes 4 to 8: one intersection, picked without a name, between rays from A.
  const int pick = code == 5 ? 3 : (code == 6 ? 4 : 2);
  const int last = code == 4 ? 4 : (code == 5 ? 4 : 5);
  if (s == pick) {
    ArmIntersection("");
  } else if (s >= 1 && s <= last && !(code == 5 && s == 1)) {
    ArmRay("A");
  }
}

}  // namespace circles
