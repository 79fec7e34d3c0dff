/*
 * Loads a quadrilateral task file through the shared workspace reader. The reader fills each
 * record's 17 fields through Slot and checks each line with CheckQuadrilateralTaskLine.
 */
#include "quadrilaterals/common/task_file.h"

#include <array>

#include "quadrilaterals/common/task_rules.h"
#include "workspace/task_file_reader.h"

namespace quadrilaterals {

namespace {

using kernel::TaskRecord;

constexpr std::size_t kFieldCount = 17;

// The slot of field 1 .. 17.
std::string* Slot(TaskRecord& t, int field) {
  kernel::TaskStep& s0 = t.Steps[0];
  kernel::TaskStep& s1 = t.Steps[1];
  const std::array<std::string*, kFieldCount> slots = {
      &t.TaskCode, &t.Item2,  &t.Item3,  &t.Item4,  &t.Item5,  &t.Item6,
      &t.Item7,    &t.Item8,  &t.Item1,  &s0.Item1, &s0.Item2, &s0.Item3,
      &s0.Item4,   &s1.Item1, &s1.Item2, &s1.Item3, &s1.Item4};
  // Field must be 1 to 17. The order is not the members' order: field 9 lands in Item1, after
  // Item2 to Item8.
  return slots[static_cast<std::size_t>(field - 1)];
}

constexpr workspace::TaskFileFields kFields{kFieldCount, Slot, 2, CheckQuadrilateralTaskLine};

}  // namespace

int LoadQuadrilateralTasks(const std::string& path, int exerciseType) {
  return workspace::LoadTaskFile(path, exerciseType, kFields);
}

}  // namespace quadrilaterals
