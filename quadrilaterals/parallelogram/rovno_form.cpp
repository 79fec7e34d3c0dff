#include "quadrilaterals/parallelogram/rovno_form.h"

#include "kernel/construction_tables.h"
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
  workspace::ShiftBoardPoint(SymmetryCentre, dx, dy);
  workspace::ShiftBoardPoint(FirstImagePoint, dx, dy);
  workspace::ShiftBoardPoint(LastImagePoint, dx, dy);
}

kernel::ConstructionObject& NewObjectEntry(const std::string& name1, const std::string& name2) {
  ++kernel::ObjectCount;
  kernel::ConstructionObject& entry = kernel::ObjectTable(kernel::ObjectCount);
  entry = kernel::ConstructionObject{};
  entry.Name1 = name1;
  entry.Name2 = name2;
  return entry;
}

}  // namespace parallelogram
