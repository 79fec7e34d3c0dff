/*
 * Links the screen to the task table and keeps a snapshot of the example as each step begins, so
 * that a step back can return to it. AdvanceStep raises StepNumber and saves the snapshot of the
 * new step. RestoreStepStart puts back the dialogue, the object and point counts and the step log,
 * then restores the board through RestoreBoard. ShiftOwnPoints keeps the live points and the saved
 * points in line with a pan. NewObjectEntry claims the next object slot in the kernel table.
 */
#include "quadrilaterals/parallelogram/rovno_form.h"

#include "kernel/construction_tables.h"
#include "kernel/redraw.h"
#include "quadrilaterals/parallelogram/task_file.h"
#include "workspace/layout.h"

namespace parallelogram {

RovnoForm::RovnoForm() : workspace::ExerciseScreen(workspace::RovnoFormLayout()) {}

const kernel::TaskRecord& RovnoForm::Task() const {
  return kernel::TaskTable(CurrentTask);
}

TaskGroup RovnoForm::Group() const {
  return GroupOf(Task().TaskCode);
}

void RovnoForm::LoadTaskFile(const std::string& path) {
  TaskCount = static_cast<std::int16_t>(LoadParallelogramTasks(path));
}

void RovnoForm::ShiftOwnPoints(int dx, int dy) {
  // The points kept for a step back move with the construction as well.
  auto shift = [dx, dy](DialogueState& d) {
    workspace::ShiftBoardPoint(d.SymmetryCentre, dx, dy);
    workspace::ShiftBoardPoint(d.FirstImagePoint, dx, dy);
    workspace::ShiftBoardPoint(d.LastImagePoint, dx, dy);
  };
  shift(Dialogue());
  for (StepStart& start : Example.StepStarts) shift(start.Dialogue);
}

void RovnoForm::AdvanceStep() {
  StepNumber += 1;
  SaveStepStart(Step());
}

void RovnoForm::SaveStepStart(int step) {
  // StepStarts has six entries with index 0 unused, so only steps 1 to 5 are kept; a call with
  // step 0 or step 6 does nothing.
  if (step < 1 || step >= static_cast<int>(Example.StepStarts.size())) return;
  StepStart& start = Example.StepStarts[static_cast<std::size_t>(step)];
  start.Dialogue = Dialogue();
  start.ObjectCount = kernel::ObjectCount;
  start.PointCount = kernel::PointCount;
  for (int i = 1; i <= 4; ++i) start.Log[static_cast<std::size_t>(i - 1)] = kernel::StepLog(i);
  start.Board = Pic.Image();
  start.Offset = kernel::ViewOffset;
}

void RovnoForm::RestoreStepStart() {
  const int step = Step();
  if (step < 1 || step >= static_cast<int>(Example.StepStarts.size())) return;
  const StepStart& start = Example.StepStarts[static_cast<std::size_t>(step)];
  Dialogue() = start.Dialogue;
  kernel::ObjectCount = start.ObjectCount;
  kernel::PointCount = start.PointCount;
  for (int i = 1; i <= 4; ++i) kernel::StepLog(i) = start.Log[static_cast<std::size_t>(i - 1)];
  RestoreBoard(start);
}

void RovnoForm::RestoreBoard(const StepStart& start) {
  platform::Surface& board = Pic.Image();
  // A saved bitmap would show the figure at its old offset or size, so after a pan or a resize the
  // construction is drawn anew instead.
  if (start.Offset != kernel::ViewOffset || start.Board.Width() != board.Width() ||
      start.Board.Height() != board.Height()) {
    kernel::RedrawConstruction(HidenPic.Image(), board);
    return;
  }
  // The visible board and the hidden copy both receive the saved picture, so later redraws start
  // from the same image.
  board.BitBlt(0, 0, board.Width(), board.Height(), start.Board, 0, 0);
  HidenPic.Image().BitBlt(0, 0, board.Width(), board.Height(), start.Board, 0, 0);
}

kernel::ConstructionObject& NewObjectEntry(const std::string& name1, const std::string& name2) {
  // The count goes up first, so the returned entry sits at the new ObjectCount, and it is cleared
  // so that nothing from an earlier example or a stepped-back object remains.
  ++kernel::ObjectCount;
  kernel::ConstructionObject& entry = kernel::ObjectTable(kernel::ObjectCount);
  entry = kernel::ConstructionObject{};
  entry.Name1 = name1;
  entry.Name2 = name2;
  return entry;
}

}  // namespace parallelogram
