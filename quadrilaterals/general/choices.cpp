// The choice list: each chosen row is judged against the task at once, logged as a step,
// described in the step rows, and arms the drawing board.
#include <map>

#include "kernel/construction_tables.h"
#include "platform/font.h"
#include "quadrilaterals/common/start_triangle.h"
#include "quadrilaterals/general/quadrilateral_form.h"
#include "shell/penalty.h"

namespace quadrilaterals {

namespace {

using kernel::ObjectTable;

// Horizontal offset of the unit label from lblText3.Left; a perpendicular's sign sits nearer, at
// kSignOffset, and ShowUnit moves the label back.
constexpr int kUnitOffset = 146;
constexpr int kSignOffset = 66;
// Rows 1 to 4 of the triangle list pick these in order; any other row leaves CurrentChoice as it
// was.
constexpr const char* kTriangles[] = {"ABC", "BCD", "CDA", "DAB"};
constexpr const char* kCentres[] = {"A", "B", "C", "D"};

// The entry just past the counted construction: a choice names it here, and the board's release
// counts it in and draws into it.
kernel::ConstructionObject& NextObject() {
  return ObjectTable(kernel::ObjectCount + 1);
}

// The same ray named by the other side through its vertex ("AXAB" and "AXAD"); none for a ray
// measured from a diagonal.
std::string OtherSideRay(const std::string& ray) {
  // Keyed by vertex plus far end: "AXAB" gives "A" + "B" = "AB", found as "AXAD"; "AXAC" gives
  // "AC", absent, so an empty name.
  static const std::map<std::string, std::string> kOther = {
      {"AB", "AXAD"}, {"AD", "AXAB"}, {"BA", "BXBC"}, {"BC", "BXBA"},
      {"CB", "CXCD"}, {"CD", "CXCB"}, {"DC", "DXDA"}, {"DA", "DXDC"}};
  const auto other = kOther.find(VertexOf(ray, 0) + VertexOf(ray, 3));
  return other == kOther.end() ? "" : other->second;
}

}  // namespace

// Dispatches on the tool whose list is open; a row of an unknown tool only arms the board.
void QuadrilateralForm::ListRowChosen(int row) {
  if (CurrentTool == "trojuhelnik") {
    ChooseTriangle(row);
  } else if (CurrentTool == "podlevety") {
    ChooseTheorem(row);
  } else if (CurrentTool == kernel::ObjectKind::Circle) {
    ChooseCircle(row);
  } else if (CurrentTool == kernel::ObjectKind::Ray) {
    ChooseRay(row);
  } else if (CurrentTool == kernel::ObjectKind::Perpendicular) {
    ChoosePerpendicular(row);
  } else if (CurrentTool == kernel::ObjectKind::Parallel) {
    // The trapezoid's parallel is judged as a locus; the general figure's is charged at once.
    if (rules_.ParallelIsLocus) {
      ChooseParallelLocus(row);
    } else {
      ChooseParallel(row);
    }
  }
  // Arms the board whatever was chosen or charged, so the next left press draws.
  Stage.BoardArmed = true;
}

void QuadrilateralForm::StepBackOff() {
  SetToolButton(5, 12, false);
}

// The unit label beside the value box, in its own font and place (a perpendicular's sign may
// have moved it).
void QuadrilateralForm::ShowUnit(const std::string& unit) {
  platform::Font font = lblText4.TextFont();
  font.Name = "MS Sans Serif";
  lblText4.SetFont(font);
  lblText4.SetCaption(unit);
  lblText4.Left = lblText3.Left + kUnitOffset;
  PlaceFirstRowBesideDescription();
}

void QuadrilateralForm::ShowValuePrompt() {
  txtVstup->TextFont.Bold = false;
  txtVstup->SetText("");
  txtVstup->Show();
  txtVstup->SetFocus();
}

void QuadrilateralForm::WriteStepLog(const std::string& kind, const std::string& name) {
  // One log entry per step: a second choice in the same step overwrites the first.
  kernel::StepLogEntry& entry = kernel::StepLog(Step());
  entry.Step = static_cast<std::int16_t>(Step());
  entry.Kind1 = kind;
  entry.Name1 = name;
}

// The first open task step of the current tool takes the choice; with none open the tool itself
// is wrong.
bool QuadrilateralForm::TakeLocusTool(int code) {
  kernel::TaskRecord& task = Task();
  // Steps[0] is tried before Steps[1]. With circles in both, the first circle marks Steps[0] done,
  // the second Steps[1], and a third finds none open and is charged.
  for (kernel::TaskStep& step : {std::ref(task.Steps[0]), std::ref(task.Steps[1])}) {
    if (step.Item3 == CurrentTool && !step.Done) {
      step.Done = true;
      Stage.StepRejected = false;
      return true;
    }
  }
  shell::Charge(static_cast<std::int16_t>(code));
  Stage.StepRejected = true;
  return false;
}

void QuadrilateralForm::ChooseTriangle(int row) {
  if (row >= 1 && row <= 4) CurrentChoice = kTriangles[row - 1];
  Example.ChosenTriangle = CurrentChoice;
  SetToolButton(1, 10, false);
  SetToolButton(2, 13, true);
  cmd[2].Show();
  StepBackOff();
  // A wrong triangle is still taken and logged; only the rejection flag and the charge mark it.
  Stage.StepRejected = CurrentChoice != Task().Item2;
  if (Stage.StepRejected) shell::Charge(133);
  WriteStepLog("trojuhelnik", CurrentChoice);
}

void QuadrilateralForm::ChooseTheorem(int row) {
  // Row 1 is SSS, row 2 SUS; any other row changes nothing.
  if (row != 1 && row != 2) return;
  const std::string theorem = row == 1 ? "sss" : "sus";
  Stage.StepRejected = Task().Item1 != theorem;
  if (Stage.StepRejected) shell::Charge(101, theorem + ".");
  ChosenTheorem = theorem;
  SetToolButton(2, 13, false);
  StepBackOff();
  cmd[6].Show();
  SetToolButton(6, 14, false);
  lblText9->SetCaption("Délky úseček a velikosti úhlů:");
  lblText9->Show();

  // For "BCD" the rows read BC and CD, then BD for SSS or the angle BCD for SUS.
  const std::string p = VertexOf(CurrentChoice, 0);
  const std::string q = VertexOf(CurrentChoice, 1);
  const std::string r = VertexOf(CurrentChoice, 2);
  lblText3.SetCaption("délka strany " + p + q + " = ");
  ShowUnit(" cm");
  lblText5->SetCaption("délka strany " + q + r + " = ");
  lblText6->SetCaption(" cm");
  if (theorem == "sss") {
    lblText7->SetCaption("délka strany " + p + r + " = ");
    lblText8->SetCaption(" cm");
  } else {
    lblText7->SetCaption("vel. úhlu " + p + q + r + " = ");
    lblText8->SetCaption("°");
  }
  for (platform::Label* label : {&lblText3, &lblText4, lblText5, lblText6, lblText7, lblText8}) {
    label->Show();
  }
  for (platform::TextBox* box : {txtVstup, txtVstup2, txtVstup3}) box->Show();
  txtVstup->SetFocus();
}

void QuadrilateralForm::ChooseCircle(int row) {
  ComboLabel[row].Enabled = false;
  StepBackOff();
  // A row outside 1 to 4 keeps the previous circle choice and caption.
  if (row >= 1 && row <= 4) {
    const std::string centre = kCentres[row - 1];
    CurrentChoice = "K" + centre;
    if (Step() == 2) lblText3.SetCaption("kružnice k(" + centre + ", r = ");
    if (Step() == 3) lblText3.SetCaption("kružnice l(" + centre + ", r = ");
  }
  // The tool is judged first; the centre's own charge below runs only when the tool was right, so
  // a wrong tool is not charged twice.
  const bool toolRight = TakeLocusTool(21);
  const kernel::TaskRecord& task = Task();
  // The circle need only match either step's choice, not the step being drawn.
  if (CurrentChoice != task.Steps[0].Item4 && CurrentChoice != task.Steps[1].Item4) {
    if (toolRight) {
      static const std::map<std::string, std::int16_t> kCodes = {
          {"A", 32}, {"B", 33}, {"C", 34}, {"D", 46}};
      const auto code = kCodes.find(VertexOf(CurrentChoice, 1));
      if (code != kCodes.end()) shell::Charge(code->second);
    }
    Stage.StepRejected = true;
  } else {
    Stage.StepRejected = false;
  }
  WriteStepLog(kernel::ObjectKind::Circle, CurrentChoice);
  ShowUnit(rules_.CircleUnit);
  lblText3.Show();
  lblText4.Show();
  ShowValuePrompt();
}

void QuadrilateralForm::ChooseRay(int row) {
  ComboLabel[row].Enabled = false;
  StepBackOff();
  // A row tag has four letters: vertex, the ray's far point (X or Y), then the side it is measured
  // from, e.g. "AXAB".
  CurrentChoice = rowTags_[static_cast<std::size_t>(row)];
  const std::string c1 = VertexOf(CurrentChoice, 0);
  const std::string c2 = VertexOf(CurrentChoice, 1);
  const std::string side = VertexOf(CurrentChoice, 2) + VertexOf(CurrentChoice, 3);
  const std::string c4 = VertexOf(CurrentChoice, 3);
  if (Step() == 2) {
    lblText3.SetCaption("polopřímka " + c1 + c2 + ", |<" + c4 + c1 + c2 + "| = ");
    ShowUnit("°");
    NextObject().Name1 = c1;
    NextObject().Name2 = c2;
  } else if (Step() == 3) {
    lblText3.SetCaption("polopřímka " + c1 + "Y, |<" + c4 + c1 + "Y| = ");
    ShowUnit("°");
    NextObject().Name1 = c1;
    NextObject().Name2 = "Y";
  }
  const bool toolRight = TakeLocusTool(18);
  // Task choices spell rays with X, so "AYAB" is compared as "AXAB".
  Stage.ChosenRay = c2 == "Y" ? c1 + "X" + side : CurrentChoice;
  // Naming the same ray by the other side through its vertex is accepted too; for a diagonal the
  // alternative is empty and never matches.
  Stage.ChosenRayAlternative = OtherSideRay(Stage.ChosenRay);
  const kernel::TaskRecord& task = Task();
  const auto expected = [&](const std::string& ray) {
    return !ray.empty() && (ray == task.Steps[0].Item4 || ray == task.Steps[1].Item4);
  };
  if (expected(Stage.ChosenRay) || expected(Stage.ChosenRayAlternative)) {
    Stage.StepRejected = false;
  } else {
    // Charged only when the tool was right, and only for tags whose second letter is X or Y.
    if (toolRight && (c2 == "X" || c2 == "Y")) {
      shell::Charge(49, c1 + c2 + " vůči úsečce " + side + " - nesprávný postup konstrukce.");
    }
    Stage.StepRejected = true;
  }
  // Logged under the X spelling, matching what was compared.
  WriteStepLog(kernel::ObjectKind::Ray, c1 + "X" + side);
  lblText3.Show();
  lblText4.Show();
  ShowValuePrompt();
}

// The object a perpendicular or parallel refers to: the last one named as the row's tag says.
void QuadrilateralForm::FindReferenceObject(const std::string& tag) {
  const std::string first = VertexOf(tag, 0);
  const std::string second = VertexOf(tag, 1);
  // Without break the last matching object wins; with no match CurrentObject stays as it was, and
  // ReferenceLine may then find no line.
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    if (ObjectTable(i).Name1 == first && ObjectTable(i).Name2 == second) kernel::CurrentObject = i;
  }
}

void QuadrilateralForm::ChoosePerpendicular(int row) {
  // Choosing a perpendicular is always charged; the line is still named and can be drawn.
  shell::Charge(19, shell::PointsForm::Spaced);
  StepBackOff();
  Stage.ReferenceLineName = rowReferences_[static_cast<std::size_t>(row)];
  if (Step() == 2 || Step() == 3) {
    // Step 2 names it p, step 3 q; in other steps the next object keeps its names.
    const std::string name = Step() == 2 ? "p" : "q";
    lblText3.SetCaption("přímka " + name + ", " + name + "      " + Stage.ReferenceLineName);
    NextObject().Name1 = name;
    NextObject().Name2 = "";
  }
  lblText3.Show();
  // The sign is "^" in the Symbol font, placed at kSignOffset; a later ShowUnit restores the text
  // font and place.
  platform::Font sign = lblText4.TextFont();
  sign.Name = "Symbol";
  lblText4.SetFont(sign);
  lblText4.SetCaption("^");
  lblText4.Left = lblText3.Left + kSignOffset;
  PlaceFirstRowBesideDescription();
  lblText4.Show();
  FindReferenceObject(rowTags_[static_cast<std::size_t>(row)]);
  WriteStepLog(kernel::ObjectKind::Perpendicular, NextObject().Name1);
}

// A parallel is never a locus of a general quadrilateral's fourth vertex.
void QuadrilateralForm::ChooseParallel(int row) {
  // Always charged, as for the perpendicular; the row still names and locates the line.
  shell::Charge(20, shell::PointsForm::Spaced);
  StepBackOff();
  Stage.ReferenceLineName = rowReferences_[static_cast<std::size_t>(row)];
  if (Step() == 2 || Step() == 3) {
    const std::string name = Step() == 2 ? "t" : "u";
    lblText3.SetCaption("přímka " + name + ", " + name + "||" + Stage.ReferenceLineName);
    NextObject().Name1 = name;
    NextObject().Name2 = "";
  }
  lblText3.Show();
  FindReferenceObject(rowTags_[static_cast<std::size_t>(row)]);
  WriteStepLog(kernel::ObjectKind::Parallel, NextObject().Name1);
}

// On the trapezoid a parallel to a side is a locus: the board judges the drawn line.
void QuadrilateralForm::ChooseParallelLocus(int row) {
  static const std::map<std::string, std::string> kParallels = {
      {"AB", "va"}, {"BC", "vb"}, {"CD", "vc"}, {"DA", "vd"}};
  const std::string& tag = rowTags_[static_cast<std::size_t>(row)];
  // The name is the one already on the next object; this method sets none.
  const std::string name = NextObject().Name1;
  lblText3.SetCaption("přímka " + name + ", " + name + "||" + tag);
  StepBackOff();
  FindReferenceObject(tag);
  // A parallel to a diagonal or a line is none of the figure's parallels.
  const auto parallel = kParallels.find(tag);
  // An empty choice never equals the task's parallel, so ReleaseLine charges the drawn line.
  CurrentChoice = parallel != kParallels.end() ? parallel->second : "";
  lblText3.Show();
  WriteStepLog(kernel::ObjectKind::Parallel, CurrentChoice);
}

}  // namespace quadrilaterals
