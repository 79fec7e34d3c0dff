// A row of the drop-down list: the chosen object is described and named and the board armed.
#include "circles/dialogue/captions.h"
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "shell/penalty.h"

namespace circles {

void TecnyForm::ListRowChosen(int row) {
  if (CurrentTool == kernel::ObjectKind::Perpendicular) {
    ChoosePerpendicular(row);
  } else if (CurrentTool == "osa") {
    ChooseAxis(row);
  } else if (CurrentTool == kernel::ObjectKind::Line) {
    ChooseLine(row);
  } else if (CurrentTool == kernel::ObjectKind::Parallel) {
    ChooseParallel(row);
  } else if (CurrentTool == kernel::ObjectKind::Circle) {
    ChooseCircle(row);
  } else {
    return;
  }
  BoardArmed = true;
}

// The sign of a perpendicular laid over the blanks of the description, offset pixels in.
void TecnyForm::ShowPerpendicularSign(int offset) {
  platform::Font font = lblText4.TextFont();
  font.Name = "Symbol";
  lblText4.SetFont(font);
  lblText4.SetCaption("^");
  lblText4.Left = lblText3.Left + offset;
  lblText4.Show();
}

void TecnyForm::LookUpTag(int row) {
  const std::string& tag = rowTags_[static_cast<std::size_t>(row)];
  const std::string first = tag.substr(0, 1);
  const std::string second = tag.size() > 1 ? tag.substr(1, 1) : "";
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Name1 == first && o.Name2 == second) kernel::CurrentObject = i;
  }
}

void TecnyForm::LookUpLabel(const std::string& label) {
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    if (kernel::ObjectTable(i).Label1 == label) kernel::CurrentObject = i;
  }
}

void TecnyForm::DescribeNewLine(const std::string& name, const std::string& description) {
  lblText3.SetCaption(description);
  NameNext(name);
}

void TecnyForm::ChooseAxis(int row) {
  if (row != 1) return;
  ChosenCaption = ComboLabel[1].Caption();
  CurrentTool = kernel::ObjectKind::Perpendicular;
  const int code = Code();
  if (code != 5 && code != 6) return;
  ChosenCaption = KeepAfter(ChosenCaption, "úsečky ", 2);
  BoardArmed = true;
  if (Step() == 1 || Step() == 2) {
    lblText3.SetCaption("přímka b, b      " + ChosenCaption);
    ShowPerpendicularSign(66);
    NameNext("b");
  }
  LookUpTag(row);
  lblText3.Show();
  LockTools(face::kAxis, face::kMidpoint, face::kParallel, face::kCircle);
}

void TecnyForm::ChooseLine(int row) {
  const int s = Step();
  const char* tangent = s == 5 ? "t1" : (s == 6 ? "t2" : nullptr);
  if (row == 1) {
    lblText3.SetCaption("přímka AS");
    CurrentChoice = "AS";
  } else if (row == 2) {
    lblText3.SetCaption("přímka AT1");
    if (tangent) CurrentChoice = tangent;
  } else if (row == 3) {
    lblText3.SetCaption("přímka AT2");
    CurrentChoice = tangent ? tangent : "t2";
  }
  NameNext(CurrentChoice);
  if (ComboLabel.Has(row)) ComboLabel[row].Enabled = false;
  lblText3.Show();
  const int code = Code();
  const bool lineSteps = code == 3 && (s == 5 || s == 6);
  LockTools(code == 9 && s == 1 ? face::kLine : face::kRay, face::kPerpendicular, face::kParallel,
            lineSteps ? face::kLine : face::kCircle);
}
}  // namespace circles
