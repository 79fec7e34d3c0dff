#pragma once
// The task file of a circle and tangent exercise type: one task a line, fields split at "#".
#include <string>

namespace circles {

// Reads the lines of the task file at path that the exercise type can play into TaskTable from
// entry 1 (of the first 100 lines) after clearing the slots and the Done flags of the eight steps
// of entries 1 to 100, and returns the number of tasks read. Fields: 1 the task code, 2 to 7 Item3,
// Item9, Item4, Item10, Item5, Item11, then for step j = 0..7 the expected name (field 8 + 2j,
// Steps(j).Item1) and the expected kind (field 9 + 2j, Steps(j).Item3). Fields past the 23rd are
// dropped; a missing file gives 0.
int LoadTaskFile(const std::string& path, int exerciseType);

}  // namespace circles
