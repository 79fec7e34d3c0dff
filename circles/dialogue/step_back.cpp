// cmd(5): the last step of the construction taken back. The screen is put back as it stood when
// that step began (the objects, the step number, the done flags, the step's values, the tools and
// the prompt), so that the figure and the step count never fall out of step. It costs nothing.
#include <array>
#include <cstddef>

#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

namespace {

constexpr std::size_t kSteps = 8;

std::array<bool, kSteps> DoneFlags(const kernel::TaskRecord& task) {
  std::array<bool, kSteps> done{};
  for (std::size_t j = 0; j < kSteps; ++j) done[j] = task.Steps[j].Done;
  return done;
}

RowState StateOf(const platform::Label& label) {
  return {label.Caption(), label.Visible(), label.Left};
}

void PutBack(platform::Label& label, const RowState& row) {
  label.SetCaption(row.Caption);
  label.Left = row.Left;
  label.SetVisible(row.Visible);
}

}  // namespace

SavedStep TecnyForm::SaveStep() const {
  SavedStep saved;
  saved.Values = Example.Step;
  saved.StepNumber = StepNumber;
  saved.ConstructionFinished = ConstructionFinished;
  saved.CurrentTool = CurrentTool;
  saved.CurrentChoice = CurrentChoice;
  saved.ObjectCount = kernel::ObjectCount;
  saved.PointCount = kernel::PointCount;
  saved.CurrentObject = kernel::CurrentObject;
  saved.Done = DoneFlags(Task());
  for (int i = 1; i <= 5; ++i) {
    const face::Shown shown = face::ShownOn(cmd[i]);
    saved.Tools[std::size_t(i)] = {shown.Number, shown.Available, cmd[i].Enabled, cmd[i].Visible()};
  }
  saved.Rows = {StateOf(lblText1), StateOf(lblText2), StateOf(lblText3), StateOf(lblText4)};
  return saved;
}

bool TecnyForm::StepTakenSince(const SavedStep& saved) const {
  return kernel::ObjectCount != saved.ObjectCount || kernel::PointCount != saved.PointCount ||
         StepNumber != saved.StepNumber || DoneFlags(Task()) != saved.Done;
}

// Several presses may come before the board finishes a step (a list closed unused, another tool
// chosen): the step began at the first of them.
void TecnyForm::BeginStep() {
  std::vector<SavedStep>& starts = Example.StepStarts;
  if (starts.empty() || StepTakenSince(starts.back())) starts.push_back(SaveStep());
}

void TecnyForm::RestoreStep(const SavedStep& saved) {
  Example.Step = saved.Values;
  StepNumber = saved.StepNumber;
  ConstructionFinished = saved.ConstructionFinished;
  CurrentTool = saved.CurrentTool;
  CurrentChoice = saved.CurrentChoice;
  kernel::ObjectCount = saved.ObjectCount;
  kernel::PointCount = saved.PointCount;
  kernel::CurrentObject = saved.CurrentObject;
  // The names of the objects taken back must not label what is drawn next in their entries.
  for (int i = saved.ObjectCount + 1; i <= kernel::ObjectTable.kLastIndex; ++i) {
    kernel::ObjectTable(i) = {};
  }
  kernel::TaskRecord& task = kernel::TaskTable(CurrentTask);
  for (std::size_t j = 0; j < kSteps; ++j) task.Steps[j].Done = saved.Done[j];

  RedrawBoard();
  for (int i = 1; i <= 5; ++i) {
    const ToolState& tool = saved.Tools[std::size_t(i)];
    if (tool.Face != 0) SetToolButton(i, tool.Face, tool.AvailableLook);
    cmd[i].Enabled = tool.Enabled;
    cmd[i].SetVisible(tool.Visible);
  }
  PutBack(lblText1, saved.Rows[0]);
  PutBack(lblText2, saved.Rows[1]);
  PutBack(lblText3, saved.Rows[2]);
  PutBack(lblText4, saved.Rows[3]);
}

void TecnyForm::StepBack() {
  // A finished construction is highlighted with a wider pen on a disabled board.
  Pic.Image().DrawWidth = 1;
  Pic.Enabled = true;
  std::vector<SavedStep>& starts = Example.StepStarts;
  // A step begun but not carried out has nothing to take back: the step before it goes.
  if (!starts.empty() && !StepTakenSince(starts.back())) starts.pop_back();
  if (starts.empty()) return;
  RestoreStep(starts.back());
  starts.pop_back();
  WrongChoice = false;
  // Back at the start the pan counts from the figure as it stands.
  if (Step() == 1) kernel::ViewOffset = {0, 0};
  // Where the script says so the pupil takes back only that one step before carrying on.
  if (const script::Step* row = Row(); row != nullptr && row->NoBackAgain) {
    SetToolButton(5, face::kStepBack, false);
  }
}

void TecnyForm::ShowCheckedTools() {
  const int faces[] = {face::kRay, face::kPerpendicular, face::kParallel,
                       Code() == 3 ? face::kLine : face::kCircle, face::kStepBack};
  for (int i = 1; i <= 5; ++i) SetToolButton(i, faces[i - 1], false);
}

}  // namespace circles
