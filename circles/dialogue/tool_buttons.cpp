// The tool buttons' common part: every press starts the construction, clears the step's charge,
// brings the list rows back and takes the step back away until the board finishes a step.
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "shell/penalty.h"

namespace circles {

void TecnyForm::ToolButtonDown(int index, const platform::MouseArgs& press) {
  if (index >= 1 && index <= 4) BeginStep();
  kernel::ConstructionStarted = true;
  WrongChoice = false;
  // The list shows the rows it fills when it opens; a row beyond them stays hidden.
  for (const auto& [k, row] : ComboLabel.Elements()) row->Enabled = true;
  if (index >= 1 && index <= 4) SetToolButton(5, face::kStepBack, false);
  if (index == 5) return StepBack();
  if (Code() == 0) return;
  switch (index) {
    case 1:
      RayLineAxisButton(press);
      break;
    case 2:
      PerpendicularButton(press);
      break;
    case 3:
      ParallelButton(press);
      break;
    case 4:
      CircleButton(press);
      break;
    default:
      break;
  }
}

void TecnyForm::OfferList(int button, const platform::MouseArgs& press,
                          const std::vector<std::pair<std::string, std::string>>& rows,
                          int rowWidth) {
  std::vector<workspace::ListRow> listRows;
  rowTags_ = {};
  for (std::size_t i = 0; i < rows.size() && i < 3; ++i) {
    listRows.push_back({rows[i].first, true});
    rowTags_[i + 1] = rows[i].second;
  }
  OpenList(button, press, listRows, rowWidth);
}

void TecnyForm::ChargeWrongChoice(std::int16_t code) {
  shell::Charge(code);
  WrongChoice = true;
}

void TecnyForm::NameNext(const std::string& name1, const std::string& name2) {
  if (kernel::ObjectCount >= kernel::ObjectTable.kLastIndex) return;
  kernel::ConstructionObject& next = kernel::ObjectTable(kernel::ObjectCount + 1);
  next.Name1 = name1;
  next.Name2 = name2;
}

void TecnyForm::LockTools(int first, int second, int third, int fourth) {
  const int faces[] = {first, second, third, fourth};
  for (int i = 1; i <= 4; ++i) SetToolButton(i, faces[i - 1], false);
}

void TecnyForm::LockAllTools(int first, int second, int third, int fourth) {
  LockTools(first, second, third, fourth);
  SetToolButton(5, face::kStepBack, false);
}

void TecnyForm::OfferStepBack() {
  SetToolButton(5, face::kStepBack, true);
}

}  // namespace circles
