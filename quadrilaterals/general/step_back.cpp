// The step back: rebuilds the stage before the current one from the step number, the
// construction table and the completion's intersection points.
#include <algorithm>

#include "kernel/construction_tables.h"
#include "kernel/redraw.h"
#include "quadrilaterals/general/prompts.h"
#include "quadrilaterals/general/quadrilateral_form.h"

namespace quadrilaterals {

namespace {

// Takes the last n objects and point records off the board.
void DropLast(int n) {
  kernel::ObjectCount = std::max(0, kernel::ObjectCount - n);
  kernel::PointCount = std::max(0, kernel::PointCount - n);
}

}  // namespace

void QuadrilateralForm::StepBack() {
  Pic.Image().DrawWidth = 1;
  Pic.Enabled = true;
  StepNumber -= 1;
  kernel::TaskRecord& task = Task();
  switch (Step()) {
    case 1:
      DropLast(kernel::ObjectCount);
      kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
      ShowFirstPrompt();
      SetToolButton(1, 10, true);
      for (int i : {2, 3, 4, 6}) cmd[i].Hide();
      SetToolButton(5, 12, false);
      for (platform::TextBox* box : {txtVstup, txtVstup2, txtVstup3}) {
        box->SetText("");
        box->Hide();
      }
      HideStepRows();
      kernel::ViewOffset = {0, 0};
      break;
    case 2:
      DropLast(1);
      kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
      task.Steps[0].Done = false;
      task.Steps[1].Done = false;
      lblText1.SetCaption(kFourthVertexPrompt);
      lblText2.SetCaption(kFirstLocusHeading);
      SetLocusTools(true);
      for (const auto& [k, row] : ComboLabel.Elements()) row->Enabled = true;
      break;
    case 3: {
      // The second locus and the segments that completed the figure after it.
      const int n = IsPoint(IntersectionB) ? 5 : (IsPoint(IntersectionA) ? 3 : 1);
      const std::string& kind = kernel::ObjectTable(kernel::ObjectCount - (n - 1)).Kind;
      if (kind == task.Steps[0].Item3) {
        task.Steps[0].Done = false;
      } else if (kind == task.Steps[1].Item3) {
        task.Steps[1].Done = false;
      }
      DropLast(n);
      kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
      lblText1.SetCaption(kFourthVertexPrompt);
      lblText2.SetCaption(kSecondLocusHeading);
      SetLocusTools(true);
      for (const auto& [k, row] : ComboLabel.Elements()) row->Enabled = true;
      ConstructionFinished = false;
      break;
    }
    default:
      break;
  }
}

}  // namespace quadrilaterals
