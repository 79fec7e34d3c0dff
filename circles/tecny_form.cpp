/*
 * Holds TecnyForm's basic lookups and setup steps. Task reads the entry CurrentTask selects in
 * TaskTable, and Code, Row and SetStartTools all derive from it, so they follow whatever example
 * is current. LoadTaskFile stores the number of tasks read in TaskCount, and ShiftOwnPoints moves
 * the board points of the current and saved steps after a pan.
 */
#include "circles/tecny_form.h"

#include "circles/tasks/task_code.h"
#include "circles/tasks/task_file.h"
#include "kernel/construction_tables.h"
#include "shell/state.h"
#include "workspace/layout.h"

#include <utility>

namespace circles {

TecnyForm::TecnyForm() : ExerciseScreen(workspace::TecnyFormLayout()) {}

const kernel::TaskRecord& TecnyForm::Task() const {
  // std::as_const lets a const member read the shared table through a const reference.
  return std::as_const(kernel::TaskTable)(CurrentTask);
}

int TecnyForm::Code() const {
  return TaskCodeNumber(Task().TaskCode);
}

void TecnyForm::LoadTaskFile(const std::string& path) {
  // NewExample picks CurrentTask from 1 to TaskCount, so this count bounds the random choice.
  TaskCount = static_cast<std::int16_t>(circles::LoadTaskFile(path, shell::ExerciseType));
}

const script::Step* TecnyForm::Row() const {
  return script::StepOf(Code(), Step());
}

void TecnyForm::SetStartTools(bool available) {
  const script::Step* first = script::StepOf(Code(), 1);
  // A code whose script has no first step, code 0 for one, leaves the buttons as they are.
  if (first == nullptr) return;
  for (int i = 1; i <= 4; ++i) {
    // Button i takes face Shows[i - 1], so cmd(1) takes entry 0.
    SetToolButton(i, first->Shows[static_cast<std::size_t>(i - 1)], available);
  }
}

void TecnyForm::ShowFirstPrompt() {
  // For code 0 the prompt labels keep whatever they already show.
  if (Code() == 0) return;
  lblText1.SetCaption(kFirstPrompt);
  lblText2.SetCaption("");
}

void TecnyForm::ShiftOwnPoints(int dx, int dy) {
  // The saved steps move too: a step back after a pan puts back points where the figure now is.
  auto shift = [dx, dy](StepValues& step) {
    for (kernel::BoardPoint& p : step.IntersectionPoints) workspace::ShiftBoardPoint(p, dx, dy);
    for (kernel::BoardPoint& p : step.PickedPoints) workspace::ShiftBoardPoint(p, dx, dy);
  };
  shift(Example.Step);
  for (SavedStep& saved : Example.StepStarts) shift(saved.Values);
}

}  // namespace circles
