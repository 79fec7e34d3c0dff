#pragma once
// The task file of the parallelogram screen.
#include <string>

namespace parallelogram {

// Reads the task file at path into TaskTable from entry 1 (at most 100 lines) after clearing
// the slots of entries 1 to 100 that this screen uses, and returns the number of the last line
// read. A line the screen cannot play leaves its entry empty, so each line keeps its place.
// Fields: 1 code, 2 starting triangle (Item2), 3-5 given names, 6-8 units, 9 theorem (Item1),
// then per expected step j = 0..5 its kind (Steps(j).Item3) and its name (Steps(j).Item1).
int LoadParallelogramTasks(const std::string& path);

}  // namespace parallelogram
