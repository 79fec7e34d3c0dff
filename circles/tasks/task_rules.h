#pragma once
// The task lines the circle and tangent screen (types 12-20) can play.
#include <string>

#include "workspace/task_line_rules.h"

namespace circles {

workspace::TaskProblems CheckCircleLine(int type, const workspace::TaskFields& fields);
// The same, as the task-file reader asks.
workspace::TaskProblems CheckCircleTaskLine(int type, const workspace::TaskLines& file,
                                            int lineNumber);

// The one task code of a circle exercise type ("04" for type 12 ...); empty for another type.
std::string CircleTaskCode(int type);

}  // namespace circles
