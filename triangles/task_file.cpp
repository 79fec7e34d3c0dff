#include "triangles/task_file.h"

#include "kernel/construction_tables.h"
#include "platform/text_file.h"
#include "shell/carried_text.h"
#include "shell/fields.h"

namespace triangles {
namespace {

using kernel::TaskRecord;

// Fields of a line that have a slot on either screen.
constexpr int kFieldCount = 14;

// The slot of each field (1-based) on one screen, null where the field is ignored.
using SlotOf = std::string* (*)(TaskRecord&, int field);

std::string* CommonSlot(TaskRecord& t, int field) {
  switch (field) {
    case 1:
      return &t.TaskCode;
    case 2:
      return &t.Item1;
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
    default:
      return nullptr;
  }
}

std::string* FirstScreenSlot(TaskRecord& t, int field) {
  if (field >= 9 && field <= 11) return &t.Steps[static_cast<std::size_t>(field - 9)].Item3;
  return CommonSlot(t, field);
}

std::string* SecondScreenSlot(TaskRecord& t, int field) {
  if (field >= 9 && field <= 14) {
    auto& step = t.Steps[static_cast<std::size_t>((field - 9) / 2)];
    return (field - 9) % 2 == 0 ? &step.Item3 : &step.Item4;
  }
  return CommonSlot(t, field);
}

void ClearSlots(TaskRecord& t, SlotOf slot) {
  for (int field = 1; field <= kFieldCount; ++field) {
    if (std::string* s = slot(t, field)) s->clear();
  }
  for (int j = 0; j < 3; ++j) t.Steps[static_cast<std::size_t>(j)].Done = false;
}

}  // namespace

int LoadTriangleTasks(const std::string& path, TriangleScreen screen) {
  const SlotOf slot = screen == TriangleScreen::First ? FirstScreenSlot : SecondScreenSlot;
  for (int i = 1; i <= kernel::TaskTable.kLastIndex; ++i) ClearSlots(kernel::TaskTable(i), slot);
  const auto lines = platform::ReadTextLines(path);
  if (!lines) return 0;
  int count = 0;
  for (const std::string& line : *lines) {
    if (count == kernel::TaskTable.kLastIndex) break;
    TaskRecord& task = kernel::TaskTable(++count);
    const auto fields = shell::SplitFields<kFieldCount>(shell::CarriedText(line), '#');
    for (int field = 1; field <= kFieldCount; ++field) {
      if (std::string* s = slot(task, field)) *s = fields[static_cast<std::size_t>(field - 1)];
    }
  }
  return count;
}

}  // namespace triangles
