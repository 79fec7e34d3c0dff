#include "quadrilaterals/common/task_file.h"

#include <array>

#include "kernel/construction_tables.h"
#include "platform/text_file.h"
#include "shell/carried_text.h"
#include "shell/fields.h"

namespace quadrilaterals {

namespace {

using kernel::TaskRecord;

constexpr std::size_t kFieldCount = 17;

// The slots of fields 1 to 17, in field order.
std::array<std::string*, kFieldCount> Slots(TaskRecord& t) {
  kernel::TaskStep& s0 = t.Steps[0];
  kernel::TaskStep& s1 = t.Steps[1];
  return {&t.TaskCode, &t.Item2,  &t.Item3,  &t.Item4,  &t.Item5,  &t.Item6,
          &t.Item7,    &t.Item8,  &t.Item1,  &s0.Item1, &s0.Item2, &s0.Item3,
          &s0.Item4,   &s1.Item1, &s1.Item2, &s1.Item3, &s1.Item4};
}

}  // namespace

int LoadQuadrilateralTasks(const std::string& path) {
  for (int i = 1; i <= kernel::TaskTable.kLastIndex; ++i) {
    TaskRecord& t = kernel::TaskTable(i);
    for (std::string* slot : Slots(t)) slot->clear();
    t.Steps[0].Done = false;
    t.Steps[1].Done = false;
  }
  const auto lines = platform::ReadTextLines(path);
  if (!lines) return 0;
  int count = 0;
  for (const std::string& line : *lines) {
    if (count == kernel::TaskTable.kLastIndex) break;
    const auto fields = shell::SplitFields<kFieldCount>(shell::CarriedText(line), '#');
    const auto slots = Slots(kernel::TaskTable(++count));
    for (std::size_t f = 0; f < kFieldCount; ++f) *slots[f] = fields[f];
  }
  return count;
}

}  // namespace quadrilaterals
