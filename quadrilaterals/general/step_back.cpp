// The step back: the stage before the current one comes back as it began (its choices, the task's
// taken loci, the step records and the construction), and its prompts and tools are offered again.
#include "kernel/construction_tables.h"
#include "kernel/redraw.h"
#include "quadrilaterals/general/prompts.h"
#include "quadrilaterals/general/quadrilateral_form.h"

namespace quadrilaterals {

void QuadrilateralForm::StepBack() {
  Pic.Image().DrawWidth = 1;
  Pic.Enabled = true;
  StepNumber -= 1;
  RestoreStage();
  ConstructionFinished = false;
  kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
  switch (Step()) {
    case 1:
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
    case 3:
      lblText1.SetCaption(kFourthVertexPrompt);
      lblText2.SetCaption(Step() == 2 ? kFirstLocusHeading : kSecondLocusHeading);
      SetLocusTools(true);
      for (const auto& [k, row] : ComboLabel.Elements()) row->Enabled = true;
      break;
    default:
      break;
  }
}

}  // namespace quadrilaterals
