#pragma once
// The task lines the circle and tangent screen (types 12-20) can play: the code of the type, and
// for each step its construction reads a name and a known kind that fit the code.
#include <cstddef>
#include <string>

#include "workspace/task_line_rules.h"

namespace circles {

workspace::TaskProblems CheckCircleLine(int type, const workspace::TaskFields& fields);
// The same, as the task-file reader asks.
workspace::TaskProblems CheckCircleTaskLine(int type, const workspace::TaskLines& file,
                                            int lineNumber);

// The number of step groups the construction of a task code reads (0 for an unknown code).
std::size_t CircleTaskSteps(const std::string& code);

// The one task code of a circle exercise type ("04" for type 12 ...); empty for another type.
std::string CircleTaskCode(int type);

}  // namespace circles
