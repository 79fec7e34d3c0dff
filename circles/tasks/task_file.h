#pragma once
// The task file of a circle and tangent exercise type: one task a line, fields split at "#".
#include <string>
#include <string_view>

#include "kernel/construction_records.h"

namespace circles {

// Fills the slots of task from the carried text of one line: field 1 the task code, 2 to 7
// Item3, Item9, Item4, Item10, Item5, Item11, then for step group j = 0..7 the expected name
// (field 8 + 2j, Steps(j).Item1) and the expected kind (field 9 + 2j, Steps(j).Item3). Fields past
// the 23rd are dropped; slots no field feeds are emptied, and every step's Done flag is cleared.
void ReadTaskLine(std::string_view carriedText, kernel::TaskRecord& task);

// Empties task entries 1 to 100, reads the file into them from entry 1 and returns how many lines
// it held (at most 100; further lines are ignored). A missing file gives 0.
int LoadTaskFile(const std::string& path);

}  // namespace circles
