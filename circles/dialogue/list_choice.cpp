// A row of the drop-down list: the chosen object described and named, its reference found, the
// rows that the script rules out charged, the tools locked and the board armed.
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

void TecnyForm::ListRowChosen(int index) {
  const std::string tool = CurrentTool;
  namespace kind = kernel::ObjectKind;
  if (tool != kind::Perpendicular && tool != "osa" && tool != kind::Line &&
      tool != kind::Parallel && tool != kind::Circle) {
    return;
  }
  if (index >= 1 && index <= 3) {
    if (const script::Row* row = Example.Step.ListRows[static_cast<std::size_t>(index)]) {
      Choose(*row, index);
    }
  }
  BoardArmed = true;
}

void TecnyForm::Choose(const script::Row& row, int index) {
  namespace kind = kernel::ObjectKind;
  ChosenCaption = row.Tag.empty() ? row.Caption : row.Tag;
  // The axis is drawn on the board as a perpendicular.
  if (CurrentTool == "osa") CurrentTool = kind::Perpendicular;
  if (!row.Names.empty()) NameNext(row.Names);
  if (!row.Describes.empty()) lblText3.SetCaption(row.Describes);
  if (row.Sign != 0) ShowPerpendicularSign(row.Sign);
  if (!row.Tag.empty()) {
    // The reference of a perpendicular or parallel: the last object the tag names.
    for (int i = 1; i <= kernel::ObjectCount; ++i) {
      const kernel::ConstructionObject& o = std::as_const(kernel::ObjectTable)(i);
      if (o.Name1 + o.Name2 == row.Tag) kernel::CurrentObject = i;
    }
  }
  if (!row.Centre.empty()) CurrentChoice = row.Centre;
  Example.Step.LineTo = row.To;
  ChargeWrongChoice(row.Wrong);
  if (row.AgainstTaskStep >= 0 &&
      row.Centre != Task().Steps[static_cast<std::size_t>(row.AgainstTaskStep)].Item1) {
    ChargeWrongChoice(124);
  }
  if (row.DescriptionShown) lblText3.Show();
  // A line or circle once chosen cannot be chosen again from the same list.
  if ((CurrentTool == kind::Line || CurrentTool == kind::Circle) && ComboLabel.Has(index)) {
    ComboLabel[index].Enabled = false;
  }
  if (row.KeepsFaces) {
    for (int i = 1; i <= 4; ++i) cmd[i].Enabled = false;
  } else {
    LockTools();
  }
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

}  // namespace circles
