#pragma once
#include <string>

namespace quadrilaterals {

// Reads the lines of a general quadrilateral or trapezoid task file that the exercise type can
// play into TaskTable and returns the number of tasks read (of the first 100 lines). First the
// slots the quadrilateral screens use are cleared in entries 1 to 100 (TaskCode, Item1 to Item8,
// Item1 to Item4 and Done of Steps(0) and Steps(1)). The carried text of each line is split at "#"
// into 17 fields: code, Item2 (starting triangle), Item3 to Item5 (given elements), Item6 to Item8
// (their units), Item1 (theorem), then Item1 to Item4 of Steps(0) and of Steps(1). Missing fields
// stay empty, fields past the 17th are dropped. An unreadable file gives no tasks.
int LoadQuadrilateralTasks(const std::string& path, int exerciseType);

}  // namespace quadrilaterals
