#include "circles/tasks/task_file.h"

#include "kernel/construction_tables.h"
#include "platform/text_file.h"
#include "shell/carried_text.h"
#include "shell/fields.h"

namespace circles {

namespace {

constexpr std::size_t kFieldCount = 23;

std::string& Slot(kernel::TaskRecord& t, std::size_t field) {
  switch (field) {
    case 1:
      return t.TaskCode;
    case 2:
      return t.Item3;
    case 3:
      return t.Item9;
    case 4:
      return t.Item4;
    case 5:
      return t.Item10;
    case 6:
      return t.Item5;
    case 7:
      return t.Item11;
    default: {
      kernel::TaskStep& step = t.Steps[(field - 8) / 2];
      return (field - 8) % 2 == 0 ? step.Item1 : step.Item3;
    }
  }
}

}  // namespace

void ReadTaskLine(std::string_view carriedText, kernel::TaskRecord& task) {
  const auto fields = shell::SplitFields<kFieldCount>(carriedText, '#');
  for (std::size_t field = 1; field <= kFieldCount; ++field) Slot(task, field) = fields[field - 1];
  for (kernel::TaskStep& step : task.Steps) step.Done = false;
}

int LoadTaskFile(const std::string& path) {
  for (int i = 1; i <= kernel::TaskTable.kLastIndex; ++i) ReadTaskLine("", kernel::TaskTable(i));
  const auto lines = platform::ReadTextLines(path);
  if (!lines) return 0;
  int count = 0;
  for (const std::string& line : *lines) {
    if (count == kernel::TaskTable.kLastIndex) break;
    ReadTaskLine(shell::CarriedText(line), kernel::TaskTable(++count));
  }
  return count;
}

}  // namespace circles
