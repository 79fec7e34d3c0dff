// A press of a tool button: every press starts the construction, clears the step's charge, brings
// the list rows back and takes the step back away until the board finishes a step; then the
// button does what the script offers at the step.
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "shell/penalty.h"

namespace circles {

using script::Offer;

void TecnyForm::ToolButtonDown(int index, const platform::MouseArgs& press) {
  if (index >= 1 && index <= 4) BeginStep();
  kernel::ConstructionStarted = true;
  WrongChoice = false;
  // The list shows the rows it fills when it opens; a row beyond them stays hidden.
  for (const auto& [k, row] : ComboLabel.Elements()) row->Enabled = true;
  if (index == 5) return StepBack();
  if (index < 1 || index > 4) return;
  SetToolButton(5, face::kStepBack, false);
  if (const script::Step* row = Row()) {
    DispatchButton(index, row->Buttons[static_cast<std::size_t>(index - 1)], press);
  }
}

void TecnyForm::DispatchButton(int index, const script::Button& button,
                               const platform::MouseArgs& press) {
  switch (button.Is) {
    case Offer::Nothing:
      return;
    case Offer::Ray:
      return ArmRay(button);
    case Offer::Intersection:
      CurrentTool = "prusecik";
      SetToolButton(1, face::kIntersection, false);
      if (*button.Name != '\0') ChosenCaption = button.Name;
      break;
    case Offer::Midpoint:
      return ArmMidpoint(button);
    case Offer::Perpendicular:
    case Offer::Parallel:
      ChargeWrongChoice(button.Charge);
      CurrentTool = button.Is == Offer::Perpendicular ? kernel::ObjectKind::Perpendicular
                                                      : kernel::ObjectKind::Parallel;
      LockTools(&button);
      break;
    case Offer::Circle:
      return ArmWrongCircle(button);
    case Offer::List:
      return OfferList(index, button, press);
  }
  BoardArmed = true;
}

void TecnyForm::ArmRay(const script::Button& button) {
  CurrentTool = kernel::ObjectKind::Ray;
  lblText3.SetCaption("polopřímka " + std::string(button.Name) + "Y");
  NameNext(button.Name, "Y");
  lblText3.Show();
  if (Code() <= 3) lblText4.Hide();
  LockTools(&button);
  BoardArmed = true;
}

void TecnyForm::ArmMidpoint(const script::Button& button) {
  ChargeWrongChoice(button.Charge);
  LockTools(&button);
  CurrentTool = "stred";
  lblText1.SetCaption("Zvol kliknutím na kreslící ploše střed úsečky.");
  // Without ends the pick before left the midpoints to be clicked.
  if (*button.Name != '\0') {
    const Figure figure = Figure::OfTables(Pic.Image());
    const kernel::BoardPoint p = figure.Point(button.Name), q = figure.Point(button.Other);
    PickedPoints[0] = {platform::RoundHalfEven(p.X + (double(q.X) - p.X) / 2),
                       platform::RoundHalfEven(p.Y + (double(q.Y) - p.Y) / 2)};
  }
  if (button.DescribesAB) {
    lblText3.SetCaption("střed úsečky AB");
    lblText3.Show();
  }
  BoardArmed = true;
}

// A circle where no step expects one: charged, and drawn about S all the same. Where the button
// gives no name the circle takes the one its entry holds.
void TecnyForm::ArmWrongCircle(const script::Button& button) {
  CurrentTool = kernel::ObjectKind::Circle;
  if (*button.Name != '\0') {
    lblText3.SetCaption("kružnice " + std::string(button.Name));
    NameNext(button.Name);
  }
  lblText3.Show();
  CurrentChoice = "S";
  LockTools(&button);
  SetToolButton(5, face::kStepBack, false);
  ChargeWrongChoice(button.Charge);
  BoardArmed = true;
}

void TecnyForm::OfferList(int index, const script::Button& button,
                          const platform::MouseArgs& press) {
  CurrentTool = button.Tool;
  const std::string tool = button.Tool;
  if (tool != kernel::ObjectKind::Circle && tool != kernel::ObjectKind::Line) ChosenCaption.clear();
  // A circle list names its circle as it opens.
  if (*button.Name != '\0') NameNext(button.Name);
  std::vector<workspace::ListRow> rows;
  Example.Step.ListRows = {};
  for (const script::Row& row : button.Rows) {
    if (row.Needs != nullptr) {
      bool drawn = false;
      for (int i = 1; i <= kernel::ObjectCount; ++i) {
        const kernel::ConstructionObject& o = std::as_const(kernel::ObjectTable)(i);
        drawn = drawn || (o.Name1 == row.Tag && o.Kind == row.Needs);
      }
      if (!drawn) continue;
    }
    rows.push_back({row.Caption, true});
    Example.Step.ListRows[rows.size()] = &row;
  }
  OpenList(index, press, rows, button.Wide ? workspace::kLongRowWidth : workspace::kShortRowWidth);
}

void TecnyForm::ChargeWrongChoice(std::int16_t code) {
  if (code == 0) return;
  shell::Charge(code);
  WrongChoice = true;
}

void TecnyForm::NameNext(const std::string& name1, const std::string& name2) {
  if (kernel::ObjectCount >= kernel::ObjectTable.kLastIndex) return;
  kernel::ConstructionObject& next = kernel::ObjectTable(kernel::ObjectCount + 1);
  next.Name1 = name1;
  next.Name2 = name2;
}

void TecnyForm::LockTools(const script::Button* pressed) {
  const script::Step* row = Row();
  if (row == nullptr) return;
  const script::Faces& faces =
      pressed != nullptr && pressed->LocksAs ? *pressed->LocksAs : row->Shows;
  for (int i = 1; i <= 4; ++i) SetToolButton(i, faces[static_cast<std::size_t>(i - 1)], false);
}

}  // namespace circles
