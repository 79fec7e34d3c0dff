// cmd(4): the list of circles of the step, the lines through A of code "03", or a wrong circle.
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

namespace {

struct CircleList {
  const char* Name;
  std::vector<std::string> Centres;
};

// The circle list of a code and step; no name when the step has none.
CircleList ListOf(int code, int step) {
  if (code == 3 && step == 2) return {"l", {"S", "A", "B"}};
  if ((code == 4 && step == 4) || (code == 7 && step == 4)) return {"k", {"A", "B", "C"}};
  if (code == 5 && step == 4) return {"k", {"C", "D"}};
  if (code == 6 && step == 5) return {"k", {"A", "B", "D"}};
  if (code == 8 && step == 3) return {"k", {"A", "B"}};
  if (code == 9 && step == 6) return {"l1", {"S1", "B1"}};
  if (code == 9 && step == 7) return {"l2", {"S2", "B2"}};
  return {nullptr, {}};
}

// The name of a wrong circle drawn at the step; null where the button is not wrong.
const char* WrongCircleName(int code, int step) {
  static const char* const kNumbered[] = {"", "k1", "k2", "k3", "k4"};
  switch (code) {
    case 1:
    case 2:
      return step >= 1 && step <= 3 ? kNumbered[step] : "";
    case 3:
      return step == 1 ? "k1" : (step == 3 ? "k2" : nullptr);
    case 4:
    case 5:
      return step >= 1 && step <= 3 ? "k1" : nullptr;
    case 6:
      return step >= 1 && step <= 4 ? kNumbered[step] : nullptr;
    case 7:
      return step >= 1 && step <= 3 ? kNumbered[step] : nullptr;
    case 8:
      return step >= 1 && step <= 2 ? kNumbered[step] : nullptr;
    case 9:
      return step >= 1 && step <= 5 ? "m" : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

void TecnyForm::ArmWrongCircle() {
  const int code = Code();
  const int s = Step();
  CurrentTool = kernel::ObjectKind::Circle;
  const std::string name = WrongCircleName(code, s);
  // Past step 3 of codes "01" and "02" the circle keeps the name its entry holds.
  if (!name.empty()) {
    lblText3.SetCaption("kružnice " + name);
    NameNext(name);
  }
  lblText3.Show();
  CurrentChoice = "S";
  const bool midpointStep = (code == 3 && s == 1) || ((code == 4 || code == 7) && s == 3) ||
                            (code == 6 && s == 1) || (code == 9 && (s == 4 || s == 5));
  int first = face::kRay;
  if ((code == 5 || code == 6) && s == 1) first = face::kAxis;
  if (code == 3 && s == 3) first = face::kIntersection;  // the step's pick stands on cmd(1)
  if (code == 9 && s == 1) first = face::kLine;
  if (code == 9 && (s == 2 || s == 3)) {
    // The two intersection picks keep the faces of cmd(1) and cmd(2).
    cmd[1].Enabled = false;
    cmd[2].Enabled = false;
    SetToolButton(3, face::kParallel, false);
    SetToolButton(4, face::kCircle, false);
    SetToolButton(5, face::kStepBack, false);
  } else {
    LockAllTools(first, midpointStep ? face::kMidpoint : face::kPerpendicular, face::kParallel,
                 face::kCircle);
  }
  ChargeWrongChoice(21);
  BoardArmed = true;
}

void TecnyForm::CircleButton(const platform::MouseArgs& press) {
  const int code = Code();
  const int s = Step();
  if (code == 3 && (s == 5 || s == 6)) {
    CurrentTool = kernel::ObjectKind::Line;
    OfferList(4, press, {{"přímka AS", ""}, {"přímka AT1", ""}, {"přímka AT2", ""}},
              workspace::kShortRowWidth);
    return;
  }
  const CircleList list = ListOf(code, s);
  if (list.Name) {
    CurrentTool = kernel::ObjectKind::Circle;
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& centre : list.Centres) {
      rows.push_back({std::string("kružnice ") + list.Name + ", střed v bodě " + centre, ""});
    }
    NameNext(list.Name);
    OfferList(4, press, rows, workspace::kLongRowWidth);
    return;
  }
  if (WrongCircleName(code, s)) ArmWrongCircle();
}

}  // namespace circles
