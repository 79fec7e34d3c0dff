// A new example: a random task, its statement and the plain sketch, and everything of the last
// example forgotten.
#include "circles/tasks/task_code.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "platform/random.h"

namespace circles {

void TecnyForm::NewExample() {
  Example = {};
  // Nothing armed, offered or named in the last example may act on this one.
  WrongChoice = false;
  CurrentTool.clear();
  CurrentChoice.clear();
  for (int i = 1; i <= kernel::ObjectTable.kLastIndex; ++i) kernel::ObjectTable(i) = {};
  Pic.Enabled = true;
  platform::Randomize();
  CurrentTask = static_cast<std::int16_t>(platform::Int(TaskCount * platform::Rnd()) + 1);
  for (int i = 1; i <= kernel::TaskTable.kLastIndex; ++i) {
    for (kernel::TaskStep& step : kernel::TaskTable(i).Steps) step.Done = false;
  }

  if (const int code = Code(); code != 0) {
    lbl1.SetCaption(TextsOf(code).Statement);
    platform::Font font = lblZadani[0].TextFont();
    font.Name = "MS Sans Serif";
    lblZadani[0].SetFont(font);
    lblZadani[0].SetCaption(TextsOf(code).Givens);
    lblZadani[1].Hide();
    ShowFirstPrompt();
    SetStartTools(false);
    for (int i = 1; i <= 4; ++i) cmd[i].Show();
  }
  DrawSampleFigure(SamplePic.Image(), Code(), ElementMarked);
}

void TecnyForm::SampleMouseDown(const platform::MouseArgs& press) {
  HideList();
  ToggleMarks(SamplePic.Image(), Code(), ElementMarked, press.X, press.Y);
  if (kernel::ConstructionStarted) return;
  bool released = false;
  for (int flag : SketchFlags(Code())) released = released || ElementMarked[std::size_t(flag)];
  SetStartTools(released);
  if (released && GivensPending == 0) GivensPending = 1;
  if (!released && GivensPending == 1) GivensPending = 0;
}

}  // namespace circles
