#include "quadrilaterals/parallelogram/task_file.h"

#include "kernel/construction_tables.h"
#include "platform/text_file.h"
#include "shell/carried_text.h"
#include "shell/fields.h"

namespace parallelogram {
namespace {

using kernel::TaskRecord;

constexpr int kFieldCount = 21;
constexpr int kExpectedSteps = 6;

std::string* Slot(TaskRecord& t, int field) {
  switch (field) {
    case 1:
      return &t.TaskCode;
    case 2:
      return &t.Item2;
    case 3:
      return &t.Item3;
    case 4:
      return &t.Item4;
    case 5:
      return &t.Item5;
    case 6:
      return &t.Item6;
    case 7:
      return &t.Item7;
    case 8:
      return &t.Item8;
    case 9:
      return &t.Item1;
    default:
      break;
  }
  auto& step = t.Steps[static_cast<std::size_t>((field - 10) / 2)];
  return (field - 10) % 2 == 0 ? &step.Item3 : &step.Item1;
}

void ClearSlots(TaskRecord& t) {
  for (int field = 1; field <= kFieldCount; ++field) Slot(t, field)->clear();
  for (int j = 0; j < kExpectedSteps; ++j) t.Steps[static_cast<std::size_t>(j)].Done = false;
}

}  // namespace

int LoadParallelogramTasks(const std::string& path) {
  for (int i = 1; i <= kernel::TaskTable.kLastIndex; ++i) ClearSlots(kernel::TaskTable(i));
  const auto lines = platform::ReadTextLines(path);
  if (!lines) return 0;
  int count = 0;
  for (const std::string& line : *lines) {
    if (count == kernel::TaskTable.kLastIndex) break;
    TaskRecord& task = kernel::TaskTable(++count);
    const auto fields = shell::SplitFields<kFieldCount>(shell::CarriedText(line), '#');
    for (int field = 1; field <= kFieldCount; ++field) {
      *Slot(task, field) = fields[static_cast<std::size_t>(field - 1)];
    }
  }
  return count;
}

}  // namespace parallelogram
