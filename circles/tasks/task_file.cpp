/*
 * Tells the shared workspace reader how circle task files are laid out: 23 fields, Slot to map
 * each field to the string it fills in a TaskRecord, eight expected steps, and CheckCircleTaskLine
 * as the line check.
 */
#include "circles/tasks/task_file.h"

#include <array>

#include "circles/tasks/task_rules.h"
#include "workspace/task_file_reader.h"

namespace circles {
namespace {

using kernel::TaskRecord;

constexpr int kFieldCount = 23;
constexpr int kExpectedSteps = 8;

// The item number fed by fields 2 to 7.
constexpr std::array<int, 8> kItemOfField = {0, 0, 3, 9, 4, 10, 5, 11};

std::string* Slot(TaskRecord& t, int field) {
  if (field == 1) return &t.TaskCode;
  if (field <= 7) return workspace::TaskItem(t, kItemOfField[static_cast<std::size_t>(field)]);
  // For example, field 8 fills step 0's Item1, field 9 fills step 0's Item3, and field 23 fills
  // step 7's Item3.
  kernel::TaskStep& step = t.Steps[static_cast<std::size_t>((field - 8) / 2)];
  return (field - 8) % 2 == 0 ? &step.Item1 : &step.Item3;
}

constexpr workspace::TaskFileFields kFields{kFieldCount, Slot, kExpectedSteps, CheckCircleTaskLine};

}  // namespace

int LoadTaskFile(const std::string& path, int exerciseType) {
  return workspace::LoadTaskFile(path, exerciseType, kFields);
}

}  // namespace circles
