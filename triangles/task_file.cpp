#include "triangles/task_file.h"

#include "triangles/task_rules.h"
#include "workspace/task_file_reader.h"

namespace triangles {
namespace {

using kernel::TaskRecord;

// Fields 1 to 8: code, Item1, Item3 to Item8.
std::string* CommonSlot(TaskRecord& t, int field) {
  if (field == 1) return &t.TaskCode;
  if (field == 2) return &t.Item1;
  return field <= 8 ? workspace::TaskItem(t, field) : nullptr;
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

// Fields of a line that have a slot on either screen, and the three steps of a task.
constexpr workspace::TaskFileFields kFirstScreen{14, FirstScreenSlot, 3, CheckTriangleTaskLine};
constexpr workspace::TaskFileFields kSecondScreen{14, SecondScreenSlot, 3, CheckTriangleTaskLine};

}  // namespace

int LoadTriangleTasks(const std::string& path, int exerciseType, TriangleScreen screen) {
  return workspace::LoadTaskFile(path, exerciseType,
                                 screen == TriangleScreen::First ? kFirstScreen : kSecondScreen);
}

}  // namespace triangles
