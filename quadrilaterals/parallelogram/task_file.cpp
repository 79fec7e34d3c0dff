#include "quadrilaterals/parallelogram/task_file.h"

#include "quadrilaterals/parallelogram/task_rules.h"
#include "workspace/task_file_reader.h"

namespace parallelogram {
namespace {

using kernel::TaskRecord;

constexpr int kFieldCount = 21;
constexpr int kExpectedSteps = 6;

// Fields 1 code, 2 Item2, 3 to 8 Item3 to Item8, 9 Item1, then the kind (Item3) and the name
// (Item1) of each expected step.
std::string* Slot(TaskRecord& t, int field) {
  if (field == 1) return &t.TaskCode;
  if (field == 2) return &t.Item2;
  if (field <= 8) return workspace::TaskItem(t, field);
  if (field == 9) return &t.Item1;
  auto& step = t.Steps[static_cast<std::size_t>((field - 10) / 2)];
  return (field - 10) % 2 == 0 ? &step.Item3 : &step.Item1;
}

// The starting-triangle choice finds lines by their number, so every line keeps its place.
constexpr workspace::TaskFileFields kFields{kFieldCount, Slot, kExpectedSteps,
                                            CheckParallelogramTaskLine, true};

}  // namespace

int LoadParallelogramTasks(const std::string& path) {
  return workspace::LoadTaskFile(path, 10, kFields);
}

}  // namespace parallelogram
