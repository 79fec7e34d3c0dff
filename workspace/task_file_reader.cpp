#include "workspace/task_file_reader.h"

#include <algorithm>

#include "kernel/construction_tables.h"
#include "platform/text_file.h"
#include "shell/carried_text.h"
#include "shell/fields.h"

namespace workspace {
namespace {

int LastField(const TaskFileFields& fields) {
  return std::min(fields.Count, kMaxTaskFields);
}

void ClearSlots(kernel::TaskRecord& task, const TaskFileFields& fields) {
  for (int field = 1; field <= LastField(fields); ++field) {
    if (std::string* slot = fields.Slot(task, field)) slot->clear();
  }
  const auto steps = std::min(static_cast<std::size_t>(fields.Steps), task.Steps.size());
  for (std::size_t j = 0; j < steps; ++j) task.Steps[j].Done = false;
}

}  // namespace

std::string* TaskItem(kernel::TaskRecord& task, int number) {
  std::string* const items[] = {&task.Item1, &task.Item2,  &task.Item3, &task.Item4,
                                &task.Item5, &task.Item6,  &task.Item7, &task.Item8,
                                &task.Item9, &task.Item10, &task.Item11};
  if (number < 1 || number > 11) return nullptr;
  return items[number - 1];
}

int LoadTaskFile(const std::string& path, const TaskFileFields& fields) {
  for (int i = 1; i <= kernel::TaskTable.kLastIndex; ++i) ClearSlots(kernel::TaskTable(i), fields);
  const auto lines = platform::ReadTextLines(path);
  if (!lines) return 0;
  int count = 0;
  for (const std::string& line : *lines) {
    if (count == kernel::TaskTable.kLastIndex) break;
    kernel::TaskRecord& task = kernel::TaskTable(++count);
    const auto texts = shell::SplitFields<kMaxTaskFields>(shell::CarriedText(line), '#');
    for (int field = 1; field <= LastField(fields); ++field) {
      if (std::string* slot = fields.Slot(task, field)) {
        *slot = texts[static_cast<std::size_t>(field - 1)];
      }
    }
  }
  return count;
}

}  // namespace workspace
