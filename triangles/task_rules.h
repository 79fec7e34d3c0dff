#pragma once
// The task lines the two triangle screens can play. A line is skipped only for what the screen
// cannot play: a code not of the type, names or tools that do not fit the code. Fields past the
// ones the screen reads, the unused Item1 and the texts shown after the values are not judged.
#include <string>
#include <vector>

#include "workspace/task_line_rules.h"

namespace triangles {

// First triangle screen, types 1-3.
workspace::TaskProblems CheckTriangle1Line(int type, const workspace::TaskFields& fields);
// Second triangle screen, types 4-8.
workspace::TaskProblems CheckTriangle2Line(int type, const workspace::TaskFields& fields);
// Either screen by its exercise type, as the task-file reader asks.
workspace::TaskProblems CheckTriangleTaskLine(int type, const workspace::TaskLines& file,
                                              int lineNumber);

// The task codes of a triangle exercise type ("1" .. "7" on the first screen, "01" .. "27" on the
// second); none for another type.
std::vector<std::string> TriangleTaskCodes(int type);

}  // namespace triangles
