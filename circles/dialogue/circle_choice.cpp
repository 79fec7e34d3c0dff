// A circle of the circle list: its description, its centre for the board, and the centre judged
// against the task where the script asks for it.
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

namespace {

// A row of the circle list as RowOf builds it; a null Description means the row means nothing for
// this code and step.
struct CircleRow {
  const char* Description;
  const char* Centre;
  int AgainstTaskStep;  // -1 free, 0 always wrong, j: compared with Steps(j).Item1
};

// Task steps are compared from index 1 upward, so 0 is left free to mark a row that is always
// wrong.
constexpr int kFree = -1;
constexpr int kAlwaysWrong = 0;

// The row of a code and step; no description where the row has no meaning.
CircleRow RowOf(int code, int step, int row) {
  // Only rows 1 to 3 have circles, and code 9 also depends on the step (6 or 7). For example, code
  // 4 row 2 gives centre B, which is checked against Steps(2).Item1.
  switch (row) {
    case 1:
      if (code == 3) return {"kružnice l(S, r = |SB|)", "S", kAlwaysWrong};
      if (code == 4 || code == 7) return {"kružnice k(A, r = |AC|)", "A", 2};
      if (code == 5) return {"kružnice k(C, r = |CA|)", "C", 2};
      if (code == 6) return {"kružnice k(A, r = |AD|)", "A", 2};
      if (code == 8) return {"kružnice k(A, r = |AB|)", "A", 1};
      if (code == 9 && step == 6) return {"kružnice l1(S1, r = |AS1|)", "S1", kFree};
      if (code == 9 && step == 7) return {"kružnice l2(S2, r = |AS2|)", "S2", kFree};
      break;
    case 2:
      if (code == 3) return {"kružnice l(A, r = |SB|)", "A", kAlwaysWrong};
      if (code == 4 || code == 7) return {"kružnice k(B, r = |BC|)", "B", 2};
      if (code == 5) return {"kružnice k(D, r = |DA|)", "D", kFree};
      if (code == 6) return {"kružnice k(B, r = |BD|)", "B", 2};
      if (code == 8) return {"kružnice k(B, r = |BA|)", "B", kFree};
      if (code == 9 && step == 6) return {"kružnice l1(B1, r = |AB1|)", "B1", 3};
      if (code == 9 && step == 7) return {"kružnice l2(B2, r = |AB2|)", "B2", 4};
      break;
    case 3:
      if (code == 3) return {"kružnice l(B, r = |SB|)", "B", kFree};
      if (code == 4) return {"kružnice k(C, r = |AC|)", "C", kFree};
      if (code == 6) return {"kružnice k(D, r = |DA|)", "D", kFree};
      if (code == 7) return {"kružnice k(C, r = |CA|)", "C", kFree};
      break;
    default:
      break;
  }
  // The empty row: ChooseCircle then neither describes nor charges, but still sets the tool,
  // disables the label and locks the tools.
  return {nullptr, nullptr, kFree};
}

}  // namespace

// The circle tool is set before the row is looked up, so it holds even for a row that RowOf leaves
// empty.
void TecnyForm::ChooseCircle(int row) {
  CurrentTool = kernel::ObjectKind::Circle;
  // The label of the row is disabled, so the same circle cannot be picked twice from this list.
  if (ComboLabel.Has(row)) ComboLabel[row].Enabled = false;
  const CircleRow chosen = RowOf(Code(), Step(), row);
  if (chosen.Description) {
    lblText3.SetCaption(chosen.Description);
    CurrentChoice = chosen.Centre;
    // kFree (-1) never charges and kAlwaysWrong always does; a positive step charges when the
    // centre differs from that task step's first item. For example, code 3 row 1 is always charged
    // 124.
    const bool wrong =
        chosen.AgainstTaskStep == kAlwaysWrong ||
        (chosen.AgainstTaskStep > 0 &&
         CurrentChoice != Task().Steps[static_cast<std::size_t>(chosen.AgainstTaskStep)].Item1);
    if (wrong) ChargeWrongChoice(124);
  }
  // The label is shown for rows 1 to 3 even when RowOf gave no description.
  if (row >= 1 && row <= 3) lblText3.Show();
  const int s = Step();
  // The second tool picture is the midpoint at steps 3 and 5 and the perpendicular at every other
  // step.
  LockTools(face::kRay, s == 3 || s == 5 ? face::kMidpoint : face::kPerpendicular, face::kParallel,
            face::kCircle);
}

}  // namespace circles
