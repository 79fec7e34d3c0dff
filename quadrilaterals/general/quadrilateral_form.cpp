// The quadrilateral screen's state, task file, new example and marking of the given elements.
#include "quadrilaterals/general/quadrilateral_form.h"

#include "kernel/construction_tables.h"
#include "platform/font.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "quadrilaterals/common/task_file.h"
#include "shell/state.h"
#include "workspace/statement_value.h"

namespace quadrilaterals {

namespace {

// The spacing that Follow keeps between a label and the label to its left.
constexpr int kLabelGap = 2;

// The letter that "Symbol" shows as the Greek letter of an angle's name; empty for other names.
std::string GreekLetter(const std::string& name) {
  if (name == "alfa") return "a";
  if (name == "beta") return "b";
  if (name == "gama") return "g";
  if (name == "delta") return "d";
  return "";
}

}  // namespace

QuadrilateralForm::QuadrilateralForm(const workspace::ScreenLayout& layout,
                                     const ScreenRules& rules)
    : ExerciseScreen(layout), rules_(rules) {}

// This is valid only once NewExample has set CurrentTask within 1 to TaskCount.
kernel::TaskRecord& QuadrilateralForm::Task() {
  return kernel::TaskTable(CurrentTask);
}

void QuadrilateralForm::LoadTaskFile(const std::string& path) {
  TaskCount = static_cast<std::int16_t>(LoadQuadrilateralTasks(path, shell::ExerciseType));
}

void QuadrilateralForm::NewExample() {
  // The Done flags of every task are cleared, not only those of the task about to be chosen.
  for (int i = 1; i <= kernel::TaskTable.kLastIndex; ++i) {
    kernel::TaskTable(i).Steps[0].Done = false;
    kernel::TaskTable(i).Steps[1].Done = false;
  }
  Pic.Enabled = true;
  // A code without a generator leaves the values of the previous example.
  const GivenValues previous = Example.GivenValue;
  // BeginExample empties Example, which is why the previous values were copied first.
  BeginExample();

  platform::Randomize();
  // If Rnd gives values in [0, 1), this yields 1 to TaskCount. For example, with 32 tasks and 0.99
  // it gives Int(32.68) = 32.
  CurrentTask = static_cast<std::int16_t>(platform::Int(TaskCount * platform::Rnd() + 1));
  Example.GivenValue = rules_.Generate(Task().TaskCode).value_or(previous);
  WriteStatement();
  // The sample is drawn with the flags that BeginExample has just reset.
  DrawSampleFigure(SamplePic.Image(), *rules_.Figure, Example.GivenFlags);
}

void QuadrilateralForm::BeginExample() {
  Example = {};
  ChosenTheorem.clear();
  // Log entries from 1 up to the table's last index are reset, not only the first three.
  for (int i = 1; i <= kernel::StepLog.kLastIndex; ++i) kernel::StepLog(i) = {};
  StepNumber = 1;
  BeginStage();
}

// Clears the stage state, then records that cleared state with the task's Done flags, the first
// three log entries and the object and point counts. RestoreStage can then return to the start of
// this step. Steps outside 1 to stageStarts_.size() - 1 are not recorded.
void QuadrilateralForm::BeginStage() {
  Stage = {};
  CurrentTool.clear();
  CurrentChoice.clear();
  if (Step() < 1 || Step() >= static_cast<int>(stageStarts_.size())) return;
  StageStart& start = stageStarts_[static_cast<std::size_t>(Step())];
  start.Stage = Stage;
  start.Tool = CurrentTool;
  start.Choice = CurrentChoice;
  start.Theorem = ChosenTheorem;
  start.Triangle = Example.ChosenTriangle;
  start.Done = {Task().Steps[0].Done, Task().Steps[1].Done};
  for (int i = 1; i <= 3; ++i) start.Log[static_cast<std::size_t>(i)] = kernel::StepLog(i);
  start.Objects = kernel::ObjectCount;
  start.Points = kernel::PointCount;
}

// Only the counts are rolled back, not the table entries, so objects drawn during the step drop
// out of use without being erased.
void QuadrilateralForm::RestoreStage() {
  if (Step() < 1 || Step() >= static_cast<int>(stageStarts_.size())) return;
  const StageStart& start = stageStarts_[static_cast<std::size_t>(Step())];
  Stage = start.Stage;
  CurrentTool = start.Tool;
  CurrentChoice = start.Choice;
  ChosenTheorem = start.Theorem;
  Example.ChosenTriangle = start.Triangle;
  Task().Steps[0].Done = start.Done[0];
  Task().Steps[1].Done = start.Done[1];
  for (int i = 1; i <= 3; ++i) kernel::StepLog(i) = start.Log[static_cast<std::size_t>(i)];
  kernel::ObjectCount = start.Objects;
  kernel::PointCount = start.Points;
}

void QuadrilateralForm::WriteStatement() {
  const kernel::TaskRecord& task = Task();
  for (int i = 0; i < rules_.StatementPairs; ++i) {
    const StatementPair& pair = rules_.Statement[static_cast<std::size_t>(i)];
    const kernel::TaskStep* step =
        pair.Step >= 0 ? &task.Steps[static_cast<std::size_t>(pair.Step)] : nullptr;
    const std::string& name = step ? step->Item1 : task.*pair.Name;
    const std::string& unit = step ? step->Item2 : task.*pair.Unit;
    // Row i uses label 2i for the name and label 2i+1 for the value.
    platform::Label& nameLabel = lblZadani[2 * i];
    platform::Label& valueLabel = lblZadani[2 * i + 1];

    platform::Font font = nameLabel.TextFont();
    font.Name = "MS Sans Serif";
    const std::string greek = GreekLetter(name);
    // From the third row on, an angle name is shown upright as its Symbol letter, and any other
    // name is shown in italic.
    if (i >= 2) {
      font.Name = greek.empty() ? "MS Sans Serif" : "Symbol";
      font.Italic = greek.empty();
    }
    nameLabel.SetFont(font);
    nameLabel.SetCaption(i >= 2 && !greek.empty() ? greek : name);

    const bool last = i + 1 == rules_.StatementPairs;
    valueLabel.SetCaption(workspace::StatementValue(
        Example.GivenValue[static_cast<std::size_t>(pair.Value)], unit, last));
    // A row's first name keeps its place; the rest follow their left neighbour.
    if (i % 2 == 1) nameLabel.Follow(lblZadani[2 * i - 1], kLabelGap);
    valueLabel.Follow(nameLabel, kLabelGap);
  }
}

void QuadrilateralForm::SampleMouseDown(const platform::MouseArgs& press) {
  HideList();
  ToggleElementAt(SamplePic.Image(), *rules_.Figure, Example.GivenFlags, press.X, press.Y);
  // Once construction has started, a click still toggles the mark but no longer changes the tool
  // button.
  if (kernel::ConstructionStarted) return;
  bool anyMarked = false;
  for (bool marked : Example.GivenFlags) anyMarked = anyMarked || marked;
  SetToolButton(1, 10, anyMarked);
}

// A pan moves the two stored places and the stage anchor with the board, so later drawing at them
// still matches.
void QuadrilateralForm::ShiftOwnPoints(int dx, int dy) {
  workspace::ShiftBoardPoint(Example.IntersectionA, dx, dy);
  workspace::ShiftBoardPoint(Example.IntersectionB, dx, dy);
  workspace::ShiftBoardPoint(Stage.BoardAnchor, dx, dy);
}

}  // namespace quadrilaterals
